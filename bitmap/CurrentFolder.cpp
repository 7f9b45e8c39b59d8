/*
 * Names the working folder, preferring the shell's $PWD on Unix, and puts relative paths behind
 * it.
 */
#include "CurrentFolder.h"

#include <QDir>
#include <QString>

#ifdef Q_OS_UNIX
#include <QByteArray>
#include <QFile>

#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// A shell keeps $PWD absolute and free of "." and ".."; anything else is not its name for here.
bool IsPlainAbsolute(const QByteArray& path)
{
    if (!path.startsWith('/'))
        return false;
    for (const QByteArray& part : path.split('/'))
        if (part == "." || part == "..")
            return false;
    return true;
}

bool SameFolder(const char* a, const char* b)
{
    struct stat first = {}, second = {};
    // Device and inode identify a folder; stat follows links, so a link matches its target.
    return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}
#endif

} // namespace

QString CurrentFolder()
{
#ifdef Q_OS_UNIX
    const QByteArray logical = qgetenv("PWD");
    // An unset PWD is empty and fails the first test; one that leads elsewhere fails the second.
    if (IsPlainAbsolute(logical) && SameFolder(logical.constData(), "."))
        return QFile::decodeName(logical);
#endif
    return QDir::currentPath();
}

QString AbsolutePath(const QString& path)
{
    // Only joined: a ".." in the path stays.
    return QDir::isAbsolutePath(path) ? path : QDir(CurrentFolder()).filePath(path);
}
