#pragma once

#include <string>

class QString;

// The 8-bit code page in which the program's texts are held.
namespace Windows1252 {

// Characters that the code page lacks become '?'.
std::string Encode(const QString& text);
QString Decode(const std::string& bytes);
// Whether every character of the text has its place in the code page.
bool Holds(const QString& text);

} // namespace Windows1252
