#pragma once

#include "platform/DisplayCheck.h"
#include "platform/Events.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class Exception;
class QApplication;
class TForm;

// The application object: owns the windows, runs the message loop and reports errors.
class TApplication
{
public:
    // Qt sees only the program's own path: the program takes no arguments. Given a failure
    // handler, a window system that cannot be started ends there instead of in Qt's abort.
    explicit TApplication(const char* programPath, DisplayCheck::Failure noDisplay = nullptr);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    // The main window carries the taskbar entry; later windows are owned by it.
    bool MainFormOnTaskBar = false;

    // The first window created becomes the main window; closing it ends Run.
    template <class Form> void CreateForm(Form*& reference)
    {
        auto* form = new Form(MainFormOnTaskBar ? mainForm : nullptr);
        reference = form;
        Adopt(form);
        form->DoCreate();
    }

    void Run();
    // Called from inside a catch block with the exception in flight.
    void HandleException(TObject* sender);
    void ShowException(const Exception& error);

    TForm* MainForm() const { return mainForm; }
    QString Title() const;
    // Destroys the windows, newest first.
    void DestroyForms();

    // The executable's name without folder, cut before its first '.', the rest in lower case.
    static QString TitleFromExecutable(const QString& path);

private:
    void Adopt(TForm* form);

    std::string programPath;
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt;
    std::vector<TForm*> forms;
    TForm* mainForm = nullptr;
};

extern TApplication* Application;
