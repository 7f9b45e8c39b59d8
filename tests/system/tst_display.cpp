/*
 * Installs the build into a temporary folder, then starts the program as a child process under
 * many combinations of display variables and judges it by its exit status, its standard error and
 * its window. initTestCase has to succeed first: it sets the launcher path and the display names
 * that stand in for $GUARDED and $ABSENT. Environment turns a row's settings into the child's
 * variables, and the test starts the program with them. The tests share one Xvfb, so a test that
 * opens a window also closes it and stops its program before its final checks.
 */
#include "PrivateX.h"
#include "StopProcess.h"
#include "TrainerProcess.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

// The real program, installed, on every kind of display a learner may start it from: the ones
// it cannot use end in one German line and status 1; the ones it can use start it silently.
class DisplayTest : public QObject
{
    Q_OBJECT

    XSession x;
    QTemporaryDir prefix;
    QString launcher;

    // An X server that turns away every client without its cookie, and a display no server
    // holds.
    QProcess guardedServer;
    QString guardedDisplay;
    QString absentDisplay;

    // Takes settings as NAME=value, expands their placeholders and returns the child's complete
    // environment. A placeholder it does not know, such as $FOREIGN, passes through unchanged, and
    // displayItCanUse relies on that.
    QProcessEnvironment Environment(const QStringList& settings, const QString& home) const
    {
        // Read anew on each call, so the LSAN_OPTIONS that initTestCase sets with qputenv reaches
        // the program.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A variable left over from the tester's own desktop could offer a display the row does
        // not mention, so these go before the row's settings are added.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                     "XDG_RUNTIME_DIR", "XAUTHORITY", "XDG_SESSION_TYPE"})
            environment.remove(variable);
        environment.insert("HOME", home);
        for (QString setting : settings) {
            setting.replace("$X", x.DisplayName())
                .replace("$GUARDED", guardedDisplay)
                .replace("$ABSENT", absentDisplay)
                .replace("$HOME", home);
            // Splits at the first equals sign, as a value may hold another:
            // QT_QPA_PLATFORM=linuxfb:fb=/dev/nonexistent gives the value
            // linuxfb:fb=/dev/nonexistent. DISPLAY= gives a variable that is set but empty, which
            // differs from one removed.
            const qsizetype equals = setting.indexOf('=');
            environment.insert(setting.left(equals), setting.mid(equals + 1));
        }
        return environment;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(x.Started(), "Xvfb could not be started");
        QProcess install;
        install.start("cmake", {"--install", BLATTKUNDE_BUILD_DIR, "--prefix", prefix.path()});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        launcher = prefix.filePath("bin/blattkunde");
        // Another user starts it from here too.
        QVERIFY(QFile::setPermissions(prefix.path(), QFile::permissions(prefix.path()) |
                                                         QFile::ReadOther | QFile::ExeOther));
        // The leak checker reads its list of known leaks as that user too, and a checkout may
        // lie where only its owner can read (a root's home).
        QByteArray leakOptions = qgetenv("LSAN_OPTIONS");
        // LSAN_OPTIONS separates its options by colons, so the path ends at the next one:
        // suppressions=/a/known.supp:verbosity=1 captures /a/known.supp.
        const QRegularExpression listed("suppressions=([^:]+)");
        if (const QRegularExpressionMatch match = listed.match(QString::fromLocal8Bit(leakOptions));
            match.hasMatch()) {
            const QString list = prefix.filePath("lsan.supp");
            QVERIFY(QFile::copy(match.captured(1), list));
            QVERIFY(QFile::setPermissions(list, QFile::ReadOwner | QFile::ReadOther));
            leakOptions.replace(match.captured(1).toLocal8Bit(), list.toLocal8Bit());
            qputenv("LSAN_OPTIONS", leakOptions);
        }

        const QString cookie = prefix.filePath("cookie");
        QFile cookieFile(cookie); // xauth would complain of a new file
        QVERIFY(cookieFile.open(QIODevice::WriteOnly));
        cookieFile.close();
        // The lone dot is xauth's short form for MIT-MAGIC-COOKIE-1. The entry can name :0 before
        // the server's number is known, because an X server takes the keys from its file whatever
        // display they are listed under.
        QCOMPARE(QProcess::execute("xauth", {"-q", "-f", cookie, "add", ":0", ".",
                                             "0123456789abcdef0123456789abcdef"}),
                 0);
        // The program gets no such cookie: Environment removes XAUTHORITY, and HOME is a new
        // folder without an .Xauthority.
        guardedDisplay = StartPrivateX(guardedServer, {"-auth", cookie});
        QVERIFY2(!guardedDisplay.isEmpty(), "the guarded Xvfb did not start");
        absentDisplay = UnusedDisplay();
        QVERIFY2(!absentDisplay.isEmpty(), "every display number is held");
    }

    void cleanupTestCase() { StopProcess(guardedServer); }

    // Pairs settings with the exact line expected on standard error. $ABSENT and $GUARDED stay in
    // that line until displayItCannotUse expands them.
    void displayItCannotUse_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("line");
        const QString title = "Blattkunde: ";
        // The quote and blank at the end are also a signal: displayItCannotUse appends the started
        // program's path to a line that ends this way, which completes the suggested command.
        const QString screenless = " ohne Bildschirm mit: xvfb-run -s '-screen 0 1280x1024x24' ";
        const QString unreachable = ") ist nicht erreichbar oder verweigert den Zugang. Als "
                                    "Benutzer der grafischen Sitzung in ihrem Terminal starten "
                                    "oder";
        QTest::newRow("no display variable")
            << QStringList{}
            << title +
                   "Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. "
                   "In der grafischen Sitzung starten oder" +
                   screenless;
        QTest::newRow("empty display variable")
            << QStringList{"DISPLAY="}
            << title +
                   "Keine Anzeige gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. "
                   "In der grafischen Sitzung starten oder" +
                   screenless;
        QTest::newRow("X server not there")
            << QStringList{"DISPLAY=$ABSENT"}
            << title + "Die Anzeige (DISPLAY=$ABSENT" + unreachable + screenless;
        QTest::newRow("X server turns it away")
            << QStringList{"DISPLAY=$GUARDED"}
            << title + "Die Anzeige (DISPLAY=$GUARDED" + unreachable + screenless;
        QTest::newRow("Wayland socket gone")
            << QStringList{"WAYLAND_DISPLAY=wayland-gone", "XDG_RUNTIME_DIR=$HOME"}
            << title + "Die Anzeige (WAYLAND_DISPLAY=wayland-gone" + unreachable + screenless;
        QTest::newRow("Wayland gone, X server not there")
            << QStringList{"WAYLAND_DISPLAY=wayland-gone", "XDG_RUNTIME_DIR=$HOME",
                           "DISPLAY=$ABSENT"}
            << title + "Die Anzeige (WAYLAND_DISPLAY=wayland-gone und DISPLAY=$ABSENT" +
                   unreachable + screenless;
        // A Wayland client looks up a relative socket name in XDG_RUNTIME_DIR, which Environment
        // has removed, so this name leads nowhere.
        QTest::newRow("Wayland session without a runtime folder")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland"}
            << title + "Die Anzeige (WAYLAND_DISPLAY=wayland-0" + unreachable + screenless;
        const QString forced = " verlangte Anzeige lässt sich nicht starten. Ohne "
                               "QT_QPA_PLATFORM starten oder dort eine erreichbare Anzeige "
                               "nennen.";
        // $X is a working display, so this row also holds the program to failing outright instead
        // of falling back to X11.
        QTest::newRow("forced platform not installed")
            << QStringList{"QT_QPA_PLATFORM=nowhere", "DISPLAY=$X"}
            << title + "Die mit QT_QPA_PLATFORM=nowhere" + forced;
        QTest::newRow("forced Wayland without a compositor")
            << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=$HOME", "DISPLAY=$X"}
            << title + "Die mit QT_QPA_PLATFORM=wayland" + forced;
        QTest::newRow("forced X11 to a server not there")
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=$ABSENT"}
            << title + "Die mit QT_QPA_PLATFORM=xcb" + forced;
        QTest::newRow("forced screen device that is not there")
            << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/dev/nonexistent"}
            << title + "Die mit QT_QPA_PLATFORM=linuxfb:fb=/dev/nonexistent" + forced;
    }
    // Through the installed launcher and straight from the build alike.
    void displayItCannotUse()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, line);
        QTemporaryDir home;
        line.replace("$GUARDED", guardedDisplay).replace("$ABSENT", absentDisplay);
        for (const QString& program : {launcher, QStringLiteral(BLATTKUNDE_PROGRAM)}) {
            QProcess trainer;
            trainer.setProcessEnvironment(Environment(settings, home.path()));
            trainer.start(program, {});
            QVERIFY(trainer.waitForFinished(15000));
            QCOMPARE(trainer.exitStatus(), QProcess::NormalExit); // no abort, no core dump
            QCOMPARE(trainer.exitCode(), 1);
            // Compares the whole of standard error, so an additional Qt warning fails the row too.
            // For DISPLAY=$ABSENT the line ends in the quote and blank and gets the path; for
            // QT_QPA_PLATFORM=nowhere it ends in "nennen." and gets the newline alone.
            QCOMPARE(QString::fromUtf8(trainer.readAllStandardError()),
                     line + (line.endsWith("' ") ? program : QString()) + "\n");
            QVERIFY(trainer.readAllStandardOutput().isEmpty());
        }
    }

    void displayItCanUse_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("otherUser");
        QTest::addColumn<bool>("readOnlyHome");
        QTest::newRow("X11") << QStringList{"DISPLAY=$X"} << false << false;
        // sudo keeps neither the runtime folder nor the session's other variables
        QTest::newRow("sudo: no runtime folder, read-only home")
            << QStringList{"DISPLAY=$X"} << true << true;
        // su keeps the caller's runtime folder, which belongs to someone else
        QTest::newRow("su: someone else's runtime folder")
            << QStringList{"DISPLAY=$X", "XDG_RUNTIME_DIR=$FOREIGN"} << false << false;
        QTest::newRow("Wayland session variables, X11 only")
            << QStringList{"DISPLAY=$X", "XDG_SESSION_TYPE=wayland"} << false << false;
    }
    // It starts, shows its window, and says nothing on the terminal.
    void displayItCanUse()
    {
        QFETCH(QStringList, settings);
        QFETCH(bool, otherUser);
        QFETCH(bool, readOnlyHome);
        QTemporaryDir home, foreign;
        QProcessEnvironment environment = Environment(settings, home.path());
        // Environment has left $FOREIGN as it was, which marks the row until the real folder takes
        // its place below.
        const bool foreignRuntime = environment.value("XDG_RUNTIME_DIR") == "$FOREIGN";
        if ((otherUser || foreignRuntime) && geteuid() != 0)
            QSKIP("needs root to take another user's part");
        if (foreignRuntime) {
            QVERIFY(chown(qPrintable(foreign.path()), 65534, 65534) == 0);
            environment.insert("XDG_RUNTIME_DIR", foreign.path());
        }
        // Root ignores these permission bits, so they matter only together with otherUser. The
        // read and search bits for others let nobody into a folder that QTemporaryDir creates for
        // its owner alone.
        if (readOnlyHome)
            QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadOther | QFile::ExeOther));
        QString program = launcher;
        QStringList arguments;
        if (otherUser) {
            // setpriv replaces itself with the launcher, so the exit status read below is the
            // launcher's. Clearing the groups drops root's supplementary ones, which would
            // otherwise be kept.
            arguments = {"--reuid=nobody", "--regid=nogroup", "--clear-groups", program};
            program = "setpriv";
        }
        QProcess trainer;
        trainer.setProcessEnvironment(environment);
        trainer.start(program, arguments);
        QVERIFY(trainer.waitForStarted(5000));
        const XSession::Window main = x.WaitFor("Blattkunde", Layout::MainWindow);
        // Remembers the outcome and leaves the check until the program is stopped, because a
        // failing QVERIFY2 returns from the function at once.
        const bool shown = main.id != 0;
        if (shown) {
            x.Close(main);
            trainer.waitForFinished(15000);
        }
        StopProcess(trainer);
        QVERIFY2(shown, trainer.readAllStandardError().constData());
        QCOMPARE(trainer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(trainer.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(trainer.readAllStandardError()), QString());
    }

    // Docks pair the running window with its desktop entry by the window class.
    void windowClassIsTheDesktopEntrys()
    {
        const QSettings entry(
            prefix.filePath("share/applications/de.blattkunde.Blattkunde.desktop"),
            QSettings::IniFormat);
        const QString wmClass = entry.value("Desktop Entry/StartupWMClass").toString();
        // Without this a missing key would equal the empty resourceClass of a failed lookup, and
        // the test would pass.
        QVERIFY(!wmClass.isEmpty());
        QTemporaryDir home;
        QProcess trainer;
        trainer.setProcessEnvironment(Environment({"DISPLAY=$X"}, home.path()));
        trainer.start(launcher, {});
        const XSession::Window main = x.WaitFor("Blattkunde", Layout::MainWindow);
        QString resourceClass;
        if (main.id) {
            Display* display = XOpenDisplay(qPrintable(x.DisplayName()));
            XClassHint hint{};
            // On success Xlib allocates both strings and the caller has to free them. On failure
            // resourceClass stays empty and the comparison at the end fails.
            if (display && XGetClassHint(display, main.id, &hint)) {
                resourceClass = QString::fromLatin1(hint.res_class);
                XFree(hint.res_name);
                XFree(hint.res_class);
            }
            if (display)
                XCloseDisplay(display);
            x.Close(main);
            trainer.waitForFinished(15000);
        }
        StopProcess(trainer);
        QVERIFY2(main.id, "no main window");
        QCOMPARE(resourceClass, wmClass);
    }
};

QTEST_GUILESS_MAIN(DisplayTest)
#include "tst_display.moc"
