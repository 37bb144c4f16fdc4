// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The entry both validation benchmarks time: 平成25年12月27日 9時5分3秒 typed into every field of
// the date-time value, in era form on the 24-hour clock.
#pragma once

#include "date_edit_value.h"

namespace wa::bench {

struct EraEntry {
    EraEntry() : value(fields) {
        value.Build();
        value.SetEditEmpty();
        fields.fields[FieldId(DateField::AmpmCombo)].visible = false;
        fields.SetItemIndex(FieldId(DateField::GengoCombo), EraSlotOfName("平成").value_or(0));
        fields.SetText(FieldId(DateField::YearEdit), "25");
        fields.SetText(FieldId(DateField::MonthEdit), "12");
        fields.SetText(FieldId(DateField::DayEdit), "27");
        fields.SetText(FieldId(DateField::HourEdit), "9");
        fields.SetText(FieldId(DateField::MinuteEdit), "5");
        fields.SetText(FieldId(DateField::SecondEdit), "3");
    }

    InMemoryEditFields fields = MakeDateEditFields();
    DateEditValue value;
};

}  // namespace wa::bench
