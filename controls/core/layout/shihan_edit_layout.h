// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Where the children of the period control go: one row, left to right without gaps, as a pure
// function of the settings, the texts the widths depend on and the platform measurements. The
// widget feeds it the measurements of its font and applies the result; tests feed it fixed
// numbers.
#pragma once

#include <array>
#include <string>

#include "field_layout.h"
#include "shihan_edit_value.h"
#include "wa_core_export.h"

namespace wa {

// The four children in creation order.
enum class ShihanChild { GengoCombo, YearEdit, YearLabel, ShihanCombo };
inline constexpr int kShihanChildCount = 4;
constexpr int ChildId(ShihanChild child) {
    return static_cast<int>(child);
}

struct ShihanEditLayoutInput {
    bool editGengo = true;
    TwaYeardigitsSet yeardigit = yddigit4;
    // The caption's text and entry 1 of each drop-down (the first era name, the second
    // period), UTF-8; a missing entry is empty and gives the margin alone.
    std::string caption = "年度";
    std::string eraEntry;
    std::string periodEntry = "第２四半期";
    // The children's bounds before this layout: top edges are kept, and so is the era
    // drop-down's left edge (and, while it is hidden, its height).
    std::array<Bounds, kShihanChildCount> previous{};
};

struct ShihanEditLayout {
    int rowHeight = 0;
    int width = 0;
    int height = 0;
    std::array<ChildPlacement, kShihanChildCount> children{};
    // The year field takes four or two digits.
    int yearMaxLength = 4;
};

// The era drop-down is hidden with width 0 while editGengo is off, and the row then starts
// with the year field at 0.
WA_CORE_AUTOTEST_EXPORT ShihanEditLayout LayoutShihanEdit(const ShihanEditLayoutInput& input,
                                                          const LayoutMetrics& metrics);

}  // namespace wa
