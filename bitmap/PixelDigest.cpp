#include "PixelDigest.h"

#include <QCryptographicHash>
#include <QImage>
#include <QtEndian>

QByteArray PixelDigest(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // One pixel format, laid out byte by byte alike on every machine, and only the visible
    // bytes of each line: rows are padded differently by different decoders.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB888);
    QCryptographicHash digest(QCryptographicHash::Blake2s_256);
    const quint32 size[] = {qToLittleEndian(quint32(pixels.width())),
                            qToLittleEndian(quint32(pixels.height()))};
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(size), sizeof size));
    const qsizetype lineBytes = qsizetype(pixels.width()) * 3;
    for (int y = 0; y < pixels.height(); ++y)
        digest.addData(
            QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), lineBytes));
    return digest.result().toHex();
}
