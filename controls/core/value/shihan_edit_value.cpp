// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "shihan_edit_value.h"

#include <utility>

#include "abort.h"
#include "shown_text.h"

namespace wa {

namespace {

// Turns an era, a year and a quarter or half-year held in three fields into the dates of that
// period, and a written date back into those fields. Outside the designer state, DateValue,
// IntValue and StrValue first run ValidateInput, which converts the fields into BeginDate, the
// first day of the year, and lets ShowValue rewrite the fields and year parts from it. SetDate
// goes the other way and also ends in ShowValue. Probe, WriteExactly and SteppedText try their
// reads on a copy, so a fault there leaves the real fields alone.
static_assert(FieldId(ShihanField::GengoCombo) == EraEditValue::kEraField &&
              FieldId(ShihanField::YearEdit) == EraEditValue::kYearField);

// The messages, in Japanese as the control shows them without a translation.
constexpr const char* kSetDateError =
    WA_TRANSLATE_NOOP("WaControls", "正しくない日付がセットされました．　　");
constexpr const char* kYearError =
    WA_TRANSLATE_NOOP("WaControls", "処理できない年度または暦年です．　　");

// A fiscal year runs from April to the following March and bears the number of the year it starts
// in.
constexpr int kFiscalFirstMonth = 4;

// The year that holds the period of a month and the period's index within that year.
struct PeriodOfMonth {
    int year;
    // Counted from 0 in the order of ShihanEntries, so it serves directly as the item index of the
    // period drop-down.
    int index;
};

PeriodOfMonth PeriodOf(TwaShihanEditStyle style, int year, int month) {
    const int n = MonthsPerPeriod(style);
    if (!IsFiscal(style))
        return {year, (month - 1) / n};
    // January to March belong to the fiscal year before: February 2025 by quarters gives (2 + 12 -
    // 4) / 3 = 3, the fourth quarter of 2024.
    if (month < kFiscalFirstMonth)
        return {year - 1, (month + 12 - kFiscalFirstMonth) / n};
    return {year, (month - kFiscalFirstMonth) / n};
}

std::optional<TDateTime> YearStart(TwaShihanEditStyle style, int year) {
    return EncodeDate(year, IsFiscal(style) ? kFiscalFirstMonth : 1, 1);
}

}  // namespace

std::vector<std::string> ShihanEntries(TwaShihanEditStyle style) {
    if (MonthsPerPeriod(style) == 3)
        return {WA_TRANSLATE_NOOP("WaControls", "第１四半期"),
                WA_TRANSLATE_NOOP("WaControls", "第２四半期"),
                WA_TRANSLATE_NOOP("WaControls", "第３四半期"),
                WA_TRANSLATE_NOOP("WaControls", "第４四半期")};
    return {WA_TRANSLATE_NOOP("WaControls", "上半期"), WA_TRANSLATE_NOOP("WaControls", "下半期")};
}

std::string ShihanYearCaption(TwaShihanEditStyle style) {
    return IsFiscal(style) ? WA_TRANSLATE_NOOP("WaControls", "年度")
                           : WA_TRANSLATE_NOOP("WaControls", "年");
}

bool IsFiscal(TwaShihanEditStyle style) {
    return style == NendoShihanki || style == NendoHanki;
}

int MonthsPerPeriod(TwaShihanEditStyle style) {
    return (style == NendoShihanki || style == NenShihanki) ? 3 : 6;
}

InMemoryEditFields MakeShihanEditFields() {
    InMemoryEditFields fields({FieldKind::Combo, FieldKind::Edit, FieldKind::Combo});
    fields.SetItems(FieldId(ShihanField::GengoCombo), EraSelectionItems());
    return fields;
}

ShihanEditValue::ShihanEditValue(EditFields& fields) : EraEditValue(fields, kShihanFieldCount) {
    FIsEmpty = true;
}

void ShihanEditValue::Build() {
    if (!BuildShared())
        return;
    // The day before the earliest date marks "no value"; ShowValue shows nothing for a BeginDate
    // that early.
    FDate = FBaseDate - 1;
    BeginDate = FBaseDate - 1;
}

void ShihanEditValue::SetGengo(bool value) {
    // StoreGengo stands first so that the setting is stored even when the value is not live. An
    // empty control has no year to rewrite and is not validated.
    if (StoreGengo(value) && Live() && !FIsEmpty)
        ValidateInput();
}

bool ShihanEditValue::InRange(TDateTime first, TDateTime last) const {
    if (!FRange.Limited())
        return true;
    const auto from = DecodeDate(first);
    const auto to = DecodeDate(last);
    // A bound without a calendar date counts as outside a limited range.
    return from && to && FRange.MeetsDays(*from, *to);
}

std::optional<std::pair<TDateTime, TDateTime>> ShihanEditValue::PeriodBounds(
    TDateTime value) const {
    const auto date = DecodeDate(value);
    if (!date)
        return std::nullopt;
    const PeriodOfMonth period = PeriodOf(FEditStyle, date->year, date->month);
    const auto start = YearStart(FEditStyle, period.year);
    if (!start || period.index < 0)
        return std::nullopt;
    const int n = MonthsPerPeriod(FEditStyle);
    const auto first = IncMonth(*start, period.index * n);
    // For 15 August 2024 in fiscal quarters the start is 1 April and the index 1: first is 1 April
    // plus 3 months, 1 July, and last is 31 March plus 6 months, 30 September.
    const auto last = IncMonth(*start - 1, (period.index + 1) * n);
    if (!first || !last)
        return std::nullopt;
    return std::pair(*first, *last);
}

void ShihanEditValue::SetDate(TDateTime value) {
    if (reading_)
        return;
    if (built_ && !designing_ && FRange.Limited()) {
        const auto bounds = PeriodBounds(value);
        // The whole period is tested, not the date alone. Only rpClamp lets the write go on, with
        // the nearest date; a date without bounds passes here and is refused below if its year has
        // no start.
        if (bounds && !InRange(bounds->first, bounds->second)) {
            const auto kept = KeptToRange(FRange.Nearest(value));
            if (!kept)
                return;
            value = *kept;
        }
    }
    if (!built_) {
        FDate = value;
        return;
    }
    // A value without a calendar date splits into year 0 and month 0: no period, no start. It
    // is refused before anything changes: Date and the fields keep the value written before.
    PeriodOfMonth period{0, -1};
    if (const auto date = DecodeDate(value))
        period = PeriodOf(FEditStyle, date->year, date->month);
    const auto start = YearStart(FEditStyle, period.year);
    // ReportError throws, so start holds a date from here on.
    if (!start)
        ReportError(ShownText(kSetDateError), std::nullopt);
    FDate = value;
    fields_.SetItemIndex(FieldId(ShihanField::ShihanCombo), period.index);
    // A start before 1873 is not shown: its year stays in four digits, which a read takes as
    // written whatever Yeardigit says (see GregorianYearOf).
    fields_.SetText(FieldId(ShihanField::YearEdit), std::to_string(period.year));
    // Set before ShowValue, which derives the year parts from it and replaces the plain year
    // written above with the form the settings ask for.
    BeginDate = *start;
    ShowValue();
}

std::optional<ShihanEditValue::Probed> ShihanEditValue::Probe() const {
    return Probing<ShihanEditValue>(MakeShihanEditFields(), [this](ShihanEditValue& probe) {
        probe.FEditStyle = FEditStyle;
        probe.FRange = FRange;
        probe.FRangePolicy = FRangePolicy;
        probe.BeginDate = BeginDate;
        probe.FDate = FDate;
        // Read before the result is put together, because this call validates the copy and so
        // settles its FIsEmpty.
        const TDateTime first = probe.DateValue(1);
        return Probed{probe.FIsEmpty, first, probe.DateValue(2)};
    });
}

std::unique_ptr<ShihanEditValue::Copy> ShihanEditValue::SilentCopy() const {
    auto copy = std::make_unique<Copy>();
    // MakeShihanEditFields leaves this drop-down without items, since they depend on the style;
    // they must be there before the selections are copied.
    copy->fields.SetItems(FieldId(ShihanField::ShihanCombo), ShihanEntries(FEditStyle));
    CopyFieldSelections(fields_, copy->fields, fieldCount_);
    CopyStateTo(copy->value);
    copy->value.FEditStyle = FEditStyle;
    // CopyStateTo carries neither the range nor its policy. SetDate on the copy needs both to
    // decide as it would here.
    copy->value.FRange = FRange;
    copy->value.FRangePolicy = FRangePolicy;
    copy->value.BeginDate = BeginDate;
    copy->value.FDate = FDate;
    return copy;
}

bool ShihanEditValue::WriteExactly(TDateTime value) {
    // True although nothing is stored: SetDate ignores a write in this state too.
    if (reading_)
        return true;
    if (!built_) {
        FDate = value;
        return true;
    }
    // The bounds compared below are whole days; with its time of day, a moment on the period's
    // last day would lie past the end.
    const auto day = DatePart(value);
    if (!day)
        return false;
    // Tried on a copy first, so that a refusal leaves the fields alone.
    const std::unique_ptr<Copy> copy = SilentCopy();
    auto period = [value](ShihanEditValue& v) {
        v.SetDate(value);
        const TDateTime first = v.DateValue(1);
        return std::pair(first, v.DateValue(2));
    };
    // The copy is not in the designer state, so DateValue validates it even while this value is
    // being designed.
    const auto read = Quietly(copy->value, period);
    // A SetDate without a fault is not enough: rpClamp may have chosen another period, rpClear
    // emptied the copy, and rpRestore or rpRefuse kept the former one. The period read back must
    // contain the day.
    if (!read || copy->value.FIsEmpty || *day < read->first || *day > read->second)
        return false;
    SetDate(value);
    return true;
}

bool ShihanEditValue::HasPeriod(TDateTime value) const {
    const auto date = DecodeDate(value);
    return date &&
           YearStart(FEditStyle, PeriodOf(FEditStyle, date->year, date->month).year).has_value();
}

bool ShihanEditValue::EmptyExactly() {
    if (reading_)
        return true;
    // Refused before anything is cleared, because the next validation of the emptied fields would
    // report a fault.
    if (built_ && !FCanEmpty)
        return false;
    SetEditEmpty();
    return true;
}

TDateTime ShihanEditValue::DateValue(int index) {
    if (!designing_)
        ValidateInput();
    const int n = MonthsPerPeriod(FEditStyle);
    const int k = PeriodIndex();
    switch (index) {
        case 1:
            // For the second fiscal half-year of 2024, k is 1 and n is 6: 1 April plus 6 months
            // gives 1 October 2024, and index 2 gives 31 March 2025.
            return IncMonth(BeginDate, k * n).value_or(BeginDate);
        case 2:
            // Counted from the day before the start (31 March or 31 December), so that the last
            // day of a period ending on 31 December 9999 needs no day after it.
            return IncMonth(BeginDate - 1, (k + 1) * n).value_or(BeginDate);
        default:
            return BeginDate;
    }
}

int ShihanEditValue::IntValue(int index) {
    if (!designing_)
        ValidateInput();
    // 0 answers for an index without a number, and also for an emptied control, whose parts
    // SetEditEmpty resets.
    return EraIntValue(index).value_or(0);
}

std::string ShihanEditValue::StrValue(int index) {
    if (!designing_)
        ValidateInput();
    if (auto era = EraStrValue(index))
        return std::move(*era);
    if (index == 3 && built_)
        return fields_.Text(FieldId(ShihanField::ShihanCombo));
    return {};
}

std::string ShihanEditValue::ValueText() {
    if (!built_)
        return {};
    ValidateInput();
    if (FIsEmpty)
        return {};
    // The test matches the one in ShowValue, so text and fields agree on the form. Fiscal 2019
    // starts on 1 April 2019, still in 平成, and reads 平成31年度 第１四半期 in era form, 2019年度 第１四半期
    // otherwise.
    const bool eraForm =
        FGengo && FYear <= EraDisplayLimit().lastYear && EraSlotOfName(FGengoStr).has_value();
    return (eraForm ? FGengoStr + FGengoYearStr : FYearStr) + ShihanYearCaption(FEditStyle) + " " +
           fields_.Text(FieldId(ShihanField::ShihanCombo));
}

void ShihanEditValue::ReportOutOfRange() {
    ReportError(FRange.Message(), std::nullopt);
}

void ShihanEditValue::SetEditEmpty() {
    if (!built_)
        return;
    FYear = 0;
    FYearStr.clear();
    FGengoYear = 0;
    FGengoYearStr.clear();
    FGengoStr.clear();
    fields_.SetItemIndex(FieldId(ShihanField::GengoCombo), -1);
    fields_.SetItemIndex(FieldId(ShihanField::ShihanCombo), -1);
    // The same "no value" mark as in Build.
    BeginDate = FBaseDate - 1;
    fields_.SetText(FieldId(ShihanField::YearEdit), "");
    FIsEmpty = true;
}

void ShihanEditValue::ValidateInput() {
    if (!built_)
        return;
    // Cleared before the emptiness test, as a leftover era selection alone would make the control
    // count as filled.
    if (!FEditGengo)
        fields_.SetItemIndex(FieldId(ShihanField::GengoCombo), -1);

    if (IsEmpty()) {
        // Set before the report, which throws and would skip it.
        FIsEmpty = true;
        if (!FCanEmpty)
            ReportError(ShownText(kAllEmptyMessage), std::nullopt);
        SetEditEmpty();
        return;
    }

    FIsEmpty = false;
    // A blank era alone is no fault here. Once the year or the period is blank, the loop reports
    // the first blank field in order, which may be the era.
    if (Blank(ShihanField::YearEdit) || Blank(ShihanField::ShihanCombo)) {
        for (ShihanField field :
             {ShihanField::GengoCombo, ShihanField::YearEdit, ShihanField::ShihanCombo}) {
            if (Blank(field))
                ReportError(ShownText(kBlankFieldMessage), field);
        }
    }

    const int era = FEditGengo ? EraIndexOfText(TrimmedText(FieldId(ShihanField::GengoCombo))) : 0;
    const int year = GregorianYearOf(era, YearReading(TrimmedText(FieldId(ShihanField::YearEdit))),
                                     FYeardigit, Now());
    const auto start = YearStart(FEditStyle, year);
    if (!start)
        ReportError(ShownText(kYearError), ShihanField::YearEdit);
    BeginDate = *start;
    if (year < kLowestYear || (FGengo && year > EraDisplayLimit().lastYear))
        ReportError(ShownText(kYearError), ShihanField::YearEdit);
    // The last fiscal quarter or half-year of 9999 ends in the year 10000, which has no date.
    const int k = PeriodIndex();
    if (k >= 0 && !IncMonth(BeginDate - 1, (k + 1) * MonthsPerPeriod(FEditStyle)))
        ReportError(ShownText(kYearError), ShihanField::YearEdit);
    // A read enforces the range only under rpReport; the other policies act when SetDate writes.
    // Without a chosen period, k is -1 and there are no bounds to compare.
    if (FRangePolicy == rpReport && k >= 0 && FRange.Limited()) {
        const int n = MonthsPerPeriod(FEditStyle);
        const auto first = IncMonth(BeginDate, k * n);
        const auto last = IncMonth(BeginDate - 1, (k + 1) * n);
        if (first && last && !InRange(*first, *last))
            ReportError(FRange.Message(), ShihanField::YearEdit);
    }

    ShowValue();
}

bool ShihanEditValue::ShowValue() {
    // The fiscal year holding January to March 1873 begins in April 1872, before the base date, so
    // it is not shown.
    if (!built_ || BeginDate < FBaseDate)
        return false;
    FIsEmpty = false;
    const auto date = DecodeDate(BeginDate);
    if (!date)
        return false;
    // The year BeginDate falls in, which is the fiscal year's number: a period in January 2025
    // gives 2024 in a fiscal style.
    FYear = date->year;
    FYearStr = std::to_string(FYear);
    // A day before every era of the table has no era form; the Western form still shows.
    const EraOfDay era = EraOfDate(BeginDate);
    // The era is that of the year's first day, not of the chosen period: each quarter of calendar
    // 2019 comes out as 平成31.
    FGengoStr = era.era ? era.era->name : std::string();
    FGengoYear = era.era ? era.year : 0;
    // A year past the last one era form shows is shown as a Western year: its era year would
    // not fit the field.
    if (FGengo && FYear <= EraDisplayLimit().lastYear) {
        const auto slot = EraSlotOfName(FGengoStr);
        if (!slot)
            return false;
        fields_.SetItemIndex(FieldId(ShihanField::GengoCombo), *slot);
        fields_.SetText(FieldId(ShihanField::YearEdit), EraYearText(FGengoYear));
    } else {
        fields_.SetItemIndex(FieldId(ShihanField::GengoCombo), 0);
        // Two digits drop the century, 2024 becoming 24. FYear is at least 1873 here, so the text
        // is long enough to cut.
        fields_.SetText(FieldId(ShihanField::YearEdit),
                        FYeardigit == yddigit4 ? FYearStr : FYearStr.substr(FYearStr.size() - 2));
    }
    // Filled in both forms, so StrValue(1) gives the era year even while the fields show a Western
    // one.
    FGengoYearStr = EraYearText(FGengoYear);
    return true;
}

void ShihanEditValue::ReportError(const std::string& message, std::optional<ShihanField> field) {
    std::optional<int> id;
    if (field)
        id = FieldId(*field);
    ReportAt(message, id);
}

bool ShihanEditValue::Blank(ShihanField field) const {
    // A hidden field is not blank, so validation never sends the focus to it.
    return TrimmedText(FieldId(field)).empty() && fields_.IsVisible(FieldId(field));
}

int ShihanEditValue::PeriodIndex() const {
    // -1 means no period, before the build as well as without a selection; ValidateInput then
    // skips its period checks.
    return built_ ? fields_.ItemIndex(FieldId(ShihanField::ShihanCombo)) : -1;
}

std::optional<std::string> ShihanEditValue::SteppedText(int field, int delta) const {
    if (field != FieldId(ShihanField::YearEdit))
        return std::nullopt;
    std::optional<std::string> text =
        SteppedYearText(FieldId(ShihanField::GengoCombo), field, delta);
    if (!text || !FRange.Limited())
        return text;
    // The period the step would form, found on a copy of the fields.
    const auto formed =
        Probing<ShihanEditValue>(MakeShihanEditFields(), [&](ShihanEditValue& probe) {
            // The copy is given no range, so its validation does not report one; the bounds it
            // returns are compared with this value's range below.
            probe.FEditStyle = FEditStyle;
            probe.BeginDate = BeginDate;
            probe.fields_.SetText(field, *text);
            const TDateTime first = probe.DateValue(1);
            return std::pair(first, probe.DateValue(2));
        });
    // A copy that ends in a fault, for instance because no period is chosen yet, gives no bounds
    // and does not hold the step back.
    if (formed && !InRange(formed->first, formed->second))
        return std::nullopt;
    return text;
}

}  // namespace wa
