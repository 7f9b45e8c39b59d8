#include "Unit2.h"

#include "HandCategories.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    ApplyDesign();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The global reference never outlives its window.
TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::FormCreate(TObject*)
{
    Image1->Picture.LoadFromFile(ChartPicture);
}
