#include "platform/Exception.h"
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
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception(QString()));
    }
    return 0;
}
