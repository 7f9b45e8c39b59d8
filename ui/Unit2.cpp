#include "Unit2.h"

#include "AccessibleDescription.h"
#include "AccessibleImage.h"
#include "HandCategories.h"
#include "PictureDescriptions.h"

#include <QAccessible>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    ApplyDesign();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    // A window's name is its title only by default, which not every Qt keeps to.
    setAccessibleName(windowTitle());
    // The chart is what the window is for: it has the keyboard whenever the window has, so that
    // a screen reader presents it, with its words, after the window's title every time the
    // window becomes active, as its own rule for a new window is. A message of its own would be
    // spoken once, and whatever the window system does next (the old window losing the keyboard)
    // can cut it short or outrun it. A picture box draws no focus: nothing changes on screen.
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->setFocus();
}

// The global reference never outlives its window.
TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// Described when first seen, and only to assistive technology that listens: knowing the chart
// by its pixels takes longer than drawing it. A screen reader that ends takes the words along.
void TForm2::accessibilityActiveChanged(bool active)
{
    if (!active) {
        SetAccessibleDescription(Image1, QString());
        AccessibleImage::SetLines(Image1, {});
    } else if (isVisible()) {
        Describe();
    }
}

// The ranking as its lines too, for a reader who moves through it line by line.
void TForm2::Describe()
{
    if (!Image1->accessibleDescription().isEmpty())
        return;
    const QStringList lines = PictureDescriptions::Lines(Image1->Picture.Image());
    SetAccessibleDescription(Image1, lines.join(QLatin1Char(' ')));
    AccessibleImage::SetLines(Image1, lines);
}

void TForm2::FormCreate(TObject*)
{
    Image1->Picture.LoadFromFile(ChartPicture());
}

void TForm2::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (QAccessible::isActive())
        Describe();
}
