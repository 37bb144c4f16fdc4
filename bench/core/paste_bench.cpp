// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A paste of a whole clipboard into the date-time value: a date followed by ten megabytes of
// other text, as a careless copy from a document brings it. The text is refused without being
// read through.
#include <cstdio>
#include <string>

#include "era_entry.h"
#include "harness.h"

namespace {

constexpr double kGoalNanoseconds = 1'000'000.0;
constexpr std::size_t kClipboardBytes = 10 * 1024 * 1024;

}  // namespace

WA_BENCHMARK(paste_ten_megabytes) {
    wa::bench::EraEntry entry;
    std::string clipboard = "平成25年12月27日 9時5分3秒 ";
    clipboard.resize(kClipboardBytes, 'x');
    bool pasted = false;
    const auto result = wa::bench::Best("DateEditValue::PasteText, 10 MiB clipboard", [&] {
        pasted = entry.value.PasteText(clipboard);
        wa::bench::KeepAlive(pasted);
    });
    if (pasted)
        std::printf("a 10 MiB clipboard was pasted\n");
    wa::bench::Report(result);
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.0f ns", result.nanosecondsPerCall);
    wa::bench::Goal("paste-10mb", measured, "<= 1 ms",
                    result.nanosecondsPerCall <= kGoalNanoseconds);
}
