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
    if (!Picture.Empty())
        painter.drawImage(QPoint(0, 0), Picture.Image());
}
