// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The reading state of a control while a form applies its stored design settings: for the
// scope's lifetime the control is reading, so that its writers skip re-laying out and
// re-showing the value; at the end the control gets its Loaded notice.
//
//     {
//         TwaReadingScope reading(*dateEdit);
//         dateEdit->SetEditStyle(TwaDateEdit::desYearMonthDay);
//         ...
//     }
#pragma once

#include "waControlsExport.h"

class TwaFieldHost;

class WA_CONTROLS_EXPORT TwaReadingScope {
  public:
    explicit TwaReadingScope(TwaFieldHost& control);
    ~TwaReadingScope();
    TwaReadingScope(const TwaReadingScope&) = delete;
    TwaReadingScope& operator=(const TwaReadingScope&) = delete;

  private:
    TwaFieldHost& control_;
};
