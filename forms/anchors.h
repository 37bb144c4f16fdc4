// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Anchors for absolutely placed components: a component keeps its distance to each parent edge
// it is anchored to when the parent is resized.
#pragma once

#include <QFlags>

class QWidget;

namespace wa {

enum class Anchor { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

// Records control's current distances to its parent's edges and keeps them from now on; place
// and size the control and give the parent its designed size first. Anchored to both opposite
// edges, the control stretches (never below zero); anchored to one, it moves with that edge;
// anchored to neither, its centre keeps its share of the parent's extent. Left and top alone
// need no call: they are what every control does by itself. A control without a parent is
// left alone; calling again re-records the distances.
void SetAnchors(QWidget* control, Anchors anchors);

}  // namespace wa
