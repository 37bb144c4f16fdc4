// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

/// \file message_box.h
/// \brief The one seam for the controls' modal information box (caption, text, information
/// icon, one OK button).
///
/// The widget library installs a sink that shows a modal Qt message box when the first control
/// is made. A host application may install its own to show the messages its way (a status
/// bar, a log); with no sink installed, nothing is shown. A sink is called on the thread that
/// reports the fault.
#pragma once

#include <string>

#include "wa_core_export.h"

namespace wa {

/// \brief What shows an information box: the controls' faults and the programs' notices.
class WA_CORE_EXPORT MessageSink {
  public:
    virtual ~MessageSink();
    /// Shows text (UTF-8) under caption and returns once it has been closed.
    virtual void ShowInformation(const std::string& caption, const std::string& text) = 0;
};

/// \brief Shows the box through the installed sink and returns when it has been closed;
/// nothing when no sink is installed.
WA_CORE_EXPORT void ShowInformationBox(const std::string& caption, const std::string& text);
/// \brief Installs sink (not owned; it must outlive its use) and returns the previous one;
/// nullptr removes it. Safe from any thread.
WA_CORE_EXPORT MessageSink* SetMessageSink(MessageSink* sink);
/// \brief The sink installed now, or nullptr.
WA_CORE_EXPORT MessageSink* CurrentMessageSink();

}  // namespace wa
