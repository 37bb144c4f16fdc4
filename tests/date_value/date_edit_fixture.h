// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A date-time control value over in-memory fields, laid out by the control's own layout
// function: which fields each style shows, and the "1" texts it writes into the hidden month and
// day of the year-and-month and year-only styles.
#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "abort.h"
#include "date_edit_layout.h"
#include "date_edit_value.h"

namespace wa::test {

inline constexpr std::array<DateField, kDateFieldCount> kAllFields = {
    DateField::GengoCombo, DateField::YearEdit, DateField::MonthEdit,  DateField::DayEdit,
    DateField::AmpmCombo,  DateField::HourEdit, DateField::MinuteEdit, DateField::SecondEdit};

// Returns true when body ended in the silent abort, false when it returned.
template <class Body>
bool Aborts(Body&& body) {
    try {
        body();
        return false;
    } catch (const EAbort&) {
        return true;
    }
}

// Which fields show does not depend on the measurements; these keep every size small.
class UnitMetrics : public LayoutMetrics {
  public:
    int CellHeight() const override { return 1; }
    int BorderUnit() const override { return 1; }
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()); }
    bool Themed() const override { return true; }
    bool Version6OrLater() const override { return true; }
};

// The child of the layout that shows a field.
inline DateChild FieldChild(DateField field) {
    static constexpr std::array<DateChild, kDateFieldCount> kChildren = {
        DateChild::GengoCombo, DateChild::YearEdit, DateChild::MonthEdit,  DateChild::DayEdit,
        DateChild::AmpmCombo,  DateChild::HourEdit, DateChild::MinuteEdit, DateChild::SecondEdit};
    return kChildren[FieldId(field)];
}

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

inline TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return CombineDateTime(EncodeDate(year, month, day).value(),
                           EncodeTime(hour, minute, second).value());
}

struct DateEditFixture {
    explicit DateEditFixture(TwaDateEditStyle initialStyle = desYearMonthDayHMS) {
        value.Build();
        style = initialStyle;
        Layout(true);
    }

    // What the control's layout does for a style: clearing first when asked, then the hidden
    // "1" texts, then the visibility of every field, all as LayoutDateEdit decides them.
    void Layout(bool clear) {
        if (clear)
            value.SetEditEmpty();
        DateEditLayoutInput input;
        input.style = style;
        input.editGengo = value.EditGengo();
        input.editAmpm = value.EditAmpm();
        input.yeardigit = value.Yeardigit();
        const DateEditLayout layout = LayoutDateEdit(input, UnitMetrics{});
        if (layout.monthTextOne)
            SetText(DateField::MonthEdit, "1");
        if (layout.dayTextOne)
            SetText(DateField::DayEdit, "1");
        for (DateField field : kAllFields)
            Show(field, layout.children[ChildId(FieldChild(field))].visible);
    }

    // The property writers of the control: a new style re-lays out with clearing; the era and
    // clock switches re-lay out and show the value again.
    void SetStyle(TwaDateEditStyle newStyle) {
        style = newStyle;
        Layout(true);
    }
    void SetEditGengo(bool on) {
        value.StoreEditGengo(on);
        Layout(false);
        value.ShowValue();
    }
    void SetEditAmpm(bool on) {
        value.StoreEditAmpm(on);
        Layout(false);
        value.ShowValue();
    }
    void SetYeardigit(TwaYeardigitSet digits) {
        value.StoreYeardigit(digits);
        Layout(false);
        value.ShowValue();
    }

    void Show(DateField field, bool visible) { Field(field).visible = visible; }
    InMemoryEditFields::Field& Field(DateField field) { return fields.fields[FieldId(field)]; }

    void SetText(DateField field, const std::string& text) { fields.SetText(FieldId(field), text); }
    // A drop-down is given by the text of an item; an empty text selects nothing.
    void Select(DateField field, const std::string& item) {
        const auto& items = Field(field).items;
        const auto found = std::find(items.begin(), items.end(), item);
        fields.SetItemIndex(FieldId(field),
                            found == items.end() ? -1 : static_cast<int>(found - items.begin()));
    }
    // Eight texts in screen order; drop-downs by item text.
    void Enter(const std::array<std::string, kDateFieldCount>& texts) {
        for (DateField field : kAllFields) {
            if (Field(field).kind == FieldKind::Combo)
                Select(field, texts[FieldId(field)]);
            else
                SetText(field, texts[FieldId(field)]);
        }
    }
    std::string Text(DateField field) const { return fields.Text(FieldId(field)); }
    std::array<std::string, kDateFieldCount> Texts() const {
        std::array<std::string, kDateFieldCount> texts;
        for (DateField field : kAllFields)
            texts[FieldId(field)] = Text(field);
        return texts;
    }

    // -2: no focus move; -1: "the first field"; otherwise the field's number.
    int LastFocus() const {
        if (fields.focusCalls.empty())
            return -2;
        return fields.focusCalls.back().value_or(-1);
    }

    InMemoryEditFields fields = MakeDateEditFields();
    DateEditValue value{fields};
    TwaDateEditStyle style = desYearMonthDayHMS;
};

}  // namespace wa::test
