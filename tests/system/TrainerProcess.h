#pragma once

#include "HandCategories.h"
#include "Pixels.h"
#include "StopProcess.h"
#include "XSession.h"

#include <QTest>

#include <functional>

// The trainer as a process on a private X server, seen through its windows.
class TrainerProcess
{
public:
    static constexpr QSize MainSize{1025, 342};
    static constexpr QPoint NextButton{224 + 56, 200 + 12};
    static constexpr QPoint ChartButton{56 + 92, 309 + 12};

    explicit TrainerProcess(const XSession& x) : x(x) {}
    ~TrainerProcess() { StopProcess(process); }

    bool Start(const QString& program, const QString& workingDirectory)
    {
        return Start(program, workingDirectory, x.ProgramEnvironment());
    }
    bool Start(const QString& program, const QString& workingDirectory,
               const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory);
        process.setProgram(program);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        return process.waitForStarted(5000);
    }

    XSession::Window MainWindow() const { return x.WaitFor("Blattkunde", MainSize); }

    // Error boxes carry the program's title too; they are its windows of another size.
    XSession::Window ErrorBox(int timeoutMs = 15000) const
    {
        XSession::Window box;
        const bool seen = QTest::qWaitFor(
            [&] {
                for (const XSession::Window& w : x.Windows())
                    if (w.title == "Blattkunde" && w.geometry.size() != MainSize)
                        box = w;
                return box.id != 0;
            },
            timeoutMs);
        return seen ? box : XSession::Window{};
    }

    // The category whose hand shows beside the background picture, or 0 if none appears in time.
    int ShownHand(const XSession::Window& main,
                  const std::function<QImage(const CodePageText&)>& picture,
                  int timeoutMs = 5000) const
    {
        const QRect handBox(56, 48, 281, 73), backgroundBox(370, 48, 647, 73);
        int shown = 0;
        const bool seen = QTest::qWaitFor(
            [&] {
                const QImage screen = x.Grab(main);
                if (!Matches(screen, backgroundBox, picture(BackgroundPicture())))
                    return false;
                for (int n = FirstCategory; n <= LastCategory; ++n)
                    if (Matches(screen, handBox, picture(FindHandCategory(n)->handPicture)))
                        shown = n;
                return shown != 0;
            },
            timeoutMs);
        return seen ? shown : 0;
    }

    // Closes the main window as its close box would; the exit code, or -1 if it did not end.
    int CloseAndWait(const XSession::Window& main)
    {
        x.Close(main);
        if (!process.waitForFinished(15000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    static bool Matches(const QImage& screen, const QRect& box, const QImage& picture)
    {
        return screen.copy(box) == Pixels::Cut(picture, box.size());
    }

private:
    const XSession& x;
    QProcess process;
};
