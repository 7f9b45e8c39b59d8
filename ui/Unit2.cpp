#include "ui/Unit2.h"

#include "trainer/HandCategories.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    ApplyDesign();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TForm2::FormCreate(TObject*)
{
    Image1->Picture.LoadFromFile(ChartPicture);
}
