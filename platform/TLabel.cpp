#include "TLabel.h"

#include "DesignSurface.h"

#include <QEvent>

#include <cmath>

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    // Captions are shown as they stand, double blanks and markup-like text included.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    // As tall as the face's whole line rounded up, and one blank row more: descenders then
    // keep clear of the edge at every scale, as on Windows, whose labels are this tall.
    const QFontMetricsF line(font(), this);
    resize(fontMetrics().horizontalAdvance(text()),
           int(std::ceil(line.ascent() + line.descent())) + 1);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A form being built sizes its labels once it is done, in their final fonts.
    const auto* form = dynamic_cast<const DesignSurface*>(window());
    if (event->type() == QEvent::FontChange && !(form && form->Loading()))
        AdjustBounds();
}
