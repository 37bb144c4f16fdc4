/*
 * Builds the heading of one month, such as 2024年5月 or the same with era name and era year; an
 * impossible date gives an empty text.
 */
#include "month_calendar.h"

#include "era_calendar.h"

namespace wa {

std::string MonthCaption(CivilDate day, bool gengo) {
    const auto value = EncodeDate(day.year, day.month, day.day);
    if (!value)
        return {};
    const EraOfDay era = gengo ? EraOfDate(*value) : EraOfDay{};
    const std::string year =
        era.era ? era.era->name + std::to_string(era.year) : std::to_string(day.year);
    return year + "年" + std::to_string(day.month) + "月";
}

}  // namespace wa
