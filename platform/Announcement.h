#pragma once

#include <QtGlobal>

class QString;
class QWidget;

// Whether this Qt announces with an event of its own (6.8 and later); before it, what screen
// readers spoke unasked was a notification appearing. The program and its tests decide by this
// one test which of the two a screen reader is given.
#define BLATTKUNDE_QT_ANNOUNCES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// Gives assistive technology a message to speak without moving the focus: what a sighted user
// sees appear beside the control they used. Nothing happens while none listens, and nothing
// changes on the screen.
void Announce(QWidget* source, const QString& message);

// Makes announcements known to assistive technology; once, where the application starts.
void InstallAnnouncements();
