#include "AccessibleImage.h"

#include "TImage.h"

AccessibleImage::AccessibleImage(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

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

QSize AccessibleImage::imageSize() const
{
    if (image()->Picture.Empty())
        return {};
    return image()->Picture.Image().size();
}

QPoint AccessibleImage::imagePosition() const
{
    return rect().topLeft();
}

const TImage* AccessibleImage::image() const
{
    return static_cast<const TImage*>(widget());
}
