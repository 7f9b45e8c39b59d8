#pragma once

#include <QColor>
#include <QPalette>

// How far apart two colours are for the eye, as accessibility guidelines measure it: the ratio
// of their relative luminances, each lifted by 0.05, from 1:1 to 21:1.
namespace Contrast {

// What large bold text and the edges of controls need to be made out.
inline constexpr double ForLargeText = 3.0;
inline constexpr double ForEdges = 3.0;
// What ordinary text needs; a colour that has to be changed is changed as far as this.
inline constexpr double ForText = 4.5;

double Luminance(const QColor& colour);
double Ratio(const QColor& one, const QColor& other);

// The colour itself if it reaches the ratio against the background; otherwise the same hue and
// saturation made lighter or darker, whichever way lies further from the background, just as
// far as the ratio or, where that cannot be reached, as far as it goes.
QColor Reaching(const QColor& colour, const QColor& background, double ratio);

// The first colour on the way from one colour to another that reaches the ratio against the
// background, or the other colour itself.
QColor TowardsUntil(const QColor& from, const QColor& to, const QColor& background, double ratio);

// A palette whose window lies darker than its text, or one of black and white alone: on both,
// a control can only be told from the window by its edge.
bool NeedsEdges(const QPalette& palette);

} // namespace Contrast
