// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Koyomi's form made of Qt's stock widgets, started as the program starts it and ended
// after its first paint: the yardstick of the program's start.
#include <QApplication>

#include "first_paint_exit.h"
#include "stock_forms.h"
#include "stock_program.h"

int main(int argc, char** argv) {
    QApplication application(stock::BeforeStart(argc), argv);
    stock::SetUpApplication("koyomi", "org.wacontrols.koyomi");
    FirstPaintExitWindow form;
    stock::BuildKoyomiForm(form);
    form.show();
    form.activateWindow();
    return QApplication::exec();
}
