// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// One watcher of the application's focus changes for every control with fields: a focus move
// reaches the controls it concerns directly, the ones around the widget that gets the focus and
// the ones that still count it inside, so that it costs the same with one control on a form or
// thousands, and a control going away costs nothing. Each control is known here by its focus
// part (TwaFieldFocus), registered under the control's widget.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QWidget;
class TwaFieldFocus;

class TwaFocusTracker : public QObject {
  public:
    // The tracker of the running application, created with the first control.
    static TwaFocusTracker& Instance();
    // The tracker, unless there is none (yet, or any more).
    static TwaFocusTracker* Existing();

    // Registers the focus part of control; the answer is its number in creation order: the
    // controls that one focus change concerns hear of it in that order.
    std::uint64_t Add(QWidget* control, TwaFieldFocus* focus);
    void Remove(QWidget* control);
    // A control counts the focus inside it (entered) or no longer (left).
    void SetEntered(QWidget* control, bool entered);

  private:
    explicit TwaFocusTracker(QObject* parent);
    void FocusChanged(QWidget* old, QWidget* now);

    std::uint64_t serial_ = 0;
    std::unordered_map<const QWidget*, TwaFieldFocus*> controls_;
    // The controls that count the focus inside: one a window at most, as a rule.
    std::vector<QPointer<QWidget>> entered_;
};
