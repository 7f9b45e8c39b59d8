/*
 * Drives the built program on one shared Xvfb and checks it from outside, by its windows, their
 * pixels and its exit status. A typical test prepares a folder with or without cards, starts the
 * program there, clicks its buttons, compares what is drawn with the fixture pictures, and closes
 * the main window expecting status 0. Where no cards are found an error box precedes the main
 * window, and the test has to close it before going on.
 */
#include "ErrorTexts.h"
#include "FixtureCards.h"
#include "TrainerProcess.h"
#include "WorkingFolder.h"

#include <QScopeGuard>
#include <QTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

// The real program on a real X server, started the way a learner starts it.
class ProgramTest : public QObject
{
    Q_OBJECT

    XSession x;
    const QString program = QStringLiteral(BLATTKUNDE_PROGRAM);

    // Started in the folder as a shell started there starts it: it inherits the working folder,
    // and the name the shell knows it by.
    bool StartIn(TrainerProcess& trainer, const QByteArray& folder)
    {
        const WorkingFolder in(folder);
        QProcessEnvironment environment = x.ProgramEnvironment();
        // The system reports the current folder with its links resolved, while PWD keeps the path
        // as it was entered. It is what can tell the program the link's name, which
        // fromAWorkingFolderOfAnyName expects in the box.
        environment.insert("PWD", QFile::decodeName(folder));
        return in.Switched() && trainer.Start(program, QString(), environment);
    }

private slots:
    void initTestCase() { QVERIFY2(x.Started(), "Xvfb could not be started"); }

    void drawsAHandAndEndsWhenTheMainWindowCloses()
    {
        FixtureCards cards;
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(program, QDir::currentPath()));
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no main window, or one that never painted");
        QCOMPARE(main.geometry.topLeft(), QPoint(0, 0));
        QVERIFY(x.HasIcon(main));
        x.Click(main, TrainerProcess::NextButton);
        // Compares the window with the fixture's own pictures; the result is the number of the
        // hand found, or 0 for none, so it serves as the condition below.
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
            QVERIFY2(w.geometry.size() != Layout::MainWindow,
                     "the main window came before the error box");
        x.Close(box);
        // Waits for the first box to go, so that the ErrorBox call after the click cannot take it
        // for the second.
        QVERIFY(x.WaitUntilGone(box));
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no painted main window after the error box");
        x.Click(main, TrainerProcess::NextButton);
        const XSession::Window second = trainer.ErrorBox();
        QVERIFY2(second.id, "no error box for the background picture");
        x.Close(second);
        QVERIFY(x.WaitUntilGone(second));
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

    // A learner's folder named in any letters, in bytes that are no UTF-8, or reached through a
    // link: the pictures are found there, and without them the start-up box names the chart
    // where it was looked for, as the system spells the folder.
    void fromAWorkingFolderOfAnyName_data()
    {
        QTest::addColumn<QByteArray>("folder"); // as the file system holds it
        QTest::addColumn<QByteArray>("link");   // the way in, if not the folder itself
        QTest::addColumn<QString>("spelt");     // as the box shows it
        QTest::newRow("umlauts and blanks") << QString("Jürgen Übungsmappe (neu)").toUtf8()
                                            << QByteArray() << "Jürgen Übungsmappe (neu)";
        QTest::newRow("Polish") << QString("Łódź Karten").toUtf8() << QByteArray() << "Łódź Karten";
        QTest::newRow("Turkish") << QString("Şükrü Öztürk").toUtf8() << QByteArray()
                                 << "Şükrü Öztürk";
        // The byte \xe9 followed by t, or by nothing, is not valid UTF-8, so both of them decode
        // to U+FFFD while the t between them survives.
        QTest::newRow("no UTF-8") << QByteArray("Karten \xe9t\xe9") << QByteArray()
                                  << "Karten \uFFFDt\uFFFD";
        QTest::newRow("through a link")
            << QString("Übungen").toUtf8() << QString("Verknüpfung zu Übungen").toUtf8()
            << "Verknüpfung zu Übungen";
    }
    void fromAWorkingFolderOfAnyName()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, link);
        QFETCH(QString, spelt);
        FixtureCards cards;
        // Made absolute while the tests' own folder is current; inside the new folder a relative
        // "cards" would mean the one being filled.
        const QString pictures = QDir::current().absoluteFilePath("cards");
        // Declared before the guard below, because locals are destroyed in reverse order and the
        // rename has to happen before this folder is removed.
        QTemporaryDir base;
        // Resolves links in the temporary path itself, so that the expected path can be put
        // together from root and the row's own link is the only one in it.
        const QByteArray root = QFile::encodeName(QDir(base.path()).canonicalPath());
        QVERIFY(::mkdir((root + '/' + folder).constData(), 0700) == 0);
        // Renamed to a name Qt can spell, so that the temporary folder goes whole.
        const auto removable = qScopeGuard(
            [&] { ::rename((root + '/' + folder).constData(), (root + "/folder").constData()); });
        // The target is relative and so is looked up from the link's own folder, root, where the
        // real folder stands.
        if (!link.isEmpty())
            QVERIFY(::symlink(folder.constData(), (root + '/' + link).constData()) == 0);
        const QByteArray entered = root + '/' + (link.isEmpty() ? folder : link);
        {
            // Once inside, relative paths are enough, and Qt never has to spell the folder's name.
            const WorkingFolder in(entered);
            QVERIFY(in.Switched());
            QVERIFY(QDir().mkdir("cards"));
            for (const QString& name : QDir(pictures).entryList(QDir::Files))
                QVERIFY(QFile::copy(QDir(pictures).filePath(name), "cards/" + name));
        }
        {
            TrainerProcess trainer(x);
            QVERIFY(StartIn(trainer, entered));
            const XSession::Window main = trainer.MainWindow();
            QVERIFY2(main.id, "no main window, or one that never painted");
            x.Click(main, TrainerProcess::NextButton);
            QVERIFY2(trainer.ShownHand(main, [&](const CodePageText& p) { return cards.Image(p); }),
                     "the hand and background pictures never appeared");
            QVERIFY2(!trainer.ErrorBox(0).id, "an unexpected error box");
            QCOMPARE(trainer.CloseAndWait(main), 0);
        }
        // Put aside by the bytes of its folder's name, which Qt cannot spell.
        QVERIFY(::rename((root + '/' + folder + "/cards").constData(),
                         (root + "/cards put aside").constData()) == 0);
        TrainerProcess trainer(x);
        QVERIFY(StartIn(trainer, entered));
        const XSession::Window box = trainer.ErrorBox();
        QVERIFY2(box.id, "no error box at start-up");
        // For the linked row this is root, then "Verknüpfung zu Übungen", then cards/AllCards.bmp,
        // though the folder itself is called "Übungen".
        const QString chart = QFile::decodeName(root) + '/' + spelt + "/cards/AllCards.bmp";
        const QStringList copied = x.CopiedText(box).split('\n');
        QVERIFY2(copied.contains(ErrorTexts::OpenErrorBox(chart, ENOENT)),
                 qPrintable(copied.join('\n')));
        x.Close(box);
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no main window after the error box");
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

    // A learner may rename the program: its file's name, in any letters, still gives its boxes'
    // caption and its window class.
    void renamedProgramNamesItself()
    {
        // One folder holds the renamed program and the other is where it runs: with no cards there
        // an error box appears, whose caption can be checked.
        QTemporaryDir folder, empty;
        const QString renamed = QDir(folder.path()).filePath("Übung-Łódź");
        QVERIFY(QFile::copy(program, renamed));
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(renamed, empty.path()));
        // The first letter keeps its case and the rest is lowered, so the file name Übung-Łódź is
        // expected as Übung-łódź. The Ł makes the row cover letters outside ASCII as well.
        const XSession::Window box = x.WaitFor("Übung-łódź");
        QVERIFY2(box.id, "no error box captioned by the program's name");
        QCOMPARE(x.WindowClass(box), QString("Übung-łódź"));
        x.Close(box);
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no main window after the error box");
        QCOMPARE(x.WindowClass(main), QString("Übung-łódź"));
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
        // Trimming takes off the final newline, so one printed line gives a list of one. Empty
        // output also gives one entry, an empty one, and is caught by the text check that follows.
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
        QVERIFY2(main.id, "no main window, or one that never painted");
        x.Click(main, TrainerProcess::ChartButton);
        const XSession::Window chart = trainer.ChartWindow();
        QVERIFY2(chart.id, "no chart window");
        // This hint is what tells a window manager to keep the chart above the main window.
        QCOMPARE(x.TransientFor(chart), main.id);
        QVERIFY2(trainer.ShowsChart(chart, cards.Image(ChartPicture())),
                 "the chart never appeared");
        // The chart is still open here, so this also checks that a second window does not keep the
        // program running.
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
