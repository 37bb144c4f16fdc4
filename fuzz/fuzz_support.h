// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the fuzz targets share: a check that aborts (libFuzzer then keeps the input), reading
// settings and texts from the fuzzer's bytes, and the silent abort told apart from a return.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "abort.h"
#include "edit_fields.h"
#include "recording_message_sink.h"

#define WA_FUZZ_CHECK(condition)                                                                   \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace wa::fuzz {

// True when body ended in the silent abort; any other exception goes on and ends the run.
template <class Body>
bool Aborts(Body&& body) {
    return !DropAbort(std::forward<Body>(body));
}

// A field text: mostly digits, sometimes blanks, signs, full-width digits or any bytes.
inline std::string FieldText(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return data.ConsumeRandomLengthString(16);
        case 1:
            return std::to_string(data.ConsumeIntegral<int>());
        case 2:
            return std::to_string(data.ConsumeIntegralInRange(0, 9999));
        case 3: {
            static const char* const odd[] = {"",   " ",    "　",         " 12 ", "+5",
                                              "-1", "１２", "0x10",       "1e3",  "\t7",
                                              "00", "0",    "99999999999"};
            return odd[data.ConsumeIntegralInRange<std::size_t>(0, std::size(odd) - 1)];
        }
        default:
            return std::to_string(data.ConsumeIntegralInRange(0, 99));
    }
}

// Writes an arbitrary text into an edit, or selects an item (or none, or one past the end) of a
// drop-down.
inline void FillField(FuzzedDataProvider& data, InMemoryEditFields& fields, int field) {
    const auto& target = fields.fields[field];
    if (target.kind == FieldKind::Combo)
        fields.SetItemIndex(field,
                            data.ConsumeIntegralInRange(-1, static_cast<int>(target.items.size())));
    else
        fields.SetText(field, FieldText(data));
}

inline std::vector<std::string> Texts(const InMemoryEditFields& fields) {
    std::vector<std::string> texts;
    for (int i = 0; i < static_cast<int>(fields.fields.size()); ++i)
        texts.push_back(fields.Text(i));
    return texts;
}

// After a refused validation the fields show what was typed, except that the era drop-down
// (field 0 of both controls) loses its selection while the era is not in use, and one box came
// up when faults are shown.
inline void CheckRefusal(const InMemoryEditFields& fields, const std::vector<std::string>& typed,
                         bool eraInUse, const RecordingMessageSink& boxes, std::size_t boxesBefore,
                         bool displayError) {
    std::vector<std::string> now = Texts(fields);
    if (!eraInUse)
        now[0] = typed[0];
    WA_FUZZ_CHECK(now == typed);
    WA_FUZZ_CHECK(boxes.shown.size() == boxesBefore + (displayError ? 1 : 0));
}

// A date-time value: usually a day the controls handle, sometimes anything a double holds.
inline double Value(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return data.ConsumeFloatingPoint<double>();
        case 1:
            return static_cast<double>(data.ConsumeIntegralInRange(-700000, 3000000)) +
                   data.ConsumeProbability<double>() * (data.ConsumeBool() ? 1 : -1);
        default:
            return data.ConsumeFloatingPointInRange(-9860.0, 80000.0);
    }
}

}  // namespace wa::fuzz
