// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "age.h"

namespace wa {

namespace {

bool Fail(int& gAge, int& gMonth) {
    gAge = 0;
    gMonth = 0;
    return false;
}

}  // namespace

bool GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int& gAge, int& gMonth) {
    const auto birth = DecodeDate(Date1);
    const auto taken = DecodeDate(Date2);
    if (!birth || !taken)
        return Fail(gAge, gMonth);
    const int y1 = birth->year, m1 = birth->month, d1 = birth->day;
    int y2 = taken->year, m2 = taken->month, d2 = taken->day;

    if (AgeType == 0) {
        if (d1 > d2)
            --m2;
    } else {
        // Legal counting completes a year or month at the end of the day before the birth day,
        // so the last day of a month already reaches the first day of the next.
        if (m2 == 12 && d2 == 31) {
            // December 31 rolls over to the next year. The month-end test below cannot match a
            // rolled-over date, and skipping it keeps 9999-12-31 computable.
            ++y2;
            m2 = 1;
            d2 = 0;
        } else if (m2 != 12) {
            const auto nextMonth = EncodeDate(y2, m2 + 1, 1);
            if (!nextMonth)
                return Fail(gAge, gMonth);
            // The whole value is compared, so a time of day never counts as the month's end.
            if (Date2 == *nextMonth - 1) {
                ++m2;
                d2 = 0;
            }
        }
        if (d1 > d2 + 1)
            --m2;
    }

    gMonth = m2 - m1;
    gAge = y2 - y1;
    if (gMonth >= -12 && gMonth <= -1) {
        --gAge;
        gMonth += 12;
    }
    if (gAge < 0)
        return Fail(gAge, gMonth);
    return true;
}

}  // namespace wa
