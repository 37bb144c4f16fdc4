// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A program of the date-time and era API alone, linked as WaControls::WaCore: the name the core
// had as a library of its own, now the controls' library, which brings the core with it.
#include <WaControls/date_time.h>
#include <WaControls/era_calendar.h>

#include <cstdio>

int main() {
    const auto day = wa::EncodeDate(2019, 5, 1);
    if (!day) {
        std::fprintf(stderr, "2019-05-01 is not encoded\n");
        return 1;
    }
    const wa::EraOfDay era = wa::EraOfDate(*day);
    if (!era.era || era.era->name != "令和" || era.year != 1) {
        std::fprintf(stderr, "2019-05-01 is not 令和 year 1\n");
        return 1;
    }
    std::printf("%s%d\n", era.era->name.c_str(), era.year);
    return 0;
}
