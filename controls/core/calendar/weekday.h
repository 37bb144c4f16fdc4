// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The weekday of a day as Japanese dates are written beside it: （日） … （土）.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

// "（日）", "（月）" … "（土）" for a day of the calendar (UTF-8, full-width parentheses), or their
// translations (ShownText); empty for nullopt or a day that does not exist.
WA_CORE_AUTOTEST_EXPORT std::string WeekdayCaption(std::optional<CivilDate> day);
// The seven captions as shown, Sunday first.
WA_CORE_AUTOTEST_EXPORT std::array<std::string, 7> WeekdayCaptions();

}  // namespace wa
