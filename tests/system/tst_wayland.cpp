#include "FixtureCards.h"
#include "StopProcess.h"
#include "TrainerProcess.h"

#include <QStandardPaths>
#include <QTest>

// The real program as a native Wayland client of weston. Weston's headless back end takes no
// input from outside, so weston runs on its X11 back end inside a private Xvfb: the pointer goes
// in there, and weston's output is read from there, while the program speaks Wayland only.
class WaylandTest : public QObject
{
    Q_OBJECT

    XSession x;
    QTemporaryDir runtime;
    QProcess weston;
    const QString socket = QStringLiteral("wayland-blattkunde");
    const QString program = QStringLiteral(BLATTKUNDE_PROGRAM);

    // How long each thing looked for may take to show on a loaded machine: the sum of them stays
    // well inside the suite's timeout.
    static constexpr int Deadline = 25000;

    // The window weston shows its output in, the whole of its screen.
    XSession::Window Output() const
    {
        for (int waited = 0; waited < 15000; waited += 50) {
            for (const XSession::Window& w : x.Windows())
                if (w.geometry.size() == QSize(1280, 1024))
                    return w;
            QTest::qWait(50);
        }
        return {};
    }

    // The smallest box around the pixels that pass the test, given each pixel and where it is;
    // invalid if none passes.
    template <typename Test> static QRect Box(const QImage& screen, const Test& test)
    {
        int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
        for (int y = 0; y < screen.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            for (int x = 0; x < screen.width(); ++x)
                if (test(line[x], x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // The main window as it stands in the output once it has painted: what differs from the
    // empty output, at least the window's size, its caption inked, and the same in two looks in
    // a row, so that it is neither half drawn nor still being placed. A kiosk shell fills the
    // output with it or centres it; its widgets stand where they stand in that box either way.
    XSession::Window Painted(const XSession::Window& output, const QImage& empty) const
    {
        const QRect caption(512, 149, 428, 32);
        XSession::Window main;
        QImage last;
        const bool painted = QTest::qWaitFor(
            [&] {
                QImage screen = x.Grab(output);
                const bool settled = !last.isNull() && screen == last;
                last = std::move(screen);
                if (!settled || last.size() != empty.size())
                    return false;
                const QRect box =
                    Box(last, [&](QRgb p, int left, int y) { return p != empty.pixel(left, y); });
                if (box.width() < Layout::MainWindow.width() ||
                    box.height() < Layout::MainWindow.height())
                    return false;
                const QImage words = last.copy(caption.translated(box.topLeft()));
                if (!Box(words, [&](QRgb p, int, int) { return p != words.pixel(0, 0); }).isValid())
                    return false;
                main = output;
                main.geometry = box.translated(output.geometry.topLeft());
                return true;
            },
            Deadline);
        return painted ? main : XSession::Window{};
    }

    void Start(QProcess& trainer, const QString& workingDirectory) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY"); // no way to Xwayland or X11
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("WAYLAND_DISPLAY", socket);
        environment.insert("QT_QPA_PLATFORM", "wayland");
        environment.insert("WAYLAND_DEBUG", "client");
        trainer.setProcessEnvironment(environment);
        trainer.setWorkingDirectory(workingDirectory);
        trainer.start(program, {});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(x.Started(), "Xvfb could not be started");
        const QString compositor = QStandardPaths::findExecutable("weston");
        if (compositor.isEmpty())
            QFAIL("weston is not installed");
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", x.DisplayName());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.remove("WAYLAND_DISPLAY");
        weston.setProcessEnvironment(environment);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        // Kiosk shell: every window fills the output from its corner, where the test finds it.
        weston.start(compositor,
                     {"--backend=x11-backend.so", "--use-pixman", "--width=1280", "--height=1024",
                      "--socket=" + socket, "--idle-time=0", "--shell=kiosk-shell.so"});
        QVERIFY(weston.waitForStarted(5000));
        for (int waited = 0; waited < 15000 && !QFile::exists(runtime.filePath(socket));
             waited += 50)
            QTest::qWait(50);
        QVERIFY2(QFile::exists(runtime.filePath(socket)), weston.readAll().constData());
    }

    void cleanupTestCase() { StopProcess(weston); }

    void drawsAHandAndOpensTheChart()
    {
        FixtureCards cards;
        const XSession::Window output = Output();
        QVERIFY2(output.id, "weston shows no output");
        // The output with nothing on it, once weston has drawn it: the same in two looks in a row.
        QImage empty;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         QImage screen = x.Grab(output);
                         const bool settled = !screen.isNull() && screen == empty;
                         empty = std::move(screen);
                         return settled;
                     },
                     Deadline),
                 "weston's output never settled");
        QProcess trainer;
        Start(trainer, QDir::currentPath());
        QVERIFY(trainer.waitForStarted(5000));
        TrainerProcess look(x);
        const auto picture = [&](const CodePageText& p) { return cards.Image(p); };

        // Nothing is pressed before the main window has painted its caption: a click that comes
        // earlier finds no surface under the pointer and is lost.
        const XSession::Window main = Painted(output, empty);
        QVERIFY2(main.id, "the main window never painted its caption");
        x.Click(main, TrainerProcess::NextButton);
        const int hand = look.ShownHand(main, picture, Deadline);

        x.Click(main, TrainerProcess::ChartButton);
        // Where the chart window stands is the shell's choice: its picture is looked for by the
        // colour at its middle, then compared whole.
        const QImage chart = Pixels::Cut(cards.Image(ChartPicture()), Layout::ChartWindow);
        const QRgb middle = chart.pixel(chart.width() / 2, chart.height() / 2);
        const bool chartShown = QTest::qWaitFor(
            [&] {
                const QImage screen = x.Grab(output);
                const QRect coloured = Box(screen, [&](QRgb p, int, int) { return p == middle; });
                return coloured.isValid() &&
                       screen.copy(QRect(coloured.topLeft(), chart.size())) == chart;
            },
            Deadline);
        StopProcess(trainer);
        const QByteArray protocol = trainer.readAllStandardError();

        QVERIFY2(hand, "no hand drawn after pressing Nächste");
        QVERIFY2(chartShown, "the chart never appeared");
        // Paired with its desktop entry by the application id it gives its windows.
        QVERIFY2(protocol.contains(".set_app_id(\"de.blattkunde.Blattkunde\")"),
                 "no application id, or another");
        QCOMPARE(protocol.count(".set_app_id("),
                 protocol.count(".set_app_id(\"de.blattkunde.Blattkunde\")"));
    }
};

QTEST_GUILESS_MAIN(WaylandTest)
#include "tst_wayland.moc"
