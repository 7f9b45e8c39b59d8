#include "BitmapDecoder.h"

#include "BitmapHeader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtAlgorithms>
#include <QtEndian>

#include <array>

namespace {

constexpr quint32 V4HeaderSize = 108;

// Windows reads the colour table where the headers end, no more entries than the bits reach,
// and the pixels where the file header says, even inside the headers or the table. Qt reads as
// many colours as the header says and the pixels after them, and knows the plain info header
// and the later ones of 108 and 124 bytes, not the 52- and 56-byte ones between them (a plain
// header with masks inside it). Where it would read otherwise, it is given a plain or core
// header, the colours Windows shows, and the pixels right after them.
QByteArray WithPixelsAfterTable(const QByteArray& file, const BitmapHeader& header)
{
    const qint64 colours =
        header.bits <= 8 ? qMin(header.TableEntries(), qint64(1) << header.bits) : 0;
    const bool known = header.size != 52 && header.size != 56;
    if (known && header.pixelOffset >= header.TableEnd() &&
        (header.bits > 8 || header.coloursUsed <= colours))
        return file;
    const bool core = header.size == BitmapHeader::CoreHeaderSize;
    QByteArray normal = file.left(BitmapHeader::FileHeaderSize +
                                  (core ? header.size : BitmapHeader::InfoHeaderSize));
    normal += file.mid(header.TableAt(), colours * (core ? 3 : 4));
    qToLittleEndian(quint32(normal.size()), normal.data() + 10);
    if (!core) {
        qToLittleEndian(BitmapHeader::InfoHeaderSize, normal.data() + BitmapHeader::FileHeaderSize);
        qToLittleEndian(quint32(colours), normal.data() + BitmapHeader::FileHeaderSize + 32);
    }
    normal += file.mid(header.PixelsAt());
    return normal;
}

// The colour masks a 16- or 32-bit picture's pixels are read with, as Windows reads them: its
// own when it gives them, whatever its header, the default ones otherwise.
std::array<quint32, 3> MasksOf(const BitmapHeader& header)
{
    if (header.compression == BitmapHeader::BitFields) {
        // Of a channel wider than a byte Windows shows the top eight bits, as Qt reads a mask cut
        // to them; Qt 6.4 scales no wider one.
        std::array<quint32, 3> masks = header.masks;
        for (quint32& mask : masks)
            while (qPopulationCount(mask) > 8)
                mask &= mask - 1;
        return masks;
    }
    if (header.bits == 16)
        return {0x7C00, 0x03E0, 0x001F};
    return {0xFF0000, 0xFF00, 0xFF};
}

// Every 16- and 32-bit picture goes to Qt with a 108-byte header holding its masks and an alpha
// mask of 0. Qt reads the masks inside such a header in little-endian order; those after a
// plain header it reads in the machine's, which turns them around on a big-endian one. And
// with no alpha mask it reads the picture opaque, as Windows draws it whatever its header says.
QByteArray WithOpaqueMaskedHeader(const QByteArray& file, const BitmapHeader& header)
{
    QByteArray normal(BitmapHeader::FileHeaderSize + V4HeaderSize, '\0');
    char* const out = normal.data();
    out[0] = 'B';
    out[1] = 'M';
    qToLittleEndian(quint32(normal.size()), out + 10);
    char* const info = out + BitmapHeader::FileHeaderSize;
    qToLittleEndian(V4HeaderSize, info);
    qToLittleEndian(qint32(header.width), info + 4);
    qToLittleEndian(qint32(header.height), info + 8);
    qToLittleEndian(quint16(1), info + 12);
    qToLittleEndian(quint16(header.bits), info + 14);
    qToLittleEndian(quint32(BitmapHeader::BitFields), info + 16);
    const std::array<quint32, 3> masks = MasksOf(header);
    for (std::size_t i = 0; i < masks.size(); ++i)
        qToLittleEndian(masks[i], info + 40 + 4 * qsizetype(i));
    normal += file.mid(header.PixelsAt());
    qToLittleEndian(quint32(normal.size()), normal.data() + 2);
    return normal;
}

QByteArray Normalised(const QByteArray& file, const BitmapHeader& header)
{
    if (header.bits == 16 || header.bits == 32)
        return WithOpaqueMaskedHeader(file, header);
    return WithPixelsAfterTable(file, header);
}

// Qt leaves the pixels that run-length data skips as it found them; Windows shows them as the
// table's first colour. Qt decodes into an image of the size and format it needs as it is given,
// so it is given one of index 0 throughout.
QImage Canvas(const BitmapHeader& header)
{
    if (header.compression != BitmapHeader::Rle8 && header.compression != BitmapHeader::Rle4)
        return {};
    QImage canvas(int(header.width), int(header.height), QImage::Format_Indexed8);
    canvas.fill(0);
    return canvas;
}

// A table shorter than the pixels' indices reach: Qt's painter would read past its end, where
// Windows takes the missing colours as black.
void PadColourTable(QImage& image, const BitmapHeader& header)
{
    if (header.bits > 8 || image.colorCount() == 0)
        return;
    QList<QRgb> table = image.colorTable();
    const qsizetype full = qsizetype(1) << header.bits;
    if (table.size() >= full)
        return;
    table.resize(full, qRgb(0, 0, 0));
    image.setColorTable(table);
}

// Qt 6.4 shifts a narrow channel to the top of its byte, so a full 5-bit red reads 248; Windows
// shows 255. Repeating the channel's bits below it spreads it over the whole range; where Qt
// has done so itself, nothing changes.
void WidenNarrowChannels(QImage& image, const BitmapHeader& header)
{
    if (header.bits != 16 && header.bits != 32)
        return;
    const std::array<quint32, 3> masks = MasksOf(header);
    std::array<int, 3> widths{};
    bool narrow = false;
    for (std::size_t i = 0; i < 3; ++i) {
        widths[i] = qPopulationCount(masks[i]);
        narrow |= widths[i] < 8;
    }
    if (!narrow)
        return;
    const auto widen = [](int value, int width) {
        for (int shift = width; shift < 8; shift += shift)
            value |= value >> shift;
        return value;
    };
    image.convertTo(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(widen(qRed(line[x]), widths[0]), widen(qGreen(line[x]), widths[1]),
                           widen(qBlue(line[x]), widths[2]));
    }
}

} // namespace

namespace BitmapDecoder {

QImage Decode(const QByteArray& file)
{
    const std::optional<BitmapHeader> header = BitmapHeader::Read(file);
    if (!header)
        return {};
    QByteArray bytes = Normalised(file, *header);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = Canvas(*header);
    if (!reader.read(&image))
        return {};
    PadColourTable(image, *header);
    WidenNarrowChannels(image, *header);
    return image;
}

} // namespace BitmapDecoder
