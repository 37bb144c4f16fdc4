// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The era file: a site adds an era that its system's calendar data does not know yet, without
// a new release of the controls or of ICU.
//
// Format: one era per line, "YYYY-MM-DD NAME" (the era's first day and its name, e.g.
// "2019-05-01 令和"), optionally followed by the era's romanised name ("2019-05-01 令和 Reiwa"),
// which gives the letter the era is typed with (see EraItemOfInitial); a NAME that itself
// begins with a Latin letter gives it too, and a kanji name without a romanised one has none.
// "#" starts a comment, blank lines are ignored, and the eras stand in the order of their
// first days, oldest first. An entry newer than the newest era of the system data adds that
// era; an entry at or before it must name an era of the system data and agree with its first
// day (and with its initial, when both have one).
//
// Where it is looked for: the file WACONTROLS_ERA_FILE names, when that is set and not empty;
// otherwise the first that exists of $XDG_CONFIG_HOME/WaControls/eras.conf ($HOME/.config when
// XDG_CONFIG_HOME is unset, empty or not absolute) and WaControls/eras.conf in each folder of
// $XDG_CONFIG_DIRS (/etc/xdg when unset or empty; relative folders are skipped).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "era_calendar.h"
#include "wa_core_export.h"

namespace wa {

inline constexpr std::size_t kMaxEraFileSize = 64 * 1024;
// The longest name and romanised name of an era, in characters (code points).
inline constexpr std::size_t kMaxEraNameLength = 16;
// The latest year an era of the file may begin in: its year 99, the last year era form shows
// while it is the newest era, is then still a year of the date type.
inline constexpr int kLastEraFirstYear = 9999 - 98;

// What is wrong with an era file: the line (1 for the first; 0 for the file as a whole) and a
// description.
struct EraFileError {
    int line = 0;
    std::string what;
};

// The system table (newest era first) with the eras of an era file's text added before its
// first era, marked fromFile; or what is wrong with the text. A leading byte-order mark is
// skipped. A text of more than kMaxEras entries, a name longer than kMaxEraNameLength
// characters or holding a control, bidirectional control or line separator character (any
// that EscapedForTerminal escapes), and a first day after
// kLastEraFirstYear are wrong. The table itself is not limited to kMaxEras.
WA_CORE_AUTOTEST_EXPORT std::variant<std::vector<Era>, EraFileError> ApplyEraFile(
    std::string_view text, std::vector<Era> system);

// The era file in use, as the environment names it; nullopt when none is named and none of the
// places holds one.
WA_CORE_AUTOTEST_EXPORT std::optional<std::string> FindEraFile();

// The system table with the era file in use applied. A file that is not a regular file (a FIFO,
// device, socket or folder), cannot be read, is larger than kMaxEraFileSize or is wrong, or whose
// eras would push an era of the system table out of the kMaxEras the table holds, is ignored as a
// whole: one line appended to errors (as EscapedForTerminal shows it, ending in a line feed)
// names the file, the line and what is wrong, and the system table comes back unchanged.
WA_CORE_AUTOTEST_EXPORT std::vector<Era> WithEraFile(std::vector<Era> system, std::string& errors);

// The text as a terminal may show it: every byte that is not well-formed UTF-8, every C0 control
// and DEL as \xNN, every C1 control, bidirectional control and line or paragraph separator as
// \uNNNN.
WA_CORE_AUTOTEST_EXPORT std::string EscapedForTerminal(std::string_view text);

}  // namespace wa
