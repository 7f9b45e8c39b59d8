#include "PlatformTexts.h"

#include <QString>

#include <string>

namespace PlatformTexts {

QString FileOpenError(const QString& absolutePath, const QString& systemReason)
{
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
        .arg(absolutePath, systemReason);
}

QString InvalidBitmap()
{
    return QStringLiteral("Bitmap ist ungültig");
}

QString UnknownPictureExtension(const QString& extension)
{
    return QStringLiteral("Unbekannte Dateierweiterung für Bilder (.%1)").arg(extension);
}

QString SystemErrorDescription(int errorNumber)
{
    return SystemErrorDescription(std::error_code(errorNumber, std::generic_category()));
}

QString SystemErrorDescription(std::error_code error)
{
    QString text = QString::fromLocal8Bit(error.message());
    while (!text.isEmpty() && (text.back() <= QChar(' ') || text.back() == QChar('.')))
        text.chop(1);
    return text;
}

} // namespace PlatformTexts
