#pragma once

#include <functional>

class QFont;
class QWidget;

// Forms are laid out at 96 dots per inch with a window font 13 pixels high; on other screens
// they are adapted once, when they are created.
struct ScreenMetrics
{
    int pixelsPerInch = 96;
    std::function<int(const QFont&)> textHeight;

    static ScreenMetrics Current();
    // Tests stand in for other screens; an empty override returns to the real one.
    static void Override(const ScreenMetrics& metrics);
    static void ClearOverride();
};

namespace FormScaling {

constexpr int DesignPixelsPerInch = 96;
constexpr int DesignTextHeight = 13;

// The description's point size as a pixel height at the design density.
void UseDesignPixelHeight(QWidget& widget);

// Integer scaling rounded to nearest, halves away from zero.
int Scale(int value, int numerator, int denominator);

// Turns the description's point sizes into pixel heights at the design density, then applies
// the two steps: the window font by screen density, and every place, size and control font by
// the window font's text height against the design's.
void Apply(QWidget& form, const ScreenMetrics& screen);

} // namespace FormScaling
