#pragma once

#include <QString>
#include <QStringList>

class QImage;

// What a picture shows, in German words, for a learner who cannot see it. Only the pictures
// the program ships are described, known by their pixels; any other picture is said to have no
// description, so that a picture put in a shipped one's place is never described wrongly.
namespace PictureDescriptions {

// Empty for no picture.
QString Describe(const QImage& picture);

// The same words as the lines a reader moves through: the chart's title and its rows, one a
// line; any other picture's words are one line.
QStringList Lines(const QImage& picture);

// The description of a shipped picture, by its file name; empty for any other name.
QString OfShipped(const QString& fileName);

inline constexpr const char* Undescribed = "Bild ohne Beschreibung";

} // namespace PictureDescriptions
