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
        QProcess trainer;
        Start(trainer, QDir::currentPath());
        QVERIFY(trainer.waitForStarted(5000));
        const XSession::Window output = Output();
        QVERIFY2(output.id, "weston shows no output");
        TrainerProcess look(x);
        const auto picture = [&](const std::string& p) { return cards.Image(p); };

        // The main window's first painting, before anything is pressed: its caption.
        QTest::qWait(1000);
        x.Click(output, TrainerProcess::NextButton);
        const int hand = look.ShownHand(output, picture);

        x.Click(output, TrainerProcess::ChartButton);
        // Where the chart window stands is the shell's choice: its picture is looked for by the
        // colour at its middle, then compared whole.
        const QImage chart = Pixels::Cut(cards.Image(ChartPicture), QSize(796, 753));
        const QRgb middle = chart.pixel(chart.width() / 2, chart.height() / 2);
        bool chartShown = false;
        for (int attempt = 0; attempt < 100 && !chartShown; ++attempt) {
            QTest::qWait(50);
            const QImage screen = x.Grab(output);
            QRect coloured;
            for (int y = 0; y < screen.height(); ++y)
                for (int left = 0; left < screen.width(); ++left)
                    if (screen.pixel(left, y) == middle)
                        coloured |= QRect(left, y, 1, 1);
            chartShown =
                coloured.isValid() && screen.copy(QRect(coloured.topLeft(), chart.size())) == chart;
        }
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
