#pragma once

class QWidget;

// Windows' visual styles paint a button's and an edit box's face themselves and take only the
// text's colour from the system; with dark or high-contrast system colours the two then clash
// (white on white under Wine). Windows itself turns the visual style off for high contrast, and
// so does Qt's style there; a control whose colours need it is given the classic look, which
// paints everything in the system's colours.
namespace ClassicLook {

void Follow(QWidget& control);

} // namespace ClassicLook
