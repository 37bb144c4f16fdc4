// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <utility>

#include "waControlsExport.h"

class TwaFieldSet;

/// Where the focus is for one control: whether it is inside the control as far as its window
/// goes, which field was last entered, and the exit check that waits for the focus change to be
/// delivered. The application's focus changes reach the control as a TwaFocusChangeEvent (see
/// TwaFocusTracker), which it gives to FocusChanged; what that and FieldFocusIn and FieldFocusOut
/// answer tells the control what the change means for it, and a queued exit check comes back to
/// it as an event of ExitCheckEventType. A plain object: a QObject per control would cost more
/// than everything else here.
class WA_CONTROLS_EXPORT TwaFieldFocus {
  public:
    ///@{
    /// control holds the fields; the part watches for it from construction on.
    explicit TwaFieldFocus(QWidget& control);
    ~TwaFieldFocus();
    TwaFieldFocus(const TwaFieldFocus&) = delete;
    TwaFieldFocus& operator=(const TwaFieldFocus&) = delete;
    ///@}

    ///@{
    /// Focus changes count from Start on (the children exist) until Stop (the control goes).
    void Start() { active_ = true; }
    void Stop() { active_ = false; }
    ///@}
    /// The focus is inside the control, as far as its window goes: a deactivated window or
    /// another window taking the focus leaves it set.
    bool Inside() const { return inside_; }
    /// The order in which the controls that one focus change concerns hear of it: creation.
    std::uint64_t Serial() const { return serial_; }

    /// What a focus change means for the control as a whole.
    enum class ControlMove {
        None,     ///< nothing: it stays inside or outside
        Entered,  ///< the focus moved into the control from outside
        /// The focus left the control for another widget of its window, or for none while the
        /// window stays active (the control disabled, the focus cleared).
        Left,
    };
    /// The application's focus moved to now (null: to no widget).
    ControlMove FocusChanged(QWidget* now);

    /// What a field's focus change means for the field handlers: the field to leave first, the
    /// field entered (either may be null).
    struct FieldMove {
        QWidget* left = nullptr;     ///< the field to leave first
        QWidget* entered = nullptr;  ///< the field entered
    };
    /// The field's own list opening and closing, or its window coming back, is no entering. A
    /// field that lost the focus with its window (a message box opening) and was then left for
    /// another, as a fault report does, is left when the other is entered.
    FieldMove FieldFocusIn(QWidget* field, Qt::FocusReason reason);
    /// The field left, or null when the focus stays with it (its window deactivated, its list
    /// open).
    QWidget* FieldFocusOut(QWidget* field, Qt::FocusReason reason);

    /// \brief The field last entered, which the part forgets; null when there is none.
    ///
    /// Once the focus has left the control, a field still counted entered lost the focus with
    /// its window (a dialog opening, another window activated) and was left while the window
    /// was inactive, which tells the field nothing of its own.
    QWidget* TakeEntered() { return std::exchange(entered_, nullptr).data(); }

    /// Posts an event of ExitCheckEventType to the control, for the exit check once the focus
    /// change being delivered is over, unless one is posted already.
    void QueueExitCheck();
    /// The control received the event QueueExitCheck posted: true when the check is still due,
    /// false when the focus came back inside first.
    bool TakeExitCheck() { return std::exchange(exitCheckPending_, false); }
    /// The type of the event QueueExitCheck posts.
    static QEvent::Type ExitCheckEventType();

    /// Shown and enabled.
    static bool CanTakeFocus(const QWidget* widget);
    /// Moves to the next or previous field that can take the focus and is a tab stop, round the
    /// end.
    static void FocusNextField(const TwaFieldSet& fields, QWidget* from, bool forward);
    /// Moves on after the current key event has been handled, through Qt's own Tab navigation,
    /// so that the form's tab order decides where the focus goes; nothing once context is gone.
    static void PostTab(QObject* context, QWidget* from, bool backward);

  private:
    QWidget& control_;
    const std::uint64_t serial_;
    bool active_ = false;
    bool inside_ = false;
    bool exitCheckPending_ = false;
    QPointer<QWidget> entered_;
};
