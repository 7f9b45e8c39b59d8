#include "AccessibleImage.h"
#include "Announcement.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt does not come back from a window system that cannot be started, so the start-up ends the
// program here, before Qt would abort it: the one line, and the status the manual page names.
[[noreturn]] void NoDisplay(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    // Nothing of Qt's half-made start may run its clean-up.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int, char* argv[])
{
    // Docks and task bars pair the running windows with the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(BLATTKUNDE_APP_ID));
    TApplication application(argv[0], NoDisplay);
    // What assistive technology is told of the program's own kinds of control.
    AccessibleImage::Install();
    InstallAnnouncements();
    try {
        Application->Initialize();
        Application->MainFormOnTaskBar = true;
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (...) {
        Application->HandleException(nullptr);
    }
    return 0;
}
