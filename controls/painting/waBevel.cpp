// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waBevel.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace wa {

void DrawFrameLines(QPainter& painter, const QRect& rect, qreal scale, const QColor& topLeft,
                    const QColor& bottomRight, int depth) {
    if (rect.isEmpty())
        return;
    // Edges are rounded by position, not by width, so rectangles that share a logical edge share
    // the device one: at 1.5, left 1 and width 3 give 2 and 6.
    const auto device = [scale](int logical) { return int(std::lround(logical * scale)); };
    // A scale below 1 would floor to 0 and lose the lines.
    const int line = std::max(1, int(std::floor(scale)));
    // Counted in drawn lines instead of scaled pixels: at 1.5, depth 1 moves in by 1, leaving no
    // gap to the outer frame.
    const int inset = depth * line;
    const int left = device(rect.left()) + inset;
    const int top = device(rect.top()) + inset;
    const int right = device(rect.left() + rect.width()) - inset;
    const int bottom = device(rect.top() + rect.height()) - inset;
    if (right - left < 2 * line || bottom - top < 2 * line)
        return;
    painter.save();
    // Device pixels from here on: the widget's painter scales by the ratio.
    painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale), true);
    painter.fillRect(QRect(left, top, right - left, line), topLeft);
    painter.fillRect(QRect(left, top, line, bottom - top), topLeft);
    // Drawn last, so bottomRight takes the top-right and bottom-left corners.
    painter.fillRect(QRect(left, bottom - line, right - left, line), bottomRight);
    painter.fillRect(QRect(right - line, top, line, bottom - top), bottomRight);
    painter.restore();
}

}  // namespace wa
