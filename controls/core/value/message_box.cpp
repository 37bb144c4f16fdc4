// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include <atomic>

namespace wa {

MessageSink::~MessageSink() = default;

namespace {
// Read by a value object of any thread that reports a fault.
std::atomic<MessageSink*> installedSink{nullptr};
}  // namespace

void ShowInformationBox(const std::string& caption, const std::string& text) {
    if (MessageSink* sink = installedSink.load(std::memory_order_acquire))
        sink->ShowInformation(caption, text);
}

MessageSink* SetMessageSink(MessageSink* sink) {
    return installedSink.exchange(sink, std::memory_order_acq_rel);
}

MessageSink* CurrentMessageSink() {
    return installedSink.load(std::memory_order_acquire);
}

}  // namespace wa
