#include "TButton.h"

#include "ClassicLook.h"
#include "Contrast.h"
#include "ControlEdges.h"

#include <QEvent>
#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { InvokeHandler(OnClick, this); });
    ClassicLook::Follow(*this);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Qt leaves Enter to default buttons; Windows lets it press whichever button has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // On a light window the face sets a button off; on a dark one or one of black and white the
    // styles' edges and focus fade into the window.
    if (Contrast::NeedsEdges(ControlEdges::Around(*this)))
        ControlEdges::Draw(*this);
}

void TButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ClassicLook::Follow(*this);
}
