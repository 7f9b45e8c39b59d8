/*
 * Feeds the bitmap reader files made byte by byte and checks the decoded pixels, or the kind,
 * subject and reason of the refusal. Most tests write a file into the suite's folder and pass its
 * name through Std to BitmapFile::Read, either via Read, which also decodes, or via Refusal, which
 * turns the exception into a value. Well-formed files of different depths and compressions mostly
 * depict one small picture, so a single expected image serves for many encodings. The remaining
 * tests are about names: relative, linked, very long, or outside the code page.
 */
#include "BitmapBytes.h"
#include "BitmapError.h"
#include "BitmapFile.h"
#include "BitmapFixture.h"
#include "PictureFolder.h"
#include "Windows1252.h"
#include "WorkingFolder.h"

#include <QScopeGuard>
#include <QTest>
#include <QtEndian>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The reader on its own: what it accepts, decodes and refuses, and why.
class BitmapTest : public QObject, PictureFolder
{
    Q_OBJECT

    int socketFd = -1;

    // Names as the program holds them, in its code page.
    static CodePageText Std(const QString& s) { return Windows1252::Encode(s); }

    // As a picture box shows it.
    static QImage Read(const QString& path)
    {
        // A refusal is not caught here and would end the test as an unexpected exception, so this
        // is for files that must load.
        return BitmapBytes::Shown(BitmapFile::Read(Std(path)).Decode());
    }
    // What the reader says of a file it refuses; nothing if it reads it.
    static std::optional<BitmapError> Refusal(const QString& path)
    {
        // Decode is not called, so a bad file counts as refused only if reading alone finds the
        // fault, compressed pixel data included.
        try {
            BitmapFile::Read(Std(path));
        } catch (const BitmapError& error) {
            return error;
        }
        return std::nullopt;
    }
    static bool RefusedAsInvalid(const QString& path)
    {
        // False both for a file that is read and for one refused on other grounds, such as one
        // that cannot be opened.
        const std::optional<BitmapError> error = Refusal(path);
        return error && error->Type() == BitmapError::Kind::Invalid;
    }

    // Blocks of the sizes small pictures take, written and given back, so that what is taken
    // next is likely to be one of them.
    static void FillFreedMemory(char byte)
    {
        // All blocks are held until the end. Freed one by one, the same block could be handed out
        // again and again, and little memory would be filled.
        std::vector<void*> blocks;
        // The sizes grow by about an eighth: 8, 17, 27, 38 and so on up to 4096, with 16 blocks of
        // each.
        for (std::size_t size = 8; size <= 4096; size += size / 8 + 8)
            for (int i = 0; i < 16; ++i) {
                void* block = std::malloc(size);
                std::memset(block, byte, size);
                blocks.push_back(block);
            }
        for (void* block : blocks)
            std::free(block);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(IsValid());
        QDir(Root()).mkdir("folder.bmp");
#ifdef Q_OS_UNIX
        // Things that are no files, in a picture's place.
        QCOMPARE(::mkfifo(QFile::encodeName(Path("pipe.bmp")).constData(), 0600), 0);
        // Reading /dev/zero never reaches an end, so a reader that took this for a file would not
        // come back.
        QVERIFY(QFile::link("/dev/zero", Path("device.bmp")));
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(Path("socket.bmp"));
        // The path must be shorter than the field. With the address zeroed above, at least one
        // zero byte then follows the copied path and ends it.
        QVERIFY(socketPath.size() < qsizetype(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
        // Binding is what creates socket.bmp in the folder; the descriptor is closed in
        // cleanupTestCase.
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
#endif
    }
    void cleanupTestCase()
    {
#ifdef Q_OS_UNIX
        ::close(socketFd);
#endif
    }

    void loadsABitmapAtItsOwnSize()
    {
        BitmapFixture::WriteBitmap(Path("good.bmp"), good);
        QCOMPARE(Read(Path("good.bmp")).size(), good.size());
        QCOMPARE(Read(Path("good.bmp")), good);
    }

    void loadsARelativePathAgainstTheWorkingDirectory()
    {
        QImage read;
        {
            const WorkingFolder folder(Root());
            QVERIFY(folder.Switched());
            QDir().mkdir("cards");
            BitmapFixture::WriteBitmap("cards/relative.bmp", good);
            read = BitmapFile::Read(CodePageText::FromUtf8("cards/relative.bmp")).Decode();
        }
        QCOMPARE(read.size(), good.size());
    }

    // The depicted picture: eight colours, each channel full or empty, so that every depth
    // holds them exactly.
    static QRgb Colour(quint32 n)
    {
        // The three low bits of n are red, green and blue: 6 is binary 110 and gives yellow. Full
        // and empty channels survive any channel width, whereas a middle value would be rounded at
        // 5 bits.
        return qRgb(n & 4 ? 255 : 0, n & 2 ? 255 : 0, n & 1 ? 255 : 0);
    }
    static QList<QList<quint32>> Indices()
    {
        // Top row first. All eight colours occur, and the width of 5 leaves rows that need
        // padding: 15 bytes at 24 bits, stored as 16.
        return {{0, 1, 2, 3, 4}, {5, 6, 7, 0, 1}, {2, 3, 4, 5, 6}};
    }
    static QList<QList<quint32>> Mapped(const std::function<quint32(quint32)>& value)
    {
        // Works on a copy of the indices and turns each into whatever the file is to store, such
        // as a 16-bit pixel value.
        QList<QList<quint32>> rows = Indices();
        for (QList<quint32>& row : rows)
            for (quint32& n : row)
                n = value(n);
        return rows;
    }
    static QImage Coloured(const QList<QList<quint32>>& indices,
                           const std::function<QRgb(quint32)>& colour)
    {
        QList<QList<QRgb>> rows(indices.size());
        for (qsizetype y = 0; y < indices.size(); ++y)
            for (quint32 n : indices[y])
                rows[y] << colour(n);
        return BitmapBytes::Picture(rows);
    }
    static QImage Depicted(const std::function<QRgb(quint32)>& colour)
    {
        return Coloured(Indices(), colour);
    }
    static QList<QRgb> EightColours()
    {
        QList<QRgb> palette;
        for (quint32 n = 0; n < 8; ++n)
            palette << Colour(n);
        return palette;
    }
    static quint32 Channels(quint32 n, int redShift, int greenShift, int blueShift, quint32 full,
                            quint32 greenFull)
    {
        // With shifts 11, 5, 0 and fulls 31 and 63, n = 2 gives 63 << 5 = 0x07E0, and n = 5 gives
        // 0xF800 | 0x001F = 0xF81F. Green has its own full value because 5-6-5 pixels give it one
        // bit more.
        return (n & 4 ? full << redShift : 0) | (n & 2 ? greenFull << greenShift : 0) |
               (n & 1 ? full << blueShift : 0);
    }

    // Run-length data for a 6 x 4 picture with a run, an absolute run and an end of line in
    // the bottom row, a delta over the rows above it, and the end-of-bitmap mark.
    static QImage RunLengthPicture()
    {
        // Listed top row first, while the run-length data begins with the bottom row. The data
        // writes no index 0, so the zeros here are exactly the pixels it skips.
        return Coloured(
            {{7, 1, 2, 3, 4, 5}, {0, 0, 0, 6, 6, 6}, {5, 5, 0, 0, 0, 0}, {1, 1, 1, 2, 3, 4}},
            Colour);
    }
    static QByteArray Rle8()
    {
        // After two of 5 the position is column 2 of the second row from the bottom. The delta
        // moves it to column 3 one row higher, so the three of 6 fill columns 3 to 5 there.
        return QByteArray::fromHex("0301"       // three of 1
                                   "0003020304" // absolute: 2 3 4
                                   "00"         // padding
                                   "0000"       // end of line
                                   "0205"       // two of 5
                                   "00020101"   // delta: one right, one up
                                   "0306"       // three of 6
                                   "0000"       // end of line
                                   "00050701020304"
                                   "00"   // padding
                                   "0105" // one of 5
                                   "0001");
    }
    static QByteArray Rle4()
    {
        // The same picture with two indices to a byte. A run alternates between both halves, so
        // 0x11 repeats 1, and a run of one from 0x50 uses only the upper half. Five absolute
        // indices take three bytes and one more of padding.
        return QByteArray::fromHex("0311"     // three of 1
                                   "00032340" // absolute: 2 3 4, padded to a word
                                   "0000"
                                   "0255"
                                   "00020101"
                                   "0366"
                                   "0000"
                                   "0005712340" // absolute: 7 1 2 3 4
                                   "00"
                                   "0150"
                                   "0001");
    }

    void wellFormedKindsLoad_data()
    {
        using BitmapBytes::Build;
        using BitmapBytes::Layout;
        using BitmapBytes::Rows;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("depicted");
        const QImage eight = Depicted(Colour);
        // Makes a 5 x 3 layout that the rows below alter one property at a time. A top-down file
        // has a negative height, and its rows are stored in the matching order.
        const auto palette = [&](quint32 header, int bits, bool topDown = false) {
            Layout l = BitmapBytes::Kind(header, 5, topDown ? -3 : 3, bits);
            l.palette = EightColours();
            // One bit can name only two colours, so the picture is reduced to the parity of its
            // indices.
            if (bits == 1)
                l.palette = {Colour(0), Colour(1)};
            l.pixels = Rows(bits == 1 ? Mapped([](quint32 n) { return n % 2; }) : Indices(), bits,
                            topDown);
            return l;
        };
        QTest::newRow("1-bit palette")
            << Build(palette(40, 1)) << Depicted([](quint32 n) { return Colour(n % 2); });
        QTest::newRow("4-bit palette") << Build(palette(40, 4)) << eight;
        Layout shortTable = palette(40, 8);
        shortTable.coloursUsed = 8; // fewer colours than the bit count allows
        QTest::newRow("8-bit palette, 8 colours used") << Build(shortTable) << eight;
        QTest::newRow("8-bit palette, top-down") << Build(palette(40, 8, true)) << eight;
        Layout fullTable = palette(40, 8);
        // The added colours are ones that the picture never uses, so a wrong index shows up as a
        // wrong colour.
        fullTable.palette.resize(256, qRgb(9, 9, 9));
        QTest::newRow("8-bit palette, all 256 colours") << Build(fullTable) << eight;

        Layout rle8 = palette(40, 8);
        rle8.width = 6;
        rle8.height = 4;
        // Compression 1 is RLE8 and 2 is RLE4; the value 3 used further down means bit fields.
        rle8.compression = 1;
        rle8.pixels = Rle8();
        QTest::newRow("RLE8: runs, absolute runs, end of line, delta")
            << Build(rle8) << RunLengthPicture();
        // Copies size and palette from the RLE8 layout; only depth, compression and data differ,
        // so the same picture is expected.
        Layout rle4 = rle8;
        rle4.bits = 4;
        rle4.compression = 2;
        rle4.pixels = Rle4();
        QTest::newRow("RLE4: runs, absolute runs, end of line, delta")
            << Build(rle4) << RunLengthPicture();
        // What the data skips is the table's first colour, here no black that empty memory
        // could pass for.
        const QRgb first = qRgb(0x80, 0x40, 0x20);
        // Index 0 can stand for a skipped pixel in these tables because the run-length data never
        // writes it.
        const auto skippedInFirst = [&](const QList<QList<quint32>>& indices) {
            return Coloured(indices, [&](quint32 n) { return n == 0 ? first : Colour(n); });
        };
        for (Layout* layout : {&rle8, &rle4}) {
            // Changed in a copy, as rle8 itself is the base of further rows that need its palette
            // unaltered.
            Layout l = *layout;
            l.palette[0] = first;
            QTest::addRow("RLE%d: skipped pixels in the table's first colour", l.bits)
                << Build(l)
                << skippedInFirst({{7, 1, 2, 3, 4, 5},
                                   {0, 0, 0, 6, 6, 6},
                                   {5, 5, 0, 0, 0, 0},
                                   {1, 1, 1, 2, 3, 4}});
        }
        Layout early = rle8;
        early.palette[0] = first;
        early.pixels = QByteArray::fromHex("0302"   // three of 2
                                           "0001"); // and the end, three rows early
        QTest::newRow("RLE8: ended before its top line") << Build(early)
                                                         << skippedInFirst({{0, 0, 0, 0, 0, 0},
                                                                            {0, 0, 0, 0, 0, 0},
                                                                            {0, 0, 0, 0, 0, 0},
                                                                            {2, 2, 2, 0, 0, 0}});
        // Indices past a table shorter than the bits allow are black.
        const auto blackPast = [](qsizetype colours) {
            // With two colours, indices 0 and 1 keep theirs and 2 to 7 turn black.
            return Depicted([=](quint32 n) { return n < colours ? Colour(n) : qRgb(0, 0, 0); });
        };
        Layout twoOf256 = palette(40, 8);
        twoOf256.palette.resize(2);
        QTest::newRow("8-bit palette, indices past its 2 colours")
            << Build(twoOf256) << blackPast(2);
        Layout threeOf16 = palette(40, 4);
        threeOf16.palette.resize(3);
        QTest::newRow("4-bit palette, indices past its 3 colours")
            << Build(threeOf16) << blackPast(3);
        Layout oneOf2 = palette(40, 1);
        // The one colour is yellow, so index 0 cannot be mistaken for the black expected of index
        // 1.
        oneOf2.palette = {Colour(6)};
        QTest::newRow("1-bit palette, index 1 past its one colour")
            << Build(oneOf2)
            << Depicted([](quint32 n) { return n % 2 ? qRgb(0, 0, 0) : Colour(6); });
        Layout rleShort = rle8;
        rleShort.palette.resize(4);
        QTest::newRow("RLE8, indices past its 4 colours")
            << Build(rleShort)
            << Coloured(
                   {{7, 1, 2, 3, 4, 5}, {0, 0, 0, 6, 6, 6}, {5, 5, 0, 0, 0, 0}, {1, 1, 1, 2, 3, 4}},
                   [](quint32 n) { return n < 4 ? Colour(n) : qRgb(0, 0, 0); });

        // The function given turns a colour index into the raw pixel number, which Rows then
        // stores at the given depth.
        const auto trueColour = [&](quint32 header, int bits, quint32 compression,
                                    const std::function<quint32(quint32)>& value,
                                    bool topDown = false) {
            Layout l = BitmapBytes::Kind(header, 5, topDown ? -3 : 3, bits, compression);
            l.pixels = Rows(Mapped(value), bits, topDown);
            return l;
        };
        // The four packings differ in where each channel sits. For red, n = 4, they give 0x7C00,
        // 0xF800, 0xFF0000 and 0x0000FF in this order.
        const auto rgb555 = [](quint32 n) { return Channels(n, 10, 5, 0, 31, 31); };
        const auto rgb565 = [](quint32 n) { return Channels(n, 11, 5, 0, 31, 63); };
        const auto bgr888 = [](quint32 n) { return Channels(n, 16, 8, 0, 255, 255); };
        const auto rgbx = [](quint32 n) { return Channels(n, 0, 8, 16, 255, 255); };
        QTest::newRow("16-bit 5-5-5") << Build(trueColour(40, 16, 0, rgb555)) << eight;
        Layout fields565 = trueColour(40, 16, 3, rgb565);
        fields565.masks = {0xF800, 0x07E0, 0x001F};
        QTest::newRow("16-bit bit fields 5-6-5") << Build(fields565) << eight;
        QTest::newRow("24-bit") << Build(trueColour(40, 24, 0, bgr888)) << eight;
        QTest::newRow("24-bit, top-down") << Build(trueColour(40, 24, 0, bgr888, true)) << eight;
        QTest::newRow("32-bit") << Build(trueColour(40, 32, 0, bgr888)) << eight;
        Layout fields32 = trueColour(40, 32, 3, rgbx);
        fields32.masks = {0x000000FF, 0x0000FF00, 0x00FF0000}; // red lowest: the masks count
        QTest::newRow("32-bit bit fields, red in the low byte") << Build(fields32) << eight;
        // These longer headers hold the colour masks as fields of their own, while after a 40-byte
        // header the masks follow separately. The reader has to find them in either place.
        for (quint32 header : {52u, 56u, 108u, 124u}) {
            Layout later = fields32;
            later.headerSize = header;
            QTest::addRow("32-bit bit fields, %u-byte header", header) << Build(later) << eight;
        }
        // Windows draws a picture opaque, whatever alpha its header gives; these pixels' alpha
        // is 0 throughout.
        for (quint32 header : {56u, 108u, 124u}) {
            // The 52-byte header is left out of this loop because it ends before the alpha mask.
            Layout alpha = fields32;
            alpha.headerSize = header;
            alpha.alphaMask = 0xFF000000;
            QTest::addRow("32-bit bit fields, %u-byte header, alpha mask", header)
                << Build(alpha) << eight;
        }
        // Here the compression is 0, so the colours lie in their usual places and the masks merely
        // repeat them; the alpha mask must still not make the pixels transparent.
        Layout plainAlpha = trueColour(124, 32, 0, bgr888);
        plainAlpha.masks = {0xFF0000, 0xFF00, 0xFF};
        plainAlpha.alphaMask = 0xFF000000;
        QTest::newRow("32-bit, 124-byte header, alpha mask") << Build(plainAlpha) << eight;
        Layout wide =
            trueColour(40, 32, 3, [](quint32 n) { return Channels(n, 20, 10, 0, 0x3FF, 0x3FF); });
        // Ten bits a channel are more than a QRgb holds: 0x3FF has to come down to 255, and 0 has
        // to stay 0.
        wide.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
        QTest::newRow("32-bit bit fields 10-10-10") << Build(wide) << eight;

        // Where Windows finds colours and pixels that the headers place oddly.
        Layout offsetZero = palette(40, 8);
        offsetZero.pixelOffset = 0; // right after the table
        QTest::newRow("8-bit palette, pixel offset 0") << Build(offsetZero) << eight;
        Layout trueOffsetZero = trueColour(40, 24, 0, bgr888);
        trueOffsetZero.pixelOffset = 0;
        QTest::newRow("24-bit, pixel offset 0") << Build(trueOffsetZero) << eight;
        Layout tooMany = palette(40, 8);
        tooMany.palette.resize(257, qRgb(9, 9, 9));
        tooMany.coloursUsed = 257; // Windows reads 256 of them
        QTest::newRow("8-bit palette, 257 colours said") << Build(tooMany) << eight;
        // Pixels of one bit can reach only the first two entries; the two grey ones after them
        // must be passed over without shifting the pixels.
        Layout fourOf2 = palette(40, 1);
        fourOf2.palette << qRgb(9, 9, 9) << qRgb(9, 9, 9);
        fourOf2.coloursUsed = 4;
        QTest::newRow("1-bit palette, 4 colours said")
            << Build(fourOf2) << Depicted([](quint32 n) { return Colour(n % 2); });
        // The table said to run on into the pixels, whose bytes are also its last entries.
        Layout overlap = palette(40, 8);
        // The pixels are three rows of 5 bytes padded to 8, thus 24 bytes, or six entries of four
        // bytes. A table of 14 colours therefore ends exactly with the file and does not run past
        // it.
        overlap.coloursUsed = 8 + 6;
        QTest::newRow("8-bit palette running on into its pixels") << Build(overlap) << eight;
        // The 12-byte core header has 16-bit sizes, and its palette entries take three bytes, not
        // four.
        QTest::newRow("core header, 8-bit palette") << Build(palette(12, 8)) << eight;
        QTest::newRow("core header, 24-bit") << Build(trueColour(12, 24, 0, bgr888)) << eight;
        Layout gap = trueColour(40, 24, 0, bgr888);
        gap.pixelOffset = 14 + 40 + 6; // pixels a little after the headers
        // The filler would be read as grey pixels by a reader that ignored the offset and went on
        // right after the headers.
        gap.pixels.prepend(QByteArray(6, '\x7f'));
        QTest::newRow("24-bit, pixels after a gap") << Build(gap) << eight;
    }
    void wellFormedKindsLoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, depicted);
        BitmapFixture::Write(Path("kind.bmp"), bytes);
        // Asked first so that a refusal is reported with its reason; Read alone would fail with an
        // uncaught exception.
        const std::optional<BitmapError> refusal = Refusal(Path("kind.bmp"));
        QVERIFY2(!refusal, refusal ? refusal->what() : "");
        QCOMPARE(Read(Path("kind.bmp")), depicted);
    }

    void decodedAlikeHoweverMemoryWasFilled_data()
    {
        // Every kind the reader decodes, run-length data with its skipped pixels among them.
        wellFormedKindsLoad_data();
    }
    void decodedAlikeHoweverMemoryWasFilled()
    {
        QFETCH(QByteArray, bytes);
        BitmapFixture::Write(Path("filled.bmp"), bytes);
        // Read once and decoded twice, so any difference between the two images comes from
        // decoding.
        const BitmapFile file = BitmapFile::Read(Std(Path("filled.bmp")));
        // 0x55 and 0xAA are opposite in every bit. A pixel that decoding left unset would probably
        // hold one the first time and the other the second.
        FillFreedMemory('\x55');
        const QImage once = BitmapBytes::Shown(file.Decode());
        FillFreedMemory('\xAA');
        QCOMPARE(BitmapBytes::Shown(file.Decode()), once);
    }

    void fileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error"); // whose description the message gives
        QTest::newRow("missing") << "missing.bmp" << ENOENT;
#ifdef Q_OS_WIN
        // Windows opens no folder for reading: it says access is denied.
        QTest::newRow("folder in its place") << "folder.bmp" << EACCES;
#else
        QTest::newRow("folder in its place") << "folder.bmp" << EISDIR;
#endif
        QTest::newRow("inside a missing folder") << "nowhere/x.bmp" << ENOENT;
#ifndef Q_OS_WIN
        // Windows' file systems ignore case: there the name finds the file.
        QTest::newRow("wrong case") << "GOOD.bmp" << ENOENT;
#endif
#ifdef Q_OS_UNIX
        // Refused at once, never waited on.
        QTest::newRow("named pipe") << "pipe.bmp" << EOPNOTSUPP;
        QTest::newRow("device") << "device.bmp" << EOPNOTSUPP;
#ifdef BLATTKUNDE_PORTABLE_READING
        QTest::newRow("socket") << "socket.bmp" << EOPNOTSUPP; // never opened: no regular file
#else
        QTest::newRow("socket") << "socket.bmp" << ENXIO; // what opening it says
#endif
#endif
    }
    void fileThatCannotBeOpened()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        const std::optional<BitmapError> refusal = Refusal(Path(name));
        QVERIFY(refusal);
        QCOMPARE(refusal->Type(), BitmapError::Kind::CannotOpen);
        // The message is to name the whole path, whatever form the name was given in.
        QCOMPARE(refusal->Subject(), QFileInfo(Path(name)).absoluteFilePath());
        // The values of std::errc are those of the errno constants, so the number in the row can
        // be cast directly.
        QVERIFY2(refusal->Reason() == std::errc(error), refusal->what());
    }

    void linkToAPictureLoads()
    {
#ifdef Q_OS_WIN
        QSKIP("A link on Windows is a shortcut, a file of its own that the file system does not "
              "follow");
#endif
        BitmapFixture::WriteBitmap(Path("target.bmp"), good);
        QVERIFY(QFile::link(Path("target.bmp"), Path("link.bmp")));
        QCOMPARE(Read(Path("link.bmp")), good);
    }

    // The fuzzer starts from these; the ones named valid must be so, or it starts blind.
    void validFuzzSeedsLoad_data()
    {
        QTest::addColumn<QString>("seed");
        const QDir seeds(QStringLiteral(BLATTKUNDE_FUZZ_SEEDS));
        for (const QString& name : seeds.entryList({"valid-*.bmp"}))
            QTest::newRow(qPrintable(name)) << seeds.filePath(name);
        // A wrong or emptied seed folder would yield no rows, and the test would then check
        // nothing.
        QVERIFY(seeds.entryList({"valid-*.bmp"}).size() >= 10);
    }
    void validFuzzSeedsLoad()
    {
        QFETCH(QString, seed);
        QVERIFY(!Read(seed).isNull());
    }

    void malformedBitmapsAreRefused_data()
    {
        using BitmapBytes::Build;
        using BitmapBytes::Layout;
        QTest::addColumn<QByteArray>("bytes");
        // The layout is sound apart from its missing pixels, so each row built with withRuns can
        // be refused only for its run-length data.
        Layout rle;
        rle.width = 6;
        rle.height = 4;
        rle.bits = 8;
        rle.compression = 1;
        rle.palette = EightColours();
        const auto withRuns = [&](const char* hex) {
            Layout l = rle;
            l.pixels = QByteArray::fromHex(hex);
            return Build(l);
        };
        // A run of seven in a picture six pixels wide; it must be refused, neither clipped nor
        // carried into the next line.
        QTest::newRow("RLE run past the line end") << withRuns("0701"
                                                               "0001");
        QTest::newRow("RLE absolute run past the line end") << withRuns("000701020304050607"
                                                                        "000001");
        // The first byte of the end mark is taken for the missing padding, which leaves a single
        // 01 and no complete mark.
        QTest::newRow("RLE absolute run without its padding") << withRuns("0003020304"
                                                                          "0001");
        // Four rows up from row 0 is row 4, while the picture has rows 0 to 3.
        QTest::newRow("RLE delta past the last row") << withRuns("00020004"
                                                                 "0001");
        QTest::newRow("RLE delta past the line end") << withRuns("00020700"
                                                                 "0001");
        // Four ends of line lead to row 4, just past the picture, and then a pixel is written
        // there.
        QTest::newRow("RLE lines past the last row") << withRuns("0000000000000000"
                                                                 "0101"
                                                                 "0001");
        // A run, an absolute run with its padding, and an end of line, after which the data stops
        // without 0001.
        QTest::newRow("RLE without its end") << withRuns("0301000302030400"
                                                         "0000");
        // The data is the same that loads with a height of 4. Run-length bitmaps are always stored
        // bottom-up, so the negative height alone is the fault.
        Layout topDown = rle;
        topDown.height = -4;
        topDown.pixels = Rle8();
        QTest::newRow("RLE stored top-down") << Build(topDown);
        // The data is sound RLE4, but that compression belongs to 4-bit pixels and the layout says
        // 8.
        Layout rle4On8 = rle;
        rle4On8.compression = 2;
        rle4On8.pixels = Rle4();
        QTest::newRow("RLE4 for 8 bits") << Build(rle4On8);

        Layout fields;
        fields.width = 5;
        fields.height = 3;
        fields.bits = 16;
        fields.compression = 3;
        fields.pixels = QByteArray(3 * 12, '\x11');
        const auto withMasks = [&](quint32 red, quint32 green, quint32 blue, int bits = 16) {
            Layout l = fields;
            l.bits = quint16(bits);
            l.masks = {red, green, blue};
            // More than enough for padded rows, so the size is never the reason for refusal: at 16
            // bits there are 30 + 12 = 42 bytes where three rows of 12 need 36.
            l.pixels = QByteArray(3 * 5 * bits / 8 + 3 * 4, '\x11');
            return Build(l);
        };
        // Red and green both claim bit 11: 0xF800 & 0x0FE0 is 0x0800.
        QTest::newRow("bit fields that overlap") << withMasks(0xF800, 0x0FE0, 0x001F);
        // 0xF400 has bits 15 to 12 and bit 10 set but not bit 11, so the field is not one unbroken
        // run.
        QTest::newRow("bit field with a gap") << withMasks(0xF400, 0x03E0, 0x001F);
        // The red mask begins at bit 16, which a 16-bit pixel does not have.
        QTest::newRow("bit field outside the pixel") << withMasks(0x1F0000, 0x07E0, 0x001F);
        QTest::newRow("bit field of nothing") << withMasks(0, 0x07E0, 0x001F);
        // The masks are faultless and match the usual 24-bit order; bit fields are allowed only
        // for 16 and 32 bits.
        QTest::newRow("bit fields for 24 bits") << withMasks(0xFF0000, 0xFF00, 0xFF, 24);

        Layout indexed;
        indexed.width = 5;
        indexed.height = 3;
        indexed.bits = 8;
        indexed.palette = EightColours();
        indexed.pixels = BitmapBytes::Rows(Indices(), 8);
        Layout tableCut = indexed;
        tableCut.coloursUsed = 200; // but only eight stand in the file
        // Without pixels there is nothing the table could run on into, unlike in the well-formed
        // row whose table overlaps its pixels.
        tableCut.pixels.clear();
        QTest::newRow("colour table past the end") << Build(tableCut);
        Layout inFileHeader = indexed;
        // The file header alone takes 14 bytes. An offset of 0 is accepted elsewhere as meaning
        // right after the table, but 10 has no such meaning.
        inFileHeader.pixelOffset = 10;
        QTest::newRow("pixels inside the file header") << Build(inFileHeader);
        Layout os2 = indexed;
        os2.headerSize = 64;
        QTest::newRow("64-byte header") << Build(os2);
        Layout core16 = indexed;
        core16.headerSize = 12;
        core16.bits = 16;
        core16.palette.clear();
        // Three rows of 5 x 2 = 10 bytes, padded to 12, so the data is complete and only the depth
        // is at fault.
        core16.pixels = QByteArray(3 * 12, '\0');
        QTest::newRow("core header with 16 bits") << Build(core16);
    }
    void malformedBitmapsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        BitmapFixture::Write(Path("malformed.bmp"), bytes);
        QVERIFY(RefusedAsInvalid(Path("malformed.bmp")));
    }

    void badBitmapData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The rows below each spoil this one sound file in a single place, or cut it short.
        const QByteArray full = BitmapFixture::Encode(good);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture at all\n");
        QTest::newRow("another format") << BitmapFixture::Encode(good, "PNG");
        // Cut in the file header, the info header, and in the pixel rows.
        for (int cut :
             {1, 2, 10, 14, 18, 30, 53, 54, 60, int(full.size()) / 2, int(full.size()) - 1})
            QTest::addRow("truncated to %d bytes", cut) << full.left(cut);
        QByteArray huge = full;
        // Width and height are stored lowest byte first, whatever the order of the machine running
        // the test.
        qToLittleEndian(qint32(100000), huge.data() + 18);
        qToLittleEndian(qint32(100000), huge.data() + 22);
        QTest::newRow("absurd size in the header") << huge;
        QByteArray negative = full;
        qToLittleEndian(qint32(-5), negative.data() + 18);
        QTest::newRow("negative width") << negative;
        QByteArray zeroPlanes = full;
        zeroPlanes[26] = 0;
        QTest::newRow("zero planes") << zeroPlanes;
        QTest::newRow("odd bit count") << [&] {
            QByteArray odd = full;
            odd[28] = 7;
            return odd;
        }();
    }
    void badBitmapData()
    {
        QFETCH(QByteArray, bytes);
        BitmapFixture::Write(Path("bad.bmp"), bytes);
        QVERIFY(RefusedAsInvalid(Path("bad.bmp")));
    }

    void everyPixelRowMustBeThere()
    {
        // One byte short of the last row's padding is still a cut file.
        const QByteArray full = BitmapFixture::Encode(good);
        // Starts just behind the 54 bytes of headers, with no pixel data, and adds 97 bytes each
        // round, so cuts fall both early and late in a row.
        for (int cut = 54; cut < full.size(); cut += 97) {
            BitmapFixture::Write(Path("cut.bmp"), full.left(cut));
            QVERIFY(RefusedAsInvalid(Path("cut.bmp")));
        }
        BitmapFixture::Write(Path("whole.bmp"),
                             full + QByteArray(16, '\0')); // trailing bytes are fine
        QCOMPARE(Read(Path("whole.bmp")).size(), good.size());
    }

    void readerIsChosenByExtension()
    {
        BitmapFixture::WriteBitmap(Path("upper.BMP"), good);
        QCOMPARE(Read(Path("upper.BMP")).size(), good.size());
        BitmapFixture::WriteBitmap(Path("picture.png"), good);
        const std::optional<BitmapError> refusal = Refusal(Path("picture.png"));
        QVERIFY(refusal);
        // A kind of its own, not Invalid: the extension is judged and named in the error, here
        // without its dot.
        QCOMPARE(refusal->Type(), BitmapError::Kind::UnknownExtension);
        QCOMPARE(refusal->Subject(), QString("png"));
    }

    // Names come in the program's code page, whatever the folders are called.
    void namesInTheCodePageLoad()
    {
        QVERIFY(QDir(Root()).mkpath("Blätter für Übungen"));
        // Folder and file name both hold letters outside ASCII that Windows-1252 can spell, so Std
        // passes them on without loss.
        const QString path = Path("Blätter für Übungen/Größe.bmp");
        BitmapFixture::WriteBitmap(path, good);
        QCOMPARE(Read(path), good);
    }

    // A relative name reaches the working folder whatever it is called: its name never passes
    // through the code page, so the file read is the one there, not one in a folder named as
    // the code page would spell it.
    void relativeNameInAFolderTheCodePageCannotName()
    {
        QVERIFY(QDir(Root()).mkpath("Łódź"));
        BitmapFixture::WriteBitmap(Path("Łódź/a.bmp"), good);
#ifndef Q_OS_WIN
        // What the code page would make of it; Windows allows no such name.
        QVERIFY(QDir(Root()).mkpath("?ód?"));
        // The decoy has the same size but another colour, so reading the wrong folder shows in the
        // comparison of pixels.
        BitmapFixture::WriteBitmap(Path("?ód?/a.bmp"),
                                   BitmapFixture::Picture(good.size(), Qt::blue));
#endif
        QImage read;
        std::optional<BitmapError> refusal;
        {
            const WorkingFolder folder(Path("Łódź"));
            QVERIFY(folder.Switched());
            read = Read("a.bmp");
            // Both names are used while the folder is switched, as a relative name means nothing
            // definite afterwards. The second file is missing, to see how the folder is spelt in
            // the error.
            refusal = Refusal("b.bmp");
        }
        QCOMPARE(read, good);
        QVERIFY(refusal);
        QCOMPARE(refusal->Type(), BitmapError::Kind::CannotOpen);
        QCOMPARE(refusal->Subject(), QFileInfo(Path("Łódź/b.bmp")).absoluteFilePath());
    }

#ifdef Q_OS_UNIX
    // A missing picture is named in the folder as the learner reached it: through a link, by the
    // link, as the shell that started the program names it; by the resolved folder where the
    // shell's name leads elsewhere, is not a plain absolute path, or is not given.
    void missingPictureNamedInTheFolderAsReached_data()
    {
        QTest::addColumn<QString>("told");     // $PWD, relative to the suite's folder
        QTest::addColumn<bool>("throughLink"); // the name told is the one shown
        QTest::newRow("through a link") << "Verknüpfung zu Übungen" << true;
        QTest::newRow("another folder") << "andere" << false;
        // This name leads to the right folder in the end, but by way of a parent step, so it is
        // not shown and the resolved path is.
        QTest::newRow("not plain") << "Übungen/../Verknüpfung zu Übungen" << false;
        QTest::newRow("not told") << QString() << false;
    }
    void missingPictureNamedInTheFolderAsReached()
    {
        QFETCH(QString, told);
        QFETCH(bool, throughLink);
        QVERIFY(QDir(Root()).mkpath("Übungen") && QDir(Root()).mkpath("andere"));
        // The link of the previous row is removed first, since QFile::link does not replace an
        // existing file.
        QFile::remove(Path("Verknüpfung zu Übungen"));
        QVERIFY(QFile::link("Übungen", Path("Verknüpfung zu Übungen")));
        const QByteArray before = qgetenv("PWD");
        // Runs on any way out of the test, so a failed check does not leave a false PWD to the
        // tests after it.
        const auto restore = qScopeGuard([&] { qputenv("PWD", before); });
        if (told.isEmpty())
            qunsetenv("PWD");
        else
            qputenv("PWD", QFile::encodeName(Path(told)));
        std::optional<BitmapError> refusal;
        QString resolved;
        {
            const WorkingFolder folder(Path("Verknüpfung zu Übungen"));
            QVERIFY(folder.Switched());
            // The system reports the current folder with links resolved, so this names Übungen
            // even though it was entered by the link.
            resolved = QDir::currentPath();
            refusal = Refusal("cards/missing.bmp");
        }
        QVERIFY(refusal);
        QCOMPARE(refusal->Type(), BitmapError::Kind::CannotOpen);
        // Only the first row expects the name told; the others expect the resolved folder,
        // although the program stands in the same folder in all four.
        QCOMPARE(refusal->Subject(),
                 (throughLink ? Path(told) : resolved) + QStringLiteral("/cards/missing.bmp"));
    }
#endif

    // A working folder just short of Windows' classic limit of 260 characters, whose pictures'
    // whole paths go past it, as a per-user install deep in a long profile: read all the same,
    // and a missing one named by its whole path.
    void wholePathPastWindowsClassicLimit()
    {
        QString deep = Root();
        // Folders longer than this leave too little room to build a path of the intended length.
        if (deep.size() > 240)
            QSKIP("the suite's folder is too deep already");
        // A root of 30 characters grows to 131, then 232, then 250. Each added name has at most
        // 100 characters, because file systems limit a single name too.
        while (deep.size() < 250)
            deep += '/' + QString(qMin(100, 250 - int(deep.size()) - 1), QChar('d'));
        QVERIFY(QDir().mkpath(deep + "/cards"));
        const QString name = "cards/a_picture_past_the_limit.bmp";
        // The picture's own name with its folder has 34 characters, so the whole path comes to
        // about 250 + 1 + 34 = 285.
        QVERIFY((deep + '/' + name).size() > 260);
        BitmapFixture::WriteBitmap(deep + '/' + name, good);
        QImage read;
        std::optional<BitmapError> refusal;
        {
            const WorkingFolder folder(deep);
            QVERIFY(folder.Switched());
            // The name handed over is short; only joined with the working folder does it pass the
            // limit.
            read = Read(name);
            refusal = Refusal("cards/missing_past_the_limit.bmp");
        }
        QCOMPARE(read, good);
        QVERIFY(refusal);
        QCOMPARE(refusal->Type(), BitmapError::Kind::CannotOpen);
        QCOMPARE(refusal->Subject(),
                 QFileInfo(deep + "/cards/missing_past_the_limit.bmp").absoluteFilePath());
    }
};

QTEST_GUILESS_MAIN(BitmapTest)
#include "tst_bitmap.moc"
