// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <mutex>

#include "era_calendar.h"

namespace wa {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Converts between day-count doubles, civil dates, clock times and text. Range checks on the
// double come first, then truncation to a whole serial day, then std::chrono turns that day into
// year, month and day; encoding runs the other way. Formatting decodes a value once and walks a
// picture, while date parsing splits text by the shared format and hands the numbers to the
// encoder. Two pieces of state are shared by the process, the clock pin and the short date format,
// each behind its own mutex.
constexpr sys_days kDayZero = sys_days{std::chrono::year{1899} / 12 / 30};
constexpr long long kFirstSerial =
    (sys_days{std::chrono::year{1} / 1 / 1} - kDayZero).count();  // 0001-01-01
constexpr long long kLastSerial =
    (sys_days{std::chrono::year{9999} / 12 / 31} - kDayZero).count();  // 9999-12-31
constexpr long long kMsPerDay = 86'400'000;

// Checked before anything is cast, so that NaN, infinities and huge values never reach an
// integer conversion.
bool HasCalendarDay(TDateTime value) {
    // Both bounds are exclusive and lie one day outside the calendar, because truncation toward
    // zero pulls fractions inward. The first day is serial -693593, so -693593.75 is still 18:00
    // on that day, while -693594 is refused.
    return value > static_cast<double>(kFirstSerial - 1) &&
           value < static_cast<double>(kLastSerial + 1);
}

std::optional<long long> SerialDay(TDateTime value) {
    if (!HasCalendarDay(value))
        return std::nullopt;
    // Truncation, not floor: -1.25 belongs to day -1, and floor would move it to day -2.
    return static_cast<long long>(std::trunc(value));
}

// Expects a date that exists. EncodeDate checks ok() first, and IncMonth lowers the day to the
// month's last.
TDateTime SerialOf(const std::chrono::year_month_day& ymd) {
    return static_cast<TDateTime>((sys_days{ymd} - kDayZero).count());
}

std::string Padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    // Width is a minimum: 7 at width 2 gives "07", while 123 at width 2 stays "123".
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// The mutex guards pinned; an empty pinned means the system clock is read.
struct Clock {
    std::mutex mutex;
    std::optional<TDateTime> pinned;
};

Clock& TheClock() {
    static Clock clock;
    return clock;
}

TDateTime SystemNow() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    // Floor rather than a truncating cast keeps the millisecond remainder in 0 to 999 even for
    // times before the epoch.
    const auto seconds = floor<std::chrono::seconds>(now);
    const int ms = static_cast<int>((now - seconds).count());
    const std::time_t t = system_clock::to_time_t(seconds);
    std::tm local{};
    // A failed conversion yields 0, which reads as midnight on 1899-12-30.
    if (!localtime_r(&t, &local))
        return 0;
    const auto date = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // A leap second reads as the last whole second of its minute.
    const auto time = EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), ms);
    if (!date || !time)
        return 0;
    return CombineDateTime(*date, *time);
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

char Lower(char c) {
    // Only ASCII letters change, whatever the locale, so the bytes of multi-byte UTF-8 characters
    // pass through untouched.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Length of the run of c (either case) at the start of text, at most limit.
std::size_t RunOf(std::string_view text, char c, std::size_t limit) {
    std::size_t n = 0;
    // Only the text is lowered, so c must be given in lower case.
    while (n < text.size() && n < limit && Lower(text[n]) == c)
        ++n;
    return n;
}

// The short date format, shared by every thread: each read and write holds the lock.
struct ShortDateFormatStorage {
    std::mutex lock;
    std::string format = "yyyy/mm/dd";
};

ShortDateFormatStorage& ShortDateFormatShared() {
    static ShortDateFormatStorage storage;
    return storage;
}

}  // namespace

std::optional<TDateTime> DatePart(TDateTime value) {
    if (!HasCalendarDay(value))
        return std::nullopt;
    return std::trunc(value);
}

std::optional<TDateTime> TimePart(TDateTime value) {
    if (!HasCalendarDay(value))
        return std::nullopt;
    return std::fabs(value - std::trunc(value));
}

TDateTime CombineDateTime(TDateTime date, TDateTime time) {
    // Before day 0 the time is subtracted, since the fraction's absolute value is the time: day -1
    // at 06:00 is -1.25, not -0.75.
    const TDateTime combined = date >= 0 ? date + time : date - time;
    const TDateTime day = std::trunc(date);
    if (std::trunc(combined) == day)
        return combined;
    // Steps one double back from the neighbouring day toward this one: from 45001 for day 45000,
    // from -2 for day -1.
    return std::nextafter(date >= 0 ? day + 1 : day - 1, day);
}

std::optional<TDateTime> EncodeDate(int year, int month, int day) {
    // The ranges are checked before the casts below, because std::chrono::month and day do not
    // keep values outside 0 to 255. Days such as 30 February pass here and are caught by ok().
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year},
                                          std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    if (!ymd.ok())
        return std::nullopt;
    return SerialOf(ymd);
}

std::optional<TDateTime> EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 ||
        millisecond < 0 || millisecond >= 1000)
        return std::nullopt;
    // For 18:00 this is 64,800,000 ms, which divided by the day's 86,400,000 gives 0.75.
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<TDateTime>(ms) / static_cast<TDateTime>(kMsPerDay);
}

std::optional<CivilDate> DecodeDate(TDateTime value) {
    const auto serial = SerialDay(value);
    if (!serial)
        return std::nullopt;
    const std::chrono::year_month_day ymd{kDayZero + days{*serial}};
    return CivilDate{static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                     static_cast<int>(unsigned(ymd.day()))};
}

std::optional<TimeOfDay> DecodeTime(TDateTime value) {
    const auto fraction = TimePart(value);
    if (!fraction)
        return std::nullopt;
    // A fraction within half a millisecond of the next midnight still belongs to this day: the
    // date part does not carry, so the time stops at the day's last millisecond rather than
    // reading 24:00.
    const long long ms =
        std::min(std::llround(*fraction * static_cast<double>(kMsPerDay)), kMsPerDay - 1);
    // For example, 45,296,789 ms splits into 12, 34, 56 and 789.
    return TimeOfDay{static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
                     static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

std::optional<TDateTime> IncMonth(TDateTime value, int months) {
    const auto date = DecodeDate(value);
    const auto time = TimePart(value);
    if (!date || !time)
        return std::nullopt;
    // Months are counted from zero so that division and remainder recover year and month.
    // 2024-01-31 plus 1 gives 24289, that is year 2024 and remainder 1, February, where the day
    // drops to 29.
    const long long total = date->year * 12LL + (date->month - 1) + months;
    const long long year = total / 12;
    // Also stops negative totals, whose remainder could be negative, before the month is cast to
    // unsigned.
    if (year < 1 || year > 9999)
        return std::nullopt;
    const std::chrono::year y{static_cast<int>(year)};
    const std::chrono::month m{static_cast<unsigned>(total % 12 + 1)};
    const std::chrono::year_month_day_last last{y, std::chrono::month_day_last{m}};
    const std::chrono::day d =
        std::min(std::chrono::day{static_cast<unsigned>(date->day)}, last.day());
    // The time is recombined rather than added as a difference, because its sign flips when the
    // move crosses day 0.
    return CombineDateTime(SerialOf(std::chrono::year_month_day{y, m, d}), *time);
}

TDateTime Now() {
    Clock& clock = TheClock();
    {
        // The lock covers only the look at the pin; the system clock is read after it is released.
        std::lock_guard lock(clock.mutex);
        if (clock.pinned)
            return *clock.pinned;
    }
    return SystemNow();
}

void PinClock(std::optional<TDateTime> value) {
    Clock& clock = TheClock();
    std::lock_guard lock(clock.mutex);
    clock.pinned = value;
}

std::optional<std::string> FormatDateTime(std::string_view picture, TDateTime value) {
    // Decoding comes before any output, so an undatable value fails even when the picture holds
    // only literal text.
    const auto date = DecodeDate(value);
    const auto time = DecodeTime(value);
    if (!date || !time)
        return std::nullopt;
    std::string out;
    std::size_t i = 0;
    while (i < picture.size()) {
        const std::string_view rest = picture.substr(i);
        const char c = Lower(rest.front());
        if (c == '"' || c == '\'') {
            // Only the same kind of quote closes the text, so an apostrophe can stand inside
            // double quotes.
            const std::size_t close = rest.find(rest.front(), 1);
            const std::size_t end = close == std::string_view::npos ? rest.size() : close;
            out.append(rest.substr(1, end - 1));
            i += close == std::string_view::npos ? rest.size() : close + 1;
            continue;
        }
        std::size_t used = 1;
        switch (c) {
            case 'y':
                // The longest run is tried first and leftovers are read afresh: for 2024, "yyy"
                // gives "24y" and "yyyyy" gives "2024y".
                if (RunOf(rest, 'y', 4) == 4) {
                    out += Padded(date->year, 4);
                    used = 4;
                } else if (RunOf(rest, 'y', 2) == 2) {
                    out += Padded(date->year % 100, 2);
                    used = 2;
                } else {
                    out += rest.front();
                }
                break;
            case 'm':
            case 'd':
            case 'h':
            case 'n':
            case 's': {
                const int field = c == 'm'   ? date->month
                                  : c == 'd' ? date->day
                                  : c == 'h' ? time->hour
                                  : c == 'n' ? time->minute
                                             : time->second;
                // At least 1, as c has already matched. A third letter starts a new field, so
                // "ddd" on the 5th gives "055".
                used = RunOf(rest, c, 2);
                out += used == 2 ? Padded(field, 2) : std::to_string(field);
                break;
            }
            case 'g':
                if (RunOf(rest, 'g', 3) == 3) {
                    out += EraNameOfDate(value).value_or(std::string());
                    used = 3;
                } else {
                    out += rest.front();
                }
                break;
            case 'e':
                used = RunOf(rest, 'e', 2);
                // Without an era nothing is written, but the letters are still consumed.
                if (const auto eraYear = EraYearOfDate(value))
                    out += used == 2 ? Padded(*eraYear, 2) : std::to_string(*eraYear);
                break;
            default:
                out += rest.front();
                break;
        }
        i += used;
    }
    return out;
}

std::optional<int> StrToIntStrict(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!AllDigits(text))
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    for (char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so magnitude stays far below the long long limit however long
        // the text is.
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int StrToIntDef(std::string_view text, int fallback) {
    return StrToIntStrict(text).value_or(fallback);
}

std::string Trim(std::string_view text) {
    // The cast matters where char is signed: UTF-8 bytes above 127 would be negative and count as
    // blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

void SetShortDateFormat(std::string_view format) {
    ShortDateFormatStorage& shared = ShortDateFormatShared();
    const std::lock_guard<std::mutex> held(shared.lock);
    shared.format = format;
}

std::string ShortDateFormat() {
    ShortDateFormatStorage& shared = ShortDateFormatShared();
    const std::lock_guard<std::mutex> held(shared.lock);
    // The copy is made while the lock is held, so a later SetShortDateFormat cannot change the
    // caller's string.
    return shared.format;
}

std::optional<TDateTime> StrToDate(std::string_view text) {
    // One snapshot serves the whole parse, even if another thread changes the format meanwhile.
    const std::string format = ShortDateFormat();
    std::string order;
    char separator = '/';
    bool separatorFound = false;
    for (char c : format) {
        const char l = Lower(c);
        if (l == 'y' || l == 'm' || l == 'd') {
            // Repeated letters count once: "dd.mm.yyyy" gives the order "dmy" with '.' as
            // separator.
            if (order.find(l) == std::string::npos)
                order += l;
        } else if (!separatorFound) {
            separator = c;
            separatorFound = true;
        }
    }
    if (order.size() != 3)
        return std::nullopt;

    // rest is a view into this string, so it must outlive the loop.
    const std::string trimmed = Trim(text);
    std::string_view rest = trimmed;
    int parts[3] = {};
    for (int k = 0; k < 3; ++k) {
        // The last piece takes all that remains, so a surplus separator ends up in it and fails
        // the digit check.
        const std::size_t cut = k < 2 ? rest.find(separator) : rest.size();
        if (cut == std::string_view::npos)
            return std::nullopt;
        const std::string_view piece = rest.substr(0, cut);
        // Four digits at most keeps every piece within int before it is read.
        if (!AllDigits(piece) || piece.size() > 4)
            return std::nullopt;
        // The dereference relies on the check above: one to four digits always convert.
        parts[k] = *StrToIntStrict(piece);
        rest.remove_prefix(k < 2 ? cut + 1 : cut);
    }
    int year = 0, month = 0, day = 0;
    // Sorts the pieces by the format's letters: "9.2.2024" with order "dmy" becomes day 9, month
    // 2, year 2024.
    for (int k = 0; k < 3; ++k)
        (order[k] == 'y' ? year : order[k] == 'm' ? month : day) = parts[k];
    return EncodeDate(year, month, day);
}

}  // namespace wa
