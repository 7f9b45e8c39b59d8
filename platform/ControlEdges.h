#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The edge that shows where a control lies, and the mark that shows it has the keyboard, each
// in a colour that stands out from the window around it, whatever the style would draw there.
namespace ControlEdges {

// The colours of what lies around a control: its window's, not those a style or the platform
// gives the control's own kind (an edit box's window colour is often white).
const QPalette& Around(const QWidget& control);

// Between the window and the text on it, as near the window as still stands out.
QColor Edge(const QPalette& around);
// The selection's colour, made lighter or darker where it would not stand out from the window
// as text does.
QColor Focus(const QWidget& control);

// Over what the style drew: the edge one pixel wide, or with the keyboard the focus mark two
// pixels wide, so that the focus shows by more than a colour.
void Draw(QWidget& control);

} // namespace ControlEdges
