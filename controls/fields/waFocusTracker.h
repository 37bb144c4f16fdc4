// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// One watcher of the application's focus changes for every control with fields: a focus move
// reaches the controls it concerns directly, the ones around the widget that gets the focus and
// the ones that still count it inside, so that it costs the same with one control on a form or
// thousands, and a control going away costs nothing. Each control is registered by its focus
// part (TwaFieldFocus) and hears of a move as a TwaFocusChangeEvent sent to its widget.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QWidget;

// The application's focus moved to Now() (null: to no widget); sent to each control the move
// concerns, which gives it to its focus part.
class TwaFocusChangeEvent : public QEvent {
  public:
    explicit TwaFocusChangeEvent(QWidget* now) : QEvent(EventType()), now_(now) {}
    QWidget* Now() const { return now_; }
    static Type EventType();

  private:
    QWidget* now_;
};

class TwaFocusTracker : public QObject {
  public:
    // The tracker of the running application, created with the first control.
    static TwaFocusTracker& Instance();
    // The tracker, unless there is none (yet, or any more).
    static TwaFocusTracker* Existing();

    // Registers the focus part of control; the answer is its number in creation order: the
    // controls that one focus change concerns hear of it in that order.
    std::uint64_t Add(QWidget* control);
    void Remove(QWidget* control);
    // A control counts the focus inside it (entered) or no longer (left).
    void SetEntered(QWidget* control, bool entered);

  private:
    explicit TwaFocusTracker(QObject* parent);
    void FocusChanged(QWidget* old, QWidget* now);

    std::uint64_t serial_ = 0;
    // Each control with its number.
    std::unordered_map<const QWidget*, std::uint64_t> controls_;
    // The controls that count the focus inside: one a window at most, as a rule.
    std::vector<QPointer<QWidget>> entered_;
};
