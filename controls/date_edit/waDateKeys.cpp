// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waDateKeys.h"

// Compares the held modifiers exactly once the keypad flag is masked out, so Ctrl+Shift+; or
// Shift+F4 yields nullopt, while the colon matches with Ctrl alone or with Ctrl+Shift.
std::optional<TwaDateKey> DateKeyOf(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Semicolon && held == Qt::ControlModifier)
        return TwaDateKey::TodayDate;
    if (key == Qt::Key_Colon &&
        (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)))
        return TwaDateKey::TodayTime;
    if ((key == Qt::Key_Down && held == Qt::AltModifier) ||
        (key == Qt::Key_F4 && held == Qt::NoModifier))
        return TwaDateKey::OpenCalendar;
    return std::nullopt;
}
