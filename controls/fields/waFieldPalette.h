// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <optional>

#include "waControlsExport.h"

/// The two colours a field child sets over its parent's palette, in every colour group so that a
/// disabled field shows them too: its background (Color) and its text (the font colour).
///
/// A field's palette has every role resolved, the parent's colours taken when the field is
/// coloured, and is shared by every field with the same colours: one that kept following the
/// parent's would be a resolved copy of the parent's palette in each field. The parent tells its
/// fields when its own palette changes (FieldsFollowParentPalette of waChildColours.h).
class WA_CONTROLS_EXPORT TwaFieldColours {
  public:
    /// The background colour, in the background role; unset, the parent's.
    void SetBackground(const QColor& color);
    /// The text colour (Text and WindowText, and ButtonText except in the disabled group, where
    /// a disabled drop-down's button keeps the platform's look); unset, the parent's.
    void SetTextColour(const QColor& color);
    /// The parent's palette changed: takes its colours again.
    void FollowParentPalette() { Apply(); }

  protected:
    /// The colours of field (the object itself), its background in backgroundRole.
    TwaFieldColours(QWidget* field, QPalette::ColorRole backgroundRole)
        : field_(field), backgroundRole_(backgroundRole) {}
    ~TwaFieldColours() = default;
    TwaFieldColours(const TwaFieldColours&) = delete;
    TwaFieldColours& operator=(const TwaFieldColours&) = delete;

  private:
    void Apply();

    QWidget* const field_;
    const QPalette::ColorRole backgroundRole_;
    std::optional<QColor> background_;
    std::optional<QColor> text_;
};

/// \brief A palette equal to \a palette, with the cache key that every equal palette asked for
/// here shares, in the colour group of \a palette.
///
/// Qt gives each widget's palette a key of its own, and the style keys the pictures it keeps of
/// a drop-down's frame and button by it: painted with its own key, every drop-down that was ever
/// shown would leave pictures behind in the program-wide picture cache. The last 16 colourings
/// are kept; any palette is accepted.
WA_CONTROLS_EXPORT QPalette SharedPalette(const QPalette& palette);

inline QColor FieldBackground(const QWidget* field) {
    return field->palette().color(QPalette::Active, QPalette::Base);
}

/// palette has color as its own background in every colour group, as a field's colours leave
/// it.
inline bool ShowsOwnBackground(const QPalette& palette, const QColor& color) {
    static const QPalette::ResolveMask baseBits = [] {
        QPalette probe;
        probe.setResolveMask(0);
        probe.setColor(QPalette::Base, Qt::black);
        return probe.resolveMask();
    }();
    if ((palette.resolveMask() & baseBits) != baseBits)
        return false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (palette.color(group, QPalette::Base) != color)
            return false;
    return true;
}

inline QColor FieldFontColor(const QWidget* field) {
    return field->palette().color(QPalette::Active, QPalette::Text);
}
