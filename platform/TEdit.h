#pragma once

#include <QLineEdit>

#include <string>

// A single-line edit box without a length limit. Text pasted or dropped into it keeps only
// what comes before its first line break, so the box holds exactly what it shows.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The contents as an 8-bit Windows-1252 string, exactly as typed.
    std::string Text() const;
};
