// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "shihan_edit_layout.h"

namespace wa {

namespace {

// Room beside a drop-down's text for its button and frame, and beside a field's or caption's
// text for its frame.
constexpr int kComboMargin = 28;
constexpr int kEditMargin = 12;
constexpr int kCaptionMargin = 10;

}  // namespace

ShihanEditLayout LayoutShihanEdit(const ShihanEditLayoutInput& input,
                                  const LayoutMetrics& metrics) {
    ShihanEditLayout out;
    for (int i = 0; i < kShihanChildCount; ++i)
        out.children[i].bounds = input.previous[i];
    const int h = RowHeight(metrics);
    out.rowHeight = h;
    out.height = h;

    const auto at = [&](ShihanChild child) -> ChildPlacement& {
        return out.children[ChildId(child)];
    };
    // Sizes and shows a child at x; returns its right edge.
    const auto place = [&](ShihanChild child, int x, int width) {
        ChildPlacement& p = at(child);
        p.visible = true;
        p.bounds.left = x;
        p.bounds.width = width;
        p.bounds.height = h;
        return p.bounds.Right();
    };

    int x = 0;
    ChildPlacement& era = at(ShihanChild::GengoCombo);
    era.visible = input.editGengo;
    if (input.editGengo) {
        era.bounds.width = metrics.TextWidth(input.eraEntry) + kComboMargin;
        era.bounds.height = h;
        x = era.bounds.width;
    } else {
        era.bounds.width = 0;
    }

    const bool four = input.yeardigit == yddigit4;
    out.yearMaxLength = four ? 4 : 2;
    x = place(ShihanChild::YearEdit, x, metrics.TextWidth(four ? "0000" : "00") + kEditMargin);
    x = place(ShihanChild::YearLabel, x, metrics.TextWidth(input.caption) + kCaptionMargin);
    x = place(ShihanChild::ShihanCombo, x, metrics.TextWidth(input.periodEntry) + kComboMargin);
    out.width = x;
    return out;
}

}  // namespace wa
