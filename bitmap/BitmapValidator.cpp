#include "BitmapValidator.h"

#include "BitmapHeader.h"

namespace {

bool BitsAndCompressionAgree(const BitmapHeader& header)
{
    const bool topDown = header.height < 0;
    switch (header.bits) {
    case 1:
    case 24:
        return header.compression == BitmapHeader::Uncompressed;
    case 4:
        return header.compression == BitmapHeader::Uncompressed ||
               (header.compression == BitmapHeader::Rle4 && !topDown);
    case 8:
        return header.compression == BitmapHeader::Uncompressed ||
               (header.compression == BitmapHeader::Rle8 && !topDown);
    case 16:
    case 32:
        return header.size != BitmapHeader::CoreHeaderSize &&
               (header.compression == BitmapHeader::Uncompressed ||
                header.compression == BitmapHeader::BitFields);
    default:
        return false;
    }
}

// One unbroken run of bits.
bool IsChannel(quint32 mask)
{
    const quint32 lowest = mask & (~mask + 1);
    return mask != 0 && ((mask + lowest) & mask) == 0;
}

// Red, green and blue each a channel, none sharing a bit, all within a pixel.
bool MasksAreSound(const BitmapHeader& header)
{
    const auto [red, green, blue] = header.masks;
    const quint32 pixel = header.bits == 32 ? 0xFFFFFFFFu : (1u << header.bits) - 1;
    return IsChannel(red) && IsChannel(green) && IsChannel(blue) &&
           ((red | green | blue) & ~pixel) == 0 && (red & green) == 0 && (red & blue) == 0 &&
           (green & blue) == 0;
}

// Walks run-length data to its end-of-bitmap mark: no run, absolute run or delta may leave the
// picture, and every absolute run keeps its padding to a whole word.
bool RunLengthDataIsSound(const LittleEndianBytes& bytes, qint64 at, qint64 width, qint64 rows,
                          bool nibbles)
{
    qint64 x = 0, y = 0;
    for (;;) {
        if (!bytes.Has(at, 2))
            return false; // no end-of-bitmap mark
        const qint64 count = bytes.U8(at), code = bytes.U8(at + 1);
        at += 2;
        if (count > 0) {
            if (y >= rows || x + count > width)
                return false;
            x += count;
            continue;
        }
        switch (code) {
        case 0: // end of line
            x = 0;
            if (++y > rows)
                return false;
            break;
        case 1: // end of bitmap
            return true;
        case 2: // delta
            if (!bytes.Has(at, 2))
                return false;
            x += bytes.U8(at);
            y += bytes.U8(at + 1);
            at += 2;
            if (x > width || y >= rows)
                return false;
            break;
        default: { // absolute run of `code` pixels
            const qint64 length = nibbles ? (code + 1) / 2 : code;
            const qint64 padded = (length + 1) & ~qint64(1);
            if (y >= rows || x + code > width || !bytes.Has(at, padded))
                return false;
            x += code;
            at += padded;
        }
        }
    }
}

} // namespace

namespace BitmapValidator {

bool IsWellFormed(QByteArrayView file, qint64 maximumPixelBytes)
{
    const std::optional<BitmapHeader> header = BitmapHeader::Read(file);
    if (!header || header->planes != 1 || !BitsAndCompressionAgree(*header))
        return false;
    const qint64 width = header->width;
    const qint64 rows = header->height < 0 ? -header->height : header->height;
    if (width <= 0 || rows <= 0 || width > maximumPixelBytes / 4 / rows)
        return false;
    if (header->compression == BitmapHeader::BitFields && !MasksAreSound(*header))
        return false;

    // Beside true colours a table is only a hint that nobody reads. Pixels may overlap the
    // headers or the table, as Windows reads them, but not the file header.
    const LittleEndianBytes bytes(file);
    const qint64 pixels = header->PixelsAt();
    if ((header->bits <= 8 && !bytes.Has(0, header->TableEnd())) ||
        pixels < BitmapHeader::FileHeaderSize)
        return false;

    if (header->compression == BitmapHeader::Rle8 || header->compression == BitmapHeader::Rle4)
        return RunLengthDataIsSound(bytes, pixels, width, rows,
                                    header->compression == BitmapHeader::Rle4);
    const qint64 stride = (width * header->bits + 31) / 32 * 4;
    return bytes.Has(pixels, stride * rows);
}

} // namespace BitmapValidator
