// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "era_calendar.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <tuple>

#include "era_file.h"
#include "icu_era_rules.h"

namespace wa {

namespace {

// The table with what a lookup needs ready: each era's first day as a serial day.
struct Table {
    std::vector<Era> eras;
    std::vector<int> firstDays;
    // Set when the newest era comes from the era file: the era display limit is its year 99.
    bool limitFromFile = false;
};

int FirstDaySerial(const Era& era) {
    auto day = EncodeDate(era.firstDay.year, era.firstDay.month, era.firstDay.day);
    // A table that gives only the first year lets its era begin on 1 January.
    if (!day)
        day = EncodeDate(era.firstYear, 1, 1);
    return day ? static_cast<int>(*day) : INT_MAX;
}

Table Prepare(std::vector<Era> eras) {
    const auto end =
        std::find_if(eras.begin(), eras.end(), [](const Era& era) { return era.name.empty(); });
    eras.erase(end, eras.end());
    if (eras.size() > static_cast<std::size_t>(kMaxEras))
        eras.resize(kMaxEras);
    Table table;
    for (const Era& era : eras)
        table.firstDays.push_back(FirstDaySerial(era));
    table.limitFromFile = !eras.empty() && eras.front().fromFile;
    table.eras = std::move(eras);
    return table;
}

// Standard error through C's stream rather than std::cerr: the iostreams' start-up (their
// objects and the classic locale's facets) would add some 450 KiB of libstdc++'s pages to every
// process that links the core, for a line that is hardly ever written.
Table ReadIcuTable() {
    std::string errors;
    Table table = Prepare(WithEraFile(LoadEraTableFromIcu(), errors));
    if (!errors.empty())
        std::fputs(errors.c_str(), stderr);
    return table;
}

const Table& IcuTable() {
    static const Table table = ReadIcuTable();
    return table;
}

std::optional<Table>& InstalledTable() {
    static std::optional<Table> table;
    return table;
}

// The table that lookups use; null until the first lookup reads ICU's or a test installs one.
std::atomic<const Table*> activeTable{nullptr};

const Table& ActiveTable() {
    const Table* table = activeTable.load(std::memory_order_acquire);
    if (!table) {
        const Table* icu = &IcuTable();
        activeTable.compare_exchange_strong(table, icu, std::memory_order_acq_rel);
        table = activeTable.load(std::memory_order_acquire);
    }
    return *table;
}

constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / 12 / 30};

constexpr TDateTime JanuaryFirst(int year) {
    return static_cast<TDateTime>(
        (std::chrono::sys_days{std::chrono::year{year} / 1 / 1} - kDayZero).count());
}

constexpr TDateTime kFirstDay = JanuaryFirst(1);
constexpr TDateTime kEndDay = JanuaryFirst(10000);  // the day after 9999-12-31

// The whole day of a date, toward zero, for the lookups on the display path. The range is
// checked here rather than through DatePart, whose optional costs more than the lookup; once
// checked, the conversion to int truncates toward zero as the date part does.
std::optional<int> DayOf(TDateTime date) {
    if (!(date > kFirstDay - 1 && date < kEndDay))
        return std::nullopt;
    return static_cast<int>(date);
}

const Era* InForceOn(const Table& table, int day) {
    for (std::size_t i = 0; i < table.firstDays.size(); ++i) {
        if (table.firstDays[i] <= day)
            return &table.eras[i];
    }
    return nullptr;
}

int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The number of the era in force on day: the last whose first day is not after it; -1 before
// all.
int EraNumberOn(const std::vector<CivilDate>& starts, const CivilDate& day) {
    const auto after = std::upper_bound(
        starts.begin(), starts.end(), day, [](const CivilDate& a, const CivilDate& b) {
            return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
        });
    return static_cast<int>(after - starts.begin()) - 1;
}

}  // namespace

std::vector<Era> LoadEraTableFromIcu() {
    std::vector<IcuEraRule> rules = IcuEraRules();
    // Eras from the first tentative one (an era not yet named) on count only where ICU is told
    // to include them, as its calendar does.
    const char* tentative = std::getenv("ICU_ENABLE_TENTATIVE_ERA");
    if (!(tentative && std::string_view(tentative) == "true")) {
        const auto firstTentative = std::find_if(
            rules.begin(), rules.end(), [](const IcuEraRule& rule) { return !rule.named; });
        rules.erase(firstTentative, rules.end());
    }
    std::vector<CivilDate> starts;
    for (const IcuEraRule& rule : rules)
        starts.push_back(rule.start);
    // Eras only ever advance with time; data that says otherwise is not used. (The first days of
    // old eras are written as the data writes them, not always as dates of the Gregorian
    // calendar: they are only compared. Those of the eras listed are checked below.)
    for (std::size_t i = 1; i < starts.size(); ++i) {
        if (EraNumberOn(starts, starts[i]) != static_cast<int>(i))
            return {};
    }

    // The oldest era listed is the one in force on the base date; the newest is the one in force
    // today (in UTC), so that an era added to ICU's data appears as soon as it has begun.
    const auto base = DecodeDate(kBaseDate);
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    const CivilDate now{static_cast<int>(today.year()), static_cast<int>(unsigned(today.month())),
                        static_cast<int>(unsigned(today.day()))};
    const int oldest = base ? EraNumberOn(starts, *base) : -1;
    const int newest = EraNumberOn(starts, now);
    if (oldest < 0 || newest < oldest)
        return {};

    std::vector<Era> table;
    for (int era = newest; era >= oldest && table.size() < static_cast<std::size_t>(kMaxEras);
         --era) {
        IcuEraRule& rule = rules[static_cast<std::size_t>(era)];
        if (!EncodeDate(rule.start.year, rule.start.month, rule.start.day))
            return {};
        Era entry;
        // The wide name, where the locale has none of its own, is its abbreviated one.
        entry.name = rule.name.empty() ? std::move(rule.shortName) : std::move(rule.name);
        entry.firstDay = rule.start;
        entry.firstYear = entry.firstDay.year;
        entry.initial = rule.initial;
        table.push_back(std::move(entry));
    }
    return table;
}

const std::vector<Era>& EraTable() {
    return ActiveTable().eras;
}

EraDisplayLimitOf EraDisplayLimit() {
    const Table& table = ActiveTable();
    if (!table.limitFromFile)
        return {};
    // An era year has at most two digits.
    const Era& newest = table.eras.front();
    return {newest.firstYear + 98, newest.name};
}

void InstallEraTable(std::optional<std::vector<Era>> table) {
    auto& installed = InstalledTable();
    activeTable.store(nullptr, std::memory_order_release);
    if (table) {
        installed = Prepare(std::move(*table));
        activeTable.store(&*installed, std::memory_order_release);
    } else {
        installed.reset();
    }
}

std::vector<std::string> EraSelectionItems() {
    std::vector<std::string> items{std::string(kWesternItem)};
    for (const Era& era : EraTable())
        items.push_back(era.name);
    return items;
}

int EraIndexOfText(std::string_view text) {
    // Item 0 is "西暦" and item n the era of slot n, so the list need not be built.
    if (text == kWesternItem)
        return 0;
    return EraSlotOfName(text).value_or(0);
}

int GregorianYearOf(int itemIndex, std::string_view yearText, TwaYeardigitSet digits,
                    TDateTime now) {
    const long long typed = StrToIntDef(yearText, 0);
    const auto& eras = EraTable();
    if (itemIndex >= 1 && itemIndex <= static_cast<int>(eras.size()))
        return Saturate(typed + eras[itemIndex - 1].firstYear - 1);
    // A text of more than two digits is not a two-digit year: it is read as the year it shows.
    if (digits == yddigit2 && typed >= 0 && typed <= 99) {
        if (const auto today = DecodeDate(now))
            return Saturate(typed + today->year / 100 * 100);
    }
    return Saturate(typed);
}

const Era* EraInForceOn(TDateTime date) {
    const auto day = DayOf(date);
    return day ? InForceOn(ActiveTable(), *day) : nullptr;
}

EraOfDay EraOfDate(TDateTime date) {
    const auto day = DayOf(date);
    const Era* era = day ? InForceOn(ActiveTable(), *day) : nullptr;
    if (!era)
        return {};
    const std::chrono::year_month_day civil{kDayZero + std::chrono::days{*day}};
    return {era, static_cast<int>(civil.year()) - era->firstYear + 1};
}

std::optional<int> EraSlotOfName(std::string_view name) {
    const auto& eras = EraTable();
    for (std::size_t i = 0; i < eras.size(); ++i) {
        if (eras[i].name == name)
            return static_cast<int>(i + 1);
    }
    return std::nullopt;
}

std::optional<int> EraItemOfInitial(char16_t c, int current) {
    const char letter = EraInitialOf(c);
    const auto& eras = EraTable();
    const int count = static_cast<int>(eras.size()) + 1;
    const auto answers = [&](int item) {
        if (item == 0)
            return letter == 'W' || c == u'西';
        return letter != 0 && eras[item - 1].initial == letter;
    };
    // current brought into the list first, so that no int of it overflows the steps.
    const int from = (current % count + count) % count;
    for (int step = 1; step <= count; ++step) {
        const int item = (from + step) % count;
        if (answers(item))
            return item;
    }
    return std::nullopt;
}

}  // namespace wa
