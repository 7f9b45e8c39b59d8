#include "platform/TForm.h"

#include "platform/FormScaling.h"
#include "platform/TApplication.h"
#include "platform/TLabel.h"

#include <QCloseEvent>
#include <QCoreApplication>

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window) {}

void TForm::ApplyDesign()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button)); // button face
    setPalette(colours);
    setAutoFillBackground(true);

    FormScaling::Apply(*this, ScreenMetrics::Current());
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

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this)
        QCoreApplication::quit();
}
