// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's focus moves between its fields, entering and leaving the control and the exit
// check.

#include "waFieldHost.h"
#include "waFieldHost_p.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <utility>

#include "abort.h"
#include "waFieldCombo_p.h"
#include "waFieldEdit.h"

void TwaFieldHost::FieldFocusMoved(QWidget* field, bool entered, Qt::FocusReason reason) {
    wa::DropAbort([&] {
        if (entered)
            FieldFocusIn(field, reason);
        else
            FieldFocusOut(field, reason);
    });
}

void TwaFieldHost::FieldFocusIn(QWidget* field, Qt::FocusReason reason) {
    Q_D(TwaFieldHost);
    const TwaFieldFocus::FieldMove move = d->focus_->FieldFocusIn(field, reason);
    if (move.left)
        FieldExit(move.left);
    if (move.entered)
        FieldEnter(move.entered);
}

void TwaFieldHost::FieldFocusOut(QWidget* field, Qt::FocusReason reason) {
    Q_D(TwaFieldHost);
    d->exitReason_ = reason;
    if (QWidget* left = d->focus_->FieldFocusOut(field, reason))
        FieldExit(left);
}

QWidget* TwaFieldHost::LastField() const {
    Q_D(const TwaFieldHost);
    const std::vector<TwaFieldSet::Field>& fields = d->fields_.Fields();
    for (auto f = fields.rbegin(); f != fields.rend(); ++f) {
        if (TwaFieldFocus::CanTakeFocus(f->widget))
            return f->widget;
    }
    return nullptr;
}

void TwaFieldHost::FieldEnter(QWidget* Sender) {
    Q_D(TwaFieldHost);
    d->fgTabStop = d->FTabStop;
    if (!d->FTabStop)
        d->fields_.SetTabStops(true);
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender)) {
        // A list without an edit has no text to select.
        if (!box->isHidden()) {
            if (!box->hasFocus())
                box->setFocus();
            box->SetColor(d->colors_.FocusedColor());
        }
    } else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender)) {
        if (!edit->hasFocus())
            edit->setFocus();
        edit->ShowColor(d->colors_.FocusedColor());
        // Moving the caret or the selection tells the input method and assistive technology: a
        // field that already shows what entering gives it is left as it is.
        const qsizetype length = edit->text().size();
        if (d->FAutoSelect) {
            if (edit->selectionLength() != length || edit->cursorPosition() != length)
                edit->selectAll();
        } else if (edit->hasSelectedText() || edit->cursorPosition() != 0) {
            edit->deselect();
            edit->setCursorPosition(0);
        }
    }
    if (d->traits.enterSetsFocused)
        SetFocused(true);
}

void TwaFieldHost::FieldExit(QWidget* Sender) {
    Q_D(TwaFieldHost);
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender))
        box->SetColor(d->colors_.FieldColor(ReadOnlyLook()));
    else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender))
        edit->ShowColor(d->colors_.FieldColor(ReadOnlyLook()));
}

void TwaFieldHost::DoExit() {
    Q_D(TwaFieldHost);
    if (d->FOnExit)
        d->FOnExit(this);
    emit exited();
    // The control's own widget never holds the focus; those that wait for it to lose the focus
    // (item delegates, QDataWidgetMapper) are told here. Either may delete the control.
    const QPointer<TwaFieldHost> alive(this);
    QFocusEvent out(QEvent::FocusOut, d->exitReason_);
    QCoreApplication::sendEvent(this, &out);
    if (!alive)
        return;
    if (!std::exchange(d->finishedByEnter_, false))
        emit editingFinished();
    if (!alive)
        return;
    if (!d->FExitCheck || Designing()) {
        FinishExit();
        return;
    }
    d->focus_->QueueExitCheck();
}

void TwaFieldHost::ControlEntered() {
    Q_D(TwaFieldHost);
    d->finishedByEnter_ = false;
    wa::DropAbort([this, d] {
        if (d->FOnEnter)
            d->FOnEnter(this);
        emit entered();
    });
}

void TwaFieldHost::ControlLeft() {
    Q_D(TwaFieldHost);
    wa::DropAbort([this, d] {
        if (QWidget* field = d->focus_->TakeEntered())
            FieldExit(field);
        DoExit();
    });
}

void TwaFieldHost::ExitCheckDue() {
    Q_D(TwaFieldHost);
    wa::DropAbort([this, d] {
        // A failed check reports, puts the focus back on the field at fault and aborts: the
        // control stays entered and its tab stops stay as they are.
        d->RunOperation([this, d] { d->valueCore->ValidateInput(); });
        FinishExit();
    });
}

void TwaFieldHost::FinishExit() {
    Q_D(TwaFieldHost);
    // Entering lifted the fields' tab stops only on a control that is no tab stop; a tab stop
    // whose setting stayed has its fields as the exit would leave them.
    if (!d->fgTabStop || d->fgTabStop != d->FTabStop)
        SetTabStop(d->fgTabStop);
    SetFocused(false);
}
