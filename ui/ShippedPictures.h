#pragma once

#include <array>
#include <cstddef>

// The pictures the program is shipped with, each known by the digest of its pixels.
struct ShippedPicture
{
    const char* fileName;
    const char* digest;
};

inline constexpr std::size_t ShippedPictureCount = 22;
extern const std::array<ShippedPicture, ShippedPictureCount> ShippedPictures;
