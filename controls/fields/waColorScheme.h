// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The colours a control gives its fields: their background while enabled (Color) and while
// focused (FocusedColor), their background and text while disabled, and the way a drop-down's
// items are drawn in them. The control decides when; this applies them to the fields.
#pragma once

#include <QColor>
#include <QRect>

#include "waControlsExport.h"
#include "waFieldCombo.h"

class QPainter;
class QWidget;
class TwaFieldSet;

class WA_CONTROLS_EXPORT TwaColorScheme {
  public:
    // Each writer answers whether the colour changed.
    QColor Color() const { return color_; }
    bool SetColor(const QColor& value) { return Change(color_, value); }
    QColor FocusedColor() const { return focused_; }
    bool SetFocusedColor(const QColor& value) { return Change(focused_, value); }
    QColor DisableColor() const { return disabled_; }
    bool SetDisableColor(const QColor& value) { return Change(disabled_, value); }
    QColor DisableFontColor() const { return disabledText_; }
    bool SetDisableFontColor(const QColor& value) { return Change(disabledText_, value); }
    // The defaults the controls share besides Color (white, given before the children are
    // made): aqua (0, 255, 255) while focused, gray (128, 128, 128) with white text while
    // disabled.
    void SetDefaults();

    // Every drop-down enabled or disabled with the control, and every coloured field in the
    // colours of that state; textColor is the control's text colour.
    void Apply(const TwaFieldSet& fields, bool enabled, const QColor& textColor) const;
    // Draws one item of box (or its closed face) on a canvas prepared with the drop-down's font
    // and colours, or the highlight colours for a selected item. Without AutoSelect, the items
    // are drawn in the field colours, the selected one in FocusedColor, unless that is white.
    void DrawItem(const TwaFieldCombo& box, QPainter& canvas, int index, QRect rect,
                  TwaComboItemState state, bool autoSelect) const;

  private:
    static bool Change(QColor& colour, const QColor& value) {
        if (colour == value)
            return false;
        colour = value;
        return true;
    }

    QColor color_;
    QColor focused_;
    QColor disabled_;
    QColor disabledText_;
};
