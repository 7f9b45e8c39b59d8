#include "Unit1.h"

#include "Unit2.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : TForm(owner), exercise(*this)
{
    setupUi(this);
    ApplyDesign();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
    Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };
    Button4->OnClick = [this](TObject* sender) { Button4Click(sender); };
}

// The global reference never outlives its window.
TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate(TObject*)
{
    exercise.Begin();
}

void TForm1::Button1Click(TObject*)
{
    exercise.Next();
}

void TForm1::Button2Click(TObject*)
{
    exercise.Check();
}

void TForm1::Button3Click(TObject*)
{
    Form2->Show();
}

void TForm1::Button4Click(TObject*)
{
    exercise.ShowSolution();
}

void TForm1::SetLabelVisible(Label label, bool visible)
{
    TLabel* const labels[] = {Label1, Label2, Label3, Label4, Label5};
    labels[static_cast<int>(label)]->setVisible(visible);
}

void TForm1::LoadPicture(PictureBox box, const std::string& path)
{
    (box == PictureBox::Image1 ? Image1 : Image2)->Picture.LoadFromFile(path);
}

std::string TForm1::AnswerText() const
{
    return Edit1->Text();
}
