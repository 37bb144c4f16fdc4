// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QString>

#include "waControlsExport.h"

class QKeyEvent;
class QWidget;

/// The settings the key rules follow.
struct TwaKeyRules {
    bool readOnly = false;     ///< the control's ReadOnly
    bool spinKeys = false;     ///< the control's SpinKeys
    bool enterNext = false;    ///< the control's EnterNext
    bool dropDownKey = false;  ///< the control's DropDownKey
    /// Copy and paste take the whole value, not the field's selection.
    bool copiesWholeValue = false;
};

/// What a key pressed in a field means, for the control to carry out.
struct TwaKeyAction {
    /// The control's part of the key.
    enum class Kind {
        None,         ///< nothing besides what the field does with the key
        Copy,         ///< copy from the field
        Paste,        ///< paste into the field
        Step,         ///< step the field's number by delta
        MoveOn,       ///< close an open list, then move on (a posted Tab) while EnterNext holds
        NextField,    ///< close an open list, then focus the next or previous field
        OpenList,     ///< open a drop-down's list
        ClearChoice,  ///< no item of the drop-down selected any more
    };
    Kind kind = Kind::None;  ///< what the control does
    int delta = 0;           ///< Step: by how much
    bool backward = false;   ///< MoveOn, NextField: towards the previous one
    bool passes = true;      ///< the field still sees the key; false: the key is eaten

    /// Same kind, delta, direction and passing.
    friend bool operator==(const TwaKeyAction&, const TwaKeyAction&) = default;
};

/// The meaning the keys have in the fields of a control (copy and paste, Enter and Ctrl+Tab
/// moving on, Down opening a list, Delete clearing a choice, Up and Down stepping a number) and
/// which characters a field takes. The rules only answer: the control runs its key handlers
/// before them and carries out what they answer.
class WA_CONTROLS_EXPORT TwaKeyRouter {
  public:
    /// The characters a key types, as a character message would carry them: Ctrl with a letter
    /// types its control character, Alt alone types nothing, Delete types nothing, and Enter,
    /// Backspace, Escape and Tab type their control characters even where the event carries no
    /// text. Everything else is the event's text, whatever its key code says.
    static QString TypedCharacters(const QKeyEvent& event);
    /// The key-down rules, after the key-down handler: what key, pressed with modifiers in
    /// field (a field edit or drop-down of the control), means under rules.
    static TwaKeyAction KeyDown(const QWidget* field, int key, Qt::KeyboardModifiers modifiers,
                                const TwaKeyRules& rules);
    /// The key-press rules, after the key-press handler: Enter types nothing, an edit takes
    /// digits, Backspace and Escape, a drop-down Backspace and Escape; key becomes 0 for
    /// anything else. Returns the character a drop-down did not take, 0 for any other.
    static QChar FilterCharacter(const QWidget* field, QChar& key);
    /// A key typed while a drop-down's list is open that closes the list with the highlighted
    /// item chosen and moves on in the window's order (a plain Tab or Backtab); backward tells
    /// the direction.
    static bool ListTab(const QKeyEvent& event, bool& backward);
};
