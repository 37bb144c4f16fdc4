// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "recording_message_sink.h"

namespace wa {

// Takes the place of the installed message sink while it lives and keeps the messages in order
// instead of showing them.
RecordingMessageSink::RecordingMessageSink() : previous_(SetMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink() {
    // Puts back the sink found at construction, so nested recorders must end in reverse order.
    SetMessageSink(previous_);
}

void RecordingMessageSink::ShowInformation(const std::string& caption, const std::string& text) {
    shown.push_back({caption, text});
}

}  // namespace wa
