#pragma once

#include <QLineEdit>

#include <string>

// A single-line edit box without a length limit.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The contents as an 8-bit Windows-1252 string, exactly as typed.
    std::string Text() const;
};
