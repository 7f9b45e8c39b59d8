/*
 * Loads bitmap files into a TPicture and checks the image it then holds, its change notification,
 * and the exception type and message of each failure. Files are written to a temporary folder
 * shared by the tests. The failure tests first load a good picture, then try a bad file into the
 * same object, and finally compare the image with the good one: a failed load must leave the old
 * picture in place.
 */
#include "BitmapFixture.h"
#include "platform/Exception.h"
#include "platform/TPicture.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>

class PictureTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // An odd width makes row padding matter: at 24 bits a pixel, 37 pixels take 111 bytes, stored
    // as 112.
    QImage good = BitmapFixture::Picture(QSize(37, 11), QColor(200, 30, 40));

    QString Path(const QString& name) const { return dir.filePath(name); }
    static std::string Std(const QString& s) { return s.toStdString(); }

    // A picture already holding `good`, to show that failures keep it.
    void LoadGood(TPicture& picture)
    {
        BitmapFixture::WriteBitmap(Path("good.bmp"), good);
        picture.LoadFromFile(Std(Path("good.bmp")));
    }

private slots:
    // When initTestCase fails, Qt Test runs none of the other tests, so they need not check the
    // folder themselves.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void loadsABitmapAtItsOwnSize()
    {
        TPicture picture;
        int changes = 0;
        // Set before the load, so that the one expected notification is counted.
        picture.OnChange = [&] { ++changes; };
        QVERIFY(picture.Empty());
        LoadGood(picture);
        QCOMPARE(changes, 1);
        QCOMPARE(picture.Image().size(), good.size());
        // QImage finds images of different formats unequal, so the loaded one is brought to the
        // RGB32 format before comparing.
        QCOMPARE(picture.Image().convertToFormat(QImage::Format_RGB32), good);
    }

    void loadsARelativePathAgainstTheWorkingDirectory()
    {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QDir().mkdir("cards");
        BitmapFixture::WriteBitmap("cards/relative.bmp", good);
        TPicture picture;
        picture.LoadFromFile("cards/relative.bmp");
        // The old folder is back before the comparison, because a failing QCOMPARE returns at once
        // and would leave the later tests in the temporary folder.
        QDir::setCurrent(previous);
        QCOMPARE(picture.Image().size(), good.size());
    }

    void fileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // The expected reason comes from the system itself, so the row holds whatever language
        // strerror answers in.
        QTest::newRow("missing") << "missing.bmp" << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("folder in its place")
            << "folder.bmp" << QString::fromLocal8Bit(std::strerror(EISDIR));
        QTest::newRow("inside a missing folder")
            << "nowhere/x.bmp" << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("wrong case") << "GOOD.bmp" << QString::fromLocal8Bit(std::strerror(ENOENT));
    }
    void fileThatCannotBeOpened()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Runs for each data row; from the second one on, the folder exists and mkdir merely
        // returns false.
        QDir(dir.path()).mkdir("folder.bmp");
        TPicture picture;
        // This also puts good.bmp in the folder, so that the row asking for GOOD.bmp differs from
        // an existing file by case alone.
        LoadGood(picture);
        try {
            picture.LoadFromFile(Std(Path(name)));
            QFAIL("no error");
        } catch (const EFOpenError& error) {
            // The system's text comes without its closing dot; the error box adds one.
            while (reason.endsWith('.'))
                reason.chop(1);
            QCOMPARE(error.Message(), QString("Datei %1 kann nicht geöffnet werden. %2")
                                          .arg(QFileInfo(Path(name)).absoluteFilePath(), reason));
        }
        QCOMPARE(picture.Image().convertToFormat(QImage::Format_RGB32), good);
    }

    void badBitmapData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray full = BitmapFixture::Encode(good);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture at all\n");
        // A sound PNG image stored under the name bad.bmp: the content has to be a bitmap, not
        // just a picture of some kind.
        QTest::newRow("another format") << [this] {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            good.save(&buffer, "PNG");
            return png;
        }();
        // Cut in the file header, the info header, and in the pixel rows.
        for (int cut :
             {1, 2, 10, 14, 18, 30, 53, 54, 60, int(full.size()) / 2, int(full.size()) - 1})
            QTest::addRow("truncated to %d bytes", cut) << full.left(cut);
        // A bitmap keeps its width at byte 18 and its height at byte 22, four bytes each. The
        // header now claims 100000 x 100000 pixels over the data of a 37 x 11 picture.
        QByteArray huge = full;
        const qint32 side = 100000;
        std::memcpy(huge.data() + 18, &side, 4);
        std::memcpy(huge.data() + 22, &side, 4);
        QTest::newRow("absurd size in the header") << huge;
        QByteArray negative = full;
        const qint32 minus = -5;
        std::memcpy(negative.data() + 18, &minus, 4);
        QTest::newRow("negative width") << negative;
        QByteArray zeroPlanes = full;
        // Byte 26 begins the plane count, which must be 1 in a bitmap.
        zeroPlanes[26] = 0;
        QTest::newRow("zero planes") << zeroPlanes;
        QTest::newRow("odd bit count") << [&] {
            QByteArray odd = full;
            // Byte 28 begins the bit count; 7 bits a pixel is no depth that the format knows.
            odd[28] = 7;
            return odd;
        }();
    }
    void badBitmapData()
    {
        QFETCH(QByteArray, bytes);
        BitmapFixture::Write(Path("bad.bmp"), bytes);
        TPicture picture;
        LoadGood(picture);
        // Counting starts after LoadGood, whose own notification would otherwise be included in
        // the zero expected below.
        int changes = 0;
        picture.OnChange = [&] { ++changes; };
        try {
            picture.LoadFromFile(Std(Path("bad.bmp")));
            QFAIL("no error");
        } catch (const EInvalidGraphic& error) {
            QCOMPARE(error.Message(), QString("Bitmap ist ungültig"));
        }
        QCOMPARE(changes, 0);
        QCOMPARE(picture.Image().convertToFormat(QImage::Format_RGB32), good);
    }

    void everyPixelRowMustBeThere()
    {
        // One byte short of the last row's padding is still a cut file.
        const QByteArray full = BitmapFixture::Encode(good);
        // The headers take 14 + 40 = 54 bytes, so the first cut leaves no pixels at all. Steps of
        // 97 then end the file at changing places within the rows.
        for (int cut = 54; cut < full.size(); cut += 97) {
            BitmapFixture::Write(Path("cut.bmp"), full.left(cut));
            TPicture picture;
            QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, picture.LoadFromFile(Std(Path("cut.bmp"))));
        }
        BitmapFixture::Write(Path("whole.bmp"),
                             full + QByteArray(16, '\0')); // trailing bytes are fine
        TPicture picture;
        picture.LoadFromFile(Std(Path("whole.bmp")));
        QCOMPARE(picture.Image().size(), good.size());
    }

    void readerIsChosenByExtension()
    {
        BitmapFixture::WriteBitmap(Path("upper.BMP"), good);
        TPicture picture;
        picture.LoadFromFile(Std(Path("upper.BMP")));
        QCOMPARE(picture.Image().size(), good.size());
        // The extension decides before the content does: this name is refused although the same
        // picture loads as upper.BMP.
        BitmapFixture::WriteBitmap(Path("picture.png"), good);
        QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, picture.LoadFromFile(Std(Path("picture.png"))));
    }
};

// Loading into a QImage needs no windows, so the suite runs without a GUI application or a
// display.
QTEST_GUILESS_MAIN(PictureTest)
#include "tst_picture.moc"
