#pragma once

#include <QRect>
#include <QSize>

// Where the trainer's windows and controls stand, unscaled, as the suites expect them: stated
// here once, and never read from the program they check.
namespace Layout {

inline constexpr QSize MainWindow{1025, 342}; // its client area
inline constexpr QRect HandBox{56, 48, 281, 73};
inline constexpr QRect BackgroundBox{370, 48, 647, 73};
inline constexpr QRect NextButton{224, 200, 113, 25};
inline constexpr QRect ChartButton{56, 309, 185, 25};

// The chart window's client area cuts its picture box.
inline constexpr QSize ChartWindow{796, 753};
inline constexpr QRect ChartBox{0, 0, 801, 758};

} // namespace Layout
