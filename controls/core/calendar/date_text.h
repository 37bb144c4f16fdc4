// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Dates and times as people write them in documents: what the date-time control takes from the
// clipboard as a whole value.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "date_time.h"
#include "era_calendar.h"
#include "wa_core_export.h"

namespace wa {

// The longest text ParseDateText reads, in bytes: several times the longest date and time it
// accepts, blanks around them included. A longer text is refused without being looked at.
inline constexpr std::size_t kMaxDateTextLength = 256;

// What a text gives: a Gregorian date to the day, to the month or to the year only, and a time
// of day.
struct DateText {
    int year = 0;                   // 0: the text gives no date
    int month = 0;                  // 0: not given (the day is then 0 too)
    int day = 0;                    // 0: not given
    std::optional<TimeOfDay> time;  // hour 0 to 23; milliseconds 0
    friend bool operator==(const DateText&, const DateText&) = default;
};

// Reads a text as one date, one time of day, or a date followed by a time. Full-width letters,
// digits and signs count as their ASCII ones, the ideographic space as a blank; blanks around
// the text are dropped. Accepted:
//   dates  "2013/12/27", "2013-12-27", "2013.12.27" (one separator throughout, a four-digit
//          year), "20131227", "2013年12月27日", "2013年12月", "2013年", each optionally after
//          "西暦"; an era, by its name or by its initial in either case, with its year (one or
//          two digits, or "元" before "年") in the same forms: "平成25年12月27日", "H25.12.27",
//          "R5/1/8", "令和元年5月". A whole date may be followed by its day of the week in
//          brackets, "(金)", which must be that date's.
//   times  "9:05", "9:05:03" (two-digit minutes and seconds), "9時", "9時5分", "9時5分3秒",
//          each optionally after "午前" or "午後" (whose hour is 0 to 11); after a date,
//          following blanks or "T", or directly after "日" or the bracket.
// An era date must fall within its era, from the era's first day to the day before the next
// era began: "平成31年5月1日" (that day is 令和元年) and "H32.1.1" are refused; an era month
// or year must share at least one day with the era. Anything else, or anything more after an
// accepted part, gives nullopt, as does a text longer than kMaxDateTextLength. eras: newest
// first, as EraTable holds them.
WA_CORE_AUTOTEST_EXPORT std::optional<DateText> ParseDateText(std::string_view text,
                                                              const std::vector<Era>& eras);

}  // namespace wa
