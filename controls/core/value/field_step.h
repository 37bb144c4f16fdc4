// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Stepping a numeric field up or down by one, as the stepping keys of both controls do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "date_time.h"
#include "era_calendar.h"
#include "wa_core_export.h"

namespace wa {

// The values a field steps through, low to high. A wrapping range goes on from high to low and
// back; another stops at its ends. empty is where a field without a number starts when it does
// not wrap; width pads the text with leading zeros to that many digits.
struct StepRange {
    int low = 0;
    int high = 0;
    bool wraps = false;
    int empty = 0;
    int width = 0;
    friend bool operator==(const StepRange&, const StepRange&) = default;
};

// The text of the value one step (delta +1 or -1) from the number in text. A field without a
// number (empty, or text set by a program) steps to low going up and to high going down when the
// range wraps, otherwise to empty. A value outside the range goes to the end it is beyond, or
// the one the step wraps to.
WA_CORE_AUTOTEST_EXPORT std::string StepNumberText(std::string_view text, int delta,
                                                   const StepRange& range);

// The range of a year field with era item itemIndex selected ("西暦" or none for 0): the years
// the control accepts, from 1873 to 9999, or to EraDisplayLimit while era display (gengo) is on
// (2087 unless the era file moves it). An era's years end with the year the next era began; a
// Western year typed with two digits (yddigit2) steps within the century of now, and an era
// year is at most as long as the field allows. An empty field starts at the year of now.
// nullopt when no year of the range can be typed.
WA_CORE_AUTOTEST_EXPORT std::optional<StepRange> YearStepRange(int itemIndex,
                                                               TwaYeardigitSet digits, bool gengo,
                                                               TDateTime now);

}  // namespace wa
