// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The yardstick for the programs' start: a bare Qt window of the same size that exits after its
// first paint, as the programs do with WA_EXIT_AFTER_FIRST_PAINT set.
#include <QApplication>

#include "first_paint_exit.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaintExitWindow window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
