// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Validating a full date-and-time entry in era form (with the display that follows it), against
// ICU parsing the same moment as one Japanese-calendar text.
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <memory>

#include "era_entry.h"
#include "harness.h"

namespace {

// Times repeated validation of one filled-in era entry, then ICU's parse of the same moment, and
// records an absolute and a relative goal. One validation before the timing supplies the expected
// moment, and both the timed value and ICU's result are checked against it, so the two sides are
// known to agree or a message is printed. If ICU cannot build its format, the case ends without
// figures or goals.
constexpr double kGoalNanoseconds = 1000.0;
constexpr double kGoalRatio = 5.0;

}  // namespace

WA_BENCHMARK(date_value_validate_era_input) {
    wa::bench::EraEntry entry;
    wa::DateEditValue& value = entry.value;
    value.ValidateInput();
    const wa::TDateTime expected = value.StoredDateTime();
    const auto ours =
        wa::bench::Measure("DateEditValue::ValidateInput, era form, all six fields", [&] {
            value.ValidateInput();
            wa::bench::KeepAlive(value.StoredDateTime());
        });
    // The year text is compared as well as the moment, so that a change made to the fields by
    // repeated validation shows up.
    if (value.StoredDateTime() != expected ||
        entry.fields.Text(wa::FieldId(wa::DateField::YearEdit)) != "25")
        std::printf("unexpected value after validating\n");

    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8("GGGGy年M月d日 H時m分s秒"),
                                 icu::Locale("ja_JP@calendar=japanese"), status);
    // The pattern has no zone field, so the formatter's own zone decides the moment; GMT keeps it
    // independent of the machine's setting.
    format.setTimeZone(*icu::TimeZone::getGMT());
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8("平成25年12月27日 9時5分3秒");
    if (U_FAILURE(status)) {
        std::printf("ICU date format unavailable: %s\n", u_errorName(status));
        return;
    }
    status = U_ZERO_ERROR;
    const UDate parsed = format.parse(text, status);
    // Milliseconds since 1970-01-01 in GMT, against days since 1899-12-30.
    const double parsedDays = parsed / 86'400'000.0 + 25569.0;
    // A millionth of a day is about 0.09 s: rounding in the division passes, a difference of one
    // second (about 0.0000116 day) does not.
    if (U_FAILURE(status) || std::abs(parsedDays - expected) > 1e-6)
        std::printf("ICU parsed another moment (%s)\n", u_errorName(status));
    const auto theirs = wa::bench::Measure("icu::SimpleDateFormat::parse, Japanese calendar", [&] {
        // ICU calls return at once when handed a failed status, so each call starts with a fresh
        // one.
        UErrorCode callStatus = U_ZERO_ERROR;
        wa::bench::KeepAlive(format.parse(text, callStatus));
    });

    wa::bench::Report(ours);
    wa::bench::Report(theirs);
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.0f ns", ours.nanosecondsPerCall);
    wa::bench::Goal("validate-core", measured, "< 1000 ns",
                    ours.nanosecondsPerCall < kGoalNanoseconds);
    wa::bench::GoalAtLeast("validate-vs-icu", theirs.nanosecondsPerCall / ours.nanosecondsPerCall,
                           kGoalRatio);
}
