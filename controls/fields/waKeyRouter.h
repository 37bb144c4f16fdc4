// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QChar>
#include <QString>

#include <functional>

#include "waControlsExport.h"

class QKeyEvent;
class QWidget;
class TwaFieldCombo;
class TwaFieldEdit;

/// The settings the key rules follow.
struct TwaKeyRules {
    bool readOnly = false;     ///< the control's ReadOnly
    bool spinKeys = false;     ///< the control's SpinKeys
    bool enterNext = false;    ///< the control's EnterNext
    bool dropDownKey = false;  ///< the control's DropDownKey
    /// Copy and paste take the whole value (TwaKeyTarget::CopyFrom, PasteInto).
    bool copiesWholeValue = false;
};

/// What the key routing needs of the control that holds the fields.
class TwaKeyTarget {
  public:
    ///@{
    /// The control's key handlers: the key-down handler may change the key (0 consumes it),
    /// the key-press handler the character (0 consumes it).
    virtual void FieldKeyDown(QWidget* field, int& key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void FieldKeyPress(QWidget* field, QChar& key) = 0;
    ///@}
    /// The settings the key rules follow now.
    virtual TwaKeyRules KeyRules() const = 0;

    ///@{
    /// What the rules do.
    virtual void CopyFrom(QWidget* field) = 0;
    virtual void PasteInto(QWidget* field) = 0;
    virtual void StepField(TwaFieldEdit* edit, int delta) = 0;
    ///@}
    /// Moves on after the current key event through the window's own Tab navigation.
    virtual void PostTab(QWidget* from, bool backward) = 0;
    /// Moves to the next or previous field of the control that is a tab stop, round the end.
    virtual void FocusNextField(QWidget* from, bool forward) = 0;
    /// Delete on a drop-down: no item selected any more.
    virtual void ClearChoice(TwaFieldCombo* box) = 0;

  protected:
    ~TwaKeyTarget() = default;
};

/// How a key pressed in a field of a control reaches the control's key handlers and then the
/// field: the key-down handler sees the key first and may change or consume it, the key-press
/// handler each character the key types, and the field gets what they left. The rules that
/// give the keys their meaning in the fields (copy and paste, Enter and Ctrl+Tab moving on, Down
/// opening a list, Delete clearing a choice, Up and Down stepping a number) are here too, carried
/// out through the control's TwaKeyTarget.
class WA_CONTROLS_AUTOTEST_EXPORT TwaKeyRouter {
  public:
    /// What became of a key in the handlers.
    struct RoutedKey {
        int key;         ///< the key after the key-down handler (0: consumed)
        bool typed;      ///< the key types characters
        QString passed;  ///< the characters left after the key-press handler
    };

    /// Routes keys out through target.
    explicit TwaKeyRouter(TwaKeyTarget& target) : target_(target) {}

    /// The characters a key types, as a character message would carry them: Ctrl with a letter
    /// types its control character, Alt alone types nothing, Delete types nothing, and Enter,
    /// Backspace, Escape and Tab type their control characters even where the event carries no
    /// text. Everything else is the event's text, whatever its key code says.
    static QString TypedCharacters(const QKeyEvent& event);
    /// Runs the key through both handlers.
    RoutedKey Route(QWidget* field, const QKeyEvent& event) const;
    ///@{
    /// A field's key press, from Qt: routes it, then gives each character that survived the
    /// handlers to typeChar (false: pass the key on to the parent, as for Escape) or, for a key
    /// that types nothing, the key as the handlers left it to widgetKey, the field's own
    /// handling. A read-only field takes no character but Escape. Drops the silent abort.
    void HandleFieldKey(QWidget* field, QKeyEvent* event,
                        const std::function<bool(QChar)>& typeChar,
                        const std::function<void(QKeyEvent*)>& widgetKey) const;
    ///@}
    /// A key typed while a drop-down's list is open, with the drop-down as the handlers'
    /// sender; true when the list must not see it. A plain Tab closes the list with the
    /// highlighted item chosen and moves on in the window's order.
    bool ListKey(TwaFieldCombo* box, QKeyEvent* event) const;

    /// The key-down rules, after the key-down handler: carries out what key means in field
    /// and sets it to 0 where the field must not see it.
    void ApplyKeyDownRules(QWidget* field, int& key, Qt::KeyboardModifiers modifiers) const;
    /// The key-press rules, after the key-press handler: Enter types nothing, an edit takes
    /// digits, Backspace and Escape, a drop-down Backspace and Escape; key becomes 0 for
    /// anything else. Returns the character a drop-down did not take, 0 for any other.
    static QChar FilterCharacter(const QWidget* field, QChar& key);

  private:
    TwaKeyTarget& target_;
};
