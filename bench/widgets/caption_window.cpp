// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The caption window alone, or started with the argument "qt-date-edit" with one of Qt's own
// date-time edits on it.
#include <QDateTimeEdit>

#include <cstring>

#include "caption_window.h"

int main(int argc, char** argv) {
    const bool withEdit = argc > 1 && std::strcmp(argv[1], "qt-date-edit") == 0;
    return RunCaptionWindow(argc, argv, [withEdit](QWidget& window) {
        if (!withEdit)
            return;
        auto* edit = new QDateTimeEdit(&window);
        edit->setFont(FormsFont());
        edit->move(20, 20);
    });
}
