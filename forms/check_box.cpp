// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "check_box.h"

#include "abort.h"

namespace wa {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // clicked() comes from the user only (mouse, space key), never from setChecked().
    connect(this, &QAbstractButton::clicked, this, [this] { DropAbort([this] { Click(); }); });
}

void CheckBox::SetState(bool checked) {
    if (isChecked() == checked)
        return;
    setChecked(checked);
    Click();
}

bool CheckBox::hitButton(const QPoint& pos) const {
    // Qt's box takes clicks on its indicator and text only.
    return rect().contains(pos);
}

void CheckBox::Click() {
    if (onClick_)
        onClick_(this);
}

}  // namespace wa
