// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "weekday.h"

#include <chrono>

#include "shown_text.h"

namespace wa {

namespace {

// Supplies Japanese weekday captions, one for a given date or all seven at once. The table holds
// source texts marked for translation, and ShownText is applied at each call, not when the table
// is built.
constexpr std::array<const char*, 7> kCaptions{
    WA_TRANSLATE_NOOP("WaControls", "（日）"), WA_TRANSLATE_NOOP("WaControls", "（月）"),
    WA_TRANSLATE_NOOP("WaControls", "（火）"), WA_TRANSLATE_NOOP("WaControls", "（水）"),
    WA_TRANSLATE_NOOP("WaControls", "（木）"), WA_TRANSLATE_NOOP("WaControls", "（金）"),
    WA_TRANSLATE_NOOP("WaControls", "（土）")};

}  // namespace

std::array<std::string, 7> WeekdayCaptions() {
    std::array<std::string, 7> captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = ShownText(kCaptions[i]);
    return captions;
}

std::string WeekdayCaption(std::optional<CivilDate> day) {
    if (!day)
        return {};
    const std::chrono::year_month_day date{std::chrono::year(day->year),
                                           std::chrono::month(static_cast<unsigned>(day->month)),
                                           std::chrono::day(static_cast<unsigned>(day->day))};
    // Without this check, 30 February 2023 would convert to 2 March and get that day's weekday.
    if (!date.ok())
        return {};
    // c_encoding counts from Sunday as 0, which is the order of kCaptions.
    return ShownText(kCaptions[std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()]);
}

}  // namespace wa
