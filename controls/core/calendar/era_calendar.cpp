#include "era_calendar.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <iostream>
#include <memory>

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

// Reading ICU: the calendar runs in GMT and every day is probed at noon, so that no time zone
// or daylight saving rule can move a day across an era boundary.
constexpr double kUnixEpochSerial = 25569.0;  // 1970-01-01
constexpr double kMsPerDay = 86'400'000.0;

std::optional<int> IcuEraOfSerial(icu::Calendar& calendar, TDateTime serial) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime((serial - kUnixEpochSerial + 0.5) * kMsPerDay, status);
    const int era = calendar.get(UCAL_ERA, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return era;
}

// The first day on which ICU's era number is era or later, searched between two days whose eras
// lie on either side. Eras only ever advance with time, so the search is exact.
std::optional<TDateTime> IcuFirstDayOfEra(icu::Calendar& calendar, int era, TDateTime low,
                                          TDateTime high) {
    // Invariant: era(low) < era <= era(high).
    while (high - low > 1) {
        const TDateTime middle = std::floor((low + high) / 2);
        const auto found = IcuEraOfSerial(calendar, middle);
        if (!found)
            return std::nullopt;
        (*found < era ? low : high) = middle;
    }
    return high;
}

}  // namespace

std::vector<Era> LoadEraTableFromIcu() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("ja_JP@calendar=japanese");
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
    // The constructor with an explicit calendar type: the one taking only a locale ignores the
    // locale's calendar keyword and gives the Gregorian eras.
    const icu::DateFormatSymbols symbols(icu::Locale("ja_JP"), "japanese", status);
    if (U_FAILURE(status) || !calendar)
        return {};
    int32_t nameCount = 0;
    const icu::UnicodeString* names = symbols.getEraNames(nameCount);
    int32_t shortCount = 0;
    const icu::UnicodeString* shortNames = symbols.getEras(shortCount);
    // The romanised names give the initials; without them the eras have none.
    UErrorCode englishStatus = U_ZERO_ERROR;
    const icu::DateFormatSymbols english(icu::Locale("en"), "japanese", englishStatus);
    int32_t romanisedCount = 0;
    const icu::UnicodeString* romanised =
        U_SUCCESS(englishStatus) ? english.getEras(romanisedCount) : nullptr;

    // The oldest era listed is the one in force on the base date; the newest is the one in force
    // today, so that an era added to ICU's data appears as soon as it has begun.
    // The searches stay within ICU's Gregorian years: before 1583 its calendar counts Julian days.
    const TDateTime lowest = *EncodeDate(1583, 1, 1);
    const TDateTime highest = *EncodeDate(9999, 12, 31);
    const auto oldest = IcuEraOfSerial(*calendar, kBaseDate);
    UErrorCode nowStatus = U_ZERO_ERROR;
    calendar->setTime(icu::Calendar::getNow(), nowStatus);
    const int newest = calendar->get(UCAL_ERA, nowStatus);
    const auto beforeAll = IcuEraOfSerial(*calendar, lowest);
    if (!oldest || !beforeAll || U_FAILURE(nowStatus) || *beforeAll >= *oldest)
        return {};

    std::vector<Era> table;
    for (int era = newest; era >= *oldest && table.size() < static_cast<std::size_t>(kMaxEras);
         --era) {
        const auto first = IcuFirstDayOfEra(*calendar, era, lowest, highest);
        const auto date = first ? DecodeDate(*first) : std::nullopt;
        if (!date)
            return {};
        icu::UnicodeString name;
        if (era < nameCount)
            name = names[era];
        if (name.isEmpty() && era < shortCount)
            name = shortNames[era];
        Era entry;
        name.toUTF8String(entry.name);
        entry.firstYear = date->year;
        entry.firstDay = *date;
        if (era < romanisedCount)
            entry.initial = InitialOfRomanised(romanised[era]);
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
    if (digits == yddigit2) {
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
    for (int step = 1; step <= count; ++step) {
        const int item = ((current + step) % count + count) % count;
        if (answers(item))
            return item;
    }
    return std::nullopt;
}

}  // namespace wa
