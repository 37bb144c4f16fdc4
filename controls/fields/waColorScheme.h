// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

#include <optional>

#include "waControlsExport.h"
#include "waFieldCombo.h"

class QPainter;
class QWidget;
class TwaFieldSet;

/// The colours a control gives its fields: their background while enabled (Color) and while
/// focused (FocusedColor), their background and text while disabled, the captions' colours, and
/// the way a drop-down's items are drawn in them. The colours are the designed ones, or with
/// ThemeColors the palette's, except those written. The control decides when; this applies them
/// to the fields.
class WA_CONTROLS_AUTOTEST_EXPORT TwaColorScheme {
  public:
    ///@{
    /// Each getter answers the colour shown; each writer answers whether that changed. A
    /// written colour wins over the palette's.
    QColor Color() const { return Shown(color_); }
    bool SetColor(const QColor& value) { return Write(color_, value); }
    QColor FocusedColor() const { return Shown(focused_); }
    bool SetFocusedColor(const QColor& value) { return Write(focused_, value); }
    QColor DisableColor() const { return Shown(disabled_); }
    bool SetDisableColor(const QColor& value) { return Write(disabled_, value); }
    QColor DisableFontColor() const { return Shown(disabledText_); }
    bool SetDisableFontColor(const QColor& value) { return Write(disabledText_, value); }
    ///@}
    /// The designed Color, white, given before the children are made: no colour is written.
    void SetDefaultColor() {
        color_.colour = Qt::white;
        color_.written = false;
    }
    /// The defaults the controls share besides Color: aqua (0, 255, 255) while focused, gray
    /// (128, 128, 128) with white text while disabled. No colour is written.
    void SetDefaults();

    ///@{
    /// The colours not written come from theme (its Base, Highlight, the Disabled group's Base
    /// and Text; the captions its Button and ButtonText, the fields' text its Text); nothing:
    /// the designed ones.
    bool Themed() const { return theme_.has_value(); }
    void SetTheme(const std::optional<QPalette>& theme) { theme_ = theme; }
    ///@}
    /// The fields' text colour over the control's text colour.
    QColor TextColor(const QColor& controlText) const {
        return theme_ ? theme_->color(QPalette::Active, QPalette::Text) : controlText;
    }
    ///@{
    /// The captions' background and text: RGB 228, 228, 228 and black, or the palette's.
    QColor CaptionColor() const;
    QColor CaptionFontColor() const;
    ///@}
    /// What an enabled field shows while it does not have the focus: readOnlyLook for a
    /// read-only control, unless Color was written, else Color.
    QColor FieldColor(const std::optional<QColor>& readOnlyLook) const {
        return readOnlyLook && !color_.written ? *readOnlyLook : Color();
    }

    ///@{
    /// Every drop-down enabled or disabled with the control, and every coloured field in the
    /// colours of that state; textColor is the fields' text colour, which gives way to black or
    /// white where it would not read on the field's background or focus colour.
    void Apply(const TwaFieldSet& fields, bool enabled, const QColor& textColor,
               const std::optional<QColor>& readOnlyLook) const;
    ///@}
    ///@{
    /// Draws one item of box (or its closed face) on a canvas prepared with the drop-down's font
    /// and colours, or the highlight colours for a selected item. Without AutoSelect, the items
    /// are drawn in the field colours, the selected one in FocusedColor, unless that is white;
    /// their text then in the drop-down's text colour where that reads on the fill.
    void DrawItem(const TwaFieldCombo& box, QPainter& canvas, int index, QRect rect,
                  TwaComboItemState state, bool autoSelect) const;
    ///@}

  private:
    struct Slot {
        QColor colour;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        bool written = false;
    };
    QColor Shown(const Slot& slot) const {
        return theme_ && !slot.written ? theme_->color(slot.group, slot.role) : slot.colour;
    }
    bool Write(Slot& slot, const QColor& value) {
        if (Shown(slot) == value)
            return false;
        slot.colour = value;
        slot.written = true;
        return true;
    }

    Slot color_{{}, QPalette::Active, QPalette::Base};
    Slot focused_{{}, QPalette::Active, QPalette::Highlight};
    Slot disabled_{{}, QPalette::Disabled, QPalette::Base};
    Slot disabledText_{{}, QPalette::Disabled, QPalette::Text};
    std::optional<QPalette> theme_;
};
