// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "era_file.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <tuple>

namespace wa {

namespace {

// Adds the eras of a text file to the system's era table. WithEraFile finds the file, reads it up
// to a size limit and hands its text to ApplyEraFile, which parses it line by line and checks each
// entry against those before it and against the system table. The first fault ends the work, so a
// file is applied as a whole or not at all, and the caller then gets the system table back with a
// message. The file runs from the oldest era to the newest, the tables the other way.
struct Entry {
    int line = 0;
    CivilDate firstDay;
    std::string name;
    char initial = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The words are views into text and good only while its characters live, so ParseLine copies what
// it keeps. Runs of blanks, also at either end, give no empty words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string DateText(const CivilDate& day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "YYYY-MM-DD" as its parts, unchecked; nullopt when the text has another shape.
std::optional<CivilDate> DateShape(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!IsDigit(text[i]))
            return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    return CivilDate{number(0, 4), number(5, 2), number(8, 2)};
}

// The next code point of text from at on, moving at past it; a negative value for a byte that
// does not begin well-formed UTF-8, which at then passes alone.
UChar32 NextCodePoint(std::string_view text, int32_t& at) {
    UChar32 c = 0;
    const auto length = static_cast<int32_t>(text.size());
    // ICU's macro narrows an int to a byte inside, which is its own business.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    U8_NEXT(text.data(), at, length, c);
#pragma GCC diagnostic pop
    return c;
}

// C0 and C1 controls and DEL: they move the cursor, clear the screen or start a terminal's
// escape sequences.
bool IsControl(UChar32 c) {
    // A negative value would count as a control here, so callers must handle a failed
    // NextCodePoint first, as NameFault and EscapedForTerminal do.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The marks and overrides that reorder the text around them when it is shown.
bool IsBidiControl(UChar32 c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The kind of a character that no name holds and no message shows as it is: a control, a
// bidirectional control or a line or paragraph separator; nullopt for any other.
std::optional<std::string_view> UnshownKind(UChar32 c) {
    if (IsControl(c))
        return "control";
    if (IsBidiControl(c))
        return "bidirectional control";
    if (c == 0x2028 || c == 0x2029)
        return "line separator";
    return std::nullopt;
}

std::string CodePointText(UChar32 c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// What is wrong with a name of the file (kind: "the name", "the romanised name"); nullopt when
// it is well-formed UTF-8 of at most kMaxEraNameLength characters without an unshown one.
std::optional<std::string> NameFault(std::string_view text, std::string_view kind) {
    int32_t at = 0;
    std::size_t characters = 0;
    while (at < static_cast<int32_t>(text.size())) {
        const UChar32 c = NextCodePoint(text, at);
        if (c < 0)
            return std::string(kind) + " is not UTF-8 text";
        if (const auto unshown = UnshownKind(c))
            return std::string(kind) + " holds " + CodePointText(c) + ", a " +
                   std::string(*unshown) + " character (names are UTF-8 text without them)";
        ++characters;
    }
    if (characters > kMaxEraNameLength)
        return std::string(kind) + " is longer than " + std::to_string(kMaxEraNameLength) +
               " characters";
    return std::nullopt;
}

// Knows the ASCII letters only: "reiwa" gives R, while 令和 begins with a byte outside both ranges
// and gives 0, which stands for no initial.
char InitialOf(std::string_view name) {
    const char c = name.empty() ? 0 : name.front();
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

// One line without its comment; nullopt for a line with no entry.
std::variant<std::optional<Entry>, EraFileError> ParseLine(std::string_view text, int line) {
    // Without a # find gives npos, and substr keeps the whole line. A carriage return before the
    // line feed goes with the comment, or is removed next when there is none.
    text = text.substr(0, text.find('#'));
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    const std::vector<std::string_view> words = Words(text);
    if (words.empty())
        return std::nullopt;
    if (words.size() > 3)
        return EraFileError{line,
                            "expected \"YYYY-MM-DD NAME\", optionally with a romanised name, "
                            "but found more"};
    if (words.size() < 2)
        return EraFileError{line, "expected \"YYYY-MM-DD NAME\""};
    const std::optional<CivilDate> day = DateShape(words[0]);
    if (!day)
        return EraFileError{line, Quoted(words[0]) + " is not a date YYYY-MM-DD"};
    if (!EncodeDate(day->year, day->month, day->day))
        return EraFileError{line, std::string(words[0]) + " is not a day"};
    // The first year is the era's year 1, so an era of 9901 reaches its year 99 in 9901 + 98 =
    // 9999, and 9901 is the last year that passes.
    if (day->year > kLastEraFirstYear)
        return EraFileError{line, std::string(words[0]) + " is after " +
                                      std::to_string(kLastEraFirstYear) +
                                      "-12-31: the era's year 99 would pass the year 9999"};
    Entry entry{line, *day, std::string(words[1]), 0};
    if (auto fault = NameFault(entry.name, "the name"))
        return EraFileError{line, std::move(*fault)};
    if (entry.name == kWesternItem)
        return EraFileError{line, Quoted(entry.name) + " is not an era"};
    entry.initial = InitialOf(entry.name);
    // A romanised name replaces the initial taken from the name and must yield one: 令和 alone has
    // none, with Reiwa it gets R. The romanised name itself is not kept.
    if (words.size() == 3) {
        if (auto fault = NameFault(words[2], "the romanised name"))
            return EraFileError{line, std::move(*fault)};
        entry.initial = InitialOf(words[2]);
        if (!entry.initial)
            return EraFileError{line, "the romanised name " + Quoted(words[2]) +
                                          " does not begin with a Latin letter"};
    }
    return std::optional<Entry>(std::move(entry));
}

bool SameDay(const CivilDate& a, const CivilDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool Before(const CivilDate& a, const CivilDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// An entry that names an era of the system data must agree with it; any other must be newer
// than its newest era. Returns whether the entry adds an era.
std::variant<bool, EraFileError> Check(const Entry& entry, const std::vector<Era>& system) {
    const auto known = std::find_if(system.begin(), system.end(),
                                    [&](const Era& era) { return era.name == entry.name; });
    if (known != system.end()) {
        if (!SameDay(known->firstDay, entry.firstDay))
            return EraFileError{entry.line, entry.name + " began on " + DateText(known->firstDay) +
                                                " in the system data, not on " +
                                                DateText(entry.firstDay)};
        // An initial of 0 on either side is not compared, so an entry without a romanised name
        // still agrees with a system era that has an initial.
        if (entry.initial && known->initial && entry.initial != known->initial)
            return EraFileError{entry.line, "the initial of " + entry.name + " is " +
                                                known->initial + " in the system data"};
        return false;
    }
    // The system table starts with its newest era, so front is the only one to compare with. The
    // same first day is not enough, and an empty table sets no bound.
    if (!system.empty() && !Before(system.front().firstDay, entry.firstDay))
        return EraFileError{entry.line, entry.name +
                                            " is no era of the system data, and only "
                                            "an era that begins after " +
                                            system.front().name + " can be added"};
    return true;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

}  // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    int32_t at = 0;
    while (at < static_cast<int32_t>(text.size())) {
        const int32_t start = at;
        const UChar32 c = NextCodePoint(text, at);
        char escape[16];
        if (c < 0 || c < 0x20 || c == 0x7F) {
            // A byte of its own: a C0 control, DEL, or one that is not well-formed UTF-8.
            for (int32_t i = start; i < at; ++i) {
                std::snprintf(escape, sizeof escape, "\\x%02x",
                              static_cast<unsigned>(static_cast<unsigned char>(text[i])));
                shown += escape;
            }
        } else if (UnshownKind(c)) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            shown += escape;
        } else {
            shown.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
        }
    }
    return shown;
}

std::variant<std::vector<Era>, EraFileError> ApplyEraFile(std::string_view text,
                                                          std::vector<Era> system) {
    std::vector<Entry> added;
    std::set<std::string> names;
    std::optional<Entry> previous;
    int line = 0;
    int entries = 0;
    // A byte-order mark, as some editors write it, is no part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    // at may equal text.size(), so an empty text or one that ends in a line feed gives a last,
    // empty line without an entry. When no line feed is left, end is text.size() and at moves past
    // it, which ends the loop.
    while (at <= text.size()) {
        ++line;
        const std::size_t end = std::min(text.find('\n', at), text.size());
        auto parsed = ParseLine(text.substr(at, end - at), line);
        at = end + 1;
        if (auto* error = std::get_if<EraFileError>(&parsed))
            return std::move(*error);
        std::optional<Entry>& entry = std::get<std::optional<Entry>>(parsed);
        if (!entry)
            continue;
        // Entries that only repeat an era of the system data count too: this limits the file,
        // while WithEraFile limits the joined table.
        if (++entries > kMaxEras)
            return EraFileError{line, "more than " + std::to_string(kMaxEras) +
                                          " eras: the era table holds no more"};
        if (previous && !Before(previous->firstDay, entry->firstDay))
            return EraFileError{line, "the eras are out of order: " + DateText(entry->firstDay) +
                                          " is not after " + DateText(previous->firstDay) +
                                          " (line " + std::to_string(previous->line) + ")"};
        // The order test has ruled out equal days, so this catches one name on two days. Check
        // alone would add both when they are newer than the system's eras.
        if (!names.insert(entry->name).second)
            return EraFileError{line, entry->name + " is named twice"};
        // Copied before the entry may be moved into added, since the next entry is compared with
        // its day and a message may need its line.
        previous = entry;
        auto adds = Check(*entry, system);
        if (auto* error = std::get_if<EraFileError>(&adds))
            return std::move(*error);
        if (std::get<bool>(adds))
            added.push_back(std::move(*entry));
    }
    std::vector<Era> table;
    // added runs oldest first and the table newest first, so it is walked backwards: entries of
    // 2030 and 2040 come out as 2040, 2030, then the system's eras.
    for (auto entry = added.rbegin(); entry != added.rend(); ++entry) {
        Era era{entry->name, entry->firstDay.year, entry->firstDay, entry->initial, true};
        table.push_back(std::move(era));
    }
    table.insert(table.end(), std::make_move_iterator(system.begin()),
                 std::make_move_iterator(system.end()));
    return table;
}

std::optional<std::string> FindEraFile() {
    // A file named here is returned without a look at whether it exists, so WithEraFile reports a
    // wrong path instead of quietly trying the folders.
    if (auto named = Environment("WACONTROLS_ERA_FILE"))
        return named;
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    const auto configHome = Environment("XDG_CONFIG_HOME");
    // The user's folder goes in before those of XDG_CONFIG_DIRS, so its file wins: the search
    // below stops at the first one that exists.
    if (configHome && fs::path(*configHome).is_absolute())
        folders.emplace_back(*configHome);
    else if (const auto home = Environment("HOME"))
        folders.push_back(fs::path(*home) / ".config");
    const std::string dirs = Environment("XDG_CONFIG_DIRS").value_or("/etc/xdg");
    std::size_t at = 0;
    while (at <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        const fs::path folder(dirs.substr(at, end - at));
        if (folder.is_absolute())
            folders.push_back(folder);
        at = end + 1;
    }
    for (const fs::path& folder : folders) {
        const fs::path file = folder / "WaControls" / "eras.conf";
        std::error_code error;
        if (fs::exists(file, error))
            return file.string();
    }
    return std::nullopt;
}

std::vector<Era> WithEraFile(std::vector<Era> system, std::string& errors) {
    const std::optional<std::string> path = FindEraFile();
    if (!path)
        return system;
    // Holds system by reference and returns a copy of it, so nothing may move from system while a
    // later step can still fail.
    const auto ignored = [&](const EraFileError& error) {
        std::string message = "WaControls: era file " + *path;
        if (error.line > 0)
            message += ", line " + std::to_string(error.line);
        message += ": " + error.what + "; the file is ignored";
        // The path and the words quoted from the file can hold control characters, so the message
        // is escaped as a whole. The line feed is added afterwards, or it would be escaped too.
        errors += EscapedForTerminal(message);
        errors += '\n';
        return system;
    };
    // Only a regular file: opening a FIFO, a terminal or a device for reading can wait for ever.
    namespace fs = std::filesystem;
    std::error_code status;
    const fs::file_status kind = fs::status(*path, status);
    if (kind.type() == fs::file_type::directory)
        return ignored({0, "is a folder, not a file"});
    // A file that does not exist passes this test and fails at the open below, where it is
    // reported as one that cannot be read.
    if (fs::exists(kind) && kind.type() != fs::file_type::regular)
        return ignored({0, "is not a regular file"});
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return ignored({0, "cannot be read"});
    // One byte more than the limit makes a file that is too large show itself: 65537 bytes read
    // mean more than 64 KiB, and the rest is never loaded.
    std::string text(kMaxEraFileSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case here, so
    // only badbit is taken as a read error. gcount then gives the real length.
    if (file.bad())
        return ignored({0, "cannot be read"});
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxEraFileSize)
        return ignored({0, "is larger than " + std::to_string(kMaxEraFileSize / 1024) + " KiB"});
    // ApplyEraFile gets a copy and moves its eras into the result, while system is still needed by
    // ignored and for the counts below.
    auto applied = ApplyEraFile(text, system);
    if (auto* error = std::get_if<EraFileError>(&applied))
        return ignored(*error);
    auto& table = std::get<std::vector<Era>>(applied);
    if (table.size() > static_cast<std::size_t>(kMaxEras))
        return ignored({0, "adds " + std::to_string(table.size() - system.size()) +
                               " eras, but the era table holds " + std::to_string(kMaxEras) +
                               " and the system data fills " + std::to_string(system.size()) +
                               " of them"});
    // table is a reference into applied, so a plain return would copy the eras.
    return std::move(table);
}

}  // namespace wa
