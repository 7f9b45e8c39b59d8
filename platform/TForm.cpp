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
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button)); // button face
    setPalette(colours);
    setAutoFillBackground(true);

    FormScaling::Apply(*this, ScreenMetrics::Current());
    loading = false;
    for (TLabel* label : findChildren<TLabel*>())
        label->AdjustBounds();
    move(0, 0);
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
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        QCoreApplication::quit();
}
