// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "date_edit_value.h"

#include <array>
#include <vector>

#include "date_text.h"
#include "field_step.h"
#include "shown_text.h"

namespace wa {

namespace {

// The messages, in Japanese as the controls show them without a translation.
constexpr const char* kTwelveHourMessage =
    WA_TRANSLATE_NOOP("WaControls", "時刻の入力可能な値は11時59分59秒までです．　　");
constexpr const char* kTwentyFourHourMessage =
    WA_TRANSLATE_NOOP("WaControls", "時刻の入力可能な値は23時59分59秒までです．　　");
// This one ends in an ASCII full stop and three ideographic spaces, unlike the others.
constexpr const char* kDateErrorMessage =
    WA_TRANSLATE_NOOP("WaControls", "日付に変換できない値です.　　　");
constexpr const char* kBeforeBaseDateMessage = WA_TRANSLATE_NOOP(
    "WaControls", "1873年1月1日(明治6年1月1日)より前の日付は処理できません．　　");
// "2088年(平成100年)以降は元号に変換できません．　　", or the same for the newest era of the era
// file.
std::string ChangeGengoMessage(const EraDisplayLimitOf& limit) {
    // The limit holds the last year that era form still shows, while the message names the first
    // one refused, so one is added: a lastYear of 2087 gives "2088年".
    return ShownText(
        WA_TRANSLATE_NOOP("WaControls", "%1年(%2100年)以降は元号に変換できません．　　"),
        {std::to_string(limit.lastYear + 1), std::string(limit.era)});
}
constexpr const char* kSetDateTimeMessage =
    WA_TRANSLATE_NOOP("WaControls", "正しくない日付時刻型の値がセットされました．　　");
constexpr const char* kDefaultDialogCaption = WA_TRANSLATE_NOOP("WaControls", "日付時刻入力");

// The kind a blank field adds, by DateField; the era drop-down counts as the year.
constexpr std::array<TwaDateEditError, kDateFieldCount> kBlankKinds = {
    derYearEmpty, derYearEmpty, derMonthEmpty,  derDayEmpty,
    derAMPMEmpty, derHourEmpty, derMinuteEmpty, derSecondEmpty};

// Position of "午後" in the AM/PM drop-down. Item 0 stands for hours 0 to 11, and this item adds 12
// to the hour typed.
constexpr int kPmItem = 1;

// The base class reaches the era and year fields through its own constants. If DateField were
// reordered without them, the shared code would read and write the wrong fields, so the build
// stops here.
static_assert(FieldId(DateField::GengoCombo) == EraEditValue::kEraField &&
              FieldId(DateField::YearEdit) == EraEditValue::kYearField);

// Highest day the day field may step to. A month outside 1 to 12 gives 31, which covers the 0 that
// SteppedFieldText passes for a month that is blank or no number.
int LastDayOfMonth(int year, int month) {
    if (month < 1 || month > 12)
        return 31;
    // A month without a year that has a calendar date: as long as it can be.
    if (!EncodeDate(year, month, 1))
        year = 2000;
    int day = 31;
    // Counts down until the calendar accepts the day: for February 2023 it refuses 31, 30 and 29
    // and stops at 28. The loop must end because day 1 of this month is known to encode, either
    // from the check above or because the year was replaced by 2000.
    while (!EncodeDate(year, month, day))
        --day;
    return day;
}

}  // namespace

// The kinds are listed in DateField order, since a field's id is its position here. The scratch
// fields that Probe and SteppedText validate on are made here too, so a change of order or kind
// reaches them as well.
InMemoryEditFields MakeDateEditFields() {
    InMemoryEditFields fields({FieldKind::Combo, FieldKind::Edit, FieldKind::Edit, FieldKind::Edit,
                               FieldKind::Combo, FieldKind::Edit, FieldKind::Edit,
                               FieldKind::Edit});
    fields.SetItems(FieldId(DateField::GengoCombo), EraSelectionItems());
    fields.SetItems(FieldId(DateField::AmpmCombo),
                    std::vector<std::string>(std::begin(kAmpmItems), std::end(kAmpmItems)));
    return fields;
}

DateEditValue::DateEditValue(EditFields& fields) : EraEditValue(fields, kDateFieldCount) {}

void DateEditValue::Build() {
    if (!BuildShared())
        return;
    // One day before the base date stands for "no value": ShowValue writes no date fields for a
    // day below FBaseDate. SetEditEmpty returns to the same value.
    FDate = FBaseDate - 1.0;
    FDateTime = FDate;
    FEditAmpm = false;
    FDialogCaption = ShownText(kDefaultDialogCaption);
}

// The shown year changes form through validation: ValidateInput reads the fields, and its closing
// ShowValue writes them back in the new form. TypedYear does not look at FGengo, so text in the
// old form is still read correctly after the switch. A fault in the fields is reported from here.
void DateEditValue::SetGengo(bool value) {
    if (StoreGengo(value) && Live())
        ValidateInput();
}

// Reads the fields afresh through ValidateInput, so the result is what they show now and a faulty
// input is reported instead of returned. Before Build the stored value comes back unchecked, and
// while designing or reading the result is 0.
TDateTime DateEditValue::DateTime() {
    if (designing_ || reading_)
        return 0;
    if (built_)
        ValidateInput();
    return FDateTime;
}

// Stores the part of the value that the visible fields can hold and shows it. Before Build the
// value is taken as it is, without reduction or range check, because there are no fields ready to
// show it.
void DateEditValue::SetDateTime(TDateTime value) {
    if (reading_)
        return;
    FErrorKinds.Clear();
    if (!built_) {
        FDateTime = value;
        FDate = value;
        return;
    }
    if (value == FDateTime)
        return;
    // The year and hour fields stand for the whole date and time halves. With the hour hidden,
    // 2024-05-01 13:00 is stored as 2024-05-01 00:00; with the year hidden, the time of day alone
    // is stored.
    const bool hasDate = Visible(DateField::YearEdit);
    const bool hasTime = Visible(DateField::HourEdit);
    std::optional<TDateTime> stored;
    if (hasDate && hasTime)
        stored = value;
    else if (hasDate)
        stored = DatePart(value);
    else
        stored = TimePart(value);
    if (!stored) {
        // The old value stays, so the fields and the value still agree.
        FErrorKinds = {derSetDateTimeError};
        ReportError(ShownText(kSetDateTimeMessage), std::nullopt);
    }
    // Outside the range, KeptToRange receives the nearest allowed value and decides what is
    // stored. An empty answer ends the write with the old value and fields in place. While
    // designing, the range is not applied.
    if (!designing_ && !InRange(*stored)) {
        stored = KeptToRange(NearestInRange(*stored));
        if (!stored)
            return;
    }
    FDateTime = *stored;
    FDate = *stored;
    ShowValue();
}

// Runs the real ValidateInput on a scratch value with fields of its own, so that the outcome is
// known without changing this object's fields or stored value. The settings of this class are
// copied by hand in the body; a new setting that ValidateInput consults has to be added here too.
std::optional<DateEditValue::Probed> DateEditValue::Probe() const {
    return Probing<DateEditValue>(MakeDateEditFields(), [this](DateEditValue& probe) {
        probe.FEditAmpm = FEditAmpm;
        probe.FRange = FRange;
        probe.FRangePolicy = FRangePolicy;
        probe.FDate = probe.FDateTime = FDateTime;
        probe.ValidateInput();
        return Probed{probe.FIsEmpty, probe.FDateTime};
    });
}

// The rehearsal object for WriteExactly: it takes over the field selections and the state, and can
// then be written and read back while the real fields stay as they are.
std::unique_ptr<DateEditValue::Copy> DateEditValue::SilentCopy() const {
    auto copy = std::make_unique<Copy>();
    CopyFieldSelections(fields_, copy->fields, fieldCount_);
    CopyStateTo(copy->value);
    copy->value.FEditAmpm = FEditAmpm;
    copy->value.FDate = copy->value.FDateTime = FDateTime;
    return copy;
}

// The value the control would hold after writing this one and reading it back: hidden halves
// dropped and the time cut to whole seconds, so 13:05:07.250 becomes 13:05:07. Empty when a
// visible half cannot be decoded, or when neither the year nor the hour is visible.
std::optional<TDateTime> DateEditValue::StoredForm(TDateTime value) const {
    const bool hasDate = Visible(DateField::YearEdit);
    if (!Visible(DateField::HourEdit))
        return hasDate ? DatePart(value) : std::nullopt;
    const auto time = DecodeTime(value);
    if (!time)
        return std::nullopt;
    // Built from hour, minute and second just as ValidateInput builds it. WriteExactly compares
    // the two results with !=, so both must come from the same calculation.
    const TDateTime clock = EncodeTime(time->hour, time->minute, time->second, 0).value();
    if (!hasDate)
        return clock;
    const auto day = DatePart(value);
    if (!day)
        return std::nullopt;
    return CombineDateTime(*day, clock);
}

// ShowValue plus the one case it passes over, midnight, which is written out here as zeros.
// Without them the time fields would keep their former text, and reading back would give a
// different time.
void DateEditValue::ShowExactly(TDateTime value) {
    FDateTime = value;
    FDate = value;
    ShowValue();
    // ShowValue leaves the time fields as they were at midnight.
    if (!Visible(DateField::HourEdit) || TimePart(value) != 0.0)
        return;
    // On a control with time fields alone, ShowValue finds nothing to show at midnight and does
    // not clear the flag, so it is cleared here.
    FIsEmpty = false;
    FHour = FMinute = FSecond = 0;
    // One by one: GCC 12 sees an overlapping copy in the chained assignment (-Wrestrict).
    for (std::string* text : {&FHourStr, &FMinuteStr, &FSecondStr})
        text->assign(1, '0');
    FAmpmStr.clear();
    if (FEditAmpm) {
        // Midnight belongs to the first half of the day, hence item 0.
        fields_.SetItemIndex(FieldId(DateField::AmpmCombo), 0);
        FAmpmStr = fields_.Text(FieldId(DateField::AmpmCombo));
    }
    for (DateField field : {DateField::HourEdit, DateField::MinuteEdit, DateField::SecondEdit})
        fields_.SetText(FieldId(field), "0");
}

// Writes a value only if the fields can give back exactly that value. Faults are recorded in
// FErrorKinds and answered with false instead of being reported. The order matters: reduce to the
// storable form, check the base date, rehearse on a copy, and touch the real fields last. While
// reading, the call does nothing and counts as a success.
bool DateEditValue::WriteExactly(TDateTime value) {
    if (reading_)
        return true;
    FErrorKinds.Clear();
    if (!built_) {
        FDateTime = value;
        FDate = value;
        return true;
    }
    const auto stored = StoredForm(value);
    if (!stored) {
        FErrorKinds = {derSetDateTimeError};
        return false;
    }
    // Checked before the rehearsal because ShowValue writes no date fields for such a day: the
    // copy would read back its former date, and the fault recorded would not be the base date.
    if (Visible(DateField::YearEdit) && DatePart(*stored).value_or(0.0) < FBaseDate) {
        FErrorKinds = {derBeforeBaseDate};
        return false;
    }
    // Tried on a copy first, so that a refusal leaves the fields alone.
    const std::unique_ptr<Copy> copy = SilentCopy();
    copy->value.ShowExactly(*stored);
    auto read = [](DateEditValue& v) { return v.DateTime(); };
    const auto readBack = Quietly(copy->value, read);
    if (!readBack || *readBack != *stored) {
        // Two ways to fail: the copy read back another value, for instance a year that its two
        // digits do not bring back, or its validation found a fault, whose kinds are then taken
        // over.
        FErrorKinds = readBack ? TwaDateEditErrors{derSetDateTimeError} : copy->value.FErrorKinds;
        return false;
    }
    ShowExactly(*stored);
    return true;
}

// Empties the control unless validation would refuse an empty one, in which case it records
// derAllEmpty and leaves the fields alone. Before Build there is nothing to clear, and the call
// still succeeds.
bool DateEditValue::EmptyExactly() {
    if (reading_)
        return true;
    FErrorKinds.Clear();
    if (built_ && !FCanEmpty) {
        FErrorKinds = {derAllEmpty};
        return false;
    }
    SetEditEmpty();
    return true;
}

void DateEditValue::ValidateForRead() {
    if (Live())
        ValidateInput();
}

// The shared era code gets the index first; the cases here are the parts it does not answer. The
// hour is the one shown: with FEditAmpm on, 15:00 gives 3. An unknown index gives 0.
int DateEditValue::IntValue(int index) {
    ValidateForRead();
    if (const auto era = EraIntValue(index))
        return *era;
    switch (index) {
        case 3:
            return FMonth;
        case 4:
            return FDay;
        case 5:
            return FHour;
        case 6:
            return FMinute;
        case 7:
            return FSecond;
        default:
            return 0;
    }
}

// The numbering differs from IntValue after the day: 5 is the AM/PM text here, so hour, minute and
// second move up to 6, 7 and 8.
std::string DateEditValue::StrValue(int index) {
    ValidateForRead();
    if (auto era = EraStrValue(index))
        return std::move(*era);
    switch (index) {
        case 3:
            return FMonthStr;
        case 4:
            return FDayStr;
        case 5:
            return FAmpmStr;
        case 6:
            return FHourStr;
        case 7:
            return FMinuteStr;
        case 8:
            return FSecondStr;
        default:
            return {};
    }
}

// Clears the parts, the stored value and the fields together, so that the getters and the display
// agree. It does not ask FCanEmpty; ValidateInput and EmptyExactly check that before calling.
void DateEditValue::SetEditEmpty() {
    if (!built_)
        return;
    FYear = FMonth = FDay = FHour = FMinute = FSecond = FGengoYear = 0;
    for (std::string* text : {&FYearStr, &FMonthStr, &FDayStr, &FHourStr, &FMinuteStr, &FSecondStr,
                              &FGengoYearStr, &FGengoStr, &FAmpmStr})
        text->clear();
    fields_.SetItemIndex(FieldId(DateField::GengoCombo), -1);
    fields_.SetItemIndex(FieldId(DateField::AmpmCombo), -1);
    FDateTime = FBaseDate - 1.0;
    FDate = FDateTime;
    for (DateField field : {DateField::YearEdit, DateField::MonthEdit, DateField::DayEdit,
                            DateField::HourEdit, DateField::MinuteEdit, DateField::SecondEdit})
        fields_.SetText(FieldId(field), std::string());
    FIsEmpty = true;
}

// Turns the field texts into the stored value. The checks run from coarse to fine: all empty, some
// blank, time of day, calendar date, base date, era limit, range. ReportError ends the run at the
// first fault, and the steps after it count on that. FDateTime is assigned only when all have
// passed, so a faulty input leaves the former value in place.
void DateEditValue::ValidateInput() {
    if (!built_)
        return;
    FErrorKinds.Clear();
    // WriteDateFields selects item 0 even while the era drop-down is off. A selection left there
    // could make the control look filled in the test for all-empty fields below.
    if (!FEditGengo)
        fields_.SetItemIndex(FieldId(DateField::GengoCombo), -1);

    std::array<std::string, kDateFieldCount> texts;
    // Emptiness is judged on the untrimmed texts of all fields, hidden ones included. A field
    // holding just spaces therefore makes the control count as partly filled, and leads to the
    // blank-field report instead of the all-empty one.
    bool allRawEmpty = true;
    for (int field = 0; field < kDateFieldCount; ++field) {
        std::string raw = fields_.Text(field);
        allRawEmpty = allRawEmpty && raw.empty();
        texts[field] = Trim(raw);
    }
    const auto text = [&texts](DateField field) -> const std::string& {
        return texts[FieldId(field)];
    };
    const auto blank = [&](DateField field) { return text(field).empty() && Visible(field); };

    if (allRawEmpty) {
        // Set before the report, because the abort would skip anything placed after it.
        FIsEmpty = true;
        if (!FCanEmpty) {
            FErrorKinds = {derAllEmpty};
            ReportError(ShownText(kAllEmptyMessage), std::nullopt);
        }
        SetEditEmpty();
        return;
    }

    // A blank era drop-down alone is no fault: the year is then read as a Western year.
    bool anyBlank = false;
    for (int field = FieldId(DateField::YearEdit); field < kDateFieldCount; ++field)
        anyBlank = anyBlank || blank(static_cast<DateField>(field));
    if (anyBlank) {
        FIsEmpty = false;
        std::optional<DateField> first;
        // Unlike the test above, this pass starts at the era drop-down. With era and month both
        // blank, it records derYearEmpty and derMonthEmpty and points at the era drop-down as the
        // first blank field.
        for (int field = 0; field < kDateFieldCount; ++field) {
            if (!blank(static_cast<DateField>(field)))
                continue;
            FErrorKinds.Include(kBlankKinds[field]);
            if (!first)
                first = static_cast<DateField>(field);
        }
        ReportError(ShownText(kBlankFieldMessage), first);
    }
    FIsEmpty = false;

    // A text still empty here belongs to a hidden field, apart from the era, and takes the
    // default. With the day hidden and empty, a year of 2024 and a month of 5 mean 2024-05-01. A
    // text that is no number takes the same default.
    const int year = TypedYear(text(DateField::GengoCombo), text(DateField::YearEdit));
    const int month = StrToIntDef(text(DateField::MonthEdit), 1);
    const int day = StrToIntDef(text(DateField::DayEdit), 1);
    int hour = StrToIntDef(text(DateField::HourEdit), 0);
    const int minute = StrToIntDef(text(DateField::MinuteEdit), 0);
    const int second = StrToIntDef(text(DateField::SecondEdit), 0);

    TDateTime time = 0;
    if (Visible(DateField::HourEdit)) {
        const bool twelveHour = Visible(DateField::AmpmCombo);
        const char* clockMessage = twelveHour ? kTwelveHourMessage : kTwentyFourHourMessage;
        // Negative parts can only come from text set by a program; they are as wrong as too
        // large ones and must not reach the encoder unreported.
        if (hour >= (twelveHour ? 12 : 24) || hour < 0) {
            FErrorKinds = {derTimeError};
            ReportError(ShownText(clockMessage), DateField::HourEdit);
        }
        if (minute > 59 || second > 59 || minute < 0 || second < 0) {
            FErrorKinds = {derTimeError};
            ReportError(ShownText(clockMessage), DateField::MinuteEdit);
        }
        // A hidden drop-down may still hold "午後" from an earlier 12-hour display; the 24-hour
        // clock ignores it.
        if (twelveHour && fields_.ItemIndex(FieldId(DateField::AmpmCombo)) == kPmItem)
            hour += 12;
        // The checks above leave hours 0 to 23, since 11 plus 12 is the most the 12-hour clock
        // gives, so the encoder has a time to return.
        time = EncodeTime(hour, minute, second, 0).value();
    }

    TDateTime date = 0;
    if (Visible(DateField::YearEdit)) {
        const auto encoded = EncodeDate(year, month, day);
        if (!encoded) {
            FErrorKinds = {derDateError};
            ReportError(ShownText(kDateErrorMessage), DateField::YearEdit);
        }
        if (year < kLowestYear) {
            FErrorKinds = {derBeforeBaseDate};
            ReportError(ShownText(kBeforeBaseDateMessage), DateField::YearEdit);
        }
        // The limit applies to era form alone; the same year is accepted while the control shows
        // Western years.
        if (FGengo) {
            const EraDisplayLimitOf limit = EraDisplayLimit();
            if (year > limit.lastYear) {
                FErrorKinds = {derChangeGengo};
                ReportError(ChangeGengoMessage(limit), DateField::YearEdit);
            }
        }
        date = encoded.value();
    }

    const TDateTime composed = CombineDateTime(date, time);
    // Only rpReport refuses here; under another policy a typed value outside the range is stored.
    // InRange accepts everything while the year field is hidden, so the field pointed at is a
    // visible one.
    if (FRangePolicy == rpReport && !InRange(composed)) {
        FErrorKinds = {derOutOfRange};
        ReportError(FRange.Message(), DateField::YearEdit);
    }
    FDateTime = composed;
    FDate = FDateTime;
    // Writes the accepted value back in its normal form, so a month typed as "05" becomes "5", and
    // refreshes the parts that IntValue and StrValue return.
    ShowValue();
}

// Without an hour field the value is a bare day, so the limits are compared by day. Otherwise
// midnight of the first day would fall outside a range that begins at 09:00 that day.
bool DateEditValue::RangeByDay() const {
    return !Visible(DateField::HourEdit);
}

// A control without a year field is not limited, as its value has no date to compare. When
// comparing by day, a value that names no date counts as outside.
bool DateEditValue::InRange(TDateTime value) const {
    if (!FRange.Limited() || !Visible(DateField::YearEdit))
        return true;
    if (!RangeByDay())
        return FRange.Contains(value);
    const auto day = DecodeDate(value);
    return day && FRange.ContainsDay(*day);
}

void DateEditValue::ReportOutOfRange() {
    FErrorKinds = {derOutOfRange};
    ReportError(FRange.Message(), std::nullopt);
}

TDateTime DateEditValue::NearestInRange(TDateTime value) const {
    if (InRange(value))
        return value;
    // The end of the range may carry a time of day that a control showing days alone cannot hold:
    // an end of 10 May 18:00 becomes 10 May.
    const TDateTime nearest = FRange.Nearest(value);
    // A whole day: the end's own day.
    return RangeByDay() ? DatePart(nearest).value_or(nearest) : nearest;
}

// Carries FDateTime into the parts and the fields, date and time separately, each half only if
// visible and worth showing. For the "no value" day before the base date neither applies, and
// FIsEmpty stays as it was.
void DateEditValue::ShowValue() {
    if (!built_)
        return;
    // The day decides, not the moment: a time of day on the base date composes to a value just
    // below it, and that day is still one the control shows.
    const auto day = DatePart(FDateTime);
    if (Visible(DateField::YearEdit) && day && *day >= FBaseDate) {
        FIsEmpty = false;
        if (const auto civil = DecodeDate(FDateTime)) {
            FYear = civil->year;
            FMonth = civil->month;
            FDay = civil->day;
            // The era name and year are kept even when the control shows Western years, so the
            // getters can answer in either form. WriteDateFields alone decides which form appears.
            const EraOfDay era = EraOfDate(FDateTime);
            FGengoStr = era.era ? era.era->name : std::string();
            FGengoYear = era.era ? era.year : 0;
            FYearStr = std::to_string(FYear);
            FGengoYearStr = EraYearText(FGengoYear);
            FMonthStr = std::to_string(FMonth);
            FDayStr = std::to_string(FDay);
            WriteDateFields(*civil, era);
        }
    }

    // A time of day of zero is passed over: fields and parts keep what they had. ShowExactly
    // writes the zeros where midnight has to appear.
    const auto timeOfDay = TimePart(FDateTime);
    if (Visible(DateField::HourEdit) && timeOfDay && *timeOfDay != 0) {
        FIsEmpty = false;
        FAmpmStr.clear();
        if (const auto time = DecodeTime(FDateTime)) {
            FHour = time->hour;
            if (FEditAmpm) {
                // 15:00 becomes "午後" with 3, noon "午後" with 0, and midnight would be item 0 with
                // 0. ValidateInput adds the 12 again when reading.
                const int item = FHour < 12 ? 0 : kPmItem;
                fields_.SetItemIndex(FieldId(DateField::AmpmCombo), item);
                if (item == kPmItem)
                    FHour -= 12;
                FAmpmStr = fields_.Text(FieldId(DateField::AmpmCombo));
            }
            FMinute = time->minute;
            FSecond = time->second;
            FHourStr = std::to_string(FHour);
            FMinuteStr = std::to_string(FMinute);
            FSecondStr = std::to_string(FSecond);
            fields_.SetText(FieldId(DateField::HourEdit), FHourStr);
            fields_.SetText(FieldId(DateField::MinuteEdit), FMinuteStr);
            fields_.SetText(FieldId(DateField::SecondEdit), FSecondStr);
        }
    }
}

// The era item and year text that stand for a date. Item 0 means a Western year, cut to its last
// two digits under yddigit2: 2005 gives "05".
std::pair<int, std::string> DateEditValue::YearFieldsOf(const CivilDate& date,
                                                        const EraOfDay& era) const {
    // A day whose era has no item is shown as a Western year, so that the value reads back the
    // same; an era item of its own cannot be chosen for it. So is a year past the last one era
    // form shows, whose era year would not fit the field.
    const bool eraForm = FGengo && era.era && date.year <= EraDisplayLimit().lastYear;
    const auto slot = eraForm ? EraSlotOfName(era.era->name) : std::nullopt;
    if (slot)
        return {*slot, EraYearText(era.year)};
    const std::string year = std::to_string(date.year);
    return {0, FYeardigit == yddigit2 && year.size() >= 2 ? year.substr(year.size() - 2) : year};
}

// Changes the fields alone, not the parts or the stored value, which is why TypeDate can use it as
// well as ShowValue.
void DateEditValue::WriteDateFields(const CivilDate& date, const EraOfDay& era) {
    const auto [item, year] = YearFieldsOf(date, era);
    fields_.SetItemIndex(FieldId(DateField::GengoCombo), item);
    fields_.SetText(FieldId(DateField::YearEdit), year);
    fields_.SetText(FieldId(DateField::MonthEdit), std::to_string(date.month));
    fields_.SetText(FieldId(DateField::DayEdit), std::to_string(date.day));
}

int DateEditValue::TypedYear(const std::string& eraText, const std::string& yearText) const {
    // With the era drop-down off, its text is ignored and the year is read as Western.
    const int itemIndex = FEditGengo ? EraIndexOfText(eraText) : 0;
    // The clock is read only for a two-digit Western year.
    const TDateTime now = (itemIndex == 0 && FYeardigit == yddigit2) ? Now() : 0;
    return GregorianYearOf(itemIndex, YearReading(yearText), FYeardigit, now);
}

// The date the fields name at the moment, without reports and without changing anything. Stricter
// than ValidateInput on hidden fields: an empty hidden day gives no date here, where validation
// would take 1. Impossible dates and days before the base date give nothing either.
std::optional<CivilDate> DateEditValue::TypedDate() const {
    if (!built_)
        return std::nullopt;
    const std::string yearText = TrimmedText(FieldId(DateField::YearEdit));
    const std::string monthText = TrimmedText(FieldId(DateField::MonthEdit));
    const std::string dayText = TrimmedText(FieldId(DateField::DayEdit));
    if (yearText.empty() || monthText.empty() || dayText.empty())
        return std::nullopt;
    const int year = TypedYear(TrimmedText(FieldId(DateField::GengoCombo)), yearText);
    const auto day = EncodeDate(year, StrToIntDef(monthText, 1), StrToIntDef(dayText, 1));
    if (!day || *day < FBaseDate)
        return std::nullopt;
    return DecodeDate(*day);
}

// Puts a date into the fields as if typed. The stored value follows at the next validation, which
// also applies the range. A date that does not exist or lies before the base date is ignored.
void DateEditValue::TypeDate(CivilDate day) {
    if (!built_)
        return;
    const auto value = EncodeDate(day.year, day.month, day.day);
    if (!value || *value < FBaseDate)
        return;
    WriteDateFields(day, EraOfDate(*value));
}

void DateEditValue::ReportError(const std::string& message, std::optional<DateField> field) {
    ReportAt(message, field ? std::optional<int>(FieldId(*field)) : std::nullopt);
}

bool DateEditValue::Visible(DateField field) const {
    return fields_.IsVisible(FieldId(field));
}

// The text after a step, or nothing if the step would leave the range. With a range up to
// 2024-05-10, stepping the day from 10 to 11 is refused.
std::optional<std::string> DateEditValue::SteppedText(int field, int delta) const {
    std::optional<std::string> text = SteppedFieldText(field, delta);
    if (!text || !FRange.Limited())
        return text;
    // The value the step would form, found on a copy of the fields.
    const auto formed = Probing<DateEditValue>(MakeDateEditFields(), [&](DateEditValue& probe) {
        // The body sets no range on the probe, as InRange is asked below with this object's own.
        // When the fields form no valid value there is nothing to compare, and the step is
        // allowed.
        probe.FEditAmpm = FEditAmpm;
        probe.fields_.SetText(field, *text);
        probe.ValidateInput();
        return probe.FDateTime;
    });
    if (formed && !InRange(*formed))
        return std::nullopt;
    return text;
}

std::optional<std::string> DateEditValue::SteppedFieldText(int field, int delta) const {
    StepRange range;
    range.wraps = true;
    switch (static_cast<DateField>(field)) {
        case DateField::YearEdit:
            return SteppedYearText(FieldId(DateField::GengoCombo), field, delta);
        case DateField::MonthEdit:
            range.low = 1;
            range.high = 12;
            break;
        case DateField::DayEdit: {
            // The end of the day range follows the year and month as typed now, validated or not:
            // February 2024 wraps after 29.
            const int year = TypedYear(TrimmedText(FieldId(DateField::GengoCombo)),
                                       TrimmedText(FieldId(DateField::YearEdit)));
            range.low = 1;
            range.high =
                LastDayOfMonth(year, StrToIntDef(TrimmedText(FieldId(DateField::MonthEdit)), 0));
            break;
        }
        case DateField::HourEdit:
            range.high = Visible(DateField::AmpmCombo) ? 11 : 23;
            break;
        case DateField::MinuteEdit:
        case DateField::SecondEdit:
            range.high = 59;
            break;
        // The drop-downs have no number to step.
        default:
            return std::nullopt;
    }
    return StepNumberText(fields_.Text(field), delta, range);
}

// Fills the fields from a text, all or nothing: the new contents are collected first, and the
// fields are written after the last check, so a refusal leaves them untouched. The stored value is
// not changed; the next validation reads the new fields.
bool DateEditValue::PasteText(std::string_view text) {
    if (!built_)
        return false;
    const auto pasted = ParseDateText(text, EraTable());
    if (!pasted)
        return false;
    const bool hasDate = Visible(DateField::YearEdit);
    const bool hasMonth = Visible(DateField::MonthEdit);
    const bool hasDay = Visible(DateField::DayEdit);
    // A part of 0 was not in the text. With date fields, the year and each visible month and day
    // must be given while a time is optional; without them, a time is required.
    if (hasDate ? (pasted->year == 0 || (hasMonth && pasted->month == 0) ||
                   (hasDay && pasted->day == 0))
                : !pasted->time)
        return false;

    std::vector<std::pair<DateField, std::string>> texts;
    std::optional<int> eraItem;
    if (hasDate) {
        const int year = pasted->year;
        if (year < kLowestYear || (FGengo && year > EraDisplayLimit().lastYear))
            return false;
        // The era is that of the day the fields will name, hidden parts as they stand.
        const int month =
            hasMonth ? pasted->month : StrToIntDef(TrimmedText(FieldId(DateField::MonthEdit)), 1);
        const int day =
            hasDay ? pasted->day : StrToIntDef(TrimmedText(FieldId(DateField::DayEdit)), 1);
        const auto named = EncodeDate(year, month, day);
        // A day that does not exist, such as 30 February, takes the era of 1 January of its year.
        // The fields still receive the day as pasted, and validation reports it.
        const EraOfDay era = EraOfDate(named ? *named : EncodeDate(year, 1, 1).value());
        const auto [item, yearText] = YearFieldsOf({year, month, day}, era);
        // A two-digit Western year must read back as the year pasted.
        if (item == 0 && FYeardigit == yddigit2 &&
            GregorianYearOf(0, yearText, yddigit2, Now()) != year)
            return false;
        eraItem = item;
        texts.emplace_back(DateField::YearEdit, yearText);
        if (hasMonth)
            texts.emplace_back(DateField::MonthEdit, std::to_string(pasted->month));
        if (hasDay)
            texts.emplace_back(DateField::DayEdit, std::to_string(pasted->day));
    }
    std::optional<int> ampmItem;
    if (Visible(DateField::HourEdit)) {
        // A text with a date alone still replaces the time fields, with those of a default
        // TimeOfDay, so no former time stays beside the new date.
        const TimeOfDay time = pasted->time.value_or(TimeOfDay{});
        int hour = time.hour;
        if (Visible(DateField::AmpmCombo)) {
            ampmItem = hour < 12 ? 0 : kPmItem;
            hour %= 12;
        }
        texts.emplace_back(DateField::HourEdit, std::to_string(hour));
        if (Visible(DateField::MinuteEdit))
            texts.emplace_back(DateField::MinuteEdit, std::to_string(time.minute));
        if (Visible(DateField::SecondEdit))
            texts.emplace_back(DateField::SecondEdit, std::to_string(time.second));
    }

    if (eraItem && Visible(DateField::GengoCombo))
        fields_.SetItemIndex(FieldId(DateField::GengoCombo), *eraItem);
    if (ampmItem)
        fields_.SetItemIndex(FieldId(DateField::AmpmCombo), *ampmItem);
    for (const auto& [field, fieldText] : texts)
        fields_.SetText(FieldId(field), fieldText);
    return true;
}

// Validates first, so a faulty input is reported instead of being turned into text. An accepted
// empty control gives an empty text.
std::string DateEditValue::ValueText() {
    if (!built_)
        return {};
    ValidateInput();
    if (FIsEmpty)
        return {};
    return TextOf(FDateTime);
}

// Writes the visible parts of the value, independent of the field texts: 2024-05-01 15:07 with
// AM/PM and the seconds hidden gives "2024年5月1日 午後3時7分". A Western year is written in full even
// when the year field takes two digits.
std::string DateEditValue::TextOf(TDateTime value) const {
    std::string out;
    if (Visible(DateField::YearEdit)) {
        if (const auto civil = DecodeDate(value)) {
            const EraOfDay era = EraOfDate(value);
            if (FGengo && era.era && EraSlotOfName(era.era->name))
                out = era.era->name + EraYearText(era.year);
            else
                out = std::to_string(civil->year);
            out += "年";
            if (Visible(DateField::MonthEdit))
                out += std::to_string(civil->month) + "月";
            if (Visible(DateField::DayEdit))
                out += std::to_string(civil->day) + "日";
        }
    }
    if (Visible(DateField::HourEdit)) {
        if (const auto time = DecodeTime(value)) {
            // The space separates date and time, so a control with time fields alone starts
            // directly with the time.
            if (!out.empty())
                out += ' ';
            int hour = time->hour;
            if (Visible(DateField::AmpmCombo)) {
                out += kAmpmItems[hour < 12 ? 0 : kPmItem];
                hour %= 12;
            }
            out += std::to_string(hour) + "時";
            if (Visible(DateField::MinuteEdit))
                out += std::to_string(time->minute) + "分";
            if (Visible(DateField::SecondEdit))
                out += std::to_string(time->second) + "秒";
        }
    }
    return out;
}

}  // namespace wa
