// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Holidays and era initials over any numbers: a year's holidays are days of that year in date
// order that HolidayName names the same way, any day is asked about without harm, and the item
// an initial selects is an item of the list that answers to it, for any item before it.
#include <climits>
#include <string>
#include <vector>

#include "era_calendar.h"
#include "fuzz_support.h"
#include "national_holidays.h"

using namespace wa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int year =
        data.ConsumeBool() ? data.ConsumeIntegralInRange(1940, 2110) : data.ConsumeIntegral<int>();
    const std::vector<Holiday> holidays = HolidaysOfYear(year);
    if (year < kFirstHolidayYear || year > kLastHolidayYear)
        WA_FUZZ_CHECK(holidays.empty());
    for (std::size_t i = 0; i < holidays.size(); ++i) {
        const CivilDate& day = holidays[i].day;
        WA_FUZZ_CHECK(day.year == year && EncodeDate(day.year, day.month, day.day));
        WA_FUZZ_CHECK(HolidayName(day) == holidays[i].name);
        if (i > 0)
            WA_FUZZ_CHECK(*EncodeDate(holidays[i - 1].day.year, holidays[i - 1].day.month,
                                      holidays[i - 1].day.day) <
                          *EncodeDate(day.year, day.month, day.day));
    }
    const CivilDate anyDay{data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(),
                           data.ConsumeIntegral<int>()};
    if (const auto name = HolidayName(anyDay))
        WA_FUZZ_CHECK(!name->empty() && EncodeDate(anyDay.year, anyDay.month, anyDay.day));
    VernalEquinoxDay(year);
    AutumnalEquinoxDay(year);

    const auto typed = data.ConsumeIntegral<char16_t>();
    const int current =
        data.ConsumeBool() ? data.ConsumeIntegralInRange(-2, 9) : data.ConsumeIntegral<int>();
    const std::vector<std::string> items = EraSelectionItems();
    if (const auto item = EraItemOfInitial(typed, current)) {
        WA_FUZZ_CHECK(*item >= 0 && *item < static_cast<int>(items.size()));
        if (*item > 0)
            WA_FUZZ_CHECK(EraTable()[static_cast<std::size_t>(*item - 1)].initial != 0);
        // Typing it again from the item found answers again, the same or the next that shares it.
        WA_FUZZ_CHECK(EraItemOfInitial(typed, *item));
    }
    return 0;
}
