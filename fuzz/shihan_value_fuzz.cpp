// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period value over arbitrary year texts, eras, periods, styles and settings, and Date
// writes of any value. A validation either returns or ends in the silent abort, which leaves
// the texts; an accepted period runs from the first day of a month to the day before the first
// day of the month MonthsPerPeriod later, starts where its style's periods start, shows the era
// in force on the first day of its year, holds a date just written, and validates again to the
// same period and texts.
#include <array>
#include <cmath>
#include <cstdint>

#include "era_calendar.h"
#include "fuzz_support.h"
#include "recording_message_sink.h"
#include "shihan_edit_value.h"

using namespace wa;
using wa::fuzz::Aborts;

namespace {

struct Control {
    Control() {
        value.Build();
        Arrange(true);
    }

    // What the widget's layout does to the fields: a new style empties the control and refills
    // the period drop-down; the era drop-down shows while EditGengo is on.
    void Arrange(bool clear) {
        if (clear) {
            value.SetEditEmpty();
            fields.SetItems(FieldId(ShihanField::ShihanCombo), ShihanEntries(value.EditStyle()));
        }
        fields.fields[FieldId(ShihanField::GengoCombo)].visible = value.EditGengo();
    }

    std::array<std::string, kShihanFieldCount> Texts() const {
        return {fields.Text(0), fields.Text(1), fields.Text(2)};
    }

    InMemoryEditFields fields = MakeShihanEditFields();
    ShihanEditValue value{fields};
};

struct Period {
    double first = 0;
    double last = 0;
};

// A two-digit Western year is read in the current century, so one outside it cannot read back.
bool YearReadsBack(const Control& c) {
    if (c.value.Gengo() || c.value.Yeardigit() != yddigit2 || c.value.StoredIsEmpty())
        return true;
    const auto start = DecodeDate(c.value.StoredBeginDate());
    const auto now = DecodeDate(Now());
    return !start || !now || start->year / 100 == now->year / 100;
}

// The period after a validation that returned, or none for an empty control or a year that does
// not read back.
std::optional<Period> CheckAccepted(Control& c) {
    if (!YearReadsBack(c))
        return std::nullopt;
    const auto shown = c.Texts();
    Period p;
    WA_FUZZ_CHECK(!Aborts([&] { p.first = c.value.DateValue(1); }));
    WA_FUZZ_CHECK(!Aborts([&] { p.last = c.value.DateValue(2); }));
    WA_FUZZ_CHECK(c.Texts() == shown);
    if (c.value.IsEmpty())
        return std::nullopt;
    const TwaShihanEditStyle style = c.value.EditStyle();
    const auto first = DecodeDate(p.first);
    WA_FUZZ_CHECK(first && first->day == 1);
    WA_FUZZ_CHECK(p.first <= p.last);
    const auto next = IncMonth(p.first, MonthsPerPeriod(style));
    WA_FUZZ_CHECK(next ? *next == p.last + 1 : DecodeDate(p.last) == (CivilDate{9999, 12, 31}));
    const int startMonth = IsFiscal(style) ? 4 : 1;
    WA_FUZZ_CHECK((first->month - startMonth + 12) % MonthsPerPeriod(style) == 0);

    int year = 0;
    WA_FUZZ_CHECK(!Aborts([&] { year = c.value.IntValue(2); }));
    if (c.value.Gengo()) {
        const auto yearStart = EncodeDate(year, startMonth, 1);
        WA_FUZZ_CHECK(yearStart);
        const auto era = EraNameOfDate(*yearStart);
        WA_FUZZ_CHECK(era && c.fields.Text(FieldId(ShihanField::GengoCombo)) == *era);
        WA_FUZZ_CHECK(c.fields.Text(FieldId(ShihanField::YearEdit)) ==
                      std::to_string(*EraYearOfDate(*yearStart)));
    }
    WA_FUZZ_CHECK(c.Texts() == shown);
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static RecordingMessageSink boxes;
    boxes.shown.clear();
    FuzzedDataProvider data(bytes, size);
    PinClock(data.ConsumeFloatingPointInRange(kBaseDate, 80000.0));
    Control c;

    for (int step = 0; step < 24 && data.remaining_bytes() > 0; ++step) {
        switch (data.ConsumeIntegralInRange(0, 9)) {
            case 0:
                c.value.StoreEditStyle(
                    static_cast<TwaShihanEditStyle>(data.ConsumeIntegralInRange(0, 3)));
                c.Arrange(true);
                break;
            case 1:
                c.value.StoreEditGengo(data.ConsumeBool());
                c.Arrange(false);
                if (!c.value.StoredIsEmpty())
                    c.value.ShowValue();
                break;
            case 2:
                c.value.StoreYeardigit(data.ConsumeBool() ? yddigit2 : yddigit4);
                if (!c.value.StoredIsEmpty())
                    c.value.ShowValue();
                break;
            case 3: {
                // A new setting validates a control that holds a value; else nothing does.
                const bool gengo = data.ConsumeBool();
                const bool before = c.value.Gengo();
                const bool held = !c.value.StoredIsEmpty();
                if (!Aborts([&] { c.value.SetGengo(gengo); }) && c.value.Gengo() != before && held)
                    CheckAccepted(c);
                break;
            }
            case 4: {
                const double written = wa::fuzz::Value(data);
                if (Aborts([&] { c.value.SetDate(written); }))
                    break;
                WA_FUZZ_CHECK(c.value.Date() == written || std::isnan(written));
                // A period before 1873 is stored without being shown; a year is shown in
                // Western form outside era form or past its last year, and with two digits it
                // reads back in the current century only.
                const auto civil = DecodeDate(written);
                const bool eraForm = c.value.Gengo() && civil && civil->year < kEraDisplayLimit;
                const bool readsBack =
                    (eraForm || c.value.Yeardigit() == yddigit4) && written >= kBaseDate + 366;
                std::optional<Period> p;
                if (!Aborts([&] { c.value.ValidateInput(); }))
                    p = CheckAccepted(c);
                if (p && readsBack) {
                    const double day = *DatePart(written);
                    WA_FUZZ_CHECK(p->first <= day && day <= p->last);
                }
                break;
            }
            case 5:
                c.value.SetCanEmpty(data.ConsumeBool());
                c.value.SetDisplayError(data.ConsumeBool());
                break;
            case 6:
            case 7: {
                wa::fuzz::FillField(data, c.fields,
                                    data.ConsumeIntegralInRange(0, kShihanFieldCount - 1));
                break;
            }
            default: {
                const auto typed = wa::fuzz::Texts(c.fields);
                const std::size_t shownBefore = boxes.shown.size();
                if (Aborts([&] { c.value.ValidateInput(); })) {
                    wa::fuzz::CheckRefusal(c.fields, typed, c.value.EditGengo(), boxes, shownBefore,
                                           c.value.DisplayError());
                } else {
                    CheckAccepted(c);
                }
                break;
            }
        }
    }
    return 0;
}
