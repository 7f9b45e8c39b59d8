#include "TForm.h"

#include "FormScaling.h"
#include "TApplication.h"
#include "TLabel.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace {

// An owned window stays above its owner, has no taskbar entry of its own and is minimised with
// it; window systems grant that to dialogs. It keeps the frame of an ordinary window.
Qt::WindowFlags FlagsFor(QWidget* owner)
{
    if (!owner)
        return Qt::Window;
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}

} // namespace

TForm::TForm(QWidget* owner) : QWidget(owner, FlagsFor(owner)) {}

void TForm::ApplyDesign()
{
    designed = true;
    FollowButtonFace();
    setAutoFillBackground(true);

    FormScaling::Apply(*this, ScreenMetrics::Current());
    loading = false;
    for (TLabel* label : findChildren<TLabel*>())
        label->AdjustBounds();
    move(0, 0);
}

// The window is the button face's colour, also after the system's colours change while it is
// open: only the window's own colour is set, and set again from each new palette's button face.
void TForm::FollowButtonFace()
{
    QPalette colours = palette();
    bool same = true;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor face = colours.color(group, QPalette::Button);
        same &= colours.color(group, QPalette::Window) == face;
        colours.setColor(group, QPalette::Window, face);
    }
    if (!same)
        setPalette(colours);
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::DoCreate()
{
    InvokeHandler(OnCreate, this);
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The window font in pixels from the start, so that controls are created in it.
    if (loading && event->type() == QEvent::FontChange)
        FormScaling::UseDesignPixelHeight(*this);
    if (designed && event->type() == QEvent::PaletteChange)
        FollowButtonFace();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        QCoreApplication::quit();
}
