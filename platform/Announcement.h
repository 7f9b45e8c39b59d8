#pragma once

class QString;
class QWidget;

// Gives assistive technology a message to speak without moving the focus: what a sighted user
// sees appear beside the control they used. Nothing changes on the screen.
void Announce(QWidget* source, const QString& message);
