#pragma once

#include <QImage>

#include <functional>
#include <string>

// Holds the picture last loaded successfully; a failed load leaves it as it was.
class TPicture
{
public:
    // Throws EFOpenError when the file cannot be opened or is no regular file, and
    // EInvalidGraphic when its contents are not a well-formed bitmap of a sensible size.
    void LoadFromFile(const std::string& fileName);

    const QImage& Image() const { return image; }
    bool Empty() const { return image.isNull(); }

    std::function<void()> OnChange;

    // Larger pictures are refused before any pixel memory is taken.
    static constexpr qint64 MaximumPixelBytes = 32 * 1024 * 1024;
    // Room for such a picture's headers, colour table and some bytes after its pixels.
    static constexpr qint64 MaximumFileBytes = MaximumPixelBytes + 64 * 1024;

private:
    QImage image;
};
