// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Room on a panel for a control that sizes itself: the window grows while the control needs
// more than the panel has, and shrinks back once it fits again.
#pragma once

class QWidget;

namespace wa {

class Panel;

// Keeps control whole on panel, with the distance it has to the panel's left and top edges kept
// to the right and bottom edges too, and out from under corner, a component anchored to the
// panel's right and bottom edges. Whenever the control needs more room than that, the panel's
// window grows by what is missing (beside or above the corner, whichever is less, where the
// corner would cover the control); the panel must follow the window's edges (its anchors). When
// the control needs less again, the window gives back what it grew, down to the size it had
// before it grew. A control or corner that is no child of panel leaves it alone; call once the
// form is laid out.
void KeepRoomForControl(Panel* panel, QWidget* control, QWidget* corner);

}  // namespace wa
