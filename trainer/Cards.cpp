#include "Cards.h"

namespace {

struct Names
{
    const char* name;
    const char* mark;
};

// In the order of the enumeration.
constexpr Names Suits[] = {{"Pik", "♠"}, {"Herz", "♥"}, {"Karo", "♦"}, {"Kreuz", "♣"}};

// From LowestRank up.
constexpr Names Ranks[] = {{"Zwei", "2"},  {"Drei", "3"},   {"Vier", "4"}, {"Fünf", "5"},
                           {"Sechs", "6"}, {"Sieben", "7"}, {"Acht", "8"}, {"Neun", "9"},
                           {"Zehn", "10"}, {"Bube", "J"},   {"Dame", "Q"}, {"König", "K"},
                           {"Ass", "A"}};

const Names* OfRank(int rank)
{
    return rank >= LowestRank && rank <= HighestRank ? &Ranks[rank - LowestRank] : nullptr;
}

} // namespace

const char* SuitName(Suit suit)
{
    return Suits[static_cast<int>(suit)].name;
}

const char* SuitSymbol(Suit suit)
{
    return Suits[static_cast<int>(suit)].mark;
}

const char* RankName(int rank)
{
    const Names* names = OfRank(rank);
    return names ? names->name : "";
}

const char* RankMark(int rank)
{
    const Names* names = OfRank(rank);
    return names ? names->mark : "";
}
