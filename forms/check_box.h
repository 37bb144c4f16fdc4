// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A check box whose click handler runs on every real change of its state, whether the user
// clicked it or code set it, as a form expects of its switches. A click anywhere inside its box
// switches it, past the end of its text too.
#pragma once

#include <QCheckBox>

#include "notify_event.h"

namespace wa {

class CheckBox : public QCheckBox {
    Q_OBJECT

  public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    // The handler of OnClick (default none). A user's click runs it and drops a silent abort
    // that ends it.
    void SetOnClick(NotifyEvent handler) { onClick_ = std::move(handler); }

    // Sets the state from code. When the state really changes, runs the click handler as a
    // user's click would, after the change; an EAbort from the handler reaches the caller with
    // the new state kept, so that it also ends the handler that set the box. Writing the state
    // the box already has runs nothing. Qt's setChecked() runs no handler.
    void SetState(bool checked);

  protected:
    bool hitButton(const QPoint& pos) const override;

  private:
    void Click();

    NotifyEvent onClick_;
};

}  // namespace wa
