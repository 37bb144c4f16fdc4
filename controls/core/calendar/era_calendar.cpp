// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "era_calendar.h"

#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <tuple>

#include "era_file.h"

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

const Table& IcuTable() {
    static const Table table = Prepare(WithEraFile(LoadEraTableFromIcu(), std::cerr));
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

// The upper-case ASCII letter of c, half- or full-width, or 0.
char LetterOf(char16_t c) {
    if (c >= u'ａ' && c <= u'ｚ')
        c = static_cast<char16_t>(c - u'ａ' + u'a');
    if (c >= u'Ａ' && c <= u'Ｚ')
        c = static_cast<char16_t>(c - u'Ａ' + u'A');
    if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - u'a' + u'A');
    return c >= u'A' && c <= u'Z' ? static_cast<char>(c) : 0;
}

// The initial of a romanised name: its first letter, upper case; 0 when it does not start
// with an ASCII letter.
char InitialOfRomanised(const icu::UnicodeString& name) {
    return name.isEmpty() ? 0 : LetterOf(name.charAt(0));
}

int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Reading ICU: its Japanese calendar is the era rules of its supplemental data (each era's first
// day, in the order of its era numbers) with the era names of a locale. They are read from the
// data directly: building a calendar and two locales' date symbols to ask them touches about
// 3.5 MiB of ICU's code and data pages, the rules and names alone under 1 MiB.

icu::LocalUResourceBundlePointer Entry(const UResourceBundle* bundle, const char* key,
                                       UErrorCode& status) {
    return icu::LocalUResourceBundlePointer(ures_getByKey(bundle, key, nullptr, &status));
}

// The first day of each era, by ICU's era number; empty when the data cannot be read. Eras from
// the first tentative one (an era not yet named) on count only where ICU is told to include
// them, as its calendar does.
std::vector<CivilDate> IcuEraStarts() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUResourceBundlePointer data(
        ures_openDirect(nullptr, "supplementalData", &status));
    const auto calendars = Entry(data.getAlias(), "calendarData", status);
    const auto japanese = Entry(calendars.getAlias(), "japanese", status);
    const auto eras = Entry(japanese.getAlias(), "eras", status);
    if (U_FAILURE(status))
        return {};
    const char* tentative = std::getenv("ICU_ENABLE_TENTATIVE_ERA");
    const bool withTentative = tentative && std::string_view(tentative) == "true";
    std::vector<CivilDate> starts;
    for (int32_t era = 0, count = ures_getSize(eras.getAlias()); era < count; ++era) {
        const std::string key = std::to_string(era);
        const auto entry = Entry(eras.getAlias(), key.c_str(), status);
        const auto start = Entry(entry.getAlias(), "start", status);
        int32_t length = 0;
        const int32_t* fields = ures_getIntVector(start.getAlias(), &length, &status);
        if (U_FAILURE(status) || length != 3)
            return {};
        UErrorCode namedStatus = U_ZERO_ERROR;
        const auto named = Entry(entry.getAlias(), "named", namedStatus);
        int32_t namedLength = 0;
        const UChar* namedText = ures_getString(named.getAlias(), &namedLength, &namedStatus);
        if (U_SUCCESS(namedStatus) && icu::UnicodeString(namedText, namedLength) == u"false" &&
            !withTentative)
            break;
        starts.push_back({fields[0], fields[1], fields[2]});
    }
    return starts;
}

// The era names of a locale's Japanese calendar at one width, by era number: those of the
// first of locales that has them; empty when none has.
std::vector<icu::UnicodeString> IcuEraNames(std::initializer_list<const char*> locales,
                                            const char* width) {
    for (const char* locale : locales) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, locale, &status));
        const auto calendars = Entry(bundle.getAlias(), "calendar", status);
        const auto japanese = Entry(calendars.getAlias(), "japanese", status);
        const auto eras = Entry(japanese.getAlias(), "eras", status);
        const auto names = Entry(eras.getAlias(), width, status);
        if (U_FAILURE(status))
            continue;
        std::vector<icu::UnicodeString> result;
        for (int32_t era = 0, count = ures_getSize(names.getAlias()); era < count; ++era) {
            UErrorCode nameStatus = U_ZERO_ERROR;
            int32_t length = 0;
            const UChar* text = ures_getStringByIndex(names.getAlias(), era, &length, &nameStatus);
            result.push_back(U_SUCCESS(nameStatus) ? icu::UnicodeString(text, length)
                                                   : icu::UnicodeString());
        }
        return result;
    }
    return {};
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
    const std::vector<CivilDate> starts = IcuEraStarts();
    // Eras only ever advance with time; data that says otherwise is not used. (The first days of
    // old eras are written as the data writes them, not always as dates of the Gregorian
    // calendar: they are only compared. Those of the eras listed are checked below.)
    for (std::size_t i = 1; i < starts.size(); ++i) {
        if (EraNumberOn(starts, starts[i]) != static_cast<int>(i))
            return {};
    }
    // The wide names, where a locale has none of its own, are its abbreviated ones.
    const std::vector<icu::UnicodeString> names = IcuEraNames({"ja_JP"}, "wide");
    const std::vector<icu::UnicodeString> shortNames = IcuEraNames({"ja_JP"}, "abbreviated");
    // The romanised names give the initials; without them the eras have none.
    const std::vector<icu::UnicodeString> romanised = IcuEraNames({"en", "root"}, "abbreviated");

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
        const auto number = static_cast<std::size_t>(era);
        icu::UnicodeString name;
        if (number < names.size())
            name = names[number];
        if (name.isEmpty() && number < shortNames.size())
            name = shortNames[number];
        if (!EncodeDate(starts[number].year, starts[number].month, starts[number].day))
            return {};
        Era entry;
        name.toUTF8String(entry.name);
        entry.firstDay = starts[number];
        entry.firstYear = entry.firstDay.year;
        if (number < romanised.size())
            entry.initial = InitialOfRomanised(romanised[number]);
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
    const char letter = LetterOf(c);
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
