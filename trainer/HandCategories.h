#pragma once

#include "Cards.h"
#include "CodePageText.h"

#include <array>
#include <string>
#include <vector>

// One row of the fixed table: what the learner must type, what the category is called and made
// of, the hand its pictures show, and the pictures. The answer and the paths are in the code page
// the typed text and the file system's calls take; the German words are UTF-8.
struct HandCategory
{
    int number;
    CodePageText answer;
    std::string germanName;
    std::string rule; // what makes the category, in German
    Hand example;
    std::array<bool, 5> making; // which of the example's cards make the category
    std::string handFile;       // the pictures' names in the picture folder
    std::string explanationFile;
    CodePageText handPicture; // and their paths, as the trainer loads them
    CodePageText explanationPicture;
};

constexpr int FirstCategory = 1;
constexpr int LastCategory = 10;

// The row for number 1 to 10, or nullptr for any other number (0 means nothing drawn yet).
const HandCategory* FindHandCategory(int number);

// Relative to the working directory, on purpose: the pictures live beside the program's data.
CodePageText PicturePath(const std::string& fileName);

// The two pictures of no category, and the words they carry (UTF-8).
inline constexpr const char* BackgroundFile = "background.bmp";
CodePageText BackgroundPicture();
inline constexpr const char* BackgroundQuestion = "Welche Hand ist das?";
inline constexpr const char* BackgroundHint =
    "Namen auf Englisch eintippen und „Eingabe überprüfen“ klicken";
inline constexpr const char* ChartFile = "AllCards.bmp";
CodePageText ChartPicture();
inline constexpr const char* ChartTitle = "Pokerhände nach Wertigkeit";
inline constexpr const char* ChartOrder = "von der besten (1) zur schwächsten (10)";

// Each picture the program ships: a category's hand or explanation, or one of the two of no
// category (0).
enum class PictureKind
{
    Hand,
    Explanation,
    Background,
    Chart
};

struct PictureId
{
    int category;
    PictureKind kind;
};

// One of them and its name in the picture folder.
struct PictureFile
{
    PictureId picture;
    std::string name;
};

// All of them, each category's hand and explanation from the first, then the background and
// the chart.
const std::vector<PictureFile>& PictureFiles();
