// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A push button that never takes the keyboard focus: pressing it, by mouse or from code, leaves
// the focus where it was, so a control being edited sees no exit.
#pragma once

#include <QIcon>
#include <QSize>
#include <QToolButton>

#include "notify_event.h"

namespace wa {

class SpeedButton : public QToolButton {
    Q_OBJECT

  public:
    explicit SpeedButton(const QString& caption, QWidget* parent = nullptr);

    // The handler of OnClick (default none); a silent abort that ends it is dropped.
    void SetOnClick(NotifyEvent handler) { onClick_ = std::move(handler); }
    // Shows picture alone, centred at size (never scaled to the room inside the button's
    // frame), in place of the caption, drawn for the screen the button is on.
    void SetPicture(const QIcon& picture, QSize size);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    NotifyEvent onClick_;
    QIcon picture_;
    QSize pictureSize_;
};

}  // namespace wa
