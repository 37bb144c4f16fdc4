// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The era of a date, looked up in the era table, against ICU's Japanese calendar doing the same
// conversion; and the age between two dates.
#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "age.h"
#include "era_calendar.h"
#include "harness.h"

namespace {

constexpr double kEraGoalRatio = 50.0;

// 1024 days spread over 1873 .. 2100, so that every modern era is met; a power of two keeps
// the cost of picking the next day out of the figures.
constexpr std::size_t kSampleMask = 1023;
std::vector<wa::TDateTime> SampleDays() {
    std::vector<wa::TDateTime> days;
    const wa::TDateTime last = *wa::EncodeDate(2100, 12, 31);
    const wa::TDateTime step = std::floor((last - wa::kBaseDate) / (kSampleMask + 1));
    for (std::size_t i = 0; i <= kSampleMask; ++i)
        days.push_back(wa::kBaseDate + step * static_cast<wa::TDateTime>(i));
    return days;
}

using wa::bench::Best;

}  // namespace

WA_BENCHMARK(era_of_date) {
    const std::vector<wa::TDateTime> days = SampleDays();
    wa::EraTable();  // read ICU's table before timing

    std::size_t i = 0;
    const auto ours = Best("EraNameOfDate + EraYearOfDate, two lookups", [&] {
        const wa::TDateTime day = days[i++ & kSampleMask];
        wa::bench::KeepAlive(wa::EraNameOfDate(day));
        wa::bench::KeepAlive(wa::EraYearOfDate(day));
    });
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        icu::TimeZone::getGMT()->clone(), icu::Locale("ja_JP@calendar=japanese"), status));
    const icu::DateFormatSymbols symbols(icu::Locale("ja_JP"), "japanese", status);
    if (U_FAILURE(status) || !calendar) {
        std::printf("ICU's Japanese calendar is not available\n");
        return;
    }
    int32_t nameCount = 0;
    const icu::UnicodeString* names = symbols.getEraNames(nameCount);
    // The controls take the era and its year in one lookup, so that is the figure with a goal,
    // measured in alternation with ICU so that the ratio holds still on a busy machine. Each
    // timed call walks the whole sample, so that the harness's own cost per call (an indirect
    // call, a few nanoseconds) is spread over 1,024 lookups instead of weighing on each: for a
    // lookup of a few nanoseconds it would otherwise be half the figure.
    const auto perDay = [&days](wa::bench::Result result) {
        result.nanosecondsPerCall /= static_cast<double>(days.size());
        return result;
    };
    const auto [allOurs, allTheirs] = wa::bench::Interleaved(
        "EraOfDate: era and year in one lookup",
        [&] {
            for (const wa::TDateTime day : days) {
                const wa::EraOfDay found = wa::EraOfDate(day);
                wa::bench::KeepAlive(found.era);
                wa::bench::KeepAlive(found.year);
            }
        },
        "icu::Calendar era + year, copy of the era name",
        [&] {
            for (const wa::TDateTime day : days) {
                UErrorCode error = U_ZERO_ERROR;
                calendar->setTime((day - 25569.0 + 0.5) * 86400000.0, error);
                const int era = calendar->get(UCAL_ERA, error);
                wa::bench::KeepAlive(calendar->get(UCAL_YEAR, error));
                // An owned copy of the name, as ours returns one.
                const icu::UnicodeString name = names[era < nameCount ? era : 0];
                wa::bench::KeepAlive(name);
            }
        });
    const wa::bench::Result oneLookup = perDay(allOurs);
    const wa::bench::Result theirs = perDay(allTheirs);

    wa::bench::Report(ours);
    wa::bench::Report(oneLookup);
    wa::bench::Report(theirs);
    wa::bench::GoalAtLeast("era-lookup", theirs.nanosecondsPerCall / oneLookup.nanosecondsPerCall,
                           kEraGoalRatio);
}

WA_BENCHMARK(age) {
    const std::vector<wa::TDateTime> days = SampleDays();
    std::size_t i = 0;
    for (int ageType : {0, 1}) {
        const auto result = Best(ageType == 0 ? "GetAge, ordinary" : "GetAge, legal", [&] {
            int years = 0;
            int months = 0;
            const wa::TDateTime birth = days[i & kSampleMask];
            const wa::TDateTime taken = days[(i * 7 + 11) & kSampleMask];
            ++i;
            wa::bench::KeepAlive(wa::GetAge(birth, taken, ageType, years, months));
            wa::bench::KeepAlive(years + months);
        });
        wa::bench::Report(result);
    }
}
