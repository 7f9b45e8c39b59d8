#pragma once

#include <QLabel>

// A label that is always exactly as large as its text in its font.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void AdjustBounds();

protected:
    void changeEvent(QEvent* event) override;
};
