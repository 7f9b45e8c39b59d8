// The reader beside Windows' own GDI reading the same files, pixel for pixel: every kind of
// bitmap the reader accepts shows what Windows shows.
#include "BitmapBytes.h"
#include "BitmapFile.h"
#include "BitmapFixture.h"
#include "PictureFolder.h"
#include "Windows1252.h"

#include <QTest>
#include <QtEndian>

#include <windows.h>

namespace {

// The file as GDI reads it: its headers and colour table make a DIB section, zeroed as GDI makes
// every one, which takes the pixels (run-length data unpacked) and gives them back as 32-bit
// rows from the top. What run-length data skips so stays index 0, as in a bitmap Windows loads.
QImage ReadByGdi(const QByteArray& file)
{
    const qsizetype offset = qFromLittleEndian<quint32>(file.constData() + 10);
    QByteArray info = file.mid(14);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    int width = 0, height = 0;
    if (header->biSize == sizeof(BITMAPCOREHEADER)) {
        const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(info.constData());
        width = core->bcWidth;
        height = core->bcHeight;
    } else {
        width = header->biWidth;
        height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    }
    // The section holds unpacked pixels; the pixels are read with the file's own header.
    QByteArray sectionInfo = info;
    auto* sectionHeader = reinterpret_cast<BITMAPINFOHEADER*>(sectionInfo.data());
    if (header->biSize != sizeof(BITMAPCOREHEADER) &&
        (header->biCompression == BI_RLE8 || header->biCompression == BI_RLE4)) {
        sectionHeader->biCompression = BI_RGB;
        sectionHeader->biSizeImage = 0;
    }
    HDC dc = CreateCompatibleDC(nullptr);
    void* sectionBits = nullptr;
    HBITMAP section = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(sectionInfo.data()),
                                       DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    QImage read;
    if (section &&
        SetDIBits(dc, section, 0, UINT(height), file.constData() + offset,
                  reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS) == height) {
        BITMAPINFO rows{};
        rows.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        rows.bmiHeader.biWidth = width;
        rows.bmiHeader.biHeight = -height;
        rows.bmiHeader.biPlanes = 1;
        rows.bmiHeader.biBitCount = 32;
        rows.bmiHeader.biCompression = BI_RGB;
        read = QImage(width, height, QImage::Format_RGB32);
        if (GetDIBits(dc, section, 0, UINT(height), read.bits(), &rows, DIB_RGB_COLORS) != height)
            read = QImage();
        else
            for (int y = 0; y < height; ++y) {
                auto* line = reinterpret_cast<QRgb*>(read.scanLine(y));
                for (int x = 0; x < width; ++x)
                    line[x] |= 0xFF000000; // what BitBlt shows: no alpha
            }
    }
    if (section)
        DeleteObject(section);
    DeleteDC(dc);
    return read;
}

// Bytes that look like nothing in particular: every index and channel value turns up.
QByteArray Noise(qsizetype size, int seed)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 37 + seed * 101 + (i >> 3) * 11) & 0xFF);
    return bytes;
}

QList<QRgb> Palette(int colours)
{
    QList<QRgb> palette;
    for (int i = 0; i < colours; ++i)
        palette << qRgb((i * 67 + 40) & 0xFF, (i * 151 + 90) & 0xFF, (i * 29 + 200) & 0xFF);
    return palette;
}

} // namespace

class GdiPicturesTest : public QObject, PictureFolder
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(IsValid()); }

    void shownAsGdiShowsIt_data()
    {
        using BitmapBytes::Build;
        using BitmapBytes::Layout;
        QTest::addColumn<QByteArray>("bytes");
        // Seven pixels wide, so that every row ends in padding.
        const auto picture = [](quint32 header, int bits, int colours, quint32 compression = 0,
                                bool topDown = false) {
            Layout l = BitmapBytes::Kind(header, 7, topDown ? -3 : 3, bits, compression);
            l.palette = Palette(colours);
            l.pixels = Noise((7 * bits + 31) / 32 * 4 * 3, bits + colours);
            return l;
        };
        QTest::newRow("1-bit") << Build(picture(40, 1, 2));
        QTest::newRow("1-bit, one colour") << Build(picture(40, 1, 1));
        QTest::newRow("4-bit, 5 colours") << Build(picture(40, 4, 5));
        QTest::newRow("8-bit, 256 colours") << Build(picture(40, 8, 256));
        QTest::newRow("8-bit, 12 colours, top-down") << Build(picture(40, 8, 12, 0, true));
        QTest::newRow("core header, 8-bit") << Build(picture(12, 8, 256));

        // Runs, an absolute run, a delta, an end of line and an end three lines early, over
        // six rows; index 9 lies past the short table.
        Layout rle8 = picture(40, 8, 8, 1);
        rle8.height = 6;
        rle8.pixels = QByteArray::fromHex("0301"       // three of 1
                                          "0003020904" // absolute: 2 9 4
                                          "00"         // padding
                                          "0000"       // end of line
                                          "00020201"   // delta: two right, one up
                                          "0205"       // two of 5
                                          "0000"       // end of line
                                          "0107"       // one of 7
                                          "0001");     // end of bitmap
        QTest::newRow("RLE8") << Build(rle8);
        Layout rle4 = rle8;
        rle4.bits = 4;
        rle4.compression = 2;
        rle4.pixels = QByteArray::fromHex("0312"
                                          "00032940"
                                          "0000"
                                          "00020201"
                                          "0255"
                                          "0000"
                                          "017a"
                                          "0001");
        QTest::newRow("RLE4") << Build(rle4);

        QTest::newRow("16-bit") << Build(picture(40, 16, 0));
        Layout fields565 = picture(40, 16, 0, 3);
        fields565.masks = {0xF800, 0x07E0, 0x001F};
        QTest::newRow("16-bit bit fields 5-6-5") << Build(fields565);
        QTest::newRow("24-bit") << Build(picture(40, 24, 0));
        QTest::newRow("32-bit") << Build(picture(40, 32, 0));
        Layout fields32 = picture(40, 32, 0, 3);
        fields32.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
        QTest::newRow("32-bit bit fields") << Build(fields32);
        for (quint32 header : {108u, 124u}) {
            Layout alpha = fields32;
            alpha.headerSize = header;
            alpha.alphaMask = 0xFF000000;
            QTest::addRow("32-bit bit fields, %u-byte header, alpha mask", header) << Build(alpha);
        }
        Layout plainAlpha = picture(124, 32, 0);
        plainAlpha.masks = {0xFF0000, 0xFF00, 0xFF};
        plainAlpha.alphaMask = 0xFF000000;
        QTest::newRow("32-bit, 124-byte header, alpha mask") << Build(plainAlpha);
    }
    void shownAsGdiShowsIt()
    {
        QFETCH(QByteArray, bytes);
        BitmapFixture::Write(Path("kind.bmp"), bytes);
        const QImage gdi = ReadByGdi(bytes);
        QVERIFY2(!gdi.isNull(), "GDI reads no such file");
        const QImage shown =
            BitmapBytes::Shown(BitmapFile::Read(Windows1252::Encode(Path("kind.bmp"))).Decode());
        QCOMPARE(shown.size(), gdi.size());
        for (int y = 0; y < gdi.height(); ++y)
            for (int x = 0; x < gdi.width(); ++x)
                if (shown.pixel(x, y) != gdi.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("at %1,%2 the reader shows %3, GDI %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16, QChar('0'))
                                         .arg(gdi.pixel(x, y), 8, 16, QChar('0'))));
    }
};

QTEST_GUILESS_MAIN(GdiPicturesTest)
#include "tst_gdi_pictures.moc"
