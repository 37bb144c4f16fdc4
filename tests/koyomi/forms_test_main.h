// A test main that runs the suite under the programs' own application object, so that the font
// substitutions, the locale and the abort net are those of the real programs.
#pragma once

#include <QTest>

#include "application.h"

#define WA_FORMS_TEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {           \
        wa::Application app(argc, argv);        \
        TestClass test;                         \
        QTEST_SET_MAIN_SOURCE_PATH              \
        return QTest::qExec(&test, argc, argv); \
    }
