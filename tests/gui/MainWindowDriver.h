#pragma once

#include "Pixels.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "Typing.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QTest>

// What a learner does with the main window, and what the window shows.
namespace MainWindowDriver {

// Both windows, created as the program creates them, with the main window shown.
inline void StartWindows()
{
    Application->MainFormOnTaskBar = true;
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
}

inline void DestroyWindows()
{
    Application->DestroyForms();
}

inline void Click(TButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

inline void Answer(TForm1* form, const QString& text)
{
    form->Edit1->clear();
    TypeText(form->Edit1, text);
}

// The box as it appears on screen.
inline QImage Shown(QWidget* box)
{
    return Pixels::Grab(box);
}

// What a box or window shows of a picture drawn into it.
inline QImage Expected(const QImage& picture, const QWidget* box)
{
    return Pixels::Cut(picture, box->size());
}

inline QStringList VisibleLabels(TForm1* form)
{
    QStringList names;
    for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5})
        if (label->isVisibleTo(form))
            names << label->objectName();
    return names;
}

} // namespace MainWindowDriver
