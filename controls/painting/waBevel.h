// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A frame of one device-independent pixel drawn in whole device pixels: on a screen scaled by
// 125 % or 150 % each of its four lines is one device pixel wide (two at 200 %), none lost
// between two pixels and none doubled.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace wa {

/// \brief Draws the frame just inside rect (logical pixels of painter's widget): its top and
/// left lines in topLeft, its bottom and right ones in bottomRight. scale is the widget's
/// device pixel ratio. depth is the number of such frames already drawn inside rect (0: along
/// its edges, 1: just inside the first one …), so that nested frames touch at every scale.
void DrawFrameLines(QPainter& painter, const QRect& rect, qreal scale, const QColor& topLeft,
                    const QColor& bottomRight, int depth = 0);

}  // namespace wa
