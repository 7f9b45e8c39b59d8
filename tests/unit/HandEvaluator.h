#pragma once

#include "Cards.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

// Ranks five cards from 1 (high card) to 10 (royal flush), for checking the example hands.
inline int EvaluateHand(const Hand& hand)
{
    std::map<int, int> counts;
    std::set<Suit> suits;
    std::vector<int> ranks;
    for (const Card& card : hand) {
        ++counts[card.rank];
        suits.insert(card.suit);
        ranks.push_back(card.rank);
    }
    std::sort(ranks.begin(), ranks.end());
    std::vector<int> groups;
    for (const auto& [rank, n] : counts)
        groups.push_back(n);
    std::sort(groups.rbegin(), groups.rend());

    const bool flush = suits.size() == 1;
    const bool distinct = counts.size() == 5;
    const bool wheel = ranks == std::vector<int>{2, 3, 4, 5, 14};
    const bool straight = distinct && (ranks.back() - ranks.front() == 4 || wheel);
    if (straight && flush)
        return ranks.front() == 10 ? 10 : 9;
    if (groups[0] == 4)
        return 8;
    if (groups[0] == 3 && groups[1] == 2)
        return 7;
    if (flush)
        return 6;
    if (straight)
        return 5;
    if (groups[0] == 3)
        return 4;
    if (groups[0] == 2 && groups[1] == 2)
        return 3;
    if (groups[0] == 2)
        return 2;
    return 1;
}

// Which of the five cards make the hand what EvaluateHand says it is: all five of a straight, a
// flush or a full house; the cards of equal rank of the others; the highest card alone where
// nothing else counts.
inline std::array<bool, 5> CardsThatMakeIt(const Hand& hand)
{
    const int category = EvaluateHand(hand);
    std::array<bool, 5> making{};
    if (category == 5 || category == 6 || category == 7 || category == 9 || category == 10) {
        making.fill(true);
        return making;
    }
    if (category == 1) {
        const auto highest = std::max_element(
            hand.begin(), hand.end(), [](const Card& a, const Card& b) { return a.rank < b.rank; });
        making[std::size_t(highest - hand.begin())] = true;
        return making;
    }
    for (std::size_t i = 0; i < hand.size(); ++i)
        for (std::size_t j = 0; j < hand.size(); ++j)
            if (i != j && hand[i].rank == hand[j].rank)
                making[i] = true;
    return making;
}
