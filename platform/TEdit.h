#pragma once

#include "CodePageText.h"

#include <QLineEdit>

// A single-line edit box without a length limit. Text pasted or dropped into it keeps only
// what comes before its first line break, so the box holds exactly what it shows. Its frame
// stands out from the window on every palette.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The contents exactly as typed, in the code page: a character it lacks becomes '?'.
    CodePageText Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
