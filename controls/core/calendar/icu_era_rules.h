// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// ICU's Japanese eras as its data gives them: each era's first day, whether it is named yet,
// and its names. The era table is made from them (LoadEraTableFromIcu). Reading them from ICU
// touches about 1.5 MiB of ICU's code and data pages, so the library carries the rules of the
// ICU it was built with, read once at build time, and reads ICU only when another ICU runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

/// One era of ICU's Japanese calendar, by its era number (its index in the list).
struct IcuEraRule {
    CivilDate start;        ///< the first day, as ICU's data writes it
    bool named = true;      ///< false for a tentative era, counted only when ICU is told to
    std::string name;       ///< the Japanese wide name, UTF-8 (empty where ICU has none)
    std::string shortName;  ///< the Japanese abbreviated name, UTF-8
    char initial = 0;       ///< the upper-case first letter of the romanised name, or 0
    /// Same rule in every part.
    friend bool operator==(const IcuEraRule&, const IcuEraRule&) = default;
};

/// The rules as the running ICU's data gives them; empty when the data cannot be read.
WA_CORE_EXPORT std::vector<IcuEraRule> ReadIcuEraRules();

/// The rules read when the library was built, while the running ICU is the version they were
/// read from and no other data directory is named (ICU_DATA); nothing otherwise.
WA_CORE_EXPORT std::optional<std::vector<IcuEraRule>> BuiltIcuEraRules();

/// The upper-case ASCII letter of c (half- or full-width, either case) as an era's initial, or 0.
WA_CORE_EXPORT char EraInitialOf(char16_t c);

/// The rules to use: BuiltIcuEraRules, or else ReadIcuEraRules.
WA_CORE_EXPORT std::vector<IcuEraRule> IcuEraRules();

}  // namespace wa
