#include "era_edit_value.h"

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
    probe.FDisplayError = false;
    probe.FDialogCaption = FDialogCaption;
}

}  // namespace wa
