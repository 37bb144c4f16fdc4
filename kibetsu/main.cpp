// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "KibetsuUnit.h"
#include "program.h"

int main(int argc, char** argv) {
    return wa::RunProgram<TForm1>(argc, argv, {"kibetsu", "org.wacontrols.kibetsu"});
}
