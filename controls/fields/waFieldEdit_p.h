// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The state of a field edit.
#pragma once

#include <QColor>
#include <QString>

#include "waFieldEdit.h"
#include "waFieldPalette.h"

// The edit's colours over its parent's palette are its own.
class TwaFieldEditPrivate : public TwaFieldColours {
  public:
    explicit TwaFieldEditPrivate(TwaFieldEdit* edit) : TwaFieldColours(edit, QPalette::Base) {}

    static TwaFieldEditPrivate* Get(TwaFieldEdit* edit) { return edit->d.get(); }

    int maxLength = 2;
    bool wholeValueMenu = false;
    bool controlKeys = false;
    // The text before the change being checked: the digit guard compares against it.
    QString lastText;
    // What ShowColor shows; invalid while the palette's colour shows.
    QColor shown;
    bool painting = false;
    // The colour colorChanged last told (the palette's at construction).
    QColor toldColor;
};
