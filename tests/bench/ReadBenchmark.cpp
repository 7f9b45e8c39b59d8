// The chart read as at start-up, in a fresh process each time, so that every run pays for the
// memory it touches first as the program does, and every shipped picture read and decoded as
// the windows show them: the median of many runs, in microseconds.
//     build/tests/bench/read_benchmark [RUNS]   (from the repository root, beside cards/)
// Built with -DBLATTKUNDE_PORTABLE_READING=ON it times the reading every platform has; the two
// side by side say whether the Unix reading still pays.
#include "BitmapFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* Chart = "cards/AllCards.bmp";

int ReadOnce()
{
    QElapsedTimer clock;
    clock.start();
    const BitmapFile file = BitmapFile::Read(CodePageText::FromUtf8(Chart));
    const qint64 reading = clock.nsecsElapsed() / 1000;
    const QStringList shipped = QDir("cards").entryList({"*.bmp"}, QDir::Files, QDir::Name);
    clock.restart();
    for (const QString& name : shipped)
        if (BitmapFile::Read(CodePageText::FromUtf8(("cards/" + name).toStdString()))
                .Decode()
                .isNull())
            return 1;
    std::printf("%lld %lld\n", static_cast<long long>(reading),
                static_cast<long long>(clock.nsecsElapsed() / 1000));
    return 0;
}

double Median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0)
        return ReadOnce();
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(15, std::atoi(argv[1])) : 51;
    QList<double> times, decoding;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--once"});
        if (!child.waitForFinished(10000) || child.exitCode() != 0) {
            std::fputs("the chart could not be read (run from the repository root)\n", stderr);
            return 1;
        }
        const QList<QByteArray> said = child.readAllStandardOutput().trimmed().split(' ');
        times << said.first().toDouble();
        decoding << said.last().toDouble();
    }
    std::printf("runs: %d\nreading the chart: median %.0f us\n"
                "reading and decoding every shipped picture: median %.0f us\n",
                runs, Median(times), Median(decoding));
    return 0;
}
