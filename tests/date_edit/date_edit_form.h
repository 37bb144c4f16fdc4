// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A window holding the date-time control between two line edits, in that tab order, with the
// control in VL Gothic (the forms' gothic) at 21 pixels.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

#include "waDateEdit.h"

namespace wa::test {

inline QFont ControlFont(int pixels = 21) {
    QFont font(QStringLiteral("VL Gothic"));
    font.setPixelSize(pixels);
    return font;
}

class DateEditForm {
  public:
    DateEditForm() {
        window.setObjectName(QStringLiteral("form"));
        window.resize(760, 200);
        before = new QLineEdit(&window);
        before->setObjectName(QStringLiteral("before"));
        before->setGeometry(5, 5, 100, 25);
        edit = new TwaDateEdit(&window);
        edit->setObjectName(QStringLiteral("waDateEdit1"));
        edit->setFont(ControlFont());
        edit->move(5, 40);
        after = new QLineEdit(&window);
        after->setObjectName(QStringLiteral("after"));
        after->setGeometry(5, 150, 100, 25);
    }

    // Shows the window and waits until it is active.
    [[nodiscard]] bool Show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget window;
    QLineEdit* before = nullptr;
    TwaDateEdit* edit = nullptr;
    QLineEdit* after = nullptr;
};

}  // namespace wa::test
