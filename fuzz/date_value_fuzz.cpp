// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time value over arbitrary field texts, eras, styles and settings, laid out by the
// real layout function. A validation either returns or ends in the silent abort; an abort
// leaves the value and the texts and records a fault; an accepted value shows the era in force
// on its day and validates again to the same value and the same texts.
#include <array>
#include <cmath>
#include <cstdint>

#include "date_edit_layout.h"
#include "date_edit_value.h"
#include "era_calendar.h"
#include "fuzz_support.h"
#include "recording_message_sink.h"

using namespace wa;
using wa::fuzz::Aborts;

namespace {

// Only visibility and the "1" texts are taken from the layout here, so constant sizes will do. The
// width counts bytes, not characters: a three-byte character measures 21.
class FixedMetrics : public LayoutMetrics {
  public:
    int CellHeight() const override { return 16; }
    int BorderUnit() const override { return 1; }
    int TextWidth(std::string_view text) const override {
        return 7 * static_cast<int>(text.size());
    }
    bool Themed() const override { return true; }
    bool Version6OrLater() const override { return true; }
};

// Pairs each field with the layout child that decides its visibility. The array has a fixed size:
// a missing row would still compile and leave a zero-initialised pair, so a new field needs its
// row here.
constexpr std::array<std::pair<DateChild, DateField>, kDateFieldCount> kFieldChildren = {{
    {DateChild::GengoCombo, DateField::GengoCombo},
    {DateChild::YearEdit, DateField::YearEdit},
    {DateChild::MonthEdit, DateField::MonthEdit},
    {DateChild::DayEdit, DateField::DayEdit},
    {DateChild::AmpmCombo, DateField::AmpmCombo},
    {DateChild::HourEdit, DateField::HourEdit},
    {DateChild::MinuteEdit, DateField::MinuteEdit},
    {DateChild::SecondEdit, DateField::SecondEdit},
}};

struct Control {
    Control() { value.Build(); }

    // What the widget's layout does to the fields: clearing when asked, the "1" texts of the
    // styles without month or day, and which fields show.
    void Layout(bool clear) {
        // The style comes from this struct, the other settings from the value, so a setting must
        // be stored before Layout is called for it to take effect.
        DateEditLayoutInput input;
        input.style = style;
        input.editGengo = value.EditGengo();
        input.editAmpm = value.EditAmpm();
        input.yeardigit = value.Yeardigit();
        const DateEditLayout layout = LayoutDateEdit(input, FixedMetrics());
        // Clearing comes before the "1" texts are written; the other way round it would wipe them.
        if (clear)
            value.SetEditEmpty();
        if (layout.monthTextOne)
            fields.SetText(FieldId(DateField::MonthEdit), "1");
        if (layout.dayTextOne)
            fields.SetText(FieldId(DateField::DayEdit), "1");
        for (auto [child, field] : kFieldChildren)
            fields.fields[FieldId(field)].visible = layout.children[ChildId(child)].visible;
    }

    std::array<std::string, kDateFieldCount> Texts() const {
        std::array<std::string, kDateFieldCount> texts;
        for (int i = 0; i < kDateFieldCount; ++i)
            texts[i] = fields.Text(i);
        return texts;
    }
    bool Visible(DateField field) const { return fields.IsVisible(FieldId(field)); }

    // Must stay declared before value, which is built on it: members are initialised in the order
    // of declaration.
    InMemoryEditFields fields = MakeDateEditFields();
    DateEditValue value{fields};
    TwaDateEditStyle style = desYearMonthDay;
};

// NaN compares unequal to itself, so a plain == would report a change where a NaN was kept.
bool SameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// A two-digit Western year is read in the current century, so one outside it cannot read back.
bool YearReadsBack(const Control& c) {
    // A four-digit year, or a hidden one, involves no guess about the century.
    if (c.value.Yeardigit() != yddigit2 || !c.Visible(DateField::YearEdit))
        return true;
    if (c.fields.Text(FieldId(DateField::GengoCombo)) != std::string(kWesternItem))
        return true;
    const auto date = DecodeDate(c.value.StoredDateTime());
    const auto now = DecodeDate(Now());
    // Dividing by 100 compares the centuries: a stored 1985 under a clock in 2024 gives 19 against
    // 20, and the second validation is skipped. A value or clock that does not decode counts as
    // reading back.
    return !date || !now || date->year / 100 == now->year / 100;
}

// Call it only right after a validation has returned; fields edited since then need not match the
// stored value.
void CheckAccepted(Control& c) {
    WA_FUZZ_CHECK(c.value.ErrorKinds().Empty());
    const double value = c.value.StoredDateTime();
    WA_FUZZ_CHECK(SameValue(c.value.StoredDate(), value));
    const auto day = DatePart(value);
    // The era texts are compared only where they are expected: a stored day from kBaseDate on, the
    // year field showing and era form switched on.
    if (!c.value.StoredIsEmpty() && day && *day >= kBaseDate && c.Visible(DateField::YearEdit) &&
        c.value.Gengo()) {
        const auto era = EraNameOfDate(value);
        WA_FUZZ_CHECK(era);
        WA_FUZZ_CHECK(c.fields.Text(FieldId(DateField::GengoCombo)) == *era);
        WA_FUZZ_CHECK(c.fields.Text(FieldId(DateField::YearEdit)) ==
                      std::to_string(*EraYearOfDate(value)));
    }
    if (!YearReadsBack(c))
        return;
    // Taken before the second validation, which may rewrite the fields; the texts must come out as
    // they went in.
    const auto shown = c.Texts();
    WA_FUZZ_CHECK(!Aborts([&] { c.value.ValidateInput(); }));
    WA_FUZZ_CHECK(SameValue(c.value.StoredDateTime(), value));
    WA_FUZZ_CHECK(c.Texts() == shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static RecordingMessageSink boxes;
    // The sink is static and outlives a single input, so boxes from the previous one are dropped
    // first.
    boxes.shown.clear();
    FuzzedDataProvider data(bytes, size);
    // The clock is drawn from the input too, since the reading of two-digit years depends on
    // Now(); a kept input then replays the same way.
    PinClock(data.ConsumeFloatingPointInRange(kBaseDate, 80000.0));
    Control c;
    c.style = static_cast<TwaDateEditStyle>(data.ConsumeIntegralInRange(0, 8));
    c.Layout(true);

    // Once the bytes run out, the provider returns the lowest value of each range, and further
    // steps would only repeat case 0.
    for (int step = 0; step < 24 && data.remaining_bytes() > 0; ++step) {
        // Values 8 and 9 both reach the default case, so validation is drawn twice as often as any
        // other step.
        switch (data.ConsumeIntegralInRange(0, 9)) {
            case 0:
                c.style = static_cast<TwaDateEditStyle>(data.ConsumeIntegralInRange(0, 8));
                c.Layout(true);
                break;
            case 1:
                // The order matters in this case and the next two: store the setting, lay out so
                // that the right fields show, then write the stored value into them. Texts typed
                // but not validated may be replaced.
                c.value.StoreEditGengo(data.ConsumeBool());
                c.Layout(false);
                c.value.ShowValue();
                break;
            case 2:
                c.value.StoreEditAmpm(data.ConsumeBool());
                c.Layout(false);
                c.value.ShowValue();
                break;
            case 3:
                c.value.StoreYeardigit(data.ConsumeBool() ? yddigit2 : yddigit4);
                c.Layout(false);
                c.value.ShowValue();
                break;
            case 4: {
                // A new setting validates; the same one does nothing.
                const bool gengo = data.ConsumeBool();
                const bool before = c.value.Gengo();
                // When the setting did not change, nothing was validated, and the fields may still
                // hold unchecked text from case 7, so CheckAccepted would not apply.
                if (!Aborts([&] { c.value.SetGengo(gengo); }) && c.value.Gengo() != before)
                    CheckAccepted(c);
                break;
            }
            case 5: {
                const double written = wa::fuzz::Value(data);
                const double before = c.value.StoredDateTime();
                // A refused write must name its own error kind and keep the old value; after
                // either outcome the two stored readings must agree.
                if (Aborts([&] { c.value.SetDateTime(written); })) {
                    WA_FUZZ_CHECK(c.value.ErrorKinds().Contains(derSetDateTimeError));
                    WA_FUZZ_CHECK(SameValue(c.value.StoredDateTime(), before));
                }
                WA_FUZZ_CHECK(SameValue(c.value.StoredDate(), c.value.StoredDateTime()));
                break;
            }
            case 6:
                c.value.SetCanEmpty(data.ConsumeBool());
                // Decides whether a later refusal must add one box to the sink or none.
                c.value.SetDisplayError(data.ConsumeBool());
                break;
            case 7: {
                // Any field may be filled, hidden ones included, and nothing is validated yet, so
                // odd texts can pile up over several steps before a validation meets them all.
                wa::fuzz::FillField(data, c.fields,
                                    data.ConsumeIntegralInRange(0, kDateFieldCount - 1));
                break;
            }
            default: {
                // The value, the texts and the box count are noted before validating, as a refusal
                // is judged by what it left alone. The count is needed because the sink gathers
                // boxes over all steps of the input.
                const double before = c.value.StoredDateTime();
                const auto typed = wa::fuzz::Texts(c.fields);
                const std::size_t shownBefore = boxes.shown.size();
                if (Aborts([&] { c.value.ValidateInput(); })) {
                    WA_FUZZ_CHECK(!c.value.ErrorKinds().Empty());
                    WA_FUZZ_CHECK(SameValue(c.value.StoredDateTime(), before));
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
