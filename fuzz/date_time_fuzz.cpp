// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time functions over any input: encoding and splitting dates and times round-trip,
// combining keeps the day, month arithmetic keeps the day of the month (or the last day of a
// shorter month) and the time of day, formatting gives the era in force and a date text that
// reads back, and the integer readers and Trim agree with what they return.
#include <cmath>
#include <cstdint>

#include "date_time.h"
#include "era_calendar.h"
#include "fuzz_support.h"

using namespace wa;

namespace {

// Bytes of 32 and below count as blank. The cast matters where char is signed: a byte such as 0xE3
// would otherwise be negative and pass for a blank.
bool Blank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Does nothing more once the value proves to lie outside the calendar, so the dereferences further
// down hold only because the first check ties the three readers together.
void CheckValue(double value, int months, const std::string& picture) {
    const auto date = DecodeDate(value);
    const auto day = DatePart(value);
    const auto time = TimePart(value);
    WA_FUZZ_CHECK(bool(date) == bool(day) && bool(day) == bool(time));
    if (!date)
        return;
    WA_FUZZ_CHECK(*time >= 0 && *time < 1);
    WA_FUZZ_CHECK(EncodeDate(date->year, date->month, date->day) == day);
    WA_FUZZ_CHECK(DatePart(CombineDateTime(*day, *time)) == day);
    const auto clock = DecodeTime(value);
    WA_FUZZ_CHECK(clock && clock->hour < 24 && clock->minute < 60 && clock->second < 60 &&
                  clock->millisecond < 1000);

    if (const auto moved = IncMonth(value, months)) {
        const auto to = DecodeDate(*moved);
        WA_FUZZ_CHECK(to);
        // Months are counted from year 0, in long long because months may be any int. January 2024
        // less one month gives 2024 * 12 + 0 - 1 = 24287, which splits into year 2023 and month 11
        // + 1 = 12.
        const long long total = date->year * 12LL + date->month - 1 + months;
        WA_FUZZ_CHECK(to->year == total / 12 && to->month == total % 12 + 1);
        // A smaller day is accepted only if the next day does not exist in the target month: 31
        // January may become 28 February only in a year without a 29th.
        WA_FUZZ_CHECK(to->day == date->day ||
                      (to->day < date->day && !EncodeDate(to->year, to->month, to->day + 1)));
        // Adding whole days can round the fraction of a double, so the times are compared within a
        // millionth of a day, about 86 milliseconds.
        WA_FUZZ_CHECK(std::fabs(*TimePart(*moved) - *time) < 1e-6);
    }

    // StrToDate reads by this shared setting, and the previous input left an arbitrary format in
    // it, so it must be set before the text is read back.
    SetShortDateFormat("YYYY/MM/DD");
    const auto text = FormatDateTime("yyyy/mm/dd", value);
    WA_FUZZ_CHECK(text && StrToDate(*text) == day);
    const auto eraName = FormatDateTime("ggg", value);
    const auto eraYear = FormatDateTime("e", value);
    const auto era = EraNameOfDate(value);
    // A day before the first era has no name, and both era pictures must then give an empty text,
    // not fail.
    WA_FUZZ_CHECK(eraName && *eraName == era.value_or(""));
    WA_FUZZ_CHECK(eraYear && *eraYear == (era ? std::to_string(*EraYearOfDate(value)) : ""));
    WA_FUZZ_CHECK(FormatDateTime(picture, value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    // Each range reaches past both ends of the valid one, so refusals are drawn as well as dates;
    // a refused date is skipped.
    const int year = data.ConsumeIntegralInRange(-2, 10001);
    const int month = data.ConsumeIntegralInRange(-1, 13);
    const int day = data.ConsumeIntegralInRange(-1, 32);
    if (const auto encoded = EncodeDate(year, month, day))
        WA_FUZZ_CHECK(DecodeDate(*encoded) == (CivilDate{year, month, day}));

    const int hour = data.ConsumeIntegralInRange(-1, 25);
    const int minute = data.ConsumeIntegralInRange(-1, 61);
    const int second = data.ConsumeIntegralInRange(-1, 61);
    const int ms = data.ConsumeIntegralInRange(-1, 1001);
    if (const auto encoded = EncodeTime(hour, minute, second, ms)) {
        WA_FUZZ_CHECK(*encoded >= 0 && *encoded < 1);
        WA_FUZZ_CHECK(DecodeTime(*encoded) == (TimeOfDay{hour, minute, second, ms}));
    }

    const double value = wa::fuzz::Value(data);
    // Half the draws stay within 1200 months, a hundred years either way, where the moved date
    // often still exists; the rest may be any int.
    const int months =
        data.ConsumeBool() ? data.ConsumeIntegral<int>() : data.ConsumeIntegralInRange(-1200, 1200);
    const std::string picture = data.ConsumeRandomLengthString(24);
    CheckValue(value, months, picture);

    const std::string text = data.ConsumeRandomLengthString(24);
    if (const auto number = StrToIntStrict(text)) {
        WA_FUZZ_CHECK(StrToIntStrict(std::to_string(*number)) == number);
        // Flipping the lowest bit gives a default that differs from the number and, unlike adding
        // 1, cannot overflow, so a reader that wrongly returned its default is caught.
        WA_FUZZ_CHECK(StrToIntDef(text, *number ^ 1) == *number);
    } else {
        WA_FUZZ_CHECK(StrToIntDef(text, 77) == 77);
    }
    const std::string trimmed = Trim(text);
    WA_FUZZ_CHECK(Trim(trimmed) == trimmed);
    WA_FUZZ_CHECK(trimmed.empty() || (!Blank(trimmed.front()) && !Blank(trimmed.back())));
    // Trim may only cut at the ends: its result must be one unbroken piece of the text. An empty
    // result is found at position 0.
    WA_FUZZ_CHECK(text.find(trimmed) != std::string::npos);

    const std::string format = data.ConsumeRandomLengthString(12);
    // The format stays set after this input. Under an arbitrary one, only a date that decodes is
    // asked of StrToDate.
    SetShortDateFormat(format);
    if (const auto read = StrToDate(text))
        WA_FUZZ_CHECK(DecodeDate(*read));
    return 0;
}
