#include "AccessibleImage.h"

#include "TImage.h"

AccessibleImage::AccessibleImage(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

void AccessibleImage::Install()
{
    // A painted widget is "filler" to assistive technology unless told what it is.
    QAccessible::installFactory(Create);
}

QAccessibleInterface* AccessibleImage::Create(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new AccessibleImage(static_cast<TImage*>(object));
    return nullptr;
}

void* AccessibleImage::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleImage::imageDescription() const
{
    return text(QAccessible::Description);
}

// The box draws one picture pixel to one screen pixel: on a screen that scales by two, the
// picture covers half as many logical pixels as it has, and no more than the box.
QSize AccessibleImage::imageSize() const
{
    if (image()->Picture.Empty())
        return {};
    const QSizeF drawn = QSizeF(image()->Picture.Image().size()) / image()->devicePixelRatioF();
    return QRectF(QPointF(), drawn).toAlignedRect().size().boundedTo(image()->size());
}

QPoint AccessibleImage::imagePosition() const
{
    return rect().topLeft();
}

const TImage* AccessibleImage::image() const
{
    return static_cast<const TImage*>(widget());
}
