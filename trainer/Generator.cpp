#include "Generator.h"

void Generator::Seed(std::uint32_t seed)
{
    state = seed;
    Next(); // the first output after seeding is always thrown away
}

int Generator::Next()
{
    state = state * Multiplier + Increment; // unsigned arithmetic wraps modulo 2^32
    return static_cast<int>((state >> 16) & 0x7FFFu);
}
