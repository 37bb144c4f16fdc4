// Validating a full date-and-time entry in era form (with the display that follows it), against
// ICU parsing the same moment as one Japanese-calendar text.
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <memory>

#include "date_edit_value.h"
#include "harness.h"

namespace {

constexpr double kGoalNanoseconds = 1000.0;
constexpr double kGoalRatio = 5.0;

// Stands in for a user's keystrokes: the enum is turned into the id that the in-memory fields are
// looked up by.
void Type(wa::InMemoryEditFields& fields, wa::DateField field, const char* text) {
    fields.SetText(wa::FieldId(field), text);
}

}  // namespace

WA_BENCHMARK(date_value_validate_era_input) {
    using wa::DateField;
    wa::InMemoryEditFields fields = wa::MakeDateEditFields();
    // The value works on these same fields, reading what is put into them later, so they are
    // declared first and outlive it.
    wa::DateEditValue value(fields);
    value.Build();
    value.SetEditEmpty();
    // With this drop-down hidden the hour counts on the 24-hour clock, as H does in the ICU
    // pattern below.
    fields.fields[wa::FieldId(DateField::AmpmCombo)].visible = false;
    // The year 25 means 2013 only together with this era. A name without a slot falls back to slot
    // 0, and the comparison with ICU's moment is what would reveal another era.
    fields.SetItemIndex(wa::FieldId(DateField::GengoCombo), wa::EraSlotOfName("平成").value_or(0));
    Type(fields, DateField::YearEdit, "25");
    Type(fields, DateField::MonthEdit, "12");
    Type(fields, DateField::DayEdit, "27");
    Type(fields, DateField::HourEdit, "9");
    Type(fields, DateField::MinuteEdit, "5");
    Type(fields, DateField::SecondEdit, "3");
    value.ValidateInput();
    const wa::TDateTime expected = value.StoredDateTime();
    const auto ours =
        wa::bench::Measure("DateEditValue::ValidateInput, era form, all six fields", [&] {
            value.ValidateInput();
            wa::bench::KeepAlive(value.StoredDateTime());
        });
    if (value.StoredDateTime() != expected || fields.Text(wa::FieldId(DateField::YearEdit)) != "25")
        std::printf("unexpected value after validating\n");

    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8("GGGGy年M月d日 H時m分s秒"),
                                 icu::Locale("ja_JP@calendar=japanese"), status);
    format.setTimeZone(*icu::TimeZone::getGMT());
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8("平成25年12月27日 9時5分3秒");
    // A failure from the pattern or the locale ends the case here, before the figure already
    // measured above is reported.
    if (U_FAILURE(status)) {
        std::printf("ICU date format unavailable: %s\n", u_errorName(status));
        return;
    }
    status = U_ZERO_ERROR;
    const UDate parsed = format.parse(text, status);
    // Milliseconds since 1970-01-01 in GMT, against days since 1899-12-30.
    const double parsedDays = parsed / 86'400'000.0 + 25569.0;
    if (U_FAILURE(status) || std::abs(parsedDays - expected) > 1e-6)
        std::printf("ICU parsed another moment (%s)\n", u_errorName(status));
    const auto theirs = wa::bench::Measure("icu::SimpleDateFormat::parse, Japanese calendar", [&] {
        // Each call starts with a fresh status, because ICU functions return early when handed a
        // failed one, and a single failure would make the later calls look fast.
        UErrorCode callStatus = U_ZERO_ERROR;
        wa::bench::KeepAlive(format.parse(text, callStatus));
    });

    wa::bench::Report(ours);
    wa::bench::Report(theirs);
    // This verdict is printed at once among the case's own lines. It does not go through Goal, so
    // the summary at the end of the run does not repeat it.
    std::printf("%-60s %12.1f ns/call (goal: below %.0f) %s\n", "validation per call",
                ours.nanosecondsPerCall, kGoalNanoseconds,
                ours.nanosecondsPerCall < kGoalNanoseconds ? "met" : "NOT MET");
    wa::bench::ReportRatio("validation against ICU parsing", ours, theirs, kGoalRatio);
}
