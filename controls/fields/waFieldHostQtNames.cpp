// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's Qt-style readers and writers of its settings.

#include "waFieldHost.h"
#include "waFieldHost_p.h"

// Gives the field host's settings and state a second set of names in Qt's spelling. Each method
// makes a single call to its namesake with a capital first letter and keeps nothing itself, so
// both spellings share one value. Comparing, storing and emitting belong in the capitalised
// writers; a step added here would be skipped by callers of the other name.
bool TwaFieldHost::autoSelect() const {
    return AutoSelect();
}

QColor TwaFieldHost::disableColor() const {
    return DisableColor();
}

QColor TwaFieldHost::disableFontColor() const {
    return DisableFontColor();
}

bool TwaFieldHost::dropDownKey() const {
    return DropDownKey();
}

bool TwaFieldHost::enterNext() const {
    return EnterNext();
}

bool TwaFieldHost::exitCheck() const {
    return ExitCheck();
}

QColor TwaFieldHost::focusedColor() const {
    return FocusedColor();
}

bool TwaFieldHost::tabStop() const {
    return TabStop();
}

QColor TwaFieldHost::color() const {
    return Color();
}

bool TwaFieldHost::canEmpty() const {
    return CanEmpty();
}

bool TwaFieldHost::displayError() const {
    return DisplayError();
}

bool TwaFieldHost::spinKeys() const {
    return SpinKeys();
}

bool TwaFieldHost::readOnly() const {
    return ReadOnly();
}

bool TwaFieldHost::themeColors() const {
    return ThemeColors();
}

bool TwaFieldHost::inlineErrors() const {
    return InlineErrors();
}

// Reports the host's own flag, which can differ from QWidget::hasFocus.
bool TwaFieldHost::focused() const {
    return Focused();
}

bool TwaFieldHost::isEmpty() const {
    return IsEmpty();
}

void TwaFieldHost::setAutoSelect(bool value) {
    SetAutoSelect(value);
}

void TwaFieldHost::setDisableColor(const QColor& value) {
    SetDisableColor(value);
}

void TwaFieldHost::setDisableFontColor(const QColor& value) {
    SetDisableFontColor(value);
}

void TwaFieldHost::setDropDownKey(bool value) {
    SetDropDownKey(value);
}

// Writing the value already held emits nothing, so a slot on enterNextChanged may write the same
// value back without a loop.
void TwaFieldHost::setEnterNext(bool value) {
    SetEnterNext(value);
}

void TwaFieldHost::setExitCheck(bool value) {
    SetExitCheck(value);
}

// The signal depends on the colour scheme reporting a change, not on a comparison here.
void TwaFieldHost::setFocusedColor(const QColor& value) {
    SetFocusedColor(value);
}

void TwaFieldHost::setTabStop(bool value) {
    SetTabStop(value);
}

void TwaFieldHost::setColor(const QColor& value) {
    SetColor(value);
}

void TwaFieldHost::setCanEmpty(bool value) {
    SetCanEmpty(value);
}

void TwaFieldHost::setDisplayError(bool value) {
    SetDisplayError(value);
}

void TwaFieldHost::setSpinKeys(bool value) {
    SetSpinKeys(value);
}

void TwaFieldHost::setReadOnly(bool value) {
    SetReadOnly(value);
}

void TwaFieldHost::setThemeColors(bool value) {
    SetThemeColors(value);
}

void TwaFieldHost::setInlineErrors(bool value) {
    SetInlineErrors(value);
}
