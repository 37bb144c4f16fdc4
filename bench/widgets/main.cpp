/*
 * Creates the QApplication before the cases run, since widgets need one.
 */
#include <QApplication>

#include "harness.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return wa::bench::RunAll();
}
