// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// An icon drawn by code at the very size in device pixels it is shown at, so that it is as
// sharp on a screen scaled by 125 %, 150 % or 200 % as at 100 %. Disabled, it takes the style's
// disabled look.
#pragma once

#include <QIcon>
#include <QSize>

#include <functional>

class QPainter;

namespace wa {

/// \brief Draws a picture on painter, a transparent canvas of device pixels (no transform).
using IconDrawing = std::function<void(QPainter& painter, QSize devicePixels)>;

/// \brief The icon that draw paints anew for each size and device pixel ratio asked for.
QIcon PaintedIcon(IconDrawing draw);

}  // namespace wa
