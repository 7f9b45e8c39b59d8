// The reader beside Windows' own GDI reading the same files, pixel for pixel: every kind of
// bitmap the reader accepts shows what Windows shows.
#include "BitmapBytes.h"
#include "BitmapError.h"
#include "BitmapFile.h"
#include "BitmapFixture.h"
#include "PictureFolder.h"
#include "Windows1252.h"

#include <QTest>
#include <QtEndian>

#include <windows.h>

namespace {

// A bitmap's rows as 32-bit rows from the top, as BitBlt shows them: without alpha.
QImage Rows(HDC dc, HBITMAP bitmap, int width, int height)
{
    BITMAPINFO rows{};
    rows.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    rows.bmiHeader.biWidth = width;
    rows.bmiHeader.biHeight = -height;
    rows.bmiHeader.biPlanes = 1;
    rows.bmiHeader.biBitCount = 32;
    rows.bmiHeader.biCompression = BI_RGB;
    QImage read(width, height, QImage::Format_RGB32);
    if (GetDIBits(dc, bitmap, 0, UINT(height), read.bits(), &rows, DIB_RGB_COLORS) != height)
        return {};
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(read.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] |= 0xFF000000;
    }
    return read;
}

// The file as Windows loads a bitmap file itself, finding the pixels by the file header. It
// draws the pixels into a section of the file's own depth, which maps colours past a short table
// to the nearest one and rounds 6-bit green otherwise than GDI's own conversion does: used where
// only the file header says where the pixels are.
QImage LoadedByWindows(const QString& path)
{
    const auto bitmap =
        static_cast<HBITMAP>(LoadImageW(nullptr, reinterpret_cast<const wchar_t*>(path.utf16()),
                                        IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap)
        return {};
    BITMAP size{};
    GetObjectW(bitmap, sizeof(size), &size);
    HDC dc = CreateCompatibleDC(nullptr);
    const QImage read = Rows(dc, bitmap, size.bmWidth, size.bmHeight);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return read;
}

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
    if (section && SetDIBits(dc, section, 0, UINT(height), file.constData() + offset,
                             reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS) == height)
        read = Rows(dc, section, width, height);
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
        QTest::addColumn<bool>("pixelsAtOffset"); // found where the file header says
        // Seven pixels wide, so that every row ends in padding.
        const auto picture = [](quint32 header, int bits, int colours, quint32 compression = 0,
                                bool topDown = false) {
            Layout l = BitmapBytes::Kind(header, 7, topDown ? -3 : 3, bits, compression);
            l.palette = Palette(colours);
            l.pixels = Noise((7 * bits + 31) / 32 * 4 * 3, bits + colours);
            return l;
        };
        QTest::newRow("1-bit") << Build(picture(40, 1, 2)) << false;
        QTest::newRow("1-bit, one colour") << Build(picture(40, 1, 1)) << false;
        QTest::newRow("4-bit, 5 colours") << Build(picture(40, 4, 5)) << false;
        QTest::newRow("8-bit, 256 colours") << Build(picture(40, 8, 256)) << false;
        QTest::newRow("8-bit, 12 colours, top-down") << Build(picture(40, 8, 12, 0, true)) << false;
        QTest::newRow("core header, 8-bit") << Build(picture(12, 8, 256)) << false;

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
        QTest::newRow("RLE8") << Build(rle8) << false;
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
        QTest::newRow("RLE4") << Build(rle4) << false;

        QTest::newRow("16-bit") << Build(picture(40, 16, 0)) << false;
        Layout fields565 = picture(40, 16, 0, 3);
        fields565.masks = {0xF800, 0x07E0, 0x001F};
        QTest::newRow("16-bit bit fields 5-6-5") << Build(fields565) << false;
        QTest::newRow("24-bit") << Build(picture(40, 24, 0)) << false;
        QTest::newRow("32-bit") << Build(picture(40, 32, 0)) << false;
        Layout fields32 = picture(40, 32, 0, 3);
        fields32.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
        QTest::newRow("32-bit bit fields") << Build(fields32) << false;
        for (quint32 header : {108u, 124u}) {
            Layout alpha = fields32;
            alpha.headerSize = header;
            alpha.alphaMask = 0xFF000000;
            QTest::addRow("32-bit bit fields, %u-byte header, alpha mask", header)
                << Build(alpha) << false;
        }
        Layout plainAlpha = picture(124, 32, 0);
        plainAlpha.masks = {0xFF0000, 0xFF00, 0xFF};
        plainAlpha.alphaMask = 0xFF000000;
        QTest::newRow("32-bit, 124-byte header, alpha mask") << Build(plainAlpha) << false;

        // Colours and pixels that the headers place oddly, where Windows' loading finds them.
        Layout wide = picture(40, 32, 0, 3);
        wide.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
        QTest::newRow("32-bit bit fields 10-10-10") << Build(wide) << false;
        Layout offsetZero = picture(40, 8, 6);
        offsetZero.pixelOffset = 0;
        QTest::newRow("8-bit, pixel offset 0") << Build(offsetZero) << true;
        Layout trueOffsetZero = picture(40, 24, 0);
        trueOffsetZero.pixelOffset = 0;
        QTest::newRow("24-bit, pixel offset 0") << Build(trueOffsetZero) << true;
        Layout inTable = picture(40, 8, 16);
        inTable.pixelOffset = 14 + 40 + 4 * 10;
        QTest::newRow("8-bit, pixels inside the table") << Build(inTable) << true;
        Layout inHeader = picture(40, 24, 0);
        inHeader.pixelOffset = 14 + 4;
        QTest::newRow("24-bit, pixels inside the header") << Build(inHeader) << true;
        Layout runsOn = picture(40, 8, 6);
        runsOn.coloursUsed = 6 + 4; // into the pixels
        QTest::newRow("8-bit, table said to run on into the pixels") << Build(runsOn) << false;
        Layout tooMany = picture(40, 4, 20);
        tooMany.coloursUsed = 20;
        QTest::newRow("4-bit, 20 colours said") << Build(tooMany) << false;
        Layout past256 = picture(40, 8, 256);
        past256.palette.resize(300, qRgb(1, 2, 3));
        past256.coloursUsed = 300;
        QTest::newRow("8-bit, 300 colours said") << Build(past256) << false;
    }
    void shownAsGdiShowsIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, pixelsAtOffset);
        BitmapFixture::Write(Path("kind.bmp"), bytes);
        QImage shown;
        try {
            shown = BitmapBytes::Shown(
                BitmapFile::Read(Windows1252::Encode(Path("kind.bmp"))).Decode());
        } catch (const BitmapError&) {
            QFAIL("the reader refuses what Windows shows");
        }
        if (pixelsAtOffset)
            Compare(shown, LoadedByWindows(Path("kind.bmp")), "LoadImage");
        else
            Compare(shown, ReadByGdi(bytes), "GDI");
    }

private:
    static void Compare(const QImage& shown, const QImage& windows, const char* reading)
    {
        QVERIFY2(!windows.isNull(), reading);
        QCOMPARE(shown.size(), windows.size());
        for (int y = 0; y < windows.height(); ++y)
            for (int x = 0; x < windows.width(); ++x)
                if (shown.pixel(x, y) != windows.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("at %1,%2 the reader shows %3, %4 %5")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16, QChar('0'))
                                         .arg(reading)
                                         .arg(windows.pixel(x, y), 8, 16, QChar('0'))));
    }
};

QTEST_GUILESS_MAIN(GdiPicturesTest)
#include "tst_gdi_pictures.moc"
