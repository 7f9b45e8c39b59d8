#pragma once

#include <QDir>
#include <QString>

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

private:
    QString previous;
    bool switched = false;
};
