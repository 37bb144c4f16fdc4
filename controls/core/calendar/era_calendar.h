// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Era calendar rules shared by both controls: the era selection list, the conversion of a typed
// year into a Gregorian year, the era name and era year of a date, and the year limits.
//
// The era table comes from ICU's Japanese calendar, read once on first use whatever the user's
// locale: the most recent eras back to 明治, current era first, at most seven; the site's era
// file (era_file.h), read at the same moment, may add newer eras before them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

// A fixed underlying type, as for the edit styles.
enum TwaYeardigitSet : int { yddigit2, yddigit4 };

inline constexpr TDateTime kBaseDate = -9859.0;     // 1873-01-01, the earliest date handled
inline constexpr TDateTime kEmptyMarker = -9860.0;  // 1872-12-31, the value of an empty control
inline constexpr int kLowestYear = 1873;            // a computed year of 1872 or less is refused
inline constexpr int kEraDisplayLimit = 2087;       // the last year shown in era form (平成99)
inline constexpr std::string_view kEraDisplayLimitEra = "平成";
inline constexpr int kMaxEras = 7;
inline constexpr std::string_view kWesternItem = "西暦";
inline constexpr std::string_view kGannenText = "元";  // era year 1, as 元年 writes it

struct Era {
    std::string name;    // as ICU writes it in Japanese, e.g. "平成"
    int firstYear = 0;   // the Gregorian year of the era's year 1
    CivilDate firstDay;  // the day the era began
    // The letter the era is typed with ('A' to 'Z', e.g. 'H' for 平成), or 0 for none: the first
    // letter of its romanised name where one is known (ICU's English era names, or the era
    // file's).
    char initial = 0;
    // The era comes from the site's era file (era_file.h), not from the system data. When the
    // newest era does, the era display limit moves to its range.
    bool fromFile = false;
};

// The table in use: the ICU table with the era file applied, unless a test installed its own.
WA_CORE_EXPORT const std::vector<Era>& EraTable();
// The last year shown in era form and the era whose year 99 it is: kEraDisplayLimit (平成99)
// unless the newest era of the table comes from the era file, whose year 99 it then is.
struct EraDisplayLimitOf {
    int lastYear = kEraDisplayLimit;
    std::string_view era = kEraDisplayLimitEra;
};
WA_CORE_EXPORT EraDisplayLimitOf EraDisplayLimit();
// Reads ICU's Japanese calendar data: its era rules and era names. Called once by EraTable;
// public for tests that compare.
WA_CORE_EXPORT std::vector<Era> LoadEraTableFromIcu();
// Tests: installs a table of their own; nullopt restores ICU's. Only the eras before the first
// empty name are used, at most kMaxEras. An era whose firstDay is not a valid date begins on
// 1 January of its firstYear; with neither valid, it is never in force. Not thread-safe:
// install before anything reads the table.
WA_CORE_EXPORT void InstallEraTable(std::optional<std::vector<Era>> table);

// "西暦", then the era names in table order, stopping at the first empty name.
WA_CORE_EXPORT std::vector<std::string> EraSelectionItems();
// Index of the first item equal to text (exact), or 0 when none is.
WA_CORE_EXPORT int EraIndexOfText(std::string_view text);
// The Gregorian year for an era item index and a (trimmed) year text; not checked against the
// limits. Non-numeric text reads as 0; yddigit2 adds the current century of now under "西暦"
// to a year of 0 to 99 (none when now has no calendar date): a longer year, as a two-digit field
// shows a year before 1873 written to it, is read as it stands. An index that names no era reads as
// "西暦". A result beyond the range of int is held at its nearest end.
WA_CORE_EXPORT int GregorianYearOf(int itemIndex, std::string_view yearText, TwaYeardigitSet digits,
                                   TDateTime now);
// The era in force on the day of date and the date's year in it: era is null when the date has
// no calendar date or falls before every era of the table. The era is the first of the table
// that had begun by that day; the era year counts from the era's firstYear. The pointer stays
// valid until a test installs another table.
struct EraOfDay {
    const Era* era = nullptr;
    int year = 0;
};
WA_CORE_EXPORT EraOfDay EraOfDate(TDateTime date);
// The era of EraOfDate without the year, for callers that need only the name.
WA_CORE_EXPORT const Era* EraInForceOn(TDateTime date);

// Era name and era year of the era in force on the day of date, as EraOfDate finds it; nullopt
// when it finds none. Inline, so that a caller's optional needs no round trip through memory.
inline std::optional<std::string> EraNameOfDate(TDateTime date) {
    const Era* era = EraInForceOn(date);
    if (!era)
        return std::nullopt;
    return era->name;
}
inline std::optional<int> EraYearOfDate(TDateTime date) {
    const EraOfDay found = EraOfDate(date);
    if (!found.era)
        return std::nullopt;
    return found.year;
}
// Slot 1..7 of the first era with that exact name, or nullopt.
WA_CORE_EXPORT std::optional<int> EraSlotOfName(std::string_view name);

// The item of EraSelectionItems that typing c selects: "西暦" answers to W and to 西, an era to
// its initial, letters in either case and full-width letters as their half-width ones. Of the
// items with that initial, the first after item current is taken, wrapping round, so that
// typing the same letter again steps through eras that share it; nullopt when none has it.
WA_CORE_EXPORT std::optional<int> EraItemOfInitial(char16_t c, int current);

}  // namespace wa
