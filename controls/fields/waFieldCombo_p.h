// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The state of a drop-down of the controls.
#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

#include "waFieldCombo.h"
#include "waFieldPalette.h"

// The drop-down's colours over its parent's palette are its own.
class TwaFieldComboPrivate : public TwaFieldColours {
  public:
    explicit TwaFieldComboPrivate(TwaFieldCombo* box) : TwaFieldColours(box, QPalette::Base) {}

    static TwaFieldComboPrivate* Get(TwaFieldCombo* box) { return box->d.get(); }

    bool locked = false;
    bool guardsWheel = false;
    bool controlKeys = false;
    std::optional<int> itemHeight;
    bool listOpen = false;
    bool listBuilt = false;
    // The size hint was measured, and the font has changed since, unknown to QComboBox.
    bool hintMeasured = false;
    bool staleHint = false;
    // The selection changed since the user's current action began; an activation without a
    // change (the same item chosen again) is no change.
    bool changed = false;
    // A key event given on to the list itself, not to be told again.
    QKeyEvent* forwarding = nullptr;
    // The colour colorChanged last told (the palette's at construction).
    QColor toldColor;
};

// The widget, or one of its parents, is a combo box.
inline bool InsideComboBox(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w))
            return true;
    }
    return false;
}
