// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include "waControlsExport.h"

class TwaFieldHost;

/*!
 * \brief The reading state of a control while a form applies its stored design settings.
 *
 * For the scope's lifetime the control is reading, so that its writers skip re-laying out and
 * re-showing the value; at the end the control gets its Loaded notice.
 *
 * \code
 * {
 *     TwaReadingScope reading(*dateEdit);
 *     dateEdit->SetEditStyle(TwaDateEdit::desYearMonthDay);
 *     ...
 * }
 * \endcode
 */
class WA_CONTROLS_EXPORT TwaReadingScope {
  public:
    /// \brief Puts \a control into its reading state until the scope ends.
    explicit TwaReadingScope(TwaFieldHost& control);
    /// \brief Ends the scope: the control gets its Loaded notice, which ends its reading state.
    ~TwaReadingScope();
    TwaReadingScope(const TwaReadingScope&) = delete;
    TwaReadingScope& operator=(const TwaReadingScope&) = delete;

  private:
    TwaFieldHost& control_;
};
