#include "Windows1252.h"

#include <QString>

namespace Windows1252 {

CodePageText Encode(const QString& text)
{
    return CodePageText::FromUtf8(text.toStdString());
}

QString Decode(const CodePageText& text)
{
    return QString::fromStdString(text.ToUtf8());
}

} // namespace Windows1252
