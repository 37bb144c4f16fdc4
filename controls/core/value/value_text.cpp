// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "value_text.h"

#include <cmath>

#include "abort.h"
#include "date_edit_layout.h"
#include "field_layout.h"

namespace wa {

namespace {

// Which fields a style shows does not depend on the measurements.
class UnitMetrics : public LayoutMetrics {
  public:
    int CellHeight() const override { return 1; }
    int BorderUnit() const override { return 1; }
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()); }
    bool Themed() const override { return true; }
    bool Version6OrLater() const override { return true; }
};

constexpr DateChild kFieldChildren[kDateFieldCount] = {
    DateChild::GengoCombo, DateChild::YearEdit, DateChild::MonthEdit,  DateChild::DayEdit,
    DateChild::AmpmCombo,  DateChild::HourEdit, DateChild::MinuteEdit, DateChild::SecondEdit};

}  // namespace

DateValueText::DateValueText(const DateTextSettings& settings)
    : fields_(MakeDateEditFields()), value_(fields_) {
    value_.Build();
    value_.SetDisplayError(false);
    value_.StoreYeardigit(settings.yeardigit);
    value_.SetShowGannen(settings.showGannen);
    // The fields are empty and may be: the era switch finds nothing to refuse.
    DropAbort([&] { value_.SetGengo(settings.gengo); });

    // The fields as the control lays them out for the style, hidden "1" texts included.
    DateEditLayoutInput input;
    input.style = settings.style;
    input.yeardigit = settings.yeardigit;
    const DateEditLayout layout = LayoutDateEdit(input, UnitMetrics{});
    if (layout.monthTextOne)
        fields_.SetText(FieldId(DateField::MonthEdit), "1");
    if (layout.dayTextOne)
        fields_.SetText(FieldId(DateField::DayEdit), "1");
    for (int field = 0; field < kDateFieldCount; ++field)
        fields_.fields[static_cast<std::size_t>(field)].visible =
            layout.children[static_cast<std::size_t>(ChildId(kFieldChildren[field]))].visible;
}

std::string DateValueText::Text(TDateTime value) const {
    // What the control refuses to hold, or holds without showing it, has no text.
    // (A serial before 1899-12-30 is negative, its time a positive fraction: the day is the
    // whole part.)
    if (!std::isfinite(value) || std::trunc(value) < value_.BaseDate() || !DecodeDate(value))
        return {};
    return value_.TextOf(value);
}

ShihanValueText::ShihanValueText(const ShihanTextSettings& settings)
    : fields_(MakeShihanEditFields()), value_(fields_) {
    value_.StoreEditStyle(settings.style);
    value_.Build();
    value_.SetDisplayError(false);
    value_.StoreYeardigit(settings.yeardigit);
    value_.SetShowGannen(settings.showGannen);
    fields_.SetItems(FieldId(ShihanField::ShihanCombo), ShihanEntries(settings.style));
    DropAbort([&] { value_.SetGengo(settings.gengo); });
}

std::string ShihanValueText::Text(TDateTime day) {
    std::string text;
    DropAbort([&] {
        value_.SetDate(day);
        text = value_.ValueText();
    });
    fields_.focusCalls.clear();
    return text;
}

}  // namespace wa
