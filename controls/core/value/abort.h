// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The silent abort: a control that has reported a fault ends the current action with EAbort.
//
// The abort never crosses a Qt frame: Qt Widgets is built without exception support, so an
// exception unwinding through it skips Qt's own clean-up, and on most systems ends the program.
// Every place where Qt calls our code (slot, event handler, event filter, focus-change handler)
// runs its body through DropAbort, which swallows EAbort and nothing else. Our code calling our
// code lets the abort propagate, so that it ends every handler that led to it.
//
// A host application does the same: a slot of its own that reads a control's value (or writes
// it, or a setting that validates) runs its body through DropAbort, or checks the fields first
// with the control's Validate(), which never throws:
//
//     connect(button, &QPushButton::clicked, edit, [edit] {
//         wa::DropAbort([edit] { Show(edit->DateTime()); });  // a wrong input ends it here
//     });
#pragma once

#include <exception>
#include <utility>

#include "wa_core_export.h"

namespace wa {

class WA_CORE_EXPORT EAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "silent abort"; }
};

// Runs body; an EAbort thrown by it ends it silently. Returns false when it was aborted.
template <class Body>
bool DropAbort(Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const EAbort&) {
        return false;
    }
}

}  // namespace wa
