// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "fitted_font.h"

#include <QFontMetrics>
#include <algorithm>

namespace wa {

QFont FittedFont(const QFont& font, const QString& text, int room) {
    QFont condensed = font;
    const int advance = QFontMetrics(condensed).horizontalAdvance(text);
    if (advance <= room || room <= 0)
        return condensed;
    const int stretch = condensed.stretch() > 0 ? condensed.stretch() : int(QFont::Unstretched);
    // Glyph widths are rounded, so the proportional stretch may still be a pixel too wide.
    for (int narrower = std::max(1, stretch * room / advance); narrower >= 1; --narrower) {
        condensed.setStretch(narrower);
        if (QFontMetrics(condensed).horizontalAdvance(text) <= room)
            break;
    }
    return condensed;
}

}  // namespace wa
