// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the today keys of the date-time control write: today's date or the current time, in
// place of the part of the value that the fields form, limited to what the edit style shows.
#pragma once

#include <optional>

#include "date_edit_value.h"
#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

enum class TodayPart { Date, Time };

// The edit style shows a date part (a year field) or a time part (an hour field).
WA_CORE_AUTOTEST_EXPORT bool StyleShowsDate(TwaDateEditStyle style);
WA_CORE_AUTOTEST_EXPORT bool StyleShowsTime(TwaDateEditStyle style);

// The value a today key writes into a control of the style whose fields form current (nullopt
// when they form no value, or are empty), at the moment now: for the date, now's day with the
// time of current (midnight without one); for the time, now's time of day cut to the last field
// the style shows (the hour, minute or second) on current's day (now's day without one). Nullopt
// when the style does not show that part or now has no calendar date.
WA_CORE_AUTOTEST_EXPORT std::optional<TDateTime> TodayValue(TwaDateEditStyle style, TodayPart part,
                                                            std::optional<TDateTime> current,
                                                            TDateTime now);

}  // namespace wa
