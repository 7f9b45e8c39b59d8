#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainter>

#include <array>

// Bitmap files built byte by byte, for kinds and faults that Qt's own writer never makes.
namespace BitmapBytes {

struct Layout
{
    quint32 headerSize = 40; // 12 is the core header, with 16-bit sizes and 3-byte colours
    qint32 width = 0;
    qint32 height = 0; // negative: rows stored top-down
    quint16 bits = 24;
    quint32 compression = 0;
    QList<QRgb> palette;
    quint32 coloursUsed = 0;
    std::array<quint32, 3> masks{}; // red, green, blue; written when any is set
    quint32 alphaMask = 0;          // inside a header of 56 bytes or more, after the others
    QByteArray pixels;
    qint64 pixelOffset = -1; // -1: right after the colour table
};

// A layout of one kind and size, its colours and pixels still to come.
inline Layout Kind(quint32 headerSize, qint32 width, qint32 height, int bits,
                   quint32 compression = 0)
{
    Layout l;
    l.headerSize = headerSize;
    l.width = width;
    l.height = height;
    l.bits = quint16(bits);
    l.compression = compression;
    return l;
}

inline void Append(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

inline QByteArray Build(Layout layout)
{
    const qsizetype tableSize = layout.bits <= 8 ? qsizetype(1) << layout.bits : 0;
    if (layout.headerSize == 12) // a core table always has an entry for every value
        layout.palette.resize(tableSize, qRgb(0, 0, 0));
    else if (layout.coloursUsed == 0 && layout.palette.size() < tableSize)
        layout.coloursUsed = quint32(layout.palette.size());
    QByteArray info;
    Append(info, layout.headerSize, 4);
    if (layout.headerSize == 12) {
        Append(info, quint32(layout.width), 2);
        Append(info, quint32(layout.height), 2);
        Append(info, 1, 2);
        Append(info, layout.bits, 2);
    } else {
        Append(info, quint32(layout.width), 4);
        Append(info, quint32(layout.height), 4);
        Append(info, 1, 2);
        Append(info, layout.bits, 2);
        Append(info, layout.compression, 4);
        Append(info, quint32(layout.pixels.size()), 4);
        Append(info, 2835, 4);
        Append(info, 2835, 4);
        Append(info, layout.coloursUsed, 4);
        Append(info, 0, 4);
    }
    const bool masks = layout.masks != std::array<quint32, 3>{};
    if (masks)
        for (quint32 mask : layout.masks)
            Append(info, mask, 4); // inside the later headers, after a plain one
    if (layout.alphaMask != 0)
        Append(info, layout.alphaMask, 4);
    if (info.size() < qsizetype(layout.headerSize))
        info.append(QByteArray(qsizetype(layout.headerSize) - info.size(), '\0'));
    for (QRgb colour : layout.palette) {
        Append(info, colour & 0xFFFFFF, 3); // blue, green, red
        if (layout.headerSize != 12)
            info.append('\0');
    }
    const qint64 offset = layout.pixelOffset >= 0 ? layout.pixelOffset : 14 + info.size();
    QByteArray file("BM");
    Append(file, quint32(14 + info.size() + layout.pixels.size()), 4);
    Append(file, 0, 4);
    Append(file, quint32(offset), 4);
    return file + info + layout.pixels;
}

// Rows given top to bottom, stored in the file's order, each padded to a whole word.
inline QByteArray Rows(const QList<QList<quint32>>& rows, int bits, bool topDown = false)
{
    QByteArray out;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<quint32>& row = rows[topDown ? r : rows.size() - 1 - r];
        QByteArray line;
        if (bits < 8) {
            const int perByte = 8 / bits;
            for (qsizetype x = 0; x < row.size(); x += perByte) {
                quint32 byte = 0;
                for (int i = 0; i < perByte; ++i)
                    byte |= (x + i < row.size() ? row[x + i] : 0) << (8 - bits * (i + 1));
                line.append(char(byte));
            }
        } else {
            for (quint32 value : row)
                Append(line, value, bits / 8);
        }
        while (line.size() % 4)
            line.append('\0');
        out += line;
    }
    return out;
}

// What a picture box shows where no picture covers it.
constexpr QRgb WindowColour = 0xFF3366CC;

// A decoded picture drawn as a picture box draws it, with Qt's painter over the window's colour:
// the painter reads what a conversion would hide, a colour table's end among it.
inline QImage Shown(const QImage& decoded)
{
    QImage shown(decoded.size(), QImage::Format_RGB32);
    shown.fill(WindowColour);
    QPainter painter(&shown);
    painter.drawImage(QPoint(0, 0), decoded);
    return shown;
}

inline QImage Picture(const QList<QList<QRgb>>& rows)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[y][x]);
    return image;
}

} // namespace BitmapBytes
