#pragma once

#include <QByteArrayView>

#include <array>
#include <optional>

// Little-endian reads from a file in memory that never leave it.
class LittleEndianBytes
{
public:
    explicit LittleEndianBytes(QByteArrayView file) : file(file) {}

    bool Has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= file.size() &&
               length <= file.size() - offset;
    }
    quint32 U8(qint64 at) const { return quint8(file[at]); }
    quint32 U16(qint64 at) const { return U8(at) | U8(at + 1) << 8; }
    quint32 U32(qint64 at) const { return U16(at) | U16(at + 2) << 16; }
    qint32 I32(qint64 at) const { return qint32(U32(at)); }

private:
    QByteArrayView file;
};

// The fields of a Windows bitmap's file and info headers.
struct BitmapHeader
{
    enum Compression : quint32
    {
        Uncompressed = 0,
        Rle8 = 1,
        Rle4 = 2,
        BitFields = 3
    };
    static constexpr qint64 FileHeaderSize = 14;
    static constexpr quint32 CoreHeaderSize = 12; // 16-bit sizes, 3-byte colours
    static constexpr quint32 InfoHeaderSize = 40;
    // Where the colour masks stand: right after a plain info header, or inside a later one.
    static constexpr qint64 MasksAt = FileHeaderSize + InfoHeaderSize;

    qint64 pixelOffset = 0;
    quint32 size = 0;
    qint64 width = 0;
    qint64 height = 0; // negative: rows stored top-down
    quint32 planes = 0;
    quint32 bits = 0;
    quint32 compression = Uncompressed;
    quint32 coloursUsed = 0;
    std::array<quint32, 3> masks{}; // red, green, blue, when compression is BitFields

    // Where the colour table begins: after the headers and any masks that follow them.
    qint64 TableAt() const
    {
        return FileHeaderSize + size +
               (compression == BitFields && size == InfoHeaderSize ? 12 : 0);
    }

    // How many entries the colour table holds as Windows reads it: every value's for up to 8
    // bits unless fewer are said to be used, never more than 256.
    qint64 TableEntries() const
    {
        if (coloursUsed == 0)
            return bits <= 8 ? qint64(1) << bits : 0;
        return qMin(qint64(coloursUsed), qint64(256));
    }
    qint64 TableEnd() const
    {
        return TableAt() + TableEntries() * (size == CoreHeaderSize ? 3 : 4);
    }
    // Where Windows reads the pixels: where the file header says, even inside the headers or the
    // table, or right after the table when it says 0.
    qint64 PixelsAt() const { return pixelOffset == 0 ? TableEnd() : pixelOffset; }

    // Nothing when the headers are cut short or of a size Windows does not know.
    static std::optional<BitmapHeader> Read(QByteArrayView file);
};
