#pragma once

#include <QtGlobal>

class QString;
class QWidget;

// Whether a control's words for a screen reader are also its help text (What's This), as on
// Windows: NVDA reads a UI Automation element's full description (Qt's accessible
// description) and Narrator its help text, so that both hear them there; NVDA reads the help
// text only where there is no description. Elsewhere the description alone: Orca reads it.
#ifdef Q_OS_WIN
inline constexpr bool DescriptionIsHelpText = true;
#else
inline constexpr bool DescriptionIsHelpText = false;
#endif

// The words a screen reader reads for a control beside its name, where each screen reader of
// the platform reads them; the same words again change nothing.
void SetAccessibleDescription(QWidget* control, const QString& words);
