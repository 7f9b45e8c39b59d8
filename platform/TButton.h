#pragma once

#include "Events.h"

#include <QPushButton>

// A push button that is never a default button, pressed by a click, Space or, with the focus,
// Enter. On a dark or black-and-white window its edge and focus stand out from the window.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
