#pragma once

#include <QColor>

class QPalette;
class QWidget;

// The edge that shows where a control lies, and the mark that shows it has the keyboard, each
// in a colour that stands out from the window around it, whatever the style would draw there.
namespace ControlEdges {

// Between the window and the text on it, as near the window as still stands out.
QColor Edge(const QPalette& palette);
// The selection's colour, made lighter or darker where it would not stand out.
QColor Focus(const QPalette& palette);

// Over what the style drew: the edge one pixel wide, or with the keyboard the focus mark two
// pixels wide, so that the focus shows by more than a colour.
void Draw(QWidget& control);

} // namespace ControlEdges
