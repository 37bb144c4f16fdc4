// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's settings, handlers and state as readers and writers.

#include "waFieldHost.h"
#include "waFieldHost_p.h"

#include <utility>

// Reads and writes the field host's settings, event handlers and state, which live in the private
// object, its colour scheme or its value core. A plain flag is written through Store, which
// returns early on an equal value and otherwise assigns before it emits, so a slot already reads
// the new value. Handlers are moved in without a signal, and the key and change code calls them
// before it emits the matching signal.
bool TwaFieldHost::AutoSelect() const {
    Q_D(const TwaFieldHost);
    return d->FAutoSelect;
}

void TwaFieldHost::SetAutoSelect(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FAutoSelect, value, &TwaFieldHost::autoSelectChanged);
}

QColor TwaFieldHost::DisableColor() const {
    Q_D(const TwaFieldHost);
    return d->colors_.DisableColor();
}

QColor TwaFieldHost::DisableFontColor() const {
    Q_D(const TwaFieldHost);
    return d->colors_.DisableFontColor();
}

bool TwaFieldHost::DropDownKey() const {
    Q_D(const TwaFieldHost);
    return d->FDropDownKey;
}

// KeyRules copies this flag at each key press, so a change counts from the next key on.
void TwaFieldHost::SetDropDownKey(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FDropDownKey, value, &TwaFieldHost::dropDownKeyChanged);
}

bool TwaFieldHost::EnterNext() const {
    Q_D(const TwaFieldHost);
    return d->FEnterNext;
}

// CarryOut reads the flag again after closing a list, so a handler that turns it off while the
// list closes stops the pending move to the next field.
void TwaFieldHost::SetEnterNext(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FEnterNext, value, &TwaFieldHost::enterNextChanged);
}

bool TwaFieldHost::ExitCheck() const {
    Q_D(const TwaFieldHost);
    return d->FExitCheck;
}

void TwaFieldHost::SetExitCheck(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FExitCheck, value, &TwaFieldHost::exitCheckChanged);
}

QColor TwaFieldHost::FocusedColor() const {
    Q_D(const TwaFieldHost);
    return d->colors_.FocusedColor();
}

// The signal carries the colour read back from the scheme, not the argument, so listeners get what
// FocusedColor returns.
void TwaFieldHost::SetFocusedColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (d->colors_.SetFocusedColor(value))
        emit focusedColorChanged(FocusedColor());
}

// This is the setting itself; fgTabStop holds the copy taken when a field was last entered.
bool TwaFieldHost::TabStop() const {
    Q_D(const TwaFieldHost);
    return d->FTabStop;
}

QColor TwaFieldHost::Color() const {
    Q_D(const TwaFieldHost);
    return d->colors_.Color();
}

// A stored flag, not a question to Qt: whether entering a field sets it depends on
// traits.enterSetsFocused.
bool TwaFieldHost::Focused() const {
    Q_D(const TwaFieldHost);
    return d->FFocused;
}

// The reference is to the stored handler itself, so a later SetOnKeyPress changes what it refers
// to.
const TwaFieldHost::KeyPressEvent& TwaFieldHost::OnKeyPress() const {
    Q_D(const TwaFieldHost);
    return d->FOnKeyPress;
}

// An empty handler switches the call off, since FieldKeyPress tests it first.
void TwaFieldHost::SetOnKeyPress(KeyPressEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnKeyPress = std::move(handler);
}

const TwaFieldHost::KeyDownEvent& TwaFieldHost::OnKeyDown() const {
    Q_D(const TwaFieldHost);
    return d->FOnKeyDown;
}

// The handler runs before the rules of the fields; if it leaves the key at 0, keyDown is not
// emitted and ControlKey is not asked.
void TwaFieldHost::SetOnKeyDown(KeyDownEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnKeyDown = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnChange() const {
    Q_D(const TwaFieldHost);
    return d->FOnChange;
}

// ClearChoice calls this handler inside a Changing batch, before the value signals are announced.
void TwaFieldHost::SetOnChange(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnChange = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnClick() const {
    Q_D(const TwaFieldHost);
    return d->FOnClick;
}

void TwaFieldHost::SetOnClick(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnClick = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnEnter() const {
    Q_D(const TwaFieldHost);
    return d->FOnEnter;
}

void TwaFieldHost::SetOnEnter(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnEnter = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnExit() const {
    Q_D(const TwaFieldHost);
    return d->FOnExit;
}

void TwaFieldHost::SetOnExit(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnExit = std::move(handler);
}

bool TwaFieldHost::CanEmpty() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->CanEmpty();
}

bool TwaFieldHost::DisplayError() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->DisplayError();
}

bool TwaFieldHost::SpinKeys() const {
    Q_D(const TwaFieldHost);
    return d->FSpinKeys;
}

void TwaFieldHost::SetSpinKeys(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FSpinKeys, value, &TwaFieldHost::spinKeysChanged);
}

// FieldKey reads this flag for each typed character, so a handler that sets it midway stops the
// characters after it, except Escape.
bool TwaFieldHost::ReadOnly() const {
    Q_D(const TwaFieldHost);
    return d->FReadOnly;
}

bool TwaFieldHost::ThemeColors() const {
    Q_D(const TwaFieldHost);
    return d->colors_.Themed();
}

bool TwaFieldHost::InlineErrors() const {
    Q_D(const TwaFieldHost);
    return d->FInlineErrors;
}

// Asks the value core at each call; toldEmpty_ only remembers the answer last announced.
bool TwaFieldHost::IsEmpty() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->IsEmpty();
}

bool TwaFieldHost::Built() const {
    Q_D(const TwaFieldHost);
    return d->built_;
}

// The hint is the current size, so a Qt layout is asked for the size the control already has.
QSize TwaFieldHost::sizeHint() const {
    return size();
}

bool TwaFieldHost::Reading() const {
    Q_D(const TwaFieldHost);
    return d->reading_;
}

// RunOperation asks this after each operation: when true, an aborted operation returns a default
// value instead of throwing wa::EAbort.
bool TwaFieldHost::Designing() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->Designing();
}

void TwaFieldHost::SetDesigning(bool designing) {
    Q_D(TwaFieldHost);
    d->valueCore->SetDesigning(designing);
}
