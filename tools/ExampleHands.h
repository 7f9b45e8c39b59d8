#pragma once

#include <array>
#include <string>

// The example hand drawn for each category, as data for the picture maker and its tests.
enum class Suit
{
    Spades,
    Hearts,
    Diamonds,
    Clubs
};

struct Card
{
    int rank; // 2 to 14, the ace high
    Suit suit;
};

using Hand = std::array<Card, 5>;

struct ExampleHand
{
    int category; // 1 (high card) to 10 (royal flush)
    std::string answer;
    std::string stem; // file name without ".bmp"
    std::string germanName;
    std::string explanation; // what makes the hand, in German
    Hand cards;
    std::array<bool, 5> forming; // which cards make the category
};

const std::array<ExampleHand, 10>& ExampleHands();
