#pragma once

#include "CodePageText.h"

class QString;

// The one way between Qt's text and the program's code page, Windows-1252.
namespace Windows1252 {

// Characters that the code page lacks become '?'.
CodePageText Encode(const QString& text);
QString Decode(const CodePageText& text);

} // namespace Windows1252
