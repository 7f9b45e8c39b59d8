// Start-up of the trainer against a bare Qt window, side by side on one private X server: from
// starting the process to its main window's first painted pixels. Runs alternate, so that both
// see the same machine; the medians and their ratio are printed. Then, in the trainer, the time
// from a click on the chart button to the chart on the screen.
//     build/tests/bench/startup_benchmark [RUNS [PROGRAM]]   (from the repository root, beside
// cards/; PROGRAM, another build of the trainer, to compare it with the same yardstick)
#include "TrainerProcess.h"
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

// Milliseconds from the click on the chart button, once it has reached the trainer's server, to
// the chart's pixels on the screen; the chart window opens at the screen's top-left corner.
double ClickToChart(const XSession& x, const QString& program, const QImage& chart)
{
    TrainerProcess trainer(x);
    if (!trainer.Start(program, QDir::currentPath()))
        return -1;
    const XSession::Window main = trainer.MainWindow();
    if (!main.id)
        return -1;
    QTest::qWait(300); // the trainer idle, as a learner finds it
    // Below the main window, where only the chart can paint it.
    const QPoint probe(400, 500);
    const QRgb expected = chart.pixel(probe) | 0xFF000000u;
    XSession::Window screen;
    screen.geometry = QRect(0, 0, 1280, 1024);
    x.Click(main, TrainerProcess::ChartButton);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        if (x.Grab(screen, QRect(probe, QSize(1, 1))).pixel(0, 0) == expected)
            return double(clock.nsecsElapsed()) / 1e6;
        QThread::usleep(500);
    }
    return -1;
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

    const QImage chart(QStringLiteral("cards/AllCards.bmp"));
    QList<double> clickTimes;
    for (int i = 0; i < runs && !chart.isNull(); ++i)
        clickTimes << ClickToChart(x, trainer, chart);
    if (clickTimes.isEmpty() || *std::min_element(clickTimes.cbegin(), clickTimes.cend()) < 0) {
        std::fputs("the chart never appeared (run from the repository root)\n", stderr);
        return 1;
    }
    std::printf("click to chart: median %.1f ms\n", Median(clickTimes));
    return 0;
}
