#include "BitmapFixture.h"
#include "ErrorTexts.h"
#include "Exception.h"
#include "PictureFolder.h"
#include "TPicture.h"
#include "Windows1252.h"
#include "WorkingFolder.h"

#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <cstdio>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

// The platform layer's picture: it keeps the last good one and reports in its own exceptions
// and words what the reader refuses.
class PictureTest : public QObject, PictureFolder
{
    Q_OBJECT

    // A folder of the suite's made and entered by the bytes of its name, which Qt cannot spell
    // when they are no UTF-8; Windows names files in Unicode, and the bytes are its UTF-8.
    bool MakeAndEnter(const QByteArray& name) const
    {
#ifdef Q_OS_WIN
        const QString path = Path(QString::fromUtf8(name));
        return QDir().mkpath(path) && QDir::setCurrent(path);
#else
        const QByteArray path = QFile::encodeName(Root()) + '/' + name;
        return ::mkdir(path.constData(), 0700) == 0 && ::chdir(path.constData()) == 0;
#endif
    }
    // Renamed first to a name Qt can spell.
    void Remove(const QByteArray& name) const
    {
#ifdef Q_OS_WIN
        QDir(Path(QString::fromUtf8(name))).removeRecursively();
#else
        std::rename((QFile::encodeName(Root()) + '/' + name).constData(),
                    QFile::encodeName(Path("removed")).constData());
        QDir(Path("removed")).removeRecursively();
#endif
    }

    static QImage Shown(const TPicture& picture)
    {
        return picture.Image().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(IsValid());
        BitmapFixture::WriteBitmap(Path("good.bmp"), good);
        BitmapFixture::Write(Path("bad.bmp"), "not a picture at all\n");
        BitmapFixture::WriteBitmap(Path("picture.png"), good);
        QDir(Root()).mkdir("folder.bmp");
        // Past what 32 bits count, and sparse: it costs no disk.
        QFile huge(Path("huge.bmp"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize((qint64(1) << 32) + 1024));
    }

    void loadingTellsOnceAndShowsThePicture()
    {
        TPicture picture;
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        QVERIFY(picture.Empty());
        picture.LoadFromFile(Windows1252::Encode(Path("good.bmp")));
        QCOMPARE(changes, 1);
        QCOMPARE(picture.Image().size(), good.size());
        QCOMPARE(Shown(picture), good);
    }

    void failedLoadKeepsThePictureAndSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("openError"); // EFOpenError, else EInvalidGraphic
        QTest::addColumn<QString>("message");
        const auto absolute = [&](const QString& name) {
            return QFileInfo(Path(name)).absoluteFilePath();
        };
        // The system's text comes without its closing dot; the error box adds one.
        QTest::newRow("missing") << "missing.bmp" << true
                                 << ErrorTexts::OpenError(absolute("missing.bmp"), ENOENT);
        QTest::newRow("folder in its place")
            << "folder.bmp" << true << ErrorTexts::OpenError(absolute("folder.bmp"), EISDIR);
        QTest::newRow("no bitmap") << "bad.bmp" << false << "Bitmap ist ungültig";
        // Too large to be a picture, on a 32-bit machine too, not a file it cannot open.
        QTest::newRow("larger than 4 GiB") << "huge.bmp" << false << "Bitmap ist ungültig";
        QTest::newRow("another extension")
            << "picture.png" << false << "Unbekannte Dateierweiterung für Bilder (.png)";
    }
    void failedLoadKeepsThePictureAndSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(bool, openError);
        QFETCH(QString, message);
        TPicture picture;
        picture.LoadFromFile(Windows1252::Encode(Path("good.bmp")));
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        try {
            picture.LoadFromFile(Windows1252::Encode(Path(name)));
            QFAIL("no error");
        } catch (const EFOpenError& error) {
            QVERIFY2(openError, qPrintable(error.Message()));
            QCOMPARE(error.Message(), message);
        } catch (const EInvalidGraphic& error) {
            QVERIFY2(!openError, qPrintable(error.Message()));
            QCOMPARE(error.Message(), message);
        }
        QCOMPARE(changes, 0);
        QCOMPARE(Shown(picture), good);
    }

    // The pictures are named relative to the working folder, so its name never passes through
    // the code page: they are read from a folder of any name, and a missing one names the
    // folder in its own letters, or with replacement characters for bytes that are no UTF-8.
    void readFromAWorkingFolderOfAnyName_data()
    {
        QTest::addColumn<QByteArray>("folder"); // as the file system holds it
        QTest::addColumn<QString>("shown");
        QTest::newRow("umlauts and blanks")
            << QString("Jürgen Übungsmappe (neu)").toUtf8() << "Jürgen Übungsmappe (neu)";
        QTest::newRow("Polish") << QString("Łódź Karten").toUtf8() << "Łódź Karten";
        QTest::newRow("Turkish") << QString("Şükrü Öztürk").toUtf8() << "Şükrü Öztürk";
        QTest::newRow("outside the basic plane") << QString("Karten 🂡").toUtf8() << "Karten 🂡";
#ifndef Q_OS_WIN
        QTest::newRow("no UTF-8") << QByteArray("Karten \xe9t\xe9") << "Karten \uFFFDt\uFFFD";
#endif
    }
    void readFromAWorkingFolderOfAnyName()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, shown);
        const auto removable = qScopeGuard([&] { Remove(folder); });
        TPicture picture;
        {
            const WorkingFolder back(QDir::currentPath());
            QVERIFY(MakeAndEnter(folder));
            BitmapFixture::WriteBitmap("good.bmp", good);
            picture.LoadFromFile(CodePageText::FromUtf8("good.bmp"));
            QCOMPARE(Shown(picture), good);
            try {
                picture.LoadFromFile(CodePageText::FromUtf8("missing.bmp"));
                QFAIL("no error");
            } catch (const EFOpenError& error) {
                const QString absolute = QFileInfo(Root()).absoluteFilePath() + '/' + shown;
                QCOMPARE(error.Message(), ErrorTexts::OpenError(absolute + "/missing.bmp", ENOENT));
            }
        }
        QCOMPARE(Shown(picture), good);
    }
};

QTEST_GUILESS_MAIN(PictureTest)
#include "tst_picture.moc"
