// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "weekday.h"

#include <chrono>

namespace wa {

const std::array<std::string, 7>& WeekdayCaptions() {
    static const std::array<std::string, 7> captions{"（日）", "（月）", "（火）", "（水）",
                                                     "（木）", "（金）", "（土）"};
    return captions;
}

std::string WeekdayCaption(std::optional<CivilDate> day) {
    if (!day)
        return {};
    const std::chrono::year_month_day date{std::chrono::year(day->year),
                                           std::chrono::month(static_cast<unsigned>(day->month)),
                                           std::chrono::day(static_cast<unsigned>(day->day))};
    if (!date.ok())
        return {};
    return WeekdayCaptions()[std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()];
}

}  // namespace wa
