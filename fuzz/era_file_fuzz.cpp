// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The era file's parser over any text: an accepted file adds only well-formed eras, newest first
// and before the system data, each beginning after the newest era of the system data and early
// enough for its year 99 to be a year of the date type; and every message, shown as standard
// error shows it, holds no control or bidirectional control character.
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "era_calendar.h"
#include "era_file.h"
#include "fuzz_support.h"

using namespace wa;

namespace {

bool Before(const CivilDate& a, const CivilDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// Every byte printable ASCII or part of a character from U+00A0 on; no bidirectional control.
void CheckShown(std::string_view shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto c = static_cast<unsigned char>(shown[i]);
        WA_FUZZ_CHECK(c >= 0x20 && c != 0x7F);
        // C1 controls would be C2 80 .. C2 9F.
        if (c == 0xC2 && i + 1 < shown.size())
            WA_FUZZ_CHECK(static_cast<unsigned char>(shown[i + 1]) >= 0xA0);
    }
    for (std::string_view mark : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
                                  "\u2067", "\u2068", "\u2069", "\u200E", "\u200F", "\u061C"})
        WA_FUZZ_CHECK(shown.find(mark) == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const std::vector<Era> system = LoadEraTableFromIcu();
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto applied = ApplyEraFile(text, system);
    if (auto* error = std::get_if<EraFileError>(&applied)) {
        WA_FUZZ_CHECK(error->line >= 1);
        WA_FUZZ_CHECK(!error->what.empty());
        CheckShown(EscapedForTerminal(error->what));
        return 0;
    }
    const std::vector<Era>& table = std::get<std::vector<Era>>(applied);
    WA_FUZZ_CHECK(table.size() >= system.size());
    const std::size_t added = table.size() - system.size();
    WA_FUZZ_CHECK(added <= static_cast<std::size_t>(kMaxEras));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Era& era = table[i];
        if (i >= added) {
            WA_FUZZ_CHECK(era.name == system[i - added].name && !era.fromFile);
            continue;
        }
        WA_FUZZ_CHECK(era.fromFile && !era.name.empty());
        WA_FUZZ_CHECK(EscapedForTerminal(era.name) == era.name);
        WA_FUZZ_CHECK(EncodeDate(era.firstDay.year, era.firstDay.month, era.firstDay.day));
        WA_FUZZ_CHECK(era.firstDay.year <= kLastEraFirstYear);
        WA_FUZZ_CHECK(era.initial == 0 || (era.initial >= 'A' && era.initial <= 'Z'));
        WA_FUZZ_CHECK(Before(table[i + 1].firstDay, era.firstDay));
    }
    return 0;
}
