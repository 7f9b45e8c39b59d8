#pragma once

#include <QAccessibleWidget>
#include <QStringList>

class TImage;

// A picture box as assistive technology sees it: an image with the name and description its
// window gives it, and the place and size of the picture as drawn, both in the logical screen
// coordinates every other extent is told in.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessibleImage(TImage* image);

    // Makes picture boxes images to assistive technology; once, where the application starts.
    static void Install();

    // The box's words once more, line by line: each line an object of its own over its part of
    // the picture, from the top, so that a screen reader's review of the window moves through
    // them line by line, as a braille display shows one line at a time. Nothing of them paints;
    // no lines, none. The same lines again leave the objects a client has found as they are.
    static void SetLines(TImage* image, const QStringList& lines);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);
    const TImage* image() const;
};
