// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "KoyomiUnit.h"
#include "program.h"

int main(int argc, char** argv) {
    return wa::RunProgram<TForm1>(argc, argv, {"koyomi", "org.wacontrols.koyomi"});
}
