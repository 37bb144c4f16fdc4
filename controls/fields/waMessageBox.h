// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The program's information box: modal, with the caption, the text, the information icon and
// one OK button, over the active window. It returns once the box is closed, and also when the
// box or that window is deleted while it is open.
#pragma once

#include "message_box.h"
#include "waControlsExport.h"

class WA_CONTROLS_AUTOTEST_EXPORT TwaMessageBoxSink : public wa::MessageSink {
  public:
    void ShowInformation(const std::string& caption, const std::string& text) override;
};

// Installs a TwaMessageBoxSink for the rest of the program unless a sink is installed already,
// so that a test's recording sink stays in place.
WA_CONTROLS_AUTOTEST_EXPORT void InstallDefaultMessageSink();
