#include "ClassicLook.h"

#include "Contrast.h"
#include "ControlEdges.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace ClassicLook {

namespace {

bool PaintsThroughVisualStyle(const QStyle& style)
{
    const QString name = style.name().toLower();
    return name == QLatin1String("windowsvista") || name == QLatin1String("windows11");
}

QStyle* Classic()
{
    // One for every control, made when first needed and gone with the application.
    static QPointer<QStyle> classic;
    if (!classic) {
        classic = QStyleFactory::create(QStringLiteral("Windows"));
        if (classic)
            classic->setParent(qApp);
    }
    return classic;
}

} // namespace

void Follow(QWidget& control)
{
    QStyle* own = PaintsThroughVisualStyle(*QApplication::style()) &&
                          Contrast::NeedsEdges(ControlEdges::Around(control))
                      ? Classic()
                      : nullptr;
    if (control.style() != (own ? own : QApplication::style()))
        control.setStyle(own);
}

} // namespace ClassicLook
