// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waLayoutMetrics.h"

#include <QString>

#include <string>
#include <unordered_map>

namespace {

// The widths measured last, in the font they were measured in: the controls of a form lay out
// the same texts in the same font, and measuring a text shapes it.
struct Measured {
    QFont font;
    qreal dpi = 0;
    std::unordered_map<std::string, int> widths;
};

}  // namespace

TwaFontLayoutMetrics::TwaFontLayoutMetrics(const QFont& font) : metrics_(font), font_(font) {}

int TwaFontLayoutMetrics::CellHeight() const {
    return metrics_.ascent() + metrics_.descent();
}

int TwaFontLayoutMetrics::BorderUnit() const {
    return 1;
}

int TwaFontLayoutMetrics::TextWidth(std::string_view text) const {
    static Measured measured;
    if (measured.font != font_ || measured.dpi != metrics_.fontDpi()) {
        measured.font = font_;
        measured.dpi = metrics_.fontDpi();
        measured.widths.clear();
    }
    const auto [at, added] = measured.widths.try_emplace(std::string(text), 0);
    if (added) {
        at->second = metrics_.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return at->second;
}

bool TwaFontLayoutMetrics::Themed() const {
    return true;
}

bool TwaFontLayoutMetrics::Version6OrLater() const {
    return true;
}
