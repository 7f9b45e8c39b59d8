#pragma once

#include <QLabel>

// A label that sizes itself to its text in its font. A colour of its own that its window's
// colour leaves too faint is shown lighter or darker in the same hue; the colour asked for is
// kept, so that it comes back on a window that suits it.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    void AdjustBounds();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowReadableColour();

    // The text's colour per colour group as the form gave it, and as it is shown.
    QPalette asked;
    QPalette shown;
    bool hasColour = false;
    bool recolouring = false;
};
