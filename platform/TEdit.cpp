#include "platform/TEdit.h"

#include "platform/Windows1252.h"

#include <limits>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::Text() const
{
    return Windows1252::Encode(text());
}
