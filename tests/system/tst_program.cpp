#include "FixtureCards.h"
#include "TrainerProcess.h"

#include <QTest>

// The real program on a real X server, started the way a learner starts it.
class ProgramTest : public QObject
{
    Q_OBJECT

    XSession x;
    const QString program = QStringLiteral(BLATTKUNDE_PROGRAM);

private slots:
    void initTestCase() { QVERIFY2(x.Started(), "Xvfb could not be started"); }

    void drawsAHandAndEndsWhenTheMainWindowCloses()
    {
        FixtureCards cards;
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(program, QDir::currentPath()));
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no main window");
        QCOMPARE(main.geometry.topLeft(), QPoint(0, 0));
        QVERIFY(x.HasIcon(main));
        QTest::qWait(300);
        x.Click(main, TrainerProcess::NextButton);
        const int hand =
            trainer.ShownHand(main, [&](const CodePageText& p) { return cards.Image(p); });
        QVERIFY2(hand, "the hand and background pictures never appeared");
        QVERIFY2(!trainer.ErrorBox(0).id, "an unexpected error box");
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

    void withoutCardsTheErrorBoxComesFirst()
    {
        QTemporaryDir empty;
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(program, empty.path()));
        const XSession::Window box = trainer.ErrorBox();
        QVERIFY2(box.id, "no error box at start-up");
        for (const XSession::Window& w : x.Windows())
            QVERIFY2(w.geometry.size() != TrainerProcess::MainSize,
                     "the main window came before the error box");
        x.Close(box);
        QVERIFY(x.WaitUntilGone(box));
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no main window after the error box");
        QTest::qWait(300);
        x.Click(main, TrainerProcess::NextButton);
        const XSession::Window second = trainer.ErrorBox();
        QVERIFY2(second.id, "no error box for the background picture");
        x.Close(second);
        QVERIFY(x.WaitUntilGone(second));
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

    void withoutAnyDisplayItSaysSoAndEnds()
    {
        QProcess trainer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        trainer.setProcessEnvironment(environment);
        trainer.start(program, {});
        QVERIFY(trainer.waitForFinished(15000));
        QCOMPARE(trainer.exitStatus(), QProcess::NormalExit); // no abort, no core dump
        QCOMPARE(trainer.exitCode(), 1);
        const QList<QByteArray> lines = trainer.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains("Keine Anzeige gefunden") &&
                     lines.first().contains("xvfb-run"),
                 lines.first().constData());
        QVERIFY(trainer.readAllStandardOutput().isEmpty());
    }

    void chartOpenAboveTheMainWindowWhenItCloses()
    {
        FixtureCards cards;
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(program, QDir::currentPath()));
        const XSession::Window main = trainer.MainWindow();
        QVERIFY(main.id);
        QTest::qWait(300);
        x.Click(main, TrainerProcess::ChartButton);
        const XSession::Window chart = x.WaitFor("Alle Karten", QSize(796, 753));
        QVERIFY2(chart.id, "no chart window");
        QCOMPARE(x.TransientFor(chart), main.id);
        bool seen = false;
        for (int attempt = 0; attempt < 100 && !seen; ++attempt) {
            QTest::qWait(50);
            seen = TrainerProcess::Matches(x.Grab(chart), QRect(0, 0, 796, 753),
                                           cards.Image(ChartPicture()));
        }
        QVERIFY2(seen, "the chart never appeared");
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
