#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// The process's working folder switched for as long as this lives, as the program finds it
// when started from there.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& path) : previous(QDir::currentPath())
    {
        switched = QDir::setCurrent(path);
    }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool Switched() const { return switched; }
#ifndef Q_OS_WIN
    // Entered by the bytes of its name, which Qt cannot spell when they are no UTF-8.
    explicit WorkingFolder(const QByteArray& path)
        : previous(QDir::currentPath()), switched(::chdir(path.constData()) == 0)
    {
    }
#endif

private:
    QString previous;
    bool switched = false;
};
