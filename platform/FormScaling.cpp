/*
 * Fits a form to the screen in two steps. Apply first turns point sizes into pixel heights and
 * scales the window font by density, then measures that font and scales places, sizes and the
 * controls' own fonts by the result. The order matters, since the measurement needs the final
 * window font. ScreenMetrics supplies density and measurement, from the primary screen or from an
 * override shared through OverrideSlot.
 */
#include "FormScaling.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {

std::optional<ScreenMetrics>& OverrideSlot()
{
    static std::optional<ScreenMetrics> slot;
    return slot;
}

int PixelHeight(const QFont& font)
{
    // A font set in pixels has no point size (Qt reports -1), so this comes first. Otherwise 8
    // points give 8 * 96 / 72 = 10.67, rounded to 11.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return static_cast<int>(
        std::lround(font.pointSizeF() * FormScaling::DesignPixelsPerInch / 72.0));
}

void SetPixelHeight(QWidget& widget, int height)
{
    QFont font = widget.font();
    font.setPixelSize(height);
    widget.setFont(font);
}

// Children with a font of their own; the rest inherit the window font.
QList<QWidget*> ControlsWithOwnFont(QWidget& form)
{
    QList<QWidget*> controls;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (child->testAttribute(Qt::WA_SetFont) && !child->isWindow())
            controls << child;
    return controls;
}

} // namespace

ScreenMetrics ScreenMetrics::Current()
{
    if (OverrideSlot())
        return *OverrideSlot();
    ScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        metrics.pixelsPerInch = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    metrics.textHeight = [](const QFont& font) { return QFontMetrics(font).height(); };
    return metrics;
}

void ScreenMetrics::Override(const ScreenMetrics& metrics)
{
    OverrideSlot() = metrics;
}

void ScreenMetrics::ClearOverride()
{
    OverrideSlot().reset();
}

namespace FormScaling {

void UseDesignPixelHeight(QWidget& widget)
{
    if (widget.font().pixelSize() <= 0)
        SetPixelHeight(widget, PixelHeight(widget.font()));
}

int Scale(int value, int numerator, int denominator)
{
    // Widened before multiplying, so that large values cannot overflow int.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Division truncates towards zero, so negatives are mirrored: -5 * 1 / 2 becomes -((5 + 1) /
    // 2) = -3.
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : -((-product + half) / denominator));
}

void Apply(QWidget& form, const ScreenMetrics& screen)
{
    const QList<QWidget*> controls = ControlsWithOwnFont(form);
    SetPixelHeight(form, PixelHeight(form.font()));
    // These fonts stay at design density here; the text height ratio below brings in the screen's
    // density, so scaling them by both would enlarge them twice.
    for (QWidget* control : controls)
        SetPixelHeight(*control, PixelHeight(control->font()));

    // At 120 dots per inch a height of 11 becomes 13.75, rounded to 14.
    if (screen.pixelsPerInch != DesignPixelsPerInch)
        SetPixelHeight(form,
                       Scale(form.font().pixelSize(), screen.pixelsPerInch, DesignPixelsPerInch));

    const int textHeight = screen.textHeight ? screen.textHeight(form.font()) : DesignTextHeight;
    // Equal heights need no change, and a height of zero or less would collapse the form.
    if (textHeight == DesignTextHeight || textHeight <= 0)
        return;
    const auto scaled = [&](int v) { return Scale(v, textHeight, DesignTextHeight); };
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect r = child->geometry();
        child->setGeometry(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()));
    }
    form.resize(scaled(form.width()), scaled(form.height()));
    // After the places, so that controls sizing themselves to their text keep the new size.
    for (QWidget* control : controls)
        SetPixelHeight(*control, scaled(control->font().pixelSize()));
}

} // namespace FormScaling
