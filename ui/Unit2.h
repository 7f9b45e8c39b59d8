#pragma once

#include "AccessibilityObserver.h"
#include "TForm.h"
#include "ui_Unit2.h"

// The chart of all categories by rank, loaded once when the window is created.
// Its one control, Image1, is that of the form description.
class TForm2 : public TForm, public Ui::TForm2, private AccessibilityObserver
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* owner = nullptr);
    ~TForm2() override;

    void FormCreate(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void Describe();
};

extern TForm2* Form2;
