// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "month_calendar.h"

#include "era_calendar.h"

namespace wa {

// Builds a month's caption from the year of the era in force on day, or else from the Western
// year.
std::string MonthCaption(CivilDate day, bool gengo, bool gannen) {
    const auto value = EncodeDate(day.year, day.month, day.day);
    if (!value)
        return {};
    // An empty EraOfDay has no era, so gengo false takes the Western path.
    const EraOfDay era = gengo ? EraOfDate(*value) : EraOfDay{};
    std::string year = std::to_string(era.era ? era.year : day.year);
    if (era.era)
        year = era.era->name + (gannen && era.year == 1 ? std::string(kGannenText) : year);
    return year + "年" + std::to_string(day.month) + "月";
}

}  // namespace wa
