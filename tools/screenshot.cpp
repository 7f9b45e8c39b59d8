// Shows the trainer's main window as a learner sees it after a right answer, and writes it as a
// PNG for the README. Usage: mainwindow_shot <file.png>, from the repository root on an X server.
#include "HandCategories.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QString>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        Fail(QStringLiteral("usage: mainwindow_shot <file.png>"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    TApplication application(argv[0], Fail);
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();

    // The best hand, drawn however long it takes, so that every run shows the same window.
    for (int draw = 0; Form1->CurrentExercise().CurrentCategory() != LastCategory; ++draw) {
        if (draw == 10000)
            Fail(QStringLiteral("the best hand was never drawn"));
        Form1->Button1->click();
    }
    const HandCategory* shown = FindHandCategory(Form1->CurrentExercise().CurrentCategory());
    Form1->Edit1->setText(QString::fromStdString(shown->answer.ToUtf8()));
    // As after Tab to "Eingabe überprüfen" and Space.
    Form1->Button2->setFocus();
    Form1->Button2->click();
    if (!Form1->Label1->isVisibleTo(Form1))
        Fail(QStringLiteral("the answer of the hand table was not taken as right"));

    // A server that never shows it would otherwise hold the build forever.
    const QDeadlineTimer patience(30000);
    while (!Form1->windowHandle()->isExposed()) {
        if (patience.hasExpired())
            Fail(QStringLiteral("the window was never shown"));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    QCoreApplication::processEvents();
    if (!Form1->grab().save(file, "PNG"))
        Fail(QStringLiteral("cannot write ") + file);
    Application->DestroyForms();
    return 0;
}
