#pragma once

#include "platform/TForm.h"

class TImage;

// The chart of all categories by rank, loaded once when the window is created.
class TForm2 : public TForm
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* owner = nullptr);

    TImage* Image1;

    void FormCreate(TObject* Sender);
};

extern TForm2* Form2;
