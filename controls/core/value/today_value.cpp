// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "today_value.h"

namespace wa {

// Works out what a today key writes: now is decoded, the part the key leaves alone comes from
// current, and the two are joined. The date check relies on enum order, so styles with a date must
// stay at or before desYear.
bool StyleShowsDate(TwaDateEditStyle style) {
    return style <= desYear;
}

bool StyleShowsTime(TwaDateEditStyle style) {
    switch (style) {
        case desYearMonthDayHMS:
        case desYearMonthDayHM:
        case desYearMonthDayH:
        case desHourMinuteSecond:
        case desHourMinute:
        case desHour:
            return true;
        default:
            return false;
    }
}

std::optional<TDateTime> TodayValue(TwaDateEditStyle style, TodayPart part,
                                    std::optional<TDateTime> current, TDateTime now) {
    const std::optional<TDateTime> nowDay = DatePart(now);
    const std::optional<TimeOfDay> nowTime = DecodeTime(now);
    if (!nowDay || !nowTime)
        return std::nullopt;
    // The parts of the value the fields form; now's day and midnight without one.
    TDateTime day = *nowDay;
    TDateTime time = 0;
    if (current) {
        if (const auto formedDay = DatePart(*current))
            day = *formedDay;
        if (const auto formedTime = TimePart(*current))
            time = *formedTime;
    }
    if (part == TodayPart::Date) {
        if (!StyleShowsDate(style))
            return std::nullopt;
        return CombineDateTime(*nowDay, time);
    }
    if (!StyleShowsTime(style))
        return std::nullopt;
    // Milliseconds are dropped; 14:35:20 becomes 14:35:00 for desHourMinute and 14:00:00 for
    // desHour.
    TimeOfDay cut{nowTime->hour, nowTime->minute, nowTime->second, 0};
    if (style == desYearMonthDayHM || style == desHourMinute)
        cut.second = 0;
    if (style == desYearMonthDayH || style == desHour)
        cut.minute = cut.second = 0;
    // A time-only style gets day 0, whatever day current holds. Plain addition would not do for
    // the others: a day before 1899-12-30 is negative while its time stays a positive fraction.
    return CombineDateTime(StyleShowsDate(style) ? day : 0.0,
                           EncodeTime(cut.hour, cut.minute, cut.second).value_or(0));
}

}  // namespace wa
