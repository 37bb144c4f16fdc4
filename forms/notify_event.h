// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A notification event: the handler a component calls with itself as the sender.
#pragma once

#include <functional>

class QObject;

namespace wa {

using NotifyEvent = std::function<void(QObject* Sender)>;

}  // namespace wa
