#pragma once

#include <string>
#include <string_view>

// Text in the program's 8-bit code page, Windows-1252: what the learner typed, the answers it is
// compared with, and the pictures' paths as the program names them. A type of its own, so that
// neither UTF-8 in a std::string nor Qt's text is ever taken for it; the conversions are the
// named ones here and, for Qt's text, in Windows1252.h.
class CodePageText
{
public:
    CodePageText() = default;

    // Bytes that are already in the code page, taken as they are.
    static CodePageText FromBytes(std::string bytes);
    // Characters the code page lacks, and bytes that are no UTF-8, become '?': whole code
    // points, so that a character outside the basic plane is one '?', not two.
    static CodePageText FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    const std::string& Bytes() const { return bytes; }
    bool Empty() const { return bytes.empty(); }
    std::size_t Size() const { return bytes.size(); }

    // Equal only byte for byte: case and every blank count.
    friend bool operator==(const CodePageText& a, const CodePageText& b)
    {
        return a.bytes == b.bytes;
    }
    friend bool operator!=(const CodePageText& a, const CodePageText& b) { return !(a == b); }
    friend CodePageText operator+(CodePageText a, const CodePageText& b)
    {
        a.bytes += b.bytes;
        return a;
    }

private:
    explicit CodePageText(std::string bytes) : bytes(std::move(bytes)) {}

    std::string bytes;
};
