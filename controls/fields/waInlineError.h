// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A fault shown where it is instead of in a message box: the field at fault gets a red frame
// drawn over its edge (readable on any palette, since it leaves the field's own colours alone),
// the message as its tooltip and as its accessible description, so that a screen reader reads
// it. One field at a time is marked; clearing gives the field its own tooltip and description
// back.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "waControlsExport.h"

class WA_CONTROLS_AUTOTEST_EXPORT TwaInlineError : public QObject {
    Q_OBJECT

  public:
    explicit TwaInlineError(QWidget* host);

    // Marks field (a child of the host) with message; true when the message shown changed.
    bool Mark(QWidget* field, const QString& message);
    // Removes the mark; true when there was one.
    bool Clear();
    QString Message() const { return message_; }
    QWidget* Field() const { return field_; }
    // The frame over the marked field; null while nothing is marked.
    QWidget* Frame() const { return frame_; }

  protected:
    // Keeps the frame over the field as it moves, resizes, shows and hides.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Follow();

    QWidget* host_;
    QPointer<QWidget> field_;
    QPointer<QWidget> frame_;
    QString message_;
    QString fieldToolTip_;
    QString fieldDescription_;
};
