#include "TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { InvokeHandler(OnClick, this); });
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
