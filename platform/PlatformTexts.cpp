/*
 * Builds the German sentences for failed files, pictures and displays, and turns system error
 * codes into text. WithoutScreen supplies the command suggested when no display can be reached.
 * Both SystemErrorDescription overloads end in the one taking an error_code, and FileOpenError
 * puts such a reason last without adding a full stop.
 */
#include "PlatformTexts.h"

#include <QString>

#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace PlatformTexts {

QString FileOpenError(const QString& absolutePath, const QString& systemReason)
{
    // Both values go into one arg call: a path containing "%2" is then inserted as it is, where
    // chained calls would replace part of it.
    return QStringLiteral("Datei %1 kann nicht geöffnet werden. %2")
        .arg(absolutePath, systemReason);
}

QString InvalidBitmap()
{
    return QStringLiteral("Bitmap ist ungültig");
}

QString UnknownPictureExtension(const QString& extension)
{
    // The text supplies the dot, so the extension is passed without one.
    return QStringLiteral("Unbekannte Dateierweiterung für Bilder (.%1)").arg(extension);
}

namespace {

QString WithoutScreen(const QString& command)
{
    return QStringLiteral("xvfb-run -s '-screen 0 1280x1024x24' ") + command;
}

} // namespace

QString NoDisplay(const QString& title, const QString& command)
{
    return QStringLiteral("%1: Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist "
                          "gesetzt. In der grafischen Sitzung starten oder ohne Bildschirm mit: %2")
        .arg(title, WithoutScreen(command));
}

QString DisplayUnreachable(const QString& title, const QString& named, const QString& command)
{
    return QStringLiteral("%1: Die Anzeige (%2) ist nicht erreichbar oder verweigert den Zugang. "
                          "Als Benutzer der grafischen Sitzung in ihrem Terminal starten oder ohne "
                          "Bildschirm mit: %3")
        .arg(title, named, WithoutScreen(command));
}

QString ForcedPlatformUnusable(const QString& title, const QString& platform)
{
    return QStringLiteral("%1: Die mit QT_QPA_PLATFORM=%2 verlangte Anzeige lässt sich nicht "
                          "starten. Ohne QT_QPA_PLATFORM starten oder dort eine erreichbare "
                          "Anzeige nennen.")
        .arg(title, platform);
}

QString SystemErrorDescription(int errorNumber)
{
    // The generic category reads the number as an errno value, so the Windows branch below, which
    // takes system codes only, is passed over.
    return SystemErrorDescription(std::error_code(errorNumber, std::generic_category()));
}

QString SystemErrorDescription(std::error_code error)
{
    QString text;
#ifdef Q_OS_WIN
    // The system's own words, in the system's language, as Windows gives them for its codes.
    if (error.category() == std::system_category()) {
        wchar_t* buffer = nullptr;
        // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer,
        // hence the cast; LocalFree releases it and accepts the null left by a failure.
        const DWORD length = FormatMessageW(
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                FORMAT_MESSAGE_IGNORE_INSERTS,
            nullptr, DWORD(error.value()), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
        if (length > 0)
            text = QString::fromWCharArray(buffer, int(length));
        LocalFree(buffer);
    }
    if (text.isEmpty())
#endif
        text = QString::fromLocal8Bit(error.message());
    // Works from the end, one character at a time: "Zugriff verweigert.\r\n" loses the line feed,
    // the carriage return and then the dot. Text made only of such characters ends up empty.
    while (!text.isEmpty() && (text.back() <= QChar(' ') || text.back() == QChar('.')))
        text.chop(1);
    return text;
}

} // namespace PlatformTexts
