#include "CodePageText.h"

#include <array>

namespace {

// 0x80 to 0x9F; everything else matches Latin-1. Zero marks the five unassigned bytes.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t Invalid = 0xFFFFFFFF;

char EncodeOne(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] != 0 && High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// An unassigned byte stands for the control character of its number, as Windows maps it.
char32_t DecodeOne(unsigned char b)
{
    const char32_t mapped = (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : b;
    return mapped != 0 ? mapped : b;
}

// The code point that starts at text[at], moving at past it; Invalid for a byte that starts no
// well-formed sequence, which is passed alone.
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t c = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return Invalid;
    }
    std::size_t i = at;
    for (int k = 0; k < length; ++k, ++i) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80)
            return Invalid;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return Invalid;
    at = i;
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

CodePageText CodePageText::FromBytes(std::string bytes)
{
    return CodePageText(std::move(bytes));
}

CodePageText CodePageText::FromUtf8(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, at);
        bytes.push_back(c == Invalid ? '?' : EncodeOne(c));
    }
    return CodePageText(std::move(bytes));
}

std::string CodePageText::ToUtf8() const
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (unsigned char b : bytes)
        AppendUtf8(utf8, DecodeOne(b));
    return utf8;
}
