#pragma once

#include <QProcessEnvironment>
#include <QString>

// Sets the whole locale a process speaks in: every variable that picks its language, together.
// One left to the caller outweighs the rest where it comes first: LANGUAGE, which gettext, Qt and
// Python read before LC_ALL, and LC_ALL before LANG. No languages leaves the locale's own.
inline void SetWholeLocale(QProcessEnvironment& environment, const QString& locale,
                           const QString& languages = {})
{
    for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES"})
        environment.insert(variable, locale);
    if (languages.isEmpty())
        environment.remove("LANGUAGE");
    else
        environment.insert("LANGUAGE", languages);
}
