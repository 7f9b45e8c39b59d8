#include "TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    Picture.OnChange = [this] {
        shown = QImage();
        update();
    };
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (Picture.Empty())
        return;
    // One picture pixel to one screen pixel, also where the screen scales the window up.
    const qreal ratio = devicePixelRatioF();
    if (shown.isNull() || !qFuzzyCompare(shown.devicePixelRatio(), ratio)) {
        shown = Picture.Image();
        shown.setDevicePixelRatio(ratio);
    }
    painter.drawImage(QPoint(0, 0), shown);
}
