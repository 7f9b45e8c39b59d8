#include "TEdit.h"

#include "ClassicLook.h"
#include "ControlEdges.h"
#include "Windows1252.h"

#include <QEvent>

#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// Every way text enters the box (keys, menu, middle click, drop) passes here. The box never
// holds a line break, so the first one in a new text lies in what was just inserted, which ends
// at the cursor: dropping from there to the cursor keeps the first line of the insertion.
class FirstLineOnly : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        const auto found = std::find_if(text.cbegin(), text.cend(),
                                        [](QChar c) { return c == u'\r' || c == u'\n'; });
        if (found == text.cend())
            return Acceptable;
        const int lineBreak = int(found - text.cbegin());
        if (cursor > lineBreak)
            text.remove(lineBreak, cursor - lineBreak);
        else
            text.truncate(lineBreak);
        cursor = lineBreak;
        return Acceptable;
    }
};

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new FirstLineOnly(this));
    ClassicLook::Follow(*this);
}

CodePageText TEdit::Text() const
{
    return Windows1252::Encode(text());
}

void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The styles draw the frame barely darker than the window, on a black one not at all.
    if (hasFrame())
        ControlEdges::Draw(*this);
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ClassicLook::Follow(*this);
}
