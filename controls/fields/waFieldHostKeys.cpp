// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's key handling: the handlers' calls, the key router's answer carried out, the
// list keys and stepping a field.

#include "waFieldHost.h"
#include "waFieldHost_p.h"
#include "waKeyRouter.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "abort.h"
#include "waFieldCombo_p.h"
#include "waFieldEdit.h"

void TwaFieldHost::FieldKeyPress(QWidget* Sender, QChar& Key) {
    Q_D(TwaFieldHost);
    if (d->FOnKeyPress)
        d->FOnKeyPress(Sender, Key);
    if (Key != QChar(0))
        emit keyPressed(Sender, Key);
    const QChar refused = TwaKeyRouter::FilterCharacter(Sender, Key);
    if (refused != QChar(0))
        d->ComboCharacter(qobject_cast<TwaFieldCombo*>(Sender), refused);
}

void TwaFieldHost::FieldKeyDown(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    Q_D(TwaFieldHost);
    if (d->FOnKeyDown)
        d->FOnKeyDown(Sender, Key, Shift);
    if (Key != 0)
        emit keyDown(Sender, Key, Shift);
    if (Key != 0 && d->ControlKey(Sender, Key, Shift)) {
        Key = 0;
        return;
    }
    const TwaKeyAction action = TwaKeyRouter::KeyDown(Sender, Key, Shift, KeyRules());
    const int pressed = Key;
    if (!action.passes)
        Key = 0;
    CarryOut(Sender, action);
    const bool enter = pressed == Qt::Key_Return || pressed == Qt::Key_Enter;
    if (enter && action.passes && !Shift.testFlag(Qt::ShiftModifier) && Sender == LastField()) {
        d->finishedByEnter_ = true;
        emit editingFinished();
    }
}

void TwaFieldHost::CarryOut(QWidget* field, const TwaKeyAction& action) {
    Q_D(TwaFieldHost);
    auto* box = qobject_cast<TwaFieldCombo*>(field);
    switch (action.kind) {
        case TwaKeyAction::Kind::None:
            break;
        case TwaKeyAction::Kind::Copy:
            CopyFrom(field);
            break;
        case TwaKeyAction::Kind::Paste:
            PasteInto(field);
            break;
        case TwaKeyAction::Kind::Step:
            if (auto* edit = qobject_cast<TwaFieldEdit*>(field))
                StepField(edit, action.delta);
            break;
        case TwaKeyAction::Kind::MoveOn:
            if (box && !box->isHidden())
                box->CloseList();
            // The choice the list closed with may have changed the setting.
            if (d->FEnterNext)
                TwaFieldFocus::PostTab(this, field, action.backward);
            break;
        case TwaKeyAction::Kind::NextField:
            if (box)
                box->CloseList();
            TwaFieldFocus::FocusNextField(d->fields_, field, !action.backward);
            break;
        case TwaKeyAction::Kind::OpenList:
            if (box)
                box->showPopup();
            break;
        case TwaKeyAction::Kind::ClearChoice:
            if (box)
                ClearChoice(box);
            break;
    }
}

TwaFieldHost::RoutedKey TwaFieldHost::RouteKey(QWidget* field, const QKeyEvent& event) {
    RoutedKey routed{event.key(), false, {}};
    FieldKeyDown(field, routed.key, event.modifiers());
    const QString typed = TwaKeyRouter::TypedCharacters(event);
    routed.typed = !typed.isEmpty();
    for (QChar c : typed) {
        QChar key = c;
        FieldKeyPress(field, key);
        if (key != QChar(0))
            routed.passed += key;
    }
    return routed;
}

void TwaFieldHost::FieldKey(QWidget* field, QKeyEvent* event) {
    Q_D(TwaFieldHost);
    auto* edit = qobject_cast<TwaFieldEdit*>(field);
    auto* box = qobject_cast<TwaFieldCombo*>(field);
    event->accept();
    bool passOn = false;
    wa::DropAbort([&] {
        const RoutedKey routed = RouteKey(field, *event);
        // Only the characters that survived the handlers go in; a key that types nothing does
        // nothing more, so no shortcut such as Ctrl+V runs.
        if (routed.typed) {
            for (QChar c : routed.passed) {
                // A read-only field takes no character; Escape still goes on to the window. A
                // character typed before may have changed that. Escape is left to the window.
                if (!d->FReadOnly || c == QChar(27))
                    passOn = !(edit ? edit->TypeCharacter(c) : box->TypeCharacter(c)) || passOn;
            }
            return;
        }
        if (routed.key == 0)
            return;
        QKeyEvent changed(event->type(), routed.key, event->modifiers(), QString(),
                          event->isAutoRepeat());
        QKeyEvent* given = routed.key == event->key() ? event : &changed;
        if (edit)
            edit->TypeKey(given);
        else
            box->TypeKey(given);
        passOn = !given->isAccepted();
    });
    event->setAccepted(!passOn);
}

void TwaFieldHost::ListKey(TwaFieldCombo* box, QKeyEvent* event) {
    // A plain Tab closes the list with the highlighted item chosen and moves on in the
    // window's order.
    if (bool backward = false; TwaKeyRouter::ListTab(*event, backward)) {
        wa::DropAbort([&] {
            box->CloseList();
            TwaFieldFocus::PostTab(this, box, backward);
        });
        return;
    }
    const QPointer<TwaFieldCombo> alive(box);
    bool eaten = true;
    wa::DropAbort([&] {
        const RoutedKey routed = RouteKey(box, *event);
        if (routed.typed) {
            for (QChar c : routed.passed) {
                if (c == QChar(27))
                    eaten = false;
                else if (c != QChar(8))
                    box->view()->keyboardSearch(QString(c));
            }
        } else if (routed.key == event->key()) {
            eaten = false;
        } else if (routed.key != 0) {
            QKeyEvent changed(event->type(), routed.key, event->modifiers(), QString(),
                              event->isAutoRepeat());
            box->ForwardToList(&changed);
        }
    });
    // The list sees the key the handlers and rules left as it was; its delivery there goes on
    // to the list's parents as any key's does, and ends with it.
    if (!eaten && alive) {
        box->ForwardToList(event);
        event->accept();
    }
}

TwaKeyRules TwaFieldHost::KeyRules() const {
    Q_D(const TwaFieldHost);
    return TwaKeyRules{.readOnly = d->FReadOnly,
                       .spinKeys = d->FSpinKeys,
                       .enterNext = d->FEnterNext,
                       .dropDownKey = d->FDropDownKey,
                       .copiesWholeValue = d->CopiesWholeValue()};
}

void TwaFieldHost::ClearChoice(TwaFieldCombo* box) {
    Q_D(TwaFieldHost);
    const bool shown = !box->currentText().isEmpty();
    d->Changing([&] {
        box->SetIndexQuietly(-1);
        d->FieldsChanged();
        if (shown && d->traits.deleteFiresChange) {
            if (d->FOnChange)
                d->FOnChange(box);
            emit changed();
        }
    });
}

void TwaFieldHost::StepField(TwaFieldEdit* edit, int delta) {
    Q_D(TwaFieldHost);
    const std::optional<std::string> text =
        d->valueCore->SteppedText(d->fields_.IndexOf(edit), delta);
    if (!text)
        return;
    // A new text fires the change, as typing does; the same text fires nothing.
    edit->setText(QString::fromStdString(*text));
    edit->selectAll();
}
