// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "national_holidays.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace wa {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days Day(int y, unsigned m, unsigned d) {
    return sys_days{year_month_day{year{y}, month{m}, day{d}}};
}

// The law came into force on 1948-07-20; the substitute holiday on 1973-04-12, the citizens'
// holiday on 1985-12-27, and the substitute rule of today on 2007-01-01.
constexpr sys_days kLawStart = Day(1948, 7, 20);
constexpr sys_days kSubstituteStart = Day(1973, 4, 12);
constexpr sys_days kCitizensHolidayStart = Day(1985, 12, 27);
constexpr sys_days kNearestFreeDayRule = Day(2007, 1, 1);

struct Entry {
    sys_days day;
    std::string_view name;
};

std::optional<int> EquinoxDay(int y, double constant1980, double constantBefore1980) {
    if (y < 1900 || y > 2099)
        return std::nullopt;
    // The leap-day correction counts the leap years from 1980 on, and from 1983 before then;
    // the division truncates toward zero.
    const bool modern = y >= 1980;
    const int leapDays = modern ? (y - 1980) / 4 : (y - 1983) / 4;
    const double constant = modern ? constant1980 : constantBefore1980;
    return static_cast<int>(std::floor(constant + 0.242194 * (y - 1980) - leapDays));
}

sys_days NthMonday(int y, unsigned m, unsigned n) {
    return sys_days{std::chrono::year_month_weekday{year{y}, month{m}, std::chrono::Monday[n]}};
}

// The days the law (and the laws of the one-time days) name for a year.
std::vector<Entry> LawHolidays(int y) {
    std::vector<Entry> days;
    auto add = [&](sys_days d, std::string_view name) { days.push_back({d, name}); };
    auto on = [&](unsigned m, unsigned d, std::string_view name) { add(Day(y, m, d), name); };

    on(1, 1, "元日");
    add(y <= 1999 ? Day(y, 1, 15) : NthMonday(y, 1, 2), "成人の日");
    if (y >= 1967)
        on(2, 11, "建国記念の日");
    if (y >= 2020)
        on(2, 23, "天皇誕生日");
    on(3, static_cast<unsigned>(*VernalEquinoxDay(y)), "春分の日");
    if (y <= 1988)
        on(4, 29, "天皇誕生日");
    else
        on(4, 29, y <= 2006 ? "みどりの日" : "昭和の日");
    on(5, 3, "憲法記念日");
    if (y >= 2007)
        on(5, 4, "みどりの日");
    on(5, 5, "こどもの日");
    // The games of 2020 and 2021 moved the days of the sea, of sports and of the mountains.
    if (y == 2020 || y == 2021) {
        const unsigned shift = y == 2020 ? 0 : 1;
        on(7, 23 - shift, "海の日");
        on(7, 24 - shift, "スポーツの日");
        on(8, y == 2020 ? 10 : 8, "山の日");
    } else {
        if (y >= 1996)
            add(y <= 2002 ? Day(y, 7, 20) : NthMonday(y, 7, 3), "海の日");
        if (y >= 2016)
            on(8, 11, "山の日");
        if (y >= 1966)
            add(y <= 1999 ? Day(y, 10, 10) : NthMonday(y, 10, 2),
                y <= 2019 ? "体育の日" : "スポーツの日");
    }
    if (y >= 1966)
        add(y <= 2002 ? Day(y, 9, 15) : NthMonday(y, 9, 3), "敬老の日");
    on(9, static_cast<unsigned>(*AutumnalEquinoxDay(y)), "秋分の日");
    on(11, 3, "文化の日");
    on(11, 23, "勤労感謝の日");
    if (y >= 1989 && y <= 2018)
        on(12, 23, "天皇誕生日");

    // Days off of their own laws.
    struct OneTime {
        int y;
        unsigned m, d;
        std::string_view name;
    };
    static constexpr OneTime kOneTime[] = {{1959, 4, 10, "皇太子明仁親王の結婚の儀"},
                                           {1989, 2, 24, "昭和天皇の大喪の礼"},
                                           {1990, 11, 12, "即位礼正殿の儀"},
                                           {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
                                           {2019, 5, 1, "天皇の即位の日"},
                                           {2019, 10, 22, "即位礼正殿の儀"}};
    for (const OneTime& day : kOneTime) {
        if (day.y == y)
            on(day.m, day.d, day.name);
    }

    std::erase_if(days, [](const Entry& e) { return e.day < kLawStart; });
    std::sort(days.begin(), days.end(),
              [](const Entry& a, const Entry& b) { return a.day < b.day; });
    return days;
}

bool IsSunday(sys_days d) {
    return weekday{d} == std::chrono::Sunday;
}

}  // namespace

std::optional<int> VernalEquinoxDay(int y) {
    return EquinoxDay(y, 20.8431, 20.8357);
}

std::optional<int> AutumnalEquinoxDay(int y) {
    return EquinoxDay(y, 23.2488, 23.2588);
}

std::vector<Holiday> HolidaysOfYear(int y) {
    if (y < kFirstHolidayYear || y > kLastHolidayYear)
        return {};
    std::vector<Entry> days = LawHolidays(y);
    const std::size_t lawCount = days.size();
    auto isLawHoliday = [&](sys_days d) {
        return std::any_of(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(lawCount),
                           [d](const Entry& e) { return e.day == d; });
    };
    auto isDayOff = [&](sys_days d) {
        return std::any_of(days.begin(), days.end(), [d](const Entry& e) { return e.day == d; });
    };

    // A holiday on a Sunday gives the next day off; from 2007 the nearest day after it that is
    // no holiday of the law.
    for (std::size_t i = 0; i < lawCount; ++i) {
        const sys_days holiday = days[i].day;
        if (!IsSunday(holiday) || holiday < kSubstituteStart)
            continue;
        sys_days free = holiday + std::chrono::days{1};
        if (holiday >= kNearestFreeDayRule) {
            while (isLawHoliday(free))
                free += std::chrono::days{1};
        }
        if (!isDayOff(free))
            days.push_back({free, "振替休日"});
    }

    // A day between two holidays of the law is a day off, unless it is a Sunday or already a
    // substitute holiday.
    for (std::size_t i = 0; i < lawCount; ++i) {
        const sys_days between = days[i].day + std::chrono::days{1};
        if (between < kCitizensHolidayStart || IsSunday(between) || isDayOff(between) ||
            !isLawHoliday(between + std::chrono::days{1}))
            continue;
        days.push_back({between, "国民の休日"});
    }

    std::sort(days.begin(), days.end(),
              [](const Entry& a, const Entry& b) { return a.day < b.day; });
    std::vector<Holiday> result;
    result.reserve(days.size());
    for (const Entry& e : days) {
        const year_month_day ymd{e.day};
        result.push_back({CivilDate{static_cast<int>(ymd.year()),
                                    static_cast<int>(static_cast<unsigned>(ymd.month())),
                                    static_cast<int>(static_cast<unsigned>(ymd.day()))},
                          e.name});
    }
    return result;
}

std::optional<std::string_view> HolidayName(CivilDate civil) {
    for (const Holiday& h : HolidaysOfYear(civil.year)) {
        if (h.day == civil)
            return h.name;
    }
    return std::nullopt;
}

}  // namespace wa
