/*
 * Reads a bitmap's header fields from memory, checking that the bytes are there before each group
 * of reads. Whether the values make sense is left to BitmapValidator.
 */
#include "BitmapHeader.h"

std::optional<BitmapHeader> BitmapHeader::Read(QByteArrayView file)
{
    const LittleEndianBytes bytes(file);
    if (!bytes.Has(0, FileHeaderSize + 4) || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    BitmapHeader header;
    header.pixelOffset = bytes.U32(10);
    header.size = bytes.U32(FileHeaderSize);
    bool known = false;
    for (quint32 size : {CoreHeaderSize, InfoHeaderSize, 52u, 56u, 108u, 124u})
        known |= header.size == size;
    if (!known || !bytes.Has(FileHeaderSize, header.size))
        return std::nullopt;

    const qint64 at = FileHeaderSize + 4;
    if (header.size == CoreHeaderSize) {
        header.width = bytes.U16(at);
        header.height = bytes.U16(at + 2);
        header.planes = bytes.U16(at + 4);
        header.bits = bytes.U16(at + 6);
        // No compression or colour count here: the defaults stand, uncompressed with a full table.
        return header;
    }
    header.width = bytes.I32(at);
    header.height = bytes.I32(at + 4);
    header.planes = bytes.U16(at + 8);
    header.bits = bytes.U16(at + 10);
    header.compression = bytes.U32(at + 12);
    header.coloursUsed = bytes.U32(at + 28);
    if (header.compression == BitFields) {
        // A plain 40-byte header ends at offset 54, so masks at 54 to 65 need a check of their
        // own.
        if (!bytes.Has(MasksAt, 12))
            return std::nullopt;
        for (int i = 0; i < 3; ++i)
            header.masks[std::size_t(i)] = bytes.U32(MasksAt + 4 * i);
    }
    return header;
}
