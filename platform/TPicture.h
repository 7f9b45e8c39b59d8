#pragma once

#include "BitmapFile.h"

#include <QImage>

#include <functional>
#include <optional>

// Holds the picture last loaded successfully; a failed load leaves it as it was.
class TPicture
{
public:
    // Throws EFOpenError when the file cannot be opened or is no regular file, and
    // EInvalidGraphic when its contents are not a well-formed bitmap of a sensible size.
    void LoadFromFile(const CodePageText& fileName);

    // Decoded when first asked for, so that a picture read at start-up costs no decoding
    // until it is shown. The file was checked whole when it was read.
    const QImage& Image() const;
    bool Empty() const { return image.isNull() && !undecoded; }

    std::function<void()> OnChange;

private:
    mutable std::optional<BitmapFile> undecoded;
    mutable QImage image;
};
