#include "platform/TApplication.h"
#include "platform/TPicture.h"
#include "trainer/HandCategories.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

int main(int, char* argv[])
{
    // The chart is read while the application connects to the display; its window takes it.
    TPicture::Prefetch(ChartPicture);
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
