// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The state of a unit caption.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "waDateEditLabel.h"
#include "waFieldPalette.h"

// The caption's colours over its parent's palette are its own.
class TwaDateEditLabelPrivate : public TwaFieldColours {
  public:
    explicit TwaDateEditLabelPrivate(TwaDateEditLabel* label)
        : TwaFieldColours(label, QPalette::Window) {}

    static TwaDateEditLabelPrivate* Get(TwaDateEditLabel* label) { return label->d.get(); }

    QPointer<QWidget> waDate;
    QString text;
    // The colour colorChanged last told (the palette's at construction).
    QColor toldColor;
};
