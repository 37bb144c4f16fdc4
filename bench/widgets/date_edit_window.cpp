// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The caption window with one of our date-time controls on it, as the programs set it up.
#include "caption_window.h"
#include "waDateEdit.h"

int main(int argc, char** argv) {
    return RunCaptionWindow(argc, argv, [](QWidget& window) {
        auto* edit = new TwaDateEdit(&window);
        edit->setFont(FormsFont());
        edit->SetYeardigit(TwaDateEdit::yddigit4);
        edit->move(20, 20);
    });
}
