#include "Unit2.h"

#include "Announcement.h"
#include "HandCategories.h"
#include "PictureDescriptions.h"

#include <QAccessible>
#include <QShowEvent>

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    ApplyDesign();

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    // A window's name is its title only by default, which not every Qt keeps to.
    setAccessibleName(windowTitle());
    QAccessible::installActivationObserver(this);
}

// The global reference never outlives its window.
TForm2::~TForm2()
{
    QAccessible::removeActivationObserver(this);
    if (Form2 == this)
        Form2 = nullptr;
}

// Described when first seen, and only to assistive technology that listens: knowing the chart
// by its pixels takes longer than drawing it. A screen reader that ends takes the words along.
void TForm2::accessibilityActiveChanged(bool active)
{
    if (!active)
        Image1->setAccessibleDescription(QString());
    else if (isVisible())
        Describe();
}

void TForm2::Describe()
{
    if (Image1->accessibleDescription().isEmpty())
        Image1->setAccessibleDescription(PictureDescriptions::Describe(Image1->Picture.Image()));
}

void TForm2::FormCreate(TObject*)
{
    Image1->Picture.LoadFromFile(ChartPicture);
}

void TForm2::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (QAccessible::isActive())
        Describe();
    // Opened by the learner, not merely restored from the taskbar.
    if (!event->spontaneous())
        unannounced = true;
}

// Told once the window is active, so that the screen reader's own words for the new window
// do not cut it short.
void TForm2::changeEvent(QEvent* event)
{
    TForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && unannounced) {
        unannounced = false;
        Announce(this, Image1->accessibleDescription());
    }
}
