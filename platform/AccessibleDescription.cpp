#include "AccessibleDescription.h"

#include <QString>
#include <QWidget>

void SetAccessibleDescription(QWidget* control, const QString& words)
{
    // Each change is told to assistive technology, which may read it out again.
    if (control->accessibleDescription() != words)
        control->setAccessibleDescription(words);
#if QT_CONFIG(whatsthis)
    if (DescriptionIsHelpText && control->whatsThis() != words)
        control->setWhatsThis(words);
#endif
}
