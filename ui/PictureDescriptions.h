#pragma once

#include <QString>

class QImage;

// What a picture shows, in German words, for a learner who cannot see it. Only the pictures
// the program ships are described, known by their pixels; any other picture is said to have no
// description, so that a picture put in a shipped one's place is never described wrongly.
namespace PictureDescriptions {

// Empty for no picture.
QString Describe(const QImage& picture);

// The description of a shipped picture, by its file name; empty for any other name.
QString OfShipped(const QString& fileName);

inline constexpr const char* Undescribed = "Bild ohne Beschreibung";

} // namespace PictureDescriptions
