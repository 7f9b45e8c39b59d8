#pragma once

#include <QByteArrayView>

// Qt's bitmap reader makes the best of broken files: it pads pixel rows cut short and clips
// runs that leave the picture. Windows refuses such files, and so do we, before decoding.
namespace BitmapValidator {

// True when the bytes are a whole Windows bitmap of a kind Windows reads: every header field in
// range, the colour table and every pixel row inside the file, compressed data that stays
// within the picture and ends properly. Pictures of more than maximumPixelBytes, at four bytes
// a pixel, are refused.
bool IsWellFormed(QByteArrayView file, qint64 maximumPixelBytes);

} // namespace BitmapValidator
