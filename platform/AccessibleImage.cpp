#include "AccessibleImage.h"

#include "TImage.h"

#include <QLabel>
#include <QStringList>
#include <QVariant>

namespace {

// One line of a picture's words, over its part of the picture: a label that shows no text of
// its own and is named by the line. A label is static text to assistive technology however
// early it is asked, also while it is still being made. It lies beside the picture box, not
// in it: from Orca 50 on an image is a leaf in flat review, its children never reviewed.
class DescriptionLine : public QLabel
{
public:
    static constexpr const char* Name = "descriptionLine";
    static constexpr const char* Of = "descriptionLineOf";

    DescriptionLine(TImage* image, const QString& text) : QLabel(Holder(image))
    {
        setObjectName(QLatin1String(Name));
        setProperty(Of, QVariant::fromValue<QObject*>(image));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(text);
    }

    static QWidget* Holder(TImage* image)
    {
        return image->parentWidget() ? image->parentWidget() : image;
    }

    static QList<DescriptionLine*> LinesOf(TImage* image)
    {
        QList<DescriptionLine*> found;
        for (QWidget* line :
             Holder(image)->findChildren<QWidget*>(QLatin1String(Name), Qt::FindDirectChildrenOnly))
            if (line->property(Of).value<QObject*>() == image)
                found << static_cast<DescriptionLine*>(line);
        return found;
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

// Made anew, never renamed: a screen reader presents a name that changes. The same words keep
// their lines: a client holds on to the objects it found (UI Automation's elements), and Qt on
// Windows tells the window that assistive technology became active on every request for its
// tree, which describes its pictures again.
void AccessibleImage::SetLines(TImage* image, const QStringList& lines)
{
    QList<DescriptionLine*> kept = DescriptionLine::LinesOf(image);
    QStringList words;
    for (const DescriptionLine* line : kept)
        words << line->accessibleName();
    if (words != lines) {
        qDeleteAll(kept);
        kept.clear();
        for (const QString& text : lines)
            kept << new DescriptionLine(image, text);
    }
    const QSize drawn = DrawnSize(image);
    const QPoint origin = DescriptionLine::Holder(image) == image ? QPoint() : image->pos();
    const int count = int(kept.size());
    for (int i = 0; i < count; ++i) {
        const int top = drawn.height() * i / count;
        kept[i]->setGeometry(origin.x(), origin.y() + top, drawn.width(),
                             drawn.height() * (i + 1) / count - top);
        kept[i]->show();
    }
}
