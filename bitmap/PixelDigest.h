#pragma once

#include <QByteArray>

class QImage;

// A fingerprint of what a picture shows: its size and its pixels, whatever the file's encoding.
// Two pictures with the same digest show the same thing.
QByteArray PixelDigest(const QImage& picture);
