// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include <unicode/uversion.h>

#include <algorithm>
#include <cstdlib>

#include "icu_era_rules.h"

namespace wa {

namespace {

// One era as the build wrote it.
struct BuiltRule {
    int year, month, day;
    bool named;
    const char* name;
    const char* shortName;
    char initial;
};

// kBuiltIcuVersion and kBuiltRules, written at build time by era_rules_source.
#include "icu_era_rules_table.inc"

}  // namespace

std::optional<std::vector<IcuEraRule>> BuiltIcuEraRules() {
    UVersionInfo running;
    u_getVersion(running);
    if (!std::equal(std::begin(running), std::end(running), std::begin(kBuiltIcuVersion)))
        return std::nullopt;
    if (const char* dataDir = std::getenv("ICU_DATA"); dataDir && *dataDir)
        return std::nullopt;
    std::vector<IcuEraRule> rules;
    rules.reserve(std::size(kBuiltRules));
    for (const BuiltRule& built : kBuiltRules)
        rules.push_back({{built.year, built.month, built.day},
                         built.named,
                         built.name,
                         built.shortName,
                         built.initial});
    return rules;
}

std::vector<IcuEraRule> IcuEraRules() {
    if (auto built = BuiltIcuEraRules())
        return std::move(*built);
    return ReadIcuEraRules();
}

}  // namespace wa
