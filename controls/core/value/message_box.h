// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The one seam for the modal information box (caption, text, information icon, one OK button).
//
// The widget library installs a sink that shows a modal Qt message box; tests install one that
// records the calls and never blocks. With no sink installed, nothing is shown.
#pragma once

#include <string>
#include <vector>

#include "wa_core_export.h"

namespace wa {

class WA_CORE_AUTOTEST_EXPORT MessageSink {
  public:
    virtual ~MessageSink() = default;
    virtual void ShowInformation(const std::string& caption, const std::string& text) = 0;
};

// Shows the box through the installed sink and returns when it has been closed.
WA_CORE_EXPORT void ShowInformationBox(const std::string& caption, const std::string& text);
// Installs sink (not owned) and returns the previous one; nullptr removes it.
WA_CORE_EXPORT MessageSink* SetMessageSink(MessageSink* sink);
WA_CORE_EXPORT MessageSink* CurrentMessageSink();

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
