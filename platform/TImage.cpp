#include "platform/TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    Picture.OnChange = [this] { update(); };
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (Picture.Empty())
        return;
    // One picture pixel to one screen pixel, also where the screen scales the window up.
    QImage image = Picture.Image();
    image.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(QPoint(0, 0), image);
}
