#include "ControlEdges.h"

#include "Contrast.h"

#include <QPainter>
#include <QWidget>

namespace ControlEdges {

const QPalette& Around(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    return parent ? parent->palette() : control.palette();
}

QColor Edge(const QPalette& around)
{
    const QColor window = around.color(QPalette::Window);
    return Contrast::TowardsUntil(window, around.color(QPalette::WindowText), window,
                                  Contrast::ForEdges);
}

QColor Focus(const QWidget& control)
{
    // As far as text needs: the mark moves as the learner tabs, and is looked for.
    return Contrast::Reaching(control.palette().color(QPalette::Highlight),
                              Around(control).color(QPalette::Window), Contrast::ForText);
}

void Draw(QWidget& control)
{
    const bool focus = control.hasFocus();
    QPainter painter(&control);
    painter.setPen(Qt::NoPen);
    painter.setBrush(focus ? Focus(control) : Edge(Around(control)));
    const int width = focus ? 2 : 1;
    const QRect all = control.rect();
    // A ring of whole pixels along the control's border.
    painter.drawRect(QRect(all.left(), all.top(), all.width(), width));
    painter.drawRect(QRect(all.left(), all.bottom() - width + 1, all.width(), width));
    painter.drawRect(QRect(all.left(), all.top(), width, all.height()));
    painter.drawRect(QRect(all.right() - width + 1, all.top(), width, all.height()));
}

} // namespace ControlEdges
