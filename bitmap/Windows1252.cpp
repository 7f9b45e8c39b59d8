#include "Windows1252.h"

#include <QList>
#include <QString>

#include <array>

namespace {

// 0x80 to 0x9F; everything else matches Latin-1. Zero marks the five unassigned bytes.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char EncodeOne(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] != 0 && High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

namespace Windows1252 {

std::string Encode(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Whole code points, so that a character outside the BMP becomes one '?', not two.
    for (char32_t c : text.toUcs4())
        bytes.push_back(EncodeOne(c));
    return bytes;
}

QString Decode(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char b : bytes) {
        const char16_t mapped = (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : b;
        text.append(QChar(mapped != 0 ? mapped : b));
    }
    return text;
}

bool Holds(const QString& text)
{
    for (char32_t c : text.toUcs4())
        if (c != U'?' && EncodeOne(c) == '?')
            return false;
    return true;
}

} // namespace Windows1252
