#include "ui/Unit2.h"

#include "trainer/HandCategories.h"
#include "ui_Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TForm(owner)
{
    Ui::TForm2 form;
    form.setupUi(this);
    Image1 = form.Image1;
    ApplyDesign();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

void TForm2::FormCreate(TObject*)
{
    Image1->Picture.LoadFromFile(ChartPicture);
}
