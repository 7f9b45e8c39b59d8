#pragma once

#include "ErrorBox.h"

#include <QString>
#include <QStringList>

#include <functional>

// Collects the error boxes the program would show, for as long as it lives.
class ErrorBoxCapture
{
public:
    ErrorBoxCapture()
    {
        ErrorBox::SetPresenter([this](const QString& caption, const QString& text) {
            captions << caption;
            texts << text;
            if (onShow)
                onShow();
        });
    }
    ~ErrorBoxCapture() { ErrorBox::SetPresenter({}); }
    ErrorBoxCapture(const ErrorBoxCapture&) = delete;
    ErrorBoxCapture& operator=(const ErrorBoxCapture&) = delete;

    QStringList captions;
    QStringList texts;
    std::function<void()> onShow; // to see what else is on screen when a box appears
};
