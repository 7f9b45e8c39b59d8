#pragma once

#include "BrailleDisplay.h"
#include "XSession.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <memory>

// The Orca screen reader listening on an XSession's display, with what it needs there: a window
// manager, so that a new window gets the keyboard, a private session bus and the accessibility
// bus on it, and a braille display of its own. Orca speaks to no speech server; what it would
// say is read from its debug log, which it writes to a pseudo-terminal of ours, and so line by
// line as it works (to a file, Python would hold the last few kilobytes until Orca ends). The
// utterances are cut into the learner's steps by their time stamps, as the lines its braille
// display showed.
// Everything runs in process groups of its own, which go with it.
class ScreenReader
{
public:
    explicit ScreenReader(const XSession& x);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Starts everything and waits until Orca listens; false, with Error() saying why, if not.
    bool Start() { return StartDesktop() && StartOrca(); }
    // The two halves, for a program started between them, as when a learner starts Orca after
    // it: the window manager and the buses first, then Orca.
    bool StartDesktop();
    bool StartOrca();
    QString Error() const { return error; }
    QString Version() const { return version; }

    // The environment of a program that Orca hears: the display, the buses. Qt's bridge is on
    // from the start if asked, or, as on a desktop, once the accessibility bus says a screen
    // reader runs.
    enum class Bridge
    {
        AlwaysOn,
        AsOnADesktop
    };
    QProcessEnvironment ProgramEnvironment(Bridge bridge = Bridge::AlwaysOn) const;

    // What Orca says from now on belongs to this step, until the next one begins.
    void BeginStep(const QString& name);
    // How many lines the braille display has shown so far: a step can wait for the next.
    qsizetype BrailleLinesShown() const { return display ? display->Shown().size() : 0; }
    // The line the braille display shows now.
    QString BrailleLine() const;
    // Waits until Orca has taken in what the step caused: something came to its log since the
    // step began, and then nothing for a while, so that its queue of events is empty (Orca
    // writes a line for every event and every word). A silent step is so waited for as well as
    // one that speaks. False if the log never settled.
    bool Settle();

    struct Step
    {
        QString name;
        QStringList heard;
        // The braille display's lines: the one it showed as the step began, then each it
        // changed to in the step.
        QStringList shown;
    };
    // Ends Orca and returns every step with what it said and showed in it, in order; what came
    // before the first step (its own greeting) is left out. With BLATTKUNDE_ORCA_LOGS naming a
    // folder, Orca's whole debug log is kept there, to read why it said what it said.
    QList<Step> Finish();

private:
    struct Process;
    // Started in Environment(), or in the environment given.
    bool StartProcess(Process& process, const QString& program, const QStringList& arguments,
                      QProcessEnvironment environment = {});
    bool Fail(const QString& why);
    QProcessEnvironment Environment() const;
    void WriteSettings() const;
    bool WaitForAccessibilityBus(int timeoutMs);
    bool WaitForRegistry(int timeoutMs);
    bool WaitForListener(int timeoutMs);
    void StopAll();

    const XSession& x;
    QTemporaryDir home;
    QString error;
    QString version;
    QString busAddress;
    QString accessibilityBusAddress;
    std::unique_ptr<Process> bus, windowManager, accessibilityBus, orca;
    std::unique_ptr<BrailleDisplay> display;
    class Log;
    std::unique_ptr<Log> debugLog;
    qint64 loggedAtStep = 0;
    QList<QPair<QTime, QString>> steps;
    bool finished = false;
};
