// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "harness.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return wa::bench::RunAll();
}
