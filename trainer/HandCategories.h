#pragma once

#include <string>

// One row of the fixed table: what the learner must type and the two pictures of the category.
struct HandCategory
{
    int number;
    std::string answer;
    std::string handPicture;
    std::string explanationPicture;
};

constexpr int FirstCategory = 1;
constexpr int LastCategory = 10;

// The row for number 1 to 10, or nullptr for any other number (0 means nothing drawn yet).
const HandCategory* FindHandCategory(int number);

// Relative to the working directory, on purpose: the pictures live beside the program's data.
std::string PicturePath(const std::string& fileName);

extern const std::string BackgroundPicture;
extern const std::string ChartPicture;
