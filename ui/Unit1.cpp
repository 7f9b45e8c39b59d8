#include "Unit1.h"

#include "AccessibleDescription.h"
#include "AccessibleImage.h"
#include "Announcement.h"
#include "HandCategories.h"
#include "PictureDescriptions.h"
#include "Unit2.h"

#include <QAccessible>

#include <utility>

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

// A screen reader started after the program hears the pictures on screen; one that ends leaves
// no words behind to go stale.
void TForm1::accessibilityActiveChanged(bool active)
{
    Describe(Image1, active);
    Describe(Image2, active);
}

// Put into words only while assistive technology listens, and otherwise left without words
// rather than with those of a picture no longer shown.
void TForm1::Describe(TImage* image, bool listening)
{
    const QStringList lines = listening && !image->Picture.Empty()
                                  ? PictureDescriptions::Lines(image->Picture.Image())
                                  : QStringList();
    SetAccessibleDescription(image, lines.join(QLatin1Char(' ')));
    AccessibleImage::SetLines(image, lines);
    // The answer box is where the learner is when they want to hear the hand again.
    if (image == Image1)
        SetAccessibleDescription(Edit1, image->accessibleDescription());
}

void TForm1::FormCreate(TObject*)
{
    exercise.Begin();
}

// What appears beside the buttons is told to a learner who cannot see it, once, as it appears.
void TForm1::Button1Click(TObject*)
{
    exercise.Next();
    Announce(this, Image1->accessibleDescription());
}

void TForm1::Button2Click(TObject*)
{
    switch (exercise.Check()) {
    case Verdict::Right:
        Announce(this, Label1->text() + QStringLiteral(". ") + Image2->accessibleDescription());
        break;
    case Verdict::Wrong:
        Announce(this, Label2->text());
        break;
    case Verdict::None:
        break;
    }
}

void TForm1::Button3Click(TObject*)
{
    Form2->Show();
}

void TForm1::Button4Click(TObject*)
{
    exercise.ShowSolution();
    if (FindHandCategory(exercise.CurrentCategory()))
        Announce(this, Image2->accessibleDescription());
}

// The notices as the form description places them.
void TForm1::SetNoticeVisible(Notice notice, bool visible)
{
    const std::pair<Notice, TLabel*> labels[] = {{Notice::Right, Label1},
                                                 {Notice::Wrong, Label2},
                                                 {Notice::StartHint, Label3},
                                                 {Notice::AnswerRule, Label4},
                                                 {Notice::BlankRule, Label5}};
    for (const auto& [shown, label] : labels)
        if (shown == notice)
            label->setVisible(visible);
}

void TForm1::LoadPicture(PictureBox box, const CodePageText& path)
{
    TImage* image = box == PictureBox::Hand ? Image1 : Image2;
    image->Picture.LoadFromFile(path);
    Describe(image, QAccessible::isActive());
}

CodePageText TForm1::AnswerText() const
{
    return Edit1->Text();
}
