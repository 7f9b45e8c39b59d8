#pragma once

#include <QImage>
#include <QWidget>

// What the screen shows, in one pixel format for comparing.
namespace Pixels {

// A widget as it appears on screen.
inline QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of a picture that a box of this size shows: its top-left corner.
inline QImage Cut(const QImage& picture, const QSize& box)
{
    return picture.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), box));
}

} // namespace Pixels
