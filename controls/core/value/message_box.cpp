// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "message_box.h"

namespace wa {

namespace {
MessageSink* installedSink = nullptr;
}

void ShowInformationBox(const std::string& caption, const std::string& text) {
    if (installedSink)
        installedSink->ShowInformation(caption, text);
}

MessageSink* SetMessageSink(MessageSink* sink) {
    MessageSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

MessageSink* CurrentMessageSink() {
    return installedSink;
}

RecordingMessageSink::RecordingMessageSink() : previous_(SetMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink() {
    SetMessageSink(previous_);
}

void RecordingMessageSink::ShowInformation(const std::string& caption, const std::string& text) {
    shown.push_back({caption, text});
}

}  // namespace wa
