// Start-up of the trainer against a bare Qt window, side by side on one private X server: from
// starting the process to its main window's first painted pixels. Runs alternate, so that both
// see the same machine; the medians and their ratio are printed.
//     build/tests/bench/startup_benchmark [RUNS [PROGRAM]]   (from the repository root, beside
// cards/; PROGRAM, another build of the trainer, to compare it with the same yardstick)
#include "XSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// Both windows open at the screen's top-left corner over a black root window. One pixel of the
// screen is watched, cheaply: a heavier look would slow the X server the programs talk to.
bool PixelPainted(const XSession& x)
{
    XSession::Window screen;
    screen.geometry = QRect(0, 0, 1280, 1024);
    return x.Grab(screen, QRect(512, 2, 1, 1)).pixel(0, 0) != 0xFF000000u;
}

// Milliseconds until the program's window shows anything but the black root beneath it.
double TimeToFirstPaint(const XSession& x, const QString& program)
{
    while (PixelPainted(x)) // the last window still going
        QThread::usleep(1000);
    QProcess process;
    process.setProcessEnvironment(x.ProgramEnvironment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    double painted = -1;
    while (clock.elapsed() < 20000 && painted < 0) {
        if (PixelPainted(x))
            painted = double(clock.nsecsElapsed()) / 1e6;
        else
            QThread::usleep(1000);
    }
    process.kill();
    process.waitForFinished(5000);
    return painted;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(15, atoi(argv[1])) : 21;
    XSession x;
    if (!x.Started()) {
        std::fputs("Xvfb could not be started\n", stderr);
        return 1;
    }
    const QString trainer =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(BLATTKUNDE_PROGRAM);
    const QString bare = QStringLiteral(BLATTKUNDE_BARE_WINDOW);
    TimeToFirstPaint(x, bare); // warm the caches for both
    TimeToFirstPaint(x, trainer);
    QList<double> trainerTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        bareTimes << TimeToFirstPaint(x, bare);
        trainerTimes << TimeToFirstPaint(x, trainer);
        if (bareTimes.last() < 0 || trainerTimes.last() < 0) {
            std::fputs("a window never appeared\n", stderr);
            return 1;
        }
    }
    const double t = Median(trainerTimes), b = Median(bareTimes);
    std::printf("runs: %d each, alternating\nbare Qt window: median %.1f ms\n"
                "trainer:        median %.1f ms\nratio:          %.3f\n",
                runs, b, t, t / b);
    return 0;
}
