#include "BitmapDecoder.h"

#include "BitmapHeader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtAlgorithms>
#include <QtEndian>

#include <array>

namespace {

// Qt knows the plain info header and the later ones of 108 and 124 bytes, not the 52- and
// 56-byte ones between them, which are a plain header with the masks inside it. Those become a
// plain header followed by its masks, the rest of the file moved up to meet them.
QByteArray WithKnownHeader(const QByteArray& file, const BitmapHeader& header)
{
    if (header.size != 52 && header.size != 56)
        return file;
    const qint64 kept =
        BitmapHeader::InfoHeaderSize + (header.compression == BitmapHeader::BitFields ? 12 : 0);
    QByteArray plain = file.left(BitmapHeader::FileHeaderSize + kept);
    plain += file.mid(header.TableAt());
    const qint64 removed = header.size - kept;
    qToLittleEndian(quint32(header.pixelOffset - removed), plain.data() + 10);
    qToLittleEndian(BitmapHeader::InfoHeaderSize, plain.data() + BitmapHeader::FileHeaderSize);
    return plain;
}

// Qt shifts a narrow channel to the top of its byte, so a full 5-bit red reads 248; Windows
// shows 255. Repeating the channel's bits below it spreads it over the whole range.
void WidenNarrowChannels(QImage& image, const BitmapHeader& header)
{
    std::array<quint32, 3> masks = header.masks;
    if (header.bits == 16 && header.compression == BitmapHeader::Uncompressed)
        masks = {0x7C00, 0x03E0, 0x001F};
    else if (header.compression != BitmapHeader::BitFields)
        return;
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
    QByteArray bytes = WithKnownHeader(file, *header);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image))
        return {};
    WidenNarrowChannels(image, *header);
    return image;
}

} // namespace BitmapDecoder
