#pragma once

class QByteArray;
class QImage;

// Qt's bitmap reader, made to show what Windows shows for every well-formed file.
namespace BitmapDecoder {

// Decodes a file that BitmapValidator accepts; a null image if Qt's reader fails on it.
QImage Decode(const QByteArray& file);

} // namespace BitmapDecoder
