#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

// Small, recognisable bitmaps for tests: each file gets its own colour, with a marker pixel
// in the top-left corner so that a picture drawn out of place shows up.
namespace BitmapFixture {

inline QImage Picture(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, QColor(1, 2, 3));
    return image;
}

// The picture as a file of this format holds it.
inline QByteArray Encode(const QImage& image, const char* format = "BMP")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture %s", qPrintable(path));
    file.write(bytes);
}

inline void WriteBitmap(const QString& path, const QImage& image)
{
    Write(path, Encode(image));
}

// A distinct colour for the n-th fixture picture.
inline QColor Colour(int n)
{
    return QColor::fromHsv((n * 47) % 360, 200, 100 + (n * 13) % 150);
}

} // namespace BitmapFixture
