// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period control on a window, in the tab order "before", the control, "after" (two line
// edits). The window's font, VL Gothic (the forms' gothic) at 21 pixels, is the one the control
// and its children take when they are built.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "waShihanEdit.h"

namespace shihan_test {

inline QFont Gothic(int pixels = 21) {
    QFont font(QStringLiteral("VL Gothic"));
    font.setPixelSize(pixels);
    return font;
}

struct ShihanEditForm {
    ShihanEditForm() {
        window.resize(520, 160);
        window.setFont(Gothic());
        before = Field("before", 5);
        edit = new TwaShihanEdit(&window);
        edit->setObjectName(QStringLiteral("waShihanEdit1"));
        edit->move(5, 45);
        after = Field("after", 120);
    }

    // Shows the window and waits until it is active.
    [[nodiscard]] bool Show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QLineEdit* Field(const char* name, int y) {
        auto* field = new QLineEdit(&window);
        field->setObjectName(QString::fromLatin1(name));
        field->setGeometry(5, y, 100, 25);
        return field;
    }

    QWidget window;
    QLineEdit* before = nullptr;
    TwaShihanEdit* edit = nullptr;
    QLineEdit* after = nullptr;
};

}  // namespace shihan_test
