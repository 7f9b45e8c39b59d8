#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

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
