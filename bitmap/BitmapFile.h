#pragma once

#include "CodePageText.h"

#include <QtGlobal>

#include <memory>

class FileBuffer;
class QImage;

// A bitmap file read whole and found well-formed, not yet decoded: a picture read at start-up
// costs no decoding until it is shown.
class BitmapFile
{
public:
    // Larger pictures are refused before any pixel memory is taken.
    static constexpr qint64 MaximumPixelBytes = 32 * 1024 * 1024;
    // Room for such a picture's headers, colour table and some bytes after its pixels.
    static constexpr qint64 MaximumFileBytes = MaximumPixelBytes + 64 * 1024;

    // The name is relative to the working folder or absolute. Throws BitmapError when the file
    // cannot be opened or is no regular file, has another extension than .bmp, or does not hold a
    // well-formed bitmap of a sensible size.
    static BitmapFile Read(const CodePageText& fileName);

    BitmapFile(BitmapFile&&) noexcept;
    BitmapFile& operator=(BitmapFile&&) noexcept;
    ~BitmapFile();

    // A null image if Qt's reader fails on the checked file.
    QImage Decode() const;

private:
    explicit BitmapFile(std::unique_ptr<FileBuffer> bytes);

    std::unique_ptr<FileBuffer> bytes;
};
