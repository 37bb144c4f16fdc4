// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waKeyRouter.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "waFieldCombo.h"
#include "waFieldEdit.h"

namespace {

// Whether a key with its modifiers is one of the platform's bindings of a standard action.
bool IsStandardKey(int key, Qt::KeyboardModifiers modifiers, QKeySequence::StandardKey action) {
    // Bindings are compared without the keypad flag, so a combination pressed on the numeric
    // keypad matches the same binding as on the main keys.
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
    // Ctrl and Alt together fall through to the event's text, because Windows reports AltGr that
    // way and AltGr types ordinary characters on many layouts.
    if (ctrl && !alt) {
        // The letter's place in the alphabet is its control character: Ctrl+C gives 67 - 65 + 1 =
        // 3.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(key - Qt::Key_A + 1));
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return QString(QChar(10));
        return {};
    }
    if (alt && !ctrl)
        return {};
    const QString text = event.text();
    // Has to come before the test for non-empty text, which would hand on the 127 some platforms
    // deliver for Delete.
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

bool TwaKeyRouter::ListTab(const QKeyEvent& event, bool& backward) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (!tab || (modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Qt usually turns Shift+Tab into Key_Backtab, but a Key_Tab with Shift held counts as well.
    // When the answer is false, backward keeps the caller's value.
    backward = event.key() == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier);
    return true;
}

// The rules are tried from top to bottom and the first match answers, so copy and paste win over
// stepping, and stepping over the drop-down key. An empty action means kind None with passes true:
// the field handles the key alone.
TwaKeyAction TwaKeyRouter::KeyDown(const QWidget* field, int key, Qt::KeyboardModifiers modifiers,
                                   const TwaKeyRules& rules) {
    using Kind = TwaKeyAction::Kind;
    const auto* box = qobject_cast<const TwaFieldCombo*>(field);
    const auto* edit = qobject_cast<const TwaFieldEdit*>(field);
    // A field of a read-only control still copies its selection.
    if ((rules.copiesWholeValue || (rules.readOnly && edit)) &&
        IsStandardKey(key, modifiers, QKeySequence::Copy))
        return {.kind = Kind::Copy, .passes = false};
    if (rules.copiesWholeValue && IsStandardKey(key, modifiers, QKeySequence::Paste))
        return {.kind = Kind::Paste, .passes = false};
    // Shift and the keypad flag are left out on purpose of this test's mask: Shift+Up and the
    // keypad's arrows still step.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (rules.spinKeys && edit && plain && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        // A read-only control eats the arrow without a step, so the key does not reach the field
        // either.
        if (rules.readOnly)
            return {.passes = false};
        return {.kind = Kind::Step, .delta = key == Qt::Key_Up ? 1 : -1, .passes = false};
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The choice an open list closes with may change the setting: a drop-down's Enter
            // moves on as the setting is then.
            if (rules.enterNext || (box && !box->isHidden()))
                return {.kind = Kind::MoveOn, .backward = modifiers.testFlag(Qt::ShiftModifier)};
            return {};
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Only Ctrl+Tab gets here: Qt's own navigation takes a plain Tab first. An open
            // list closes with the drop-down losing the focus.
            return {.kind = Kind::NextField,
                    .backward = key != Qt::Key_Tab || modifiers.testFlag(Qt::ShiftModifier)};
        case Qt::Key_Down:
            // While the list is open, Down is left to the field so that it can move the highlight.
            // In an edit there is no list to open: the key is eaten with kind None.
            if (rules.dropDownKey && !field->isHidden() && !(box && box->ListOpen()))
                return {.kind = box ? Kind::OpenList : Kind::None, .passes = false};
            return {};
        case Qt::Key_Delete:
            // Delete still passes to the drop-down in both cases; a read-only control merely keeps
            // its choice.
            if (box && !rules.readOnly)
                return {.kind = Kind::ClearChoice};
            return {};
        default:
            return {};
    }
}

// Two results come back: key is changed in place to what the field may take, and the return value
// is what a drop-down refused. For example '5' stays in an edit, 'a' becomes 0 there and 0 is
// returned, while in a drop-down 'a' becomes 0 and 'a' is returned. For another kind of widget key
// stays as it is, except Enter.
QChar TwaKeyRouter::FilterCharacter(const QWidget* field, QChar& key) {
    const char16_t c = key.unicode();
    // Tested before the kind of field, so a drop-down does not report Enter as a refused
    // character. The 10 that Ctrl+Enter types is not caught here and goes through the field's own
    // rule.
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
