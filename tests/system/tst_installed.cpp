#include "TrainerProcess.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The trainer as a learner gets it: installed, started from its launcher in any folder,
// and packaged as a .deb.
class InstalledTest : public QObject
{
    Q_OBJECT

    QTemporaryDir staging;
    const QString build = QStringLiteral(BLATTKUNDE_BUILD_DIR);

    QString Root() const { return staging.filePath("usr"); }

    // A maintainer with an address a reviewer accepts, as a distribution would set one.
    const QString SampleMaintainer = QStringLiteral("Anna Beispiel <anna@blattkunde.example.org>");

    static int
    Run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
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

private slots:
    void initTestCase()
    {
        QVERIFY(staging.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESTDIR", staging.path());
        QCOMPARE(Run("cmake", {"--install", build, "--prefix", "/usr"}, nullptr, environment), 0);
    }

    void laidOutLikeADebianDesktopProgram_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path :
             {"lib/blattkunde/Blattkunde", "bin/blattkunde", "share/blattkunde/cards/AllCards.bmp",
              "share/blattkunde/cards/background.bmp",
              "share/icons/hicolor/32x32/apps/blattkunde.png",
              "share/applications/de.blattkunde.Blattkunde.desktop",
              "share/metainfo/de.blattkunde.Blattkunde.metainfo.xml"})
            QTest::newRow(path) << QString(path);
    }
    void laidOutLikeADebianDesktopProgram()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo::exists(QDir(Root()).filePath(path)), qPrintable(path));
        QCOMPARE(
            QDir(QDir(Root()).filePath("share/blattkunde/cards")).entryList(QDir::Files).size(),
            22);
        QVERIFY(QFileInfo(QDir(Root()).filePath("bin/blattkunde")).isExecutable());
        QCOMPARE(
            QImage(QDir(Root()).filePath("share/icons/hicolor/32x32/apps/blattkunde.png")).size(),
            QSize(32, 32));
    }

    void desktopEntryAndMetadataValidate()
    {
        const QString entry =
            QDir(Root()).filePath("share/applications/de.blattkunde.Blattkunde.desktop");
        QCOMPARE(Run("desktop-file-validate", {entry}), 0);
        QCOMPARE(Run("appstreamcli", {"validate", "--no-net",
                                      QDir(Root()).filePath(
                                          "share/metainfo/de.blattkunde.Blattkunde.metainfo.xml")}),
                 0);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char* line : {"Exec=blattkunde\n", "Icon=blattkunde\n",
                                 "Path=/usr/share/blattkunde\n", "Categories=Education;Game;"})
            QVERIFY2(text.contains(line), line);
    }

    void launcherStartsFromAnyFolderWithThePictures()
    {
        XSession x;
        QVERIFY2(x.Started(), "Xvfb could not be started");
        QTemporaryDir elsewhere; // no cards/ here: the launcher must find the installed ones
        TrainerProcess trainer(x);
        QVERIFY(trainer.Start(QDir(Root()).filePath("bin/blattkunde"), elsewhere.path()));
        const XSession::Window main = trainer.MainWindow();
        QVERIFY2(main.id, "no main window");
        QTest::qWait(500);
        QVERIFY2(!trainer.ErrorBox(0).id, "an error box at start-up");
        x.Click(main, TrainerProcess::NextButton);
        const QDir data(QDir(Root()).filePath("share/blattkunde"));
        const int hand = trainer.ShownHand(main, [&](const std::string& path) {
            return QImage(data.filePath(QString::fromStdString(path)));
        });
        QVERIFY2(hand, "the installed pictures never appeared");
        QVERIFY2(!trainer.ErrorBox(0).id, "an unexpected error box");
        QCOMPARE(trainer.CloseAndWait(main), 0);
    }

    void debianPackageHoldsTheInstall()
    {
        QTemporaryDir output;
        QCOMPARE(Run("cpack",
                     {"-G", "DEB", "--config", build + "/CPackConfig.cmake", "-B", output.path(),
                      "-D", "CPACK_DEBIAN_PACKAGE_MAINTAINER=" + SampleMaintainer}),
                 0);
        const QStringList packages = QDir(output.path()).entryList({"blattkunde_*.deb"});
        QCOMPARE(packages.size(), 1);
        // The debug information goes into a package of its own.
        QCOMPARE(QDir(output.path()).entryList({"blattkunde-dbgsym_*.ddeb"}).size(), 1);
        const QString deb = QDir(output.path()).filePath(packages.first());
        QByteArray contents, fields;
        QCOMPARE(Run("dpkg-deb", {"--contents", deb}, &contents), 0);
        for (const char* path :
             {"./usr/lib/blattkunde/Blattkunde", "./usr/bin/blattkunde",
              "./usr/share/icons/hicolor/32x32/apps/blattkunde.png",
              "./usr/share/applications/de.blattkunde.Blattkunde.desktop",
              "./usr/share/metainfo/de.blattkunde.Blattkunde.metainfo.xml",
              "./usr/share/doc/blattkunde/copyright", "./usr/share/doc/blattkunde/changelog.gz",
              "./usr/share/man/man1/blattkunde.1.gz"})
            QVERIFY2(contents.contains(path), path);
        QCOMPARE(contents.count("./usr/share/blattkunde/cards/"),
                 qsizetype(1 + 22)); // folder + files
        QCOMPARE(Run("dpkg-deb",
                     {"--field", deb, "Package", "Version", "Section", "Maintainer", "Depends",
                      "Installed-Size", "Description"},
                     &fields),
                 0);
        QVERIFY(fields.contains("Package: blattkunde"));
        QVERIFY(fields.contains("Version: " BLATTKUNDE_VERSION));
        QVERIFY(fields.contains("Section: education"));
        QVERIFY(fields.contains("Maintainer: " + SampleMaintainer.toUtf8()));
        for (const char* dependency :
             {"libqt6widgets6", "fonts-dejavu-extra", "fonts-liberation2", "qt6-translations-l10n"})
            QVERIFY2(fields.contains(dependency), dependency);
        QVERIFY(!fields.contains("fonts-liberation,")); // the first version of the faces: unused
        QVERIFY2(fields.contains("\n .\n"), "no extended description"); // its paragraphs

        // The packaged entry points at the packaged data folder; the program is stripped.
        QCOMPARE(Run("dpkg-deb", {"-x", deb, output.filePath("root")}), 0);
        QFile entry(
            output.filePath("root/usr/share/applications/de.blattkunde.Blattkunde.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("Path=/usr/share/blattkunde\n"));
        QByteArray kind;
        QCOMPARE(Run("file", {output.filePath("root/usr/lib/blattkunde/Blattkunde")}, &kind), 0);
        QVERIFY2(kind.contains(", stripped"), kind.constData());

        // What a Debian reviewer runs first: no error, no warning.
        QByteArray review;
        const int verdict = Run("lintian", {"--fail-on", "error,warning", deb}, &review);
        QVERIFY2(verdict == 0, review.constData());
        QVERIFY2(!review.contains("E: ") && !review.contains("W: "), review.constData());
    }
};

QTEST_GUILESS_MAIN(InstalledTest)
#include "tst_installed.moc"
