#pragma once

#include <QImage>

#include <functional>
#include <string>

// Holds the picture last loaded successfully; a failed load leaves it as it was.
class TPicture
{
public:
    // Throws EFOpenError when the file cannot be opened and EInvalidGraphic when its contents
    // are not a complete bitmap of a sensible size.
    void LoadFromFile(const std::string& fileName);

    const QImage& Image() const { return image; }
    bool Empty() const { return image.isNull(); }

    std::function<void()> OnChange;

    // Larger pictures are refused before any pixel memory is taken.
    static constexpr qint64 MaximumPixelBytes = 32 * 1024 * 1024;

private:
    QImage image;
};
