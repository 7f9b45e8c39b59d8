#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The German file-open error as the program words it: the system's reason without its dot,
// and as the error box shows it, with the closing dot the box adds. The failure is named by its
// C library number; on Windows the reason is what Windows itself says of the same failure when
// a file is opened for reading, in its own words.
namespace ErrorTexts {

#ifdef Q_OS_WIN
inline QString WindowsReason(const QString& absolutePath, int error)
{
    DWORD code = ERROR_ACCESS_DENIED; // a folder, or no right to read
    if (error == ENOENT)
        code = QFileInfo(absolutePath).absoluteDir().exists() ? ERROR_FILE_NOT_FOUND
                                                              : ERROR_PATH_NOT_FOUND;
    else if (error == EILSEQ)
        code = ERROR_INVALID_NAME;
    else if (error == EOPNOTSUPP)
        code = ERROR_NOT_SUPPORTED;
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    QString reason = QString::fromWCharArray(buffer, int(length));
    LocalFree(buffer);
    return reason;
}
#endif

inline QString OpenError(const QString& absolutePath, int error)
{
#ifdef Q_OS_WIN
    QString reason = WindowsReason(absolutePath, error);
    const QString path = QDir::toNativeSeparators(absolutePath);
#else
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    const QString& path = absolutePath;
#endif
    while (!reason.isEmpty() && (reason.back() <= QChar(' ') || reason.back() == QChar('.')))
        reason.chop(1);
    return QString("Datei %1 kann nicht geöffnet werden. %2").arg(path, reason);
}

inline QString OpenErrorBox(const QString& absolutePath, int error)
{
    return OpenError(absolutePath, error) + '.';
}

} // namespace ErrorTexts
