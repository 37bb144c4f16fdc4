// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "field_step.h"

#include <algorithm>

namespace wa {

// Steps the number in a field's text within a range, and works out that range for a year field.
// YearStepRange turns the era item, the digit setting and the current year into a StepRange;
// StepNumberText then moves the number and stops or wraps at the ends. A caller must deal with a
// nullopt range before it steps.
std::string StepNumberText(std::string_view text, int delta, const StepRange& range) {
    const std::optional<int> value = StrToIntStrict(Trim(text));
    // Counted in 64 bits: no delta of an int overflows a value of the range.
    const long long stepped = value ? static_cast<long long>(*value) + delta : 0;
    int next = 0;
    if (!value)
        next = range.wraps ? (delta > 0 ? range.low : range.high) : range.empty;
    else if (*value < range.low)
        next = delta > 0 || !range.wraps ? range.low : range.high;
    else if (*value > range.high)
        next = delta < 0 || !range.wraps ? range.high : range.low;
    else if (stepped > range.high)
        next = range.wraps ? range.low : range.high;
    else if (stepped < range.low)
        next = range.wraps ? range.high : range.low;
    else
        next = static_cast<int>(stepped);
    std::string out = std::to_string(next);
    if (static_cast<int>(out.size()) < range.width)
        out.insert(0, static_cast<std::size_t>(range.width) - out.size(), '0');
    return out;
}

std::optional<StepRange> YearStepRange(int itemIndex, TwaYeardigitSet digits, bool gengo,
                                       TDateTime now) {
    const int limit = gengo ? EraDisplayLimit().lastYear : 9999;
    const auto today = DecodeDate(now);
    const int thisYear = today ? today->year : kLowestYear;
    const auto& eras = EraTable();
    StepRange range;
    if (itemIndex >= 1 && itemIndex <= static_cast<int>(eras.size())) {
        const int first = eras[itemIndex - 1].firstYear;
        // The table runs from the newest era back, so entry itemIndex - 2 is the era that
        // followed. The year of change belongs to both: an era begun in 1989 and followed in 2019
        // runs to year 31.
        const int last = itemIndex >= 2 ? std::min(eras[itemIndex - 2].firstYear, limit) : limit;
        // An era begun in 1868 starts at year 6, which is 1873.
        range.low = std::max(1, kLowestYear - first + 1);
        range.high = std::min(last - first + 1, digits == yddigit4 ? 9999 : 99);
        range.empty = thisYear - first + 1;
    } else if (digits == yddigit2) {
        // In 2026 the century is 2000; with a limit of 2087 the field steps from 00 to 87.
        const int century = thisYear / 100 * 100;
        range.low = std::max(0, kLowestYear - century);
        range.high = std::min(99, limit - century);
        range.empty = thisYear - century;
        range.width = 2;
    } else {
        range.low = kLowestYear;
        range.high = limit;
        range.empty = thisYear;
    }
    if (range.low > range.high)
        return std::nullopt;
    // The current year may lie past the end of an old era: 2026 is year 38 counted from 1989 and
    // becomes 31. std::clamp needs low <= high, hence the check before it.
    range.empty = std::clamp(range.empty, range.low, range.high);
    return range;
}

}  // namespace wa
