// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

/// \file
/// What the layouts of both controls share: the platform measurements they are computed from,
/// the row height rule, and the bounds of a placed child.
#pragma once

#include <string_view>

#include "wa_core_export.h"

namespace wa {

/// What the platform measures.
class WA_CORE_AUTOTEST_EXPORT LayoutMetrics {
  public:
    virtual ~LayoutMetrics() = default;
    /// The cell height of the control's font (ascent plus descent), in pixels.
    virtual int CellHeight() const = 0;
    /// The height of a window border; eight of them pad a row.
    virtual int BorderUnit() const = 0;
    /// The width of a UTF-8 text in the control's font.
    virtual int TextWidth(std::string_view text) const = 0;
    /// True for the flat themed look, false for the classic three-dimensional one.
    virtual bool Themed() const = 0;
    /// True on system version 6.0 or later.
    virtual bool Version6OrLater() const = 0;
};

/// The font's cell height plus eight border units: the height of one row of fields.
inline int RowHeight(const LayoutMetrics& metrics) {
    return metrics.CellHeight() + 8 * metrics.BorderUnit();
}

/// A child's rectangle in the control, in pixels.
struct Bounds {
    int left = 0;    ///< left edge
    int top = 0;     ///< top edge
    int width = 0;   ///< width; 0 for a hidden child
    int height = 0;  ///< height
    /// The first pixel right of the rectangle.
    int Right() const { return left + width; }
    /// Same rectangle.
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// Where a layout puts one child, and whether it shows it.
struct ChildPlacement {
    Bounds bounds;         ///< the child's rectangle
    bool visible = false;  ///< the child is shown
};

}  // namespace wa
