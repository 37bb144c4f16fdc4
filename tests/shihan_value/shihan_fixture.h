// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the period value suites share: a control over in-memory fields laid out as the widget
// lays them out, dates written as text, and the outcome of an action that may abort.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "abort.h"
#include "date_time.h"
#include "edit_fields.h"
#include "shihan_edit_value.h"

namespace shihan_test {

constexpr int kEra = wa::FieldId(wa::ShihanField::GengoCombo);
constexpr int kYear = wa::FieldId(wa::ShihanField::YearEdit);
constexpr int kPeriod = wa::FieldId(wa::ShihanField::ShihanCombo);

// "2013-05-10" or "2013-05-10 12:00" as a TDateTime; throws on a date the test got wrong, which
// QtTest reports as a failure of the running test.
inline wa::TDateTime At(const char* text) {
    int y = 0, m = 0, d = 0, h = 0, n = 0;
    const int read = std::sscanf(text, "%d-%d-%d %d:%d", &y, &m, &d, &h, &n);
    if (read != 3 && read != 5)
        throw std::invalid_argument(text);
    return wa::CombineDateTime(wa::EncodeDate(y, m, d).value(), wa::EncodeTime(h, n, 0).value());
}

enum class Outcome { Returned, Aborted, OtherException };

template <class Action>
Outcome Run(Action&& action) {
    try {
        action();
        return Outcome::Returned;
    } catch (const wa::EAbort&) {
        return Outcome::Aborted;
    } catch (...) {
        return Outcome::OtherException;
    }
}

// A built control whose period drop-down holds the entries of its style, as after the widget's
// layout with clearing.
struct Control {
    explicit Control(wa::TwaShihanEditStyle style = wa::NendoShihanki) {
        value.Build();
        Arrange(style);
    }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void Arrange(wa::TwaShihanEditStyle style) {
        value.StoreEditStyle(style);
        fields.SetItems(kPeriod, wa::ShihanEntries(style));
        value.SetEditEmpty();
    }

    // Selects the era item with that text; an empty text clears the selection.
    void SelectEra(const std::string& text) {
        const auto& items = fields.fields[kEra].items;
        int index = -1;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[i] == text)
                index = i;
        }
        if (!text.empty() && index < 0)
            throw std::invalid_argument(text);
        fields.SetItemIndex(kEra, index);
    }

    // What a user types: the era item, the year text and the period index (-1 for none).
    void Enter(const std::string& era, const std::string& year, int period) {
        SelectEra(era);
        fields.SetText(kYear, year);
        fields.SetItemIndex(kPeriod, period);
    }

    std::string EraText() const { return fields.Text(kEra); }
    std::string YearText() const { return fields.Text(kYear); }
    std::string PeriodText() const { return fields.Text(kPeriod); }

    wa::InMemoryEditFields fields = wa::MakeShihanEditFields();
    wa::ShihanEditValue value{fields};
};

}  // namespace shihan_test
