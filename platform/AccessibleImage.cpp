#include "AccessibleImage.h"

#include "TImage.h"

#include <QLabel>
#include <QStringList>

namespace {

// One line of a picture's words, over its part of the picture: a label that shows no text of
// its own and is named by the line. A label is static text to assistive technology however
// early it is asked, also while it is still being made.
class DescriptionLine : public QLabel
{
public:
    static constexpr const char* Name = "descriptionLine";

    DescriptionLine(TImage* image, const QString& text) : QLabel(image)
    {
        setObjectName(QLatin1String(Name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(text);
    }
};

// The box draws one picture pixel to one screen pixel: on a screen that scales by two, the
// picture covers half as many logical pixels as it has, and no more than the box.
QSize DrawnSize(const TImage* image)
{
    if (image->Picture.Empty())
        return {};
    const QSizeF drawn = QSizeF(image->Picture.Image().size()) / image->devicePixelRatioF();
    return QRectF(QPointF(), drawn).toAlignedRect().size().boundedTo(image->size());
}

} // namespace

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

QSize AccessibleImage::imageSize() const
{
    return DrawnSize(image());
}

QPoint AccessibleImage::imagePosition() const
{
    return rect().topLeft();
}

const TImage* AccessibleImage::image() const
{
    return static_cast<const TImage*>(widget());
}

// Made anew, never renamed: a screen reader presents a name that changes.
void AccessibleImage::SetLines(TImage* image, const QStringList& lines)
{
    qDeleteAll(image->findChildren<QWidget*>(QLatin1String(DescriptionLine::Name),
                                             Qt::FindDirectChildrenOnly));
    const QSize drawn = DrawnSize(image);
    const int count = int(lines.size());
    for (int i = 0; i < count; ++i) {
        auto* line = new DescriptionLine(image, lines[i]);
        const int top = drawn.height() * i / count;
        line->setGeometry(0, top, drawn.width(), drawn.height() * (i + 1) / count - top);
        line->show();
    }
}
