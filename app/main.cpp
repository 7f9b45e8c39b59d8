#include "platform/TApplication.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int main(int, char* argv[])
{
    TApplication application(argv[0]);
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
