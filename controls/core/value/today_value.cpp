// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "today_value.h"

namespace wa {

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
    std::optional<TDateTime> day = current ? DatePart(*current) : std::nullopt;
    std::optional<TDateTime> time = current ? TimePart(*current) : std::nullopt;
    if (part == TodayPart::Date) {
        if (!StyleShowsDate(style))
            return std::nullopt;
        return CombineDateTime(*nowDay, time.value_or(0));
    }
    if (!StyleShowsTime(style))
        return std::nullopt;
    TimeOfDay cut{nowTime->hour, nowTime->minute, nowTime->second, 0};
    if (style == desYearMonthDayHM || style == desHourMinute)
        cut.second = 0;
    if (style == desYearMonthDayH || style == desHour)
        cut.minute = cut.second = 0;
    time = EncodeTime(cut.hour, cut.minute, cut.second);
    if (!StyleShowsDate(style))
        day = 0.0;
    return CombineDateTime(day.value_or(*nowDay), *time);
}

}  // namespace wa
