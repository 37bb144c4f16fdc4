// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the month calendar of the date-time control shows beside the days: the caption of the
// month in the control's display.
#pragma once

#include <string>

#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

// The month of day as ShownText gives "%1年%2月": in era form, "令和8年12月" (the era in force on
// that day; "令和元年5月" for its year 1 with gannen), or in Western form, "2026年12月", when gengo
// is false or no era of the table was in force that day. Empty for a day without a calendar date.
WA_CORE_AUTOTEST_EXPORT std::string MonthCaption(CivilDate day, bool gengo, bool gannen);

}  // namespace wa
