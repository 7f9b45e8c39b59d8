#include "BitmapFixture.h"
#include "ErrorTexts.h"
#include "Exception.h"
#include "PictureFolder.h"
#include "TPicture.h"
#include "Windows1252.h"
#include "WorkingFolder.h"

#include <QTest>

#include <cerrno>

// The platform layer's picture: it keeps the last good one and reports in its own exceptions
// and words what the reader refuses.
class PictureTest : public QObject, PictureFolder
{
    Q_OBJECT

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
        QDir(Root()).mkdir("Łódź");
        BitmapFixture::WriteBitmap(Path("Łódź/good.bmp"), good);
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
            QVERIFY(openError);
            QCOMPARE(error.Message(), message);
        } catch (const EInvalidGraphic& error) {
            QVERIFY(!openError);
            QCOMPARE(error.Message(), message);
        }
        QCOMPARE(changes, 0);
        QCOMPARE(Shown(picture), good);
    }

    // A working folder whose name the code page cannot hold: the path shown as the code page
    // shows it, its missing letters as '?'.
    void folderTheCodePageCannotNameIsAnOpenError()
    {
        TPicture picture;
        const WorkingFolder folder(Path("Łódź"));
        QVERIFY(folder.Switched());
        try {
            picture.LoadFromFile("good.bmp");
            QFAIL("no error");
        } catch (const EFOpenError& error) {
            const QString shown = QFileInfo(Path("?ód?/good.bmp")).absoluteFilePath();
            QCOMPARE(error.Message(), ErrorTexts::OpenError(shown, EILSEQ));
        }
        QVERIFY(picture.Empty());
    }
};

QTEST_GUILESS_MAIN(PictureTest)
#include "tst_picture.moc"
