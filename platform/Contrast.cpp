#include "Contrast.h"

#include <cmath>

namespace Contrast {

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// Steps of whole 8-bit values.
constexpr int Steps = 255;

} // namespace

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double Ratio(const QColor& one, const QColor& other)
{
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

QColor Reaching(const QColor& colour, const QColor& background, double ratio)
{
    if (Ratio(colour, background) >= ratio)
        return colour;
    const QColor hsl = colour.toHsl();
    const int start = hsl.lightness();
    // Towards white on a dark background, towards black on a light one; where the other way
    // reaches the ratio and this one does not, the other way.
    const bool up = (Luminance(background) + 0.05) * (Luminance(background) + 0.05) < 1.05 * 0.05;
    const auto along = [&](bool lighter) {
        QColor best = colour;
        for (int lightness = start; lighter ? lightness <= Steps : lightness >= 0;
             lightness += lighter ? 1 : -1) {
            // Measured as drawn: in whole 8-bit values, not the finer ones of the conversion.
            const QColor rgb =
                QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).toRgb();
            best = QColor(rgb.red(), rgb.green(), rgb.blue(), rgb.alpha());
            if (Ratio(best, background) >= ratio)
                return std::pair(best, true);
        }
        return std::pair(best, false);
    };
    const auto [first, reached] = along(up);
    if (reached)
        return first.toRgb();
    const auto [second, reachedOther] = along(!up);
    if (reachedOther || Ratio(second, background) > Ratio(first, background))
        return second.toRgb();
    return first.toRgb();
}

QColor TowardsUntil(const QColor& from, const QColor& to, const QColor& background, double ratio)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    for (int step = 0; step <= Steps; ++step) {
        const auto mix = [&](int x, int y) { return x + (y - x) * step / Steps; };
        const QColor mixed(mix(a.red(), b.red()), mix(a.green(), b.green()),
                           mix(a.blue(), b.blue()));
        if (Ratio(mixed, background) >= ratio)
            return mixed;
    }
    return b;
}

bool NeedsEdges(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // The light palettes of Qt and Windows reach about 18:1; only black text on white beats 20.
    return Luminance(text) > Luminance(window) || Ratio(text, window) >= 20.0;
}

} // namespace Contrast
