// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "era_edit_value.h"

#include "field_step.h"
#include "shown_text.h"

namespace wa {

// Keeps the settings, fault reporting and year-text rules of an era-based value, over fields it
// does not own. BuildShared sets the defaults once; until then IsEmpty answers true without
// reading a field. With ShowGannen on, year text passes through YearReading on its way in and
// EraYearText on its way out, so that arithmetic sees 1 where the field shows 元. Faults leave
// through ReportAt as EAbort, and KeptToRange lets the range policy decide what becomes of a date
// outside the range.
const char* const EraEditValue::kAllEmptyMessage =
    WA_TRANSLATE_NOOP("WaControls", "入力欄が全て空白です．　　");
const char* const EraEditValue::kBlankFieldMessage =
    WA_TRANSLATE_NOOP("WaControls", "空白の入力欄があります．　　");

void EraEditValue::StoreEditGengo(bool value) {
    FEditGengo = value;
    if (!value)
        FGengo = false;
}

bool EraEditValue::BuildShared() {
    if (built_)
        return false;
    built_ = true;
    SetShortDateFormat("YYYY/MM/DD");
    // kBaseDate stands in when the text cannot be read, so FBaseDate holds a date either way.
    FBaseDate = StrToDate("1873/01/01").value_or(kBaseDate);
    FIsEmpty = true;
    FCanEmpty = true;
    FGengo = true;
    FEditGengo = true;
    FYeardigit = yddigit4;
    FDisplayError = true;
    return true;
}

bool EraEditValue::StoreGengo(bool value) {
    if (value == FGengo)
        return false;
    FGengo = FEditGengo && value;
    return true;
}

bool EraEditValue::IsEmpty() const {
    if (!built_)
        return true;
    for (int field = 0; field < fieldCount_; ++field) {
        // A field holding only spaces counts as filled here, although TrimmedText gives nothing
        // for it.
        if (!fields_.Text(field).empty())
            return false;
    }
    return true;
}

void EraEditValue::SetShowGannen(bool value) {
    if (value == FShowGannen)
        return;
    FShowGannen = value;
    // Item 0 is the Western calendar and -1 no selection; neither has a first era year to rewrite.
    if (!built_ || fields_.ItemIndex(kEraField) < 1)
        return;
    const std::string shown = TrimmedText(kYearField);
    // Looks for the old form: turning the setting on seeks 1 and writes 元, turning it off does the
    // reverse.
    if (shown == (value ? "1" : kGannenText))
        fields_.SetText(kYearField, value ? std::string(kGannenText) : "1");
}

std::string EraEditValue::EraYearText(int eraYear) const {
    return FShowGannen && eraYear == 1 ? std::string(kGannenText) : std::to_string(eraYear);
}

std::string EraEditValue::YearReading(std::string trimmed) const {
    if (FShowGannen && trimmed == kGannenText)
        return "1";
    return trimmed;
}

std::optional<std::string> EraEditValue::SteppedYearText(int eraField, int yearField,
                                                         int delta) const {
    // The era item the validation reads the year with: "西暦" while EditGengo is off.
    const int item = FEditGengo ? EraIndexOfText(TrimmedText(eraField)) : 0;
    const auto range = YearStepRange(item, FYeardigit, FGengo, Now());
    if (!range)
        return std::nullopt;
    // With ShowGannen on, 元 is read as 1 before the step, so one step up gives 2.
    const std::string stepped = StepNumberText(YearReading(TrimmedText(yearField)), delta, *range);
    // Era year 1 in the form it is shown in.
    if (item >= 1 && StrToIntDef(stepped, 0) == 1)
        return EraYearText(1);
    return stepped;
}

void EraEditValue::ReportAt(const std::string& message, std::optional<int> field) {
    if (quiet_)
        throw EAbort();
    // ReportFault has to end by throwing: this function is noreturn and nothing follows the call.
    ReportFault(fields_, FDisplayError && !designing_, FDialogCaption, message, field);
}

void EraEditValue::CopyStateTo(EraEditValue& probe) const {
    probe.built_ = built_;
    probe.FBaseDate = FBaseDate;
    probe.FIsEmpty = FIsEmpty;
    probe.FCanEmpty = FCanEmpty;
    probe.FGengo = FGengo;
    probe.FEditGengo = FEditGengo;
    probe.FYeardigit = FYeardigit;
    probe.FDisplayError = false;
    probe.FDialogCaption = FDialogCaption;
}

std::optional<TDateTime> EraEditValue::KeptToRange(TDateTime nearest) {
    switch (FRangePolicy) {
        case rpClamp:
            return nearest;
        case rpClear:
            SetEditEmpty();
            break;
        case rpRestore:
        case rpRefuse:
            break;
        case rpReport:
            // No break is needed, because ReportOutOfRange does not return.
            ReportOutOfRange();
    }
    return std::nullopt;
}

std::optional<int> EraEditValue::EraIntValue(int index) const {
    switch (index) {
        case 1:
            return FGengoYear;
        case 2:
            return FYear;
        default:
            return std::nullopt;
    }
}

// Answers from the parts the last validation stored, so the caller validates first. Nullopt for
// another index lets ShihanEditValue::StrValue go on to its own index 3.
std::optional<std::string> EraEditValue::EraStrValue(int index) const {
    switch (index) {
        case 0:
            return FGengoStr;
        case 1:
            return FGengoYearStr;
        case 2:
            return FYearStr;
        default:
            return std::nullopt;
    }
}

}  // namespace wa
