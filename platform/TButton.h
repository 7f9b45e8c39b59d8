#pragma once

#include "platform/Events.h"

#include <QPushButton>

class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;
};
