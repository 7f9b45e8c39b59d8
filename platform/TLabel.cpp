#include "TLabel.h"

#include "Contrast.h"
#include "ControlEdges.h"
#include "DesignSurface.h"

#include <QDataStream>
#include <QEvent>
#include <QFontInfo>
#include <QRawFont>

#include <cmath>

namespace {

// The face's whole line, ascender to descender as its own tables give them, at the font's pixel
// size. The metrics a font engine reports are hinted and rounded, and that rounding differs
// between FreeType versions.
qreal FaceLineHeight(const QFont& font, const QWidget& widget)
{
    const QRawFont face = QRawFont::fromFont(font);
    // The table's fields are big-endian, as a data stream reads them; a short table leaves it
    // failed.
    QDataStream header(face.fontTable("hhea"));
    qint16 ascender = 0;
    qint16 descender = 0;
    header.skipRawData(4);
    header >> ascender >> descender;
    if (header.status() == QDataStream::Ok && face.unitsPerEm() > 0)
        return (qreal(ascender) - descender) * face.pixelSize() / face.unitsPerEm();
    // Faces without the table (bitmap fonts) have only the engine's figures.
    const QFontMetricsF line(font, &widget);
    return line.ascent() + line.descent();
}

} // namespace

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
    resize(fontMetrics().horizontalAdvance(text()),
           int(std::ceil(FaceLineHeight(font(), *this))) + 1);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A form being built sizes its labels once it is done, in their final fonts.
    const auto* form = dynamic_cast<const DesignSurface*>(window());
    if (event->type() == QEvent::FontChange && !(form && form->Loading()))
        AdjustBounds();
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) &&
        !recolouring)
        ShowReadableColour();
}

void TLabel::ShowReadableColour()
{
    const QPalette now = palette();
    const bool own = now.resolveMask() & (QPalette::ResolveMask(1) << QPalette::WindowText);
    constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                               QPalette::Disabled};
    // A colour that is not the one last shown was asked for anew; the system's own text
    // colour is made for its window and is left alone.
    bool changed = false;
    for (const auto group : groups)
        changed |=
            now.color(group, QPalette::WindowText) != shown.color(group, QPalette::WindowText);
    if (!own) {
        hasColour = false;
        return;
    }
    if (!hasColour || changed) {
        asked = now;
        hasColour = true;
    }
    // Large text, 14 points bold or 18 points at 96 dots per inch, is made out at a lower ratio.
    const QFontInfo face(font());
    const bool large = face.pixelSize() >= (face.bold() ? 19 : 24);
    const double least = large ? Contrast::ForLargeText : Contrast::ForText;
    QPalette readable = now;
    for (const auto group : groups) {
        const QColor colour = asked.color(group, QPalette::WindowText);
        const QColor window = ControlEdges::Around(*this).color(group, QPalette::Window);
        readable.setColor(group, QPalette::WindowText,
                          Contrast::Ratio(colour, window) >= least
                              ? colour
                              : Contrast::Reaching(colour, window, Contrast::ForText));
    }
    shown = readable;
    if (readable == now)
        return;
    recolouring = true;
    setPalette(readable);
    recolouring = false;
}
