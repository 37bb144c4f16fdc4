/*
 * Holds the settings and defaults of an era edit and reads its field texts through fields_.
 * BuildShared should run before settings are stored, since its defaults overwrite them, and until
 * it has run IsEmpty answers true without looking at the texts. StoreEditGengo and StoreGengo both
 * keep FGengo false while FEditGengo is false.
 */
#include "era_edit_value.h"

#include "field_step.h"

namespace wa {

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
    // Asking for true while FEditGengo is false stores false yet still returns true, so the result
    // does not prove a change.
    FGengo = FEditGengo && value;
    return true;
}

bool EraEditValue::IsEmpty() const {
    if (!built_)
        return true;
    for (int field = 0; field < fieldCount_; ++field) {
        if (!fields_.Text(field).empty())
            return false;
    }
    return true;
}

std::optional<std::string> EraEditValue::SteppedYearText(int eraField, int yearField,
                                                         int delta) const {
    // The era item the validation reads the year with: "西暦" while EditGengo is off.
    const int item = FEditGengo ? EraIndexOfText(TrimmedText(eraField)) : 0;
    const auto range = YearStepRange(item, FYeardigit, FGengo, Now());
    if (!range)
        return std::nullopt;
    return StepNumberText(fields_.Text(yearField), delta, *range);
}

void EraEditValue::ReportAt(const std::string& message, std::optional<int> field) {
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
    // Not copied: with false here, ReportAt on the probe passes false to ReportFault whatever the
    // source's setting.
    probe.FDisplayError = false;
    probe.FDialogCaption = FDialogCaption;
}

}  // namespace wa
