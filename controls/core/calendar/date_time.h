// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time value shared by both controls and the date support they rely on.
//
// A TDateTime is a double counting days from 1899-12-30 (day 0). The whole part, taken toward
// zero, is the day; the absolute value of the fraction is the time of day. So -1.25 is
// 1899-12-29 06:00 and -9859 is 1873-01-01. Every conversion to and from civil dates goes
// through one serial day count (std::chrono::sys_days); there are no month tables here.
//
// Nothing in this header throws. Operations that can fail return std::optional, and NaN,
// infinities and values too large to have a date part simply fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wa_core_export.h"

namespace wa {

using TDateTime = double;

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// Whole day of a value, toward zero. Fails for NaN, infinities and values beyond the last day
// that has a calendar date (9999-12-31).
WA_CORE_EXPORT std::optional<TDateTime> DatePart(TDateTime value);
// Time of day of a value: the absolute value of its fraction, in [0, 1). Fails like DatePart.
WA_CORE_EXPORT std::optional<TDateTime> TimePart(TDateTime value);
// date + time for a date at or after day 0, date - time before it. The result keeps the date's
// day: where a time close to midnight would round into the next day (large serials hold fewer
// fraction digits), it is the day's last representable instant instead.
WA_CORE_EXPORT TDateTime CombineDateTime(TDateTime date, TDateTime time);

// Fails unless 1 <= year <= 9999, 1 <= month <= 12 and the day exists in that month.
WA_CORE_EXPORT std::optional<TDateTime> EncodeDate(int year, int month, int day);
// Fails unless hour < 24, minute < 60, second < 60 and millisecond < 1000 (none negative).
WA_CORE_EXPORT std::optional<TDateTime> EncodeTime(int hour, int minute, int second,
                                                   int millisecond = 0);
// Year, month and day of a value's day. Fails outside 0001-01-01 .. 9999-12-31.
WA_CORE_EXPORT std::optional<CivilDate> DecodeDate(TDateTime value);
// Hour, minute, second and millisecond of a value's time of day (milliseconds rounded). The date
// part never carries, so a time within half a millisecond of midnight reads 23:59:59.999.
WA_CORE_EXPORT std::optional<TimeOfDay> DecodeTime(TDateTime value);

// Adds months keeping the day of the month, lowered to the last day of a shorter target month,
// and keeping the time of day. Fails when the source or the result has no calendar date.
WA_CORE_EXPORT std::optional<TDateTime> IncMonth(TDateTime value, int months);

// The current local date and time with milliseconds, from the one clock of the program.
WA_CORE_EXPORT TDateTime Now();
// Pins the clock to a fixed value (tests); std::nullopt returns to the system clock.
WA_CORE_EXPORT void PinClock(std::optional<TDateTime> value);

// Formats a value with a picture. Supported: "yyyy", "yy", "mm", "m", "dd", "d", "hh", "h",
// "nn", "n", "ss", "s", "ggg" (era name), "e" (era year), "ee" (two-digit era year) and text
// in double or single quotes, which stands as it is (an unterminated quote runs to the end).
// Any other character is copied. Letters match in either case; "m" is always the month. When
// the day falls before every era of the table, "ggg", "e" and "ee" yield empty text; "e" writes
// every digit of an era year beyond 99. Fails when the value has no calendar date.
WA_CORE_EXPORT std::optional<std::string> FormatDateTime(std::string_view picture, TDateTime value);

// Decimal integer: an optional sign and ASCII digits, nothing else (no blanks), within 32 bits.
WA_CORE_EXPORT std::optional<int> StrToIntStrict(std::string_view text);
WA_CORE_EXPORT int StrToIntDef(std::string_view text, int fallback);
// Removes the characters 0 to 32 from both ends (an ideographic space stays).
WA_CORE_EXPORT std::string Trim(std::string_view text);

// The program-wide short date format ("YYYY/MM/DD" once a control has been built; "yyyy/mm/dd"
// before) and the conversion of a text in that format to a date. StrToDate reads year, month and
// day in the order of the format's first Y, M and D letters (either case), separated by the
// format's first other character ('/' when it has none), each one to four ASCII digits; blanks
// around the text are ignored. It fails for any other text, for a format that lacks one of the
// three letters, and for a date that EncodeDate refuses. Years are taken as written.
WA_CORE_EXPORT void SetShortDateFormat(std::string_view format);
WA_CORE_EXPORT std::string ShortDateFormat();
WA_CORE_EXPORT std::optional<TDateTime> StrToDate(std::string_view text);

}  // namespace wa
