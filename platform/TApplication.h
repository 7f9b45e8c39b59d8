#pragma once

#include "DisplayCheck.h"
#include "Events.h"
#include "TForm.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class Exception;
class QApplication;

// The application object: owns the windows without an owner window, runs the message loop and
// reports errors.
class TApplication
{
public:
    // Qt sees only the program's own path (on Windows, with the platform's choice of text
    // engine): the program takes no arguments. Given a failure
    // handler, a window system that cannot be started ends there instead of in Qt's abort.
    explicit TApplication(const char* programPath, DisplayCheck::Failure noDisplay = nullptr);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    // The main window carries the taskbar entry; later windows are owned by it.
    bool MainFormOnTaskBar = false;

    // The first window created becomes the main window; closing it ends Run. A window with an
    // owner window belongs to it; the application keeps only those without one.
    template <class Form> void CreateForm(Form*& reference)
    {
        QWidget* const owner = MainFormOnTaskBar ? mainForm.data() : nullptr;
        auto form = std::make_unique<Form>(owner);
        reference = form.get();
        if (owner)
            form.release()->DoCreate();
        else
            Adopt(std::move(form))->DoCreate();
    }

    void Run();
    // Called from inside a catch block with the exception in flight.
    void HandleException(TObject* sender);
    void ShowException(const Exception& error);

    TForm* MainForm() const { return mainForm.data(); }
    QString Title() const;
    // Destroys the windows, newest first.
    void DestroyForms();

    // The executable's name without folder, cut before its first '.', the rest in lower case.
    static QString TitleFromExecutable(const QString& path);

private:
    TForm* Adopt(std::unique_ptr<TForm> form);

    std::string programPath;
    std::string platformOption = "-platform";
    std::string platform;
    int argc = 1;
    char* argv[4] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<QApplication> qt;
    std::vector<std::unique_ptr<TForm>> forms; // newest last
    QPointer<TForm> mainForm;
};

extern TApplication* Application;
