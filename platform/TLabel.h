#pragma once

#include <QLabel>

// A label that sizes itself to its text in its font.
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
