// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The paste parser over any bytes: what it accepts is a date of the calendar (or only a month or
// a year of one) and a time of the clock, a text longer than kMaxDateTextLength is refused
// whole, and a paste into the date-time value either fills its fields or leaves them as they
// were.
#include <string>
#include <string_view>

#include "date_edit_value.h"
#include "date_text.h"
#include "era_calendar.h"
#include "fuzz_support.h"

using namespace wa;

namespace {

void CheckRead(const DateText& read) {
    if (read.year != 0) {
        WA_FUZZ_CHECK(read.year >= 1 && read.year <= 9999);
        WA_FUZZ_CHECK(read.month >= 0 && read.month <= 12);
        WA_FUZZ_CHECK(read.month != 0 || read.day == 0);
        if (read.day != 0)
            WA_FUZZ_CHECK(EncodeDate(read.year, read.month, read.day));
    } else {
        WA_FUZZ_CHECK(read.month == 0 && read.day == 0 && read.time);
    }
    if (read.time) {
        WA_FUZZ_CHECK(read.time->hour >= 0 && read.time->hour < 24);
        WA_FUZZ_CHECK(read.time->minute >= 0 && read.time->minute < 60);
        WA_FUZZ_CHECK(read.time->second >= 0 && read.time->second < 60);
        WA_FUZZ_CHECK(read.time->millisecond == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto read = ParseDateText(text, EraTable());
    if (size > kMaxDateTextLength)
        WA_FUZZ_CHECK(!read);
    if (read)
        CheckRead(*read);

    InMemoryEditFields fields = MakeDateEditFields();
    fields.fields[FieldId(DateField::AmpmCombo)].visible = false;
    DateEditValue value(fields);
    value.Build();
    value.SetEditEmpty();
    const InMemoryEditFields before = fields;
    const bool pasted = value.PasteText(text);
    if (!read)
        WA_FUZZ_CHECK(!pasted);
    if (!pasted) {
        for (std::size_t i = 0; i < fields.fields.size(); ++i) {
            WA_FUZZ_CHECK(fields.fields[i].text == before.fields[i].text);
            WA_FUZZ_CHECK(fields.fields[i].itemIndex == before.fields[i].itemIndex);
        }
    }
    return 0;
}
