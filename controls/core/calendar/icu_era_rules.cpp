// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "icu_era_rules.h"

#include <unicode/unistr.h>
#include <unicode/ures.h>

#include <initializer_list>

namespace wa {

namespace {

// Reading ICU: its Japanese calendar is the era rules of its supplemental data (each era's first
// day, in the order of its era numbers) with the era names of a locale. They are read from the
// data directly: building a calendar and two locales' date symbols to ask them touches about
// 3.5 MiB of ICU's code and data pages, the rules and names alone under 1 MiB.

icu::LocalUResourceBundlePointer Entry(const UResourceBundle* bundle, const char* key,
                                       UErrorCode& status) {
    return icu::LocalUResourceBundlePointer(ures_getByKey(bundle, key, nullptr, &status));
}

// Each era's first day and whether it is named, by ICU's era number; empty when the data
// cannot be read.
std::vector<IcuEraRule> IcuEraStarts() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUResourceBundlePointer data(
        ures_openDirect(nullptr, "supplementalData", &status));
    const auto calendars = Entry(data.getAlias(), "calendarData", status);
    const auto japanese = Entry(calendars.getAlias(), "japanese", status);
    const auto eras = Entry(japanese.getAlias(), "eras", status);
    if (U_FAILURE(status))
        return {};
    std::vector<IcuEraRule> rules;
    for (int32_t era = 0, count = ures_getSize(eras.getAlias()); era < count; ++era) {
        const std::string key = std::to_string(era);
        const auto entry = Entry(eras.getAlias(), key.c_str(), status);
        const auto start = Entry(entry.getAlias(), "start", status);
        int32_t length = 0;
        const int32_t* fields = ures_getIntVector(start.getAlias(), &length, &status);
        if (U_FAILURE(status) || length != 3)
            return {};
        UErrorCode namedStatus = U_ZERO_ERROR;
        const auto named = Entry(entry.getAlias(), "named", namedStatus);
        int32_t namedLength = 0;
        const UChar* namedText = ures_getString(named.getAlias(), &namedLength, &namedStatus);
        IcuEraRule rule;
        rule.start = {fields[0], fields[1], fields[2]};
        rule.named =
            !(U_SUCCESS(namedStatus) && icu::UnicodeString(namedText, namedLength) == u"false");
        rules.push_back(std::move(rule));
    }
    return rules;
}

// The era names of a locale's Japanese calendar at one width, by era number: those of the
// first of locales that has them; empty when none has.
std::vector<icu::UnicodeString> IcuEraNames(std::initializer_list<const char*> locales,
                                            const char* width) {
    for (const char* locale : locales) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, locale, &status));
        const auto calendars = Entry(bundle.getAlias(), "calendar", status);
        const auto japanese = Entry(calendars.getAlias(), "japanese", status);
        const auto eras = Entry(japanese.getAlias(), "eras", status);
        const auto names = Entry(eras.getAlias(), width, status);
        if (U_FAILURE(status))
            continue;
        std::vector<icu::UnicodeString> result;
        for (int32_t era = 0, count = ures_getSize(names.getAlias()); era < count; ++era) {
            UErrorCode nameStatus = U_ZERO_ERROR;
            int32_t length = 0;
            const UChar* text = ures_getStringByIndex(names.getAlias(), era, &length, &nameStatus);
            result.push_back(U_SUCCESS(nameStatus) ? icu::UnicodeString(text, length)
                                                   : icu::UnicodeString());
        }
        return result;
    }
    return {};
}

}  // namespace

std::vector<IcuEraRule> ReadIcuEraRules() {
    std::vector<IcuEraRule> rules = IcuEraStarts();
    const std::vector<icu::UnicodeString> names = IcuEraNames({"ja_JP"}, "wide");
    const std::vector<icu::UnicodeString> shortNames = IcuEraNames({"ja_JP"}, "abbreviated");
    // The romanised names give the initials; without them the eras have none.
    const std::vector<icu::UnicodeString> romanised = IcuEraNames({"en", "root"}, "abbreviated");
    for (std::size_t era = 0; era < rules.size(); ++era) {
        if (era < names.size())
            names[era].toUTF8String(rules[era].name);
        if (era < shortNames.size())
            shortNames[era].toUTF8String(rules[era].shortName);
        if (era < romanised.size() && !romanised[era].isEmpty())
            rules[era].initial = EraInitialOf(romanised[era].charAt(0));
    }
    return rules;
}

char EraInitialOf(char16_t c) {
    if (c >= u'ａ' && c <= u'ｚ')
        c = static_cast<char16_t>(c - u'ａ' + u'a');
    if (c >= u'Ａ' && c <= u'Ｚ')
        c = static_cast<char16_t>(c - u'Ａ' + u'A');
    if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - u'a' + u'A');
    return c >= u'A' && c <= u'Z' ? static_cast<char>(c) : 0;
}

}  // namespace wa
