// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

// Tells a child's listener, if it has one, through tell, as a connection to the child's signal
// would: not while the child's signals are blocked. False when that deleted the child, whose
// own signal then stays untold.
template <class Child, class Listener, class Tell>
bool TellChildListener(Child* child, Listener* listener, Tell&& tell) {
    if (!listener || child->signalsBlocked())
        return true;
    const QPointer<Child> alive(child);
    tell(*listener);
    return !alive.isNull();
}
