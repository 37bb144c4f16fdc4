// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waKeyRouter.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QKeySequence>

#include "abort.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"

namespace {

// Whether a key with its modifiers is one of the platform's bindings of a standard action.
bool IsStandardKey(int key, Qt::KeyboardModifiers modifiers, QKeySequence::StandardKey action) {
    const QKeySequence pressed(
        QKeyCombination(modifiers & ~Qt::KeypadModifier, static_cast<Qt::Key>(key)));
    return QKeySequence::keyBindings(action).contains(pressed);
}

}  // namespace

QString TwaKeyRouter::TypedCharacters(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const int key = event.key();
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(key - Qt::Key_A + 1));
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return QString(QChar(10));
        return {};
    }
    if (alt && !ctrl)
        return {};
    const QString text = event.text();
    if (text == QString(QChar(127)))
        return {};
    if (!text.isEmpty())
        return text;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(QChar(13));
        case Qt::Key_Backspace:
            return QString(QChar(8));
        case Qt::Key_Escape:
            return QString(QChar(27));
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return QString(QChar(9));
        default:
            return {};
    }
}

TwaKeyRouter::RoutedKey TwaKeyRouter::Route(QWidget* field, const QKeyEvent& event) const {
    RoutedKey routed{event.key(), false, {}};
    target_.FieldKeyDown(field, routed.key, event.modifiers());
    const QString typed = TypedCharacters(event);
    routed.typed = !typed.isEmpty();
    for (QChar c : typed) {
        QChar key = c;
        target_.FieldKeyPress(field, key);
        if (key != QChar(0))
            routed.passed += key;
    }
    return routed;
}

void TwaKeyRouter::HandleFieldKey(QWidget* field, QKeyEvent* event,
                                  const std::function<bool(QChar)>& typeChar,
                                  const std::function<void(QKeyEvent*)>& widgetKey) const {
    event->accept();
    bool passOn = false;
    wa::DropAbort([&] {
        const RoutedKey routed = Route(field, *event);
        if (routed.typed) {
            for (QChar c : routed.passed) {
                // A read-only field takes no character; Escape still goes on to the window. A
                // handler of the character before may have changed that.
                if (!target_.KeyRules().readOnly || c == QChar(27))
                    passOn = !typeChar(c) || passOn;
            }
        } else if (routed.key == event->key()) {
            widgetKey(event);
            passOn = !event->isAccepted();
        } else if (routed.key != 0) {
            QKeyEvent changed(event->type(), routed.key, event->modifiers(), QString(),
                              event->isAutoRepeat());
            widgetKey(&changed);
            passOn = !changed.isAccepted();
        }
    });
    event->setAccepted(!passOn);
}

bool TwaKeyRouter::ListKey(TwaFieldCombo* box, QKeyEvent* event) const {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool backward =
            event->key() == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
        wa::DropAbort([&] {
            box->CloseList();
            target_.PostTab(box, backward);
        });
        return true;
    }
    bool eaten = true;
    wa::DropAbort([&] {
        const RoutedKey routed = Route(box, *event);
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
    return eaten;
}

void TwaKeyRouter::ApplyKeyDownRules(QWidget* field, int& key,
                                     Qt::KeyboardModifiers modifiers) const {
    const TwaKeyRules rules = target_.KeyRules();
    auto* box = qobject_cast<TwaFieldCombo*>(field);
    auto* edit = qobject_cast<TwaFieldEdit*>(field);
    // A field of a read-only control still copies its selection.
    if ((rules.copiesWholeValue || (rules.readOnly && edit)) &&
        IsStandardKey(key, modifiers, QKeySequence::Copy)) {
        key = 0;
        target_.CopyFrom(field);
        return;
    }
    if (rules.copiesWholeValue && IsStandardKey(key, modifiers, QKeySequence::Paste)) {
        key = 0;
        target_.PasteInto(field);
        return;
    }
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (rules.spinKeys && edit && plain && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        const int delta = key == Qt::Key_Up ? 1 : -1;
        key = 0;
        if (!rules.readOnly)
            target_.StepField(edit, delta);
        return;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (box && !box->isHidden())
                box->CloseList();
            // The choice the list closed with may have changed the setting.
            if (target_.KeyRules().enterNext)
                target_.PostTab(field, modifiers.testFlag(Qt::ShiftModifier));
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Only Ctrl+Tab gets here: Qt's own navigation takes a plain Tab first. An open
            // list closes with the drop-down losing the focus.
            if (box)
                box->CloseList();
            target_.FocusNextField(field,
                                   key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier));
            break;
        case Qt::Key_Down:
            if (rules.dropDownKey && !field->isHidden() && !(box && box->ListOpen())) {
                key = 0;
                if (box)
                    box->showPopup();
            }
            break;
        case Qt::Key_Delete:
            if (box && !rules.readOnly)
                target_.ClearChoice(box);
            break;
        default:
            break;
    }
}

QChar TwaKeyRouter::FilterCharacter(const QWidget* field, QChar& key) {
    const char16_t c = key.unicode();
    if (c == 13) {
        key = QChar(0);
    } else if (qobject_cast<const TwaFieldEdit*>(field)) {
        if (!((c >= u'0' && c <= u'9') || c == 8 || c == 27))
            key = QChar(0);
    } else if (qobject_cast<const TwaFieldCombo*>(field)) {
        if (c != 8 && c != 27) {
            key = QChar(0);
            return QChar(c);
        }
    }
    return QChar(0);
}
