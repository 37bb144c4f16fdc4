// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the layouts of both controls share: the platform measurements they are computed from,
// the row height rule, and the bounds of a placed child.
#pragma once

#include <string_view>

#include "wa_core_export.h"

namespace wa {

// What the platform measures.
class WA_CORE_EXPORT LayoutMetrics {
  public:
    virtual ~LayoutMetrics() = default;
    // The cell height of the control's font (ascent plus descent), in pixels.
    virtual int CellHeight() const = 0;
    // The height of a window border; eight of them pad a row.
    virtual int BorderUnit() const = 0;
    // The width of a UTF-8 text in the control's font.
    virtual int TextWidth(std::string_view text) const = 0;
    // True for the flat themed look, false for the classic three-dimensional one.
    virtual bool Themed() const = 0;
    // True on system version 6.0 or later.
    virtual bool Version6OrLater() const = 0;
};

// The font's cell height plus eight border units: the height of one row of fields.
inline int RowHeight(const LayoutMetrics& metrics) {
    return metrics.CellHeight() + 8 * metrics.BorderUnit();
}

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct ChildPlacement {
    Bounds bounds;
    bool visible = false;
};

}  // namespace wa
