/*
 * Starts the built program as a separate process on an X server and drives it from outside, by
 * window titles, sizes, mouse clicks and screen grabs. Each test sets up the folder the program is
 * to run in, calls Start, waits for the windows it expects, and ends by closing the main window
 * and checking the exit code. Since nothing inside the program can be asked, waiting is done by
 * polling with a time limit, and results are recognised by comparing screen pixels with the card
 * pictures.
 */
#include "FixtureCards.h"
#include "tests/XSession.h"

#include <QProcessEnvironment>
#include <QTest>

// The real program on a real X server, started the way a learner starts it.
class ProgramTest : public QObject
{
    Q_OBJECT

    XSession* x = nullptr;
    QProcess program;
    // Also what tells the main window from an error box, as both have the same title.
    const QSize mainSize{1025, 342};

    void Start()
    {
        // Starts from the caller's environment and changes only what picks the display. With
        // WAYLAND_DISPLAY gone and the xcb platform named, Qt opens its windows on the test's X
        // server and not on the desktop of whoever runs the tests.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", x->DisplayName());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("WAYLAND_DISPLAY");
        program.setProcessEnvironment(environment);
        // Taken at the moment of the call, so a test that wants another folder must switch to it
        // before Start.
        program.setWorkingDirectory(QDir::currentPath());
        program.setProgram(QStringLiteral(BLATTKUNDE_PROGRAM));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start();
        QVERIFY(program.waitForStarted(5000));
    }

    // Closing the main window must end the program, with exit code 0.
    void CloseAndExpectExitCodeZero(const XSession::Window& main)
    {
        x->Close(main);
        QVERIFY2(program.waitForFinished(15000), "the program did not end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    static bool Matches(const QImage& screen, const QRect& box, const QImage& picture)
    {
        // The picture is cut to the box from its top left corner, since a picture box neither
        // scales nor centres. Both sides must be RGB32, or QImage would call them unequal whatever
        // their pixels.
        return screen.copy(box) ==
               picture.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(), box.size()));
    }

    // Error boxes carry the program's title too; they are the windows of another size.
    XSession::Window ErrorBox()
    {
        // 300 rounds of 50 ms give the box 15 seconds to appear; after that an empty window is
        // returned, and callers test its id.
        for (int i = 0; i < 300; ++i) {
            for (const XSession::Window& w : x->Windows())
                if (w.title == "Blattkunde" && w.geometry.size() != mainSize)
                    return w;
            QTest::qWait(50);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        x = new XSession;
        QVERIFY2(x->Started(), "Xvfb could not be started");
    }

    void cleanup()
    {
        // Runs after failed tests too. A program left running would keep the shared QProcess from
        // starting the next one.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }

    void cleanupTestCase() { delete x; }

    void drawsAHandAndEndsWhenTheMainWindowCloses()
    {
        FixtureCards cards;
        Start();
        const XSession::Window main = x->WaitFor("Blattkunde", mainSize);
        QVERIFY2(main.id, "no main window");
        QCOMPARE(main.geometry.topLeft(), QPoint(0, 0));
        QVERIFY(x->HasIcon(main));
        QTest::qWait(300);
        x->Click(main, QPoint(224 + 56, 200 + 12)); // "Nächste"
        const QRect handBox(56, 48, 281, 73), backgroundBox(370, 48, 647, 73);
        // 0 stands for no hand found yet, so it must not be the number of a category.
        int shownHand = 0;
        for (int attempt = 0; attempt < 100 && !shownHand; ++attempt) {
            QTest::qWait(50);
            const QImage screen = x->Grab(main);
            if (!Matches(screen, backgroundBox, cards.Image(BackgroundPicture)))
                continue;
            // Which hand the program deals is not known here, so the grab is compared with the
            // picture of each category.
            for (int n = FirstCategory; n <= LastCategory; ++n)
                if (Matches(screen, handBox, cards.Image(FindHandCategory(n)->handPicture)))
                    shownHand = n;
        }
        QVERIFY2(shownHand, "the hand and background pictures never appeared");
        for (const XSession::Window& w : x->Windows())
            QVERIFY2(w.title != "Blattkunde" || w.id == main.id, "an unexpected error box");
        CloseAndExpectExitCodeZero(main);
    }

    void withoutCardsTheErrorBoxComesFirst()
    {
        QTemporaryDir empty;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(empty.path());
        Start();
        // The child process keeps the folder it was started in, so the test can leave it at once.
        QDir::setCurrent(previous);
        const XSession::Window box = ErrorBox();
        QVERIFY2(box.id, "no error box at start-up");
        // Looked at while the box is still open: the main window may appear only after it is
        // closed.
        for (const XSession::Window& w : x->Windows())
            QVERIFY2(w.geometry.size() != mainSize, "the main window came before the error box");
        x->Close(box);
        QVERIFY(x->WaitUntilGone(box));
        const XSession::Window main = x->WaitFor("Blattkunde", mainSize);
        QVERIFY2(main.id, "no main window after the error box");
        QTest::qWait(300);
        // Without cards this click fails as well, and must bring up a box of its own and not end
        // the program.
        x->Click(main, QPoint(224 + 56, 200 + 12));
        const XSession::Window second = ErrorBox();
        QVERIFY2(second.id, "no error box for the background picture");
        x->Close(second);
        QVERIFY(x->WaitUntilGone(second));
        CloseAndExpectExitCodeZero(main);
    }

    void chartOpenAboveTheMainWindowWhenItCloses()
    {
        FixtureCards cards;
        Start();
        const XSession::Window main = x->WaitFor("Blattkunde", mainSize);
        QVERIFY(main.id);
        QTest::qWait(300);
        x->Click(main, QPoint(56 + 92, 309 + 12)); // "Alle Karten mit Wertigkeit anzeigen"
        const XSession::Window chart = x->WaitFor("Alle Karten", QSize(796, 753));
        QVERIFY2(chart.id, "no chart window");
        QCOMPARE(x->TransientFor(chart), main.id);
        bool seen = false;
        for (int attempt = 0; attempt < 100 && !seen; ++attempt) {
            QTest::qWait(50);
            seen = Matches(x->Grab(chart), QRect(0, 0, 796, 753), cards.Image(ChartPicture));
        }
        QVERIFY2(seen, "the chart never appeared");
        // A Qt program by default runs on until its last window is closed, so an open chart could
        // keep it alive after the main window has gone.
        CloseAndExpectExitCodeZero(main);
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
