#include "TrainerProcess.h"

#include <QDir>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The trainer as a learner gets it from its Debian package: either the package file named by
// BLATTKUNDE_PACKAGE, unpacked here, or the package installed on this system
// (BLATTKUNDE_INSTALLED=1, as the autopkgtest runs it).
class InstalledTest : public QObject
{
    Q_OBJECT

    QTemporaryDir staging;
    QString package;
    bool installed = false;

    // The file system the package's files are in: the unpacked package or the real one.
    QString Root() const { return installed ? QStringLiteral("/") : staging.filePath("root"); }
    QString InRoot(const QString& path) const { return QDir(Root()).filePath(path); }

    static int Run(const QString& program, const QStringList& arguments,
                   QByteArray* output = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(240000))
            return -1;
        const QByteArray printed = process.readAll();
        if (output)
            *output = printed;
        if (process.exitCode() != 0)
            qWarning("%s: %s", qPrintable(program), printed.constData());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString DesktopEntry() const
    {
        return InRoot("usr/share/applications/de.blattkunde.Blattkunde.desktop");
    }

    // The picture the trainer should show, read from the package's own data folder.
    std::function<QImage(const CodePageText&)> Pictures() const
    {
        const QDir data(InRoot("usr/share/blattkunde"));
        return [data](const CodePageText& path) {
            return QImage(data.filePath(QString::fromStdString(path.ToUtf8())));
        };
    }

    // Next shows a hand from the installed pictures, and the chart opens with its picture.
    void UseAsALearner(TrainerProcess& trainer, const XSession& x)
    {
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no main window, or one that never painted");
        // A picture that fails at start-up is reported before the main window shows.
        QVERIFY2(!trainer.ErrorBox(0).id, "an error box at start-up");
        x.Click(main, TrainerProcess::NextButton);
        QVERIFY2(trainer.ShownHand(main, Pictures()), "the installed pictures never appeared");
        x.Click(main, TrainerProcess::ChartButton);
        const XSession::Window chart = trainer.ChartWindow();
        QVERIFY2(chart.id, "no chart window");
        QVERIFY2(trainer.ShowsChart(chart, Pictures()(ChartPicture())), "the chart never appeared");
        QVERIFY2(!trainer.ErrorBox(0).id, "an unexpected error box");
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

private slots:
    void initTestCase()
    {
        package = qEnvironmentVariable("BLATTKUNDE_PACKAGE");
        installed = qEnvironmentVariable("BLATTKUNDE_INSTALLED") == "1";
        if (package.isEmpty() && !installed)
            QSKIP("no package: set BLATTKUNDE_PACKAGE to a .deb script/package made, or "
                  "BLATTKUNDE_INSTALLED=1 where it is installed");
        if (installed) {
            QByteArray status;
            QCOMPARE(Run("dpkg-query", {"-W", "-f", "${Status}", "blattkunde"}, &status), 0);
            QCOMPARE(status, QByteArray("install ok installed"));
        } else {
            QVERIFY(staging.isValid());
            QCOMPARE(Run("dpkg-deb", {"-x", package, Root()}), 0);
        }
    }

    void laidOutLikeADebianDesktopProgram_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path :
             {"usr/libexec/blattkunde/Blattkunde", "usr/bin/blattkunde",
              "usr/share/blattkunde/cards/AllCards.bmp",
              "usr/share/blattkunde/cards/background.bmp",
              "usr/share/icons/hicolor/32x32/apps/blattkunde.png",
              "usr/share/applications/de.blattkunde.Blattkunde.desktop",
              "usr/share/metainfo/de.blattkunde.Blattkunde.metainfo.xml",
              "usr/share/doc/blattkunde/copyright", "usr/share/doc/blattkunde/changelog.gz",
              "usr/share/man/man1/blattkunde.1.gz"})
            QTest::newRow(path) << QString(path);
    }
    void laidOutLikeADebianDesktopProgram()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo::exists(InRoot(path)), qPrintable(path));
        QCOMPARE(QDir(InRoot("usr/share/blattkunde/cards")).entryList(QDir::Files).size(), 22);
        QVERIFY(QFileInfo(InRoot("usr/bin/blattkunde")).isExecutable());
        QCOMPARE(QImage(InRoot("usr/share/icons/hicolor/32x32/apps/blattkunde.png")).size(),
                 QSize(32, 32));
    }

    void desktopEntryAndMetadataValidate()
    {
        QCOMPARE(Run("desktop-file-validate", {DesktopEntry()}), 0);
        QCOMPARE(Run("appstreamcli",
                     {"validate", "--no-net",
                      InRoot("usr/share/metainfo/de.blattkunde.Blattkunde.metainfo.xml")}),
                 0);
        QFile file(DesktopEntry());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char* line : {"Exec=blattkunde\n", "Icon=blattkunde\n",
                                 "Path=/usr/share/blattkunde\n", "Categories=Education;Game;"})
            QVERIFY2(text.contains(line), line);
    }

    // What the desktop menu runs: the entry's command in the entry's folder. Unpacked, the
    // command is the package's own and the folder one without pictures, which the launcher
    // must not need.
    void startsFromTheDesktopEntry()
    {
        QSettings entry(DesktopEntry(), QSettings::IniFormat);
        entry.beginGroup("Desktop Entry");
        const QString command = entry.value("Exec").toString();
        QVERIFY2(!command.isEmpty() && !command.contains(' '), qPrintable(command));
        QTemporaryDir elsewhere;
        const QString program =
            installed ? QStandardPaths::findExecutable(command) : InRoot("usr/bin/" + command);
        QVERIFY2(!program.isEmpty(), "the entry's command is not on the PATH");
        const QString folder = installed ? entry.value("Path").toString() : elsewhere.path();
        XSession x;
        QVERIFY2(x.Started(), "Xvfb could not be started");
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(program, folder));
        UseAsALearner(trainer, x);
    }

    void launcherStartsFromAnyFolderWithThePictures()
    {
        XSession x;
        QVERIFY2(x.Started(), "Xvfb could not be started");
        QTemporaryDir elsewhere; // no cards/ here: the launcher must find the installed ones
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(InRoot("usr/bin/blattkunde"), elsewhere.path()));
        UseAsALearner(trainer, x);
    }

    void debianPackageHoldsTheInstall()
    {
        if (installed)
            QSKIP("the installed package is checked by its files; its fields by the .deb");
        QByteArray contents, fields;
        QCOMPARE(Run("dpkg-deb", {"--contents", package}, &contents), 0);
        QCOMPARE(contents.count("./usr/share/blattkunde/cards/"),
                 qsizetype(1 + 22)); // folder + files
        QCOMPARE(Run("dpkg-deb",
                     {"--field", package, "Package", "Version", "Section", "Maintainer", "Depends",
                      "Installed-Size", "Description"},
                     &fields),
                 0);
        QVERIFY(fields.contains("Package: blattkunde\n"));
        QVERIFY(fields.contains("Version: " BLATTKUNDE_VERSION "\n"));
        QVERIFY(fields.contains("Section: education\n"));
        // The packager's maintainer, given as dch takes it.
        const QString maintainer = qEnvironmentVariable("DEBEMAIL").contains('<')
                                       ? qEnvironmentVariable("DEBEMAIL")
                                       : qEnvironmentVariable("DEBFULLNAME") + " <" +
                                             qEnvironmentVariable("DEBEMAIL") + ">";
        QVERIFY2(fields.contains("Maintainer: " + maintainer.toUtf8() + "\n"), fields.constData());
        for (const char* dependency :
             {"libqt6widgets6", "fonts-dejavu-extra", "fonts-liberation2", "qt6-translations-l10n"})
            QVERIFY2(fields.contains(dependency), dependency);
        QVERIFY(!fields.contains("fonts-liberation,")); // the first version of the faces: unused
        QVERIFY2(fields.contains("\n .\n"), "no extended description"); // its paragraphs

        // The program is stripped; its debug information is in a package beside it.
        QByteArray kind;
        QCOMPARE(Run("file", {InRoot("usr/libexec/blattkunde/Blattkunde")}, &kind), 0);
        QVERIFY2(kind.contains(", stripped"), kind.constData());
        QCOMPARE(QFileInfo(package).dir().entryList({"blattkunde-dbgsym_*.deb"}).size(), 1);

        // What a Debian reviewer runs first: no error, no warning.
        QByteArray review;
        const int verdict = Run("lintian", {"--fail-on", "error,warning", package}, &review);
        QVERIFY2(verdict == 0, review.constData());
        QVERIFY2(!review.contains("E: ") && !review.contains("W: "), review.constData());
    }
};

QTEST_GUILESS_MAIN(InstalledTest)
#include "tst_installed.moc"
