// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The platform measurements of the layout, taken from a Qt font: the cell height is the
// font's ascent plus descent, texts are measured by their horizontal advance, a border is one
// pixel, and the look is the flat themed one of a current system.
#pragma once

#include <QFont>
#include <QFontMetrics>

#include "field_layout.h"
#include "waControlsExport.h"

class WA_CONTROLS_AUTOTEST_EXPORT TwaFontLayoutMetrics : public wa::LayoutMetrics {
  public:
    explicit TwaFontLayoutMetrics(const QFont& font);

    int CellHeight() const override;
    int BorderUnit() const override;
    int TextWidth(std::string_view text) const override;
    bool Themed() const override;
    bool Version6OrLater() const override;

  private:
    QFontMetrics metrics_;
    QFont font_;
};
