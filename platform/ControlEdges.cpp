#include "ControlEdges.h"

#include "Contrast.h"

#include <QPainter>
#include <QWidget>

namespace ControlEdges {

QColor Edge(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    return Contrast::TowardsUntil(window, palette.color(QPalette::WindowText), window,
                                  Contrast::ForEdges);
}

QColor Focus(const QPalette& palette)
{
    return Contrast::Reaching(palette.color(QPalette::Highlight), palette.color(QPalette::Window),
                              Contrast::ForEdges);
}

void Draw(QWidget& control)
{
    const bool focus = control.hasFocus();
    const QPalette& palette = control.palette();
    QPainter painter(&control);
    painter.setPen(Qt::NoPen);
    painter.setBrush(focus ? Focus(palette) : Edge(palette));
    const int width = focus ? 2 : 1;
    const QRect all = control.rect();
    // A ring of whole pixels along the control's border.
    painter.drawRect(QRect(all.left(), all.top(), all.width(), width));
    painter.drawRect(QRect(all.left(), all.bottom() - width + 1, all.width(), width));
    painter.drawRect(QRect(all.left(), all.top(), width, all.height()));
    painter.drawRect(QRect(all.right() - width + 1, all.top(), width, all.height()));
}

} // namespace ControlEdges
