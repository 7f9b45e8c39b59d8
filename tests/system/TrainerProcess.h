#pragma once

#include "HandCategories.h"
#include "Layout.h"
#include "Pixels.h"
#include "StopProcess.h"
#include "XSession.h"

#include <QTest>

#include <functional>

// The trainer as a process on a private X server, seen through its windows.
class TrainerProcess
{
public:
    static constexpr QPoint NextButton = Layout::NextButton.center();
    static constexpr QPoint ChartButton = Layout::ChartButton.center();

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

    // The main window once it has painted, and so takes a click: until then the server shows
    // what lay under it, one colour, where the Next button's caption stands.
    XSession::Window MainWindow() const
    {
        const XSession::Window main = x.WaitFor("Blattkunde", Layout::MainWindow);
        const bool painted =
            main.id &&
            QTest::qWaitFor([&] { return Inked(x.Grab(main, Layout::NextButton)); }, 15000);
        return painted ? main : XSession::Window{};
    }

    XSession::Window ChartWindow() const { return x.WaitFor("Alle Karten", Layout::ChartWindow); }

    // Whether the chart window comes to show this picture, cut by its client area, in time.
    bool ShowsChart(const XSession::Window& chart, const QImage& picture,
                    int timeoutMs = 5000) const
    {
        return QTest::qWaitFor(
            [&] { return Matches(x.Grab(chart), QRect({}, Layout::ChartWindow), picture); },
            timeoutMs);
    }

    // Error boxes carry the program's title too; they are its windows of another size.
    XSession::Window ErrorBox(int timeoutMs = 15000) const
    {
        XSession::Window box;
        const bool seen = QTest::qWaitFor(
            [&] {
                for (const XSession::Window& w : x.Windows())
                    if (w.title == "Blattkunde" && w.geometry.size() != Layout::MainWindow)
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
        int shown = 0;
        const bool seen = QTest::qWaitFor(
            [&] {
                const QImage screen = x.Grab(main);
                if (!Matches(screen, Layout::BackgroundBox, picture(BackgroundPicture())))
                    return false;
                for (int n = FirstCategory; n <= LastCategory; ++n)
                    if (Matches(screen, Layout::HandBox, picture(FindHandCategory(n)->handPicture)))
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

    // Whether anything is drawn on this part of the screen: more than one colour.
    static bool Inked(const QImage& part)
    {
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (part.pixel(x, y) != part.pixel(0, 0))
                    return true;
        return false;
    }

private:
    const XSession& x;
    QProcess process;
};
