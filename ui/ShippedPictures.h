#pragma once

#include "HandCategories.h"

#include <cstddef>

// The pictures the program is shipped with, each known by the digest of its pixels.
struct ShippedPicture
{
    PictureId picture;
    const char* digest;
};

// Written whole, with the pictures, by makecards: ShippedPictures.cpp.
extern const ShippedPicture ShippedPictures[];
extern const std::size_t ShippedPictureCount;
