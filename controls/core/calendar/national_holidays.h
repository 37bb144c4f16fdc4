// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Japan's national holidays, computed from the rules of the national holiday law as it stood on
// each day since it came into force on 1948-07-20: the holidays of the law (国民の祝日) with
// their moves to Mondays and their renamings, the one-time days of imperial events and of the
// 2020 and 2021 games, the substitute holiday (振替休日) for a holiday on a Sunday from
// 1973-04-12 on (the next day until 2006, the nearest day after it that is no holiday from
// 2007), and the citizens' holiday (国民の休日) between two holidays from 1985-12-27 on.
//
// The equinox days come from the astronomical formula that holds from 1900 to 2099, so years
// after 2099 have no holidays here, nor do years before 1948.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

inline constexpr int kFirstHolidayYear = 1948;
inline constexpr int kLastHolidayYear = 2099;

struct Holiday {
    CivilDate day;
    // The name a calendar shows, e.g. "海の日", "振替休日", "国民の休日".
    std::string_view name;
    friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The holidays of a year in date order; empty outside kFirstHolidayYear .. kLastHolidayYear.
WA_CORE_AUTOTEST_EXPORT std::vector<Holiday> HolidaysOfYear(int year);

// The name of the holiday on a day, or nullopt for a working day, an invalid date and a day
// outside the years above.
WA_CORE_AUTOTEST_EXPORT std::optional<std::string_view> HolidayName(CivilDate day);

// The day in March of the vernal equinox (春分日) and in September of the autumnal one (秋分日)
// of a year from 1900 to 2099; nullopt for other years.
WA_CORE_AUTOTEST_EXPORT std::optional<int> VernalEquinoxDay(int year);
WA_CORE_AUTOTEST_EXPORT std::optional<int> AutumnalEquinoxDay(int year);

}  // namespace wa
