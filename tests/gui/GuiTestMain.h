#pragma once

#include "TApplication.h"

#include <QTest>

// Qt Test's main, with the program's application object in place of a bare QApplication.
#define BLATTKUNDE_GUI_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        TApplication application(argv[0]);                                                         \
        Application->Initialize();                                                                 \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
