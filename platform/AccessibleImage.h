#pragma once

#include <QAccessibleWidget>

class TImage;

// A picture box as assistive technology sees it: an image with the name and description its
// window gives it, and the size of the picture it shows.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit AccessibleImage(TImage* image);

    // For QAccessible::installFactory.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    const TImage* image() const;
};
