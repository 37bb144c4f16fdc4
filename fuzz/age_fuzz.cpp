// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The age between any two values in either counting: it fails with 0 years and 0 months, or
// gives whole years and 0 to 11 months; the same day is age 0, and a later first date has no
// age.
#include <cstdint>

#include "age.h"
#include "fuzz_support.h"

using namespace wa;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const double date1 = wa::fuzz::Value(data);
    const double date2 = wa::fuzz::Value(data);
    const int ageType = data.ConsumeBool() ? 0 : data.ConsumeIntegral<int>();
    int years = -1, months = -1;
    if (!GetAge(date1, date2, ageType, years, months)) {
        WA_FUZZ_CHECK(years == 0 && months == 0);
    } else {
        WA_FUZZ_CHECK(years >= 0 && months >= 0 && months <= 11);
        WA_FUZZ_CHECK(years <= 9999);
    }
    int sameYears = -1, sameMonths = -1;
    if (GetAge(date1, date1, ageType, sameYears, sameMonths))
        WA_FUZZ_CHECK(sameYears == 0 && sameMonths == 0);
    return 0;
}
