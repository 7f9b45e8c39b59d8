#pragma once

#include <QString>

#include <cstring>

// The German file-open error as the program words it: the system's reason without its dot,
// and as the error box shows it, with the closing dot the box adds.
namespace ErrorTexts {

inline QString OpenError(const QString& absolutePath, int error)
{
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    while (reason.endsWith('.'))
        reason.chop(1);
    return QString("Datei %1 kann nicht geöffnet werden. %2").arg(absolutePath, reason);
}

inline QString OpenErrorBox(const QString& absolutePath, int error)
{
    return OpenError(absolutePath, error) + '.';
}

} // namespace ErrorTexts
