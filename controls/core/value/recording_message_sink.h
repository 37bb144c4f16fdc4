// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The tests' message sink: it records what would have been shown and never blocks.
#pragma once

#include <string>
#include <vector>

#include "message_box.h"
#include "wa_core_export.h"

namespace wa {

// A sink that records what would have been shown; installs itself for its lifetime.
class WA_CORE_AUTOTEST_EXPORT RecordingMessageSink : public MessageSink {
  public:
    struct Shown {
        std::string caption;
        std::string text;
    };

    RecordingMessageSink();
    ~RecordingMessageSink() override;
    RecordingMessageSink(const RecordingMessageSink&) = delete;
    RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

    void ShowInformation(const std::string& caption, const std::string& text) override;

    std::vector<Shown> shown;

  private:
    MessageSink* previous_;
};

}  // namespace wa
