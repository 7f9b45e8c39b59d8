#pragma once

#include <array>

// A card of the French deck, as the example hands are dealt.
enum class Suit
{
    Spades,
    Hearts,
    Diamonds,
    Clubs
};

constexpr int LowestRank = 2;
constexpr int HighestRank = 14; // the ace high

struct Card
{
    int rank; // LowestRank to HighestRank
    Suit suit;
};

using Hand = std::array<Card, 5>;

// What a learner hears for a card, "Pik" and "Ass" (UTF-8), and what its corner shows, "♠" and
// "A"; a rank outside the deck has neither.
const char* SuitName(Suit suit);
const char* SuitSymbol(Suit suit);
const char* RankName(int rank);
const char* RankMark(int rank);
