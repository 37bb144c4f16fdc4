// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What a program made of Qt's stock widgets sets up around its form as the real programs do:
// no high-DPI scaling, the forms' font drawn in VL Gothic, a Japanese default locale and Qt's
// own Japanese translations, the program's name and desktop entry.
#pragma once

namespace stock {

// Call before the QApplication exists; answers argc for its constructor.
int& BeforeStart(int& argc);
// Call once the QApplication exists.
void SetUpApplication(const char* name, const char* desktopId);

}  // namespace stock
