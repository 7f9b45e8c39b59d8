#pragma once

#include <QImage>

#include <functional>
#include <memory>
#include <string>

class FileBuffer;

// Holds the picture last loaded successfully; a failed load leaves it as it was.
class TPicture
{
public:
    // Throws EFOpenError when the file cannot be opened or is no regular file, and
    // EInvalidGraphic when its contents are not a well-formed bitmap of a sensible size.
    void LoadFromFile(const std::string& fileName);

    // Decoded when first asked for, so that a picture read at start-up costs no decoding
    // until it is shown. The file was checked whole when it was read.
    const QImage& Image() const;
    bool Empty() const { return image.isNull() && !undecoded; }

    std::function<void()> OnChange;

    // Larger pictures are refused before any pixel memory is taken.
    static constexpr qint64 MaximumPixelBytes = 32 * 1024 * 1024;
    // Room for such a picture's headers, colour table and some bytes after its pixels.
    static constexpr qint64 MaximumFileBytes = MaximumPixelBytes + 64 * 1024;

private:
    mutable std::shared_ptr<const FileBuffer> undecoded;
    mutable QImage image;
};
