#pragma once

#include <cstdint>

// The linear congruential generator whose sequence the trainer's draws follow.
class Generator
{
public:
    static constexpr std::uint32_t Multiplier = 22695477u;
    static constexpr std::uint32_t Increment = 1u;
    static constexpr int Range = 32768;

    void Seed(std::uint32_t seed);
    int Next(); // 0 to 32767
    std::uint32_t State() const { return state; }

private:
    std::uint32_t state = 0;
};
