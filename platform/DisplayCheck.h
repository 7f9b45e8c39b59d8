#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Qt starts its window system inside the QApplication constructor. When no platform plugin
// starts there, Qt prints the plugins' complaints and a plugin list in English and aborts, and
// it does not return to the caller. While a check lives, that start is watched: what Qt and the
// libraries under it print is held back; a start that succeeds gets it all back unchanged, and
// Qt's verdict that none could start goes to the caller's handler as one German line instead.
class DisplayCheck
{
public:
    // Never returns: Qt cannot carry on once no window system started.
    using Failure = void (*)(const QString& line);

    // The program's title and the command that started it, for the line.
    DisplayCheck(const QString& title, const QString& command, Failure failure);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Called once the application object stands: a platform that started without any screen
    // could not show a window either.
    void Started();

    // What went wrong and what to try, from the variables that named the window system.
    static QString FailureLine(const QString& title, const QString& command);

private:
    struct Message
    {
        QtMsgType type;
        QByteArray category, file, function;
        int line;
        QString text;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void RestoreStandardError();

    QString title, command;
    Failure failure;
    QtMessageHandler previous = nullptr;
    QList<Message> held;
    // Libraries below Qt (Xlib, libwayland) write to the descriptor directly.
    int standardError = -1, capture = -1;
};
