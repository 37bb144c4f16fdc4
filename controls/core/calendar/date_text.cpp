// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "date_text.h"

#include <string>

namespace wa {

namespace {

// The code points of a UTF-8 text; nullopt when it is not well-formed.
std::optional<std::u32string> Decode(std::string_view text) {
    // Walks the bytes one sequence at a time: the lead byte's high bits give the number of
    // continuation bytes, and i then jumps past the whole sequence.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // The bytes left include the lead, so a sequence needs more than extra of them. This keeps
        // text[i + k] in bounds when the text ends in mid-character.
        if (text.size() - i <= static_cast<std::size_t>(extra))
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six low bits. 年 is E5 B9 B4: 0x05, then 0x179, then
            // 0x5E74.
            c = (c << 6) | (next & 0x3F);
        }
        i += extra + 1;
        out.push_back(c);
    }
    return out;
}

// Full-width ASCII as ASCII, the ideographic space as a blank.
char32_t Narrow(char32_t c) {
    // The full-width forms lie in ASCII order at a fixed distance, so U+FF15 minus 0xFEE0 is 0x35,
    // the digit 5.
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFEE0;
    if (c == 0x3000)
        return U' ';
    return c;
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

char32_t Upper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// A cursor over the decoded text, passed by reference so that each reading function goes on where
// the last one stopped. Take and Number move it only on success; the larger Read functions may
// fail midway, and it is then up to the caller to rewind.
class Reader {
  public:
    explicit Reader(std::u32string text) : text_(std::move(text)) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    // 0 stands for the end, so tests against a real character simply fail there and need no
    // separate end check.
    char32_t Peek() const { return AtEnd() ? 0 : text_[pos_]; }
    char32_t Previous() const { return pos_ == 0 ? 0 : text_[pos_ - 1]; }
    std::size_t Pos() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }
    void Skip() { ++pos_; }

    bool Take(char32_t c) {
        if (Peek() != c)
            return false;
        ++pos_;
        return true;
    }
    bool Take(std::u32string_view word) {
        // An empty word is refused, or it would match everywhere and consume nothing.
        if (word.empty() || text_.compare(pos_, word.size(), word) != 0)
            return false;
        pos_ += word.size();
        return true;
    }
    int SkipBlanks() {
        int count = 0;
        while (IsBlank(Peek())) {
            ++pos_;
            ++count;
        }
        return count;
    }
    // The number of digits from here on.
    int DigitRun() const {
        std::size_t end = pos_;
        while (end < text_.size() && IsDigit(text_[end]))
            ++end;
        return static_cast<int>(end - pos_);
    }
    // A number of exactly count digits.
    int Digits(int count) {
        // Checks nothing itself: the caller must have measured the run with DigitRun first.
        int value = 0;
        for (int i = 0; i < count; ++i)
            value = value * 10 + static_cast<int>(text_[pos_++] - U'0');
        return value;
    }
    // A number of minDigits to maxDigits digits, with no digit after it.
    std::optional<int> Number(int minDigits, int maxDigits) {
        const int run = DigitRun();
        // A run that is too long is refused whole, so "123" is never read as 12 with a 3 left
        // over.
        if (run < minDigits || run > maxDigits)
            return std::nullopt;
        return Digits(run);
    }

  private:
    std::u32string text_;
    std::size_t pos_ = 0;
};

std::u32string Wide(std::string_view utf8) {
    // A name that does not decode becomes empty, which Take never matches.
    return Decode(utf8).value_or(std::u32string());
}

int SerialOf(int year, int month, int day) {
    // value() throws on an invalid date, so callers pass only dates already checked.
    return static_cast<int>(EncodeDate(year, month, day).value());
}

int LastDayOfMonth(int year, int month) {
    // Counts down until the date exists: for February 2013 it refuses 31, 30 and 29 and stops at
    // 28. Year and month must be valid, or the loop would not end.
    int day = 31;
    while (!EncodeDate(year, month, day))
        --day;
    return day;
}

// Whether the days from first to last (serials) share one with era i of eras, which runs to
// the day before the next newer era began.
bool WithinEra(const std::vector<Era>& eras, std::size_t i, int first, int last) {
    const Era& era = eras[i];
    // An era whose first day does not encode is taken to begin on January 1 of its first year.
    const auto begin = EncodeDate(era.firstDay.year, era.firstDay.month, era.firstDay.day)
                           .value_or(EncodeDate(era.firstYear, 1, 1).value_or(0));
    if (last < begin)
        return false;
    // The list is newest first, so era 0 has no successor and no end.
    if (i == 0)
        return true;
    const Era& next = eras[i - 1];
    const auto end = EncodeDate(next.firstDay.year, next.firstDay.month, next.firstDay.day)
                         .value_or(EncodeDate(next.firstYear, 1, 1).value_or(0));
    // The successor's first day is already outside: 2019-05-01 is not before the start of 令和, so
    // 平成31年5月1日 fails here.
    return first < end;
}

// The era a date begins with, by name or by initial; npos when none.
std::size_t ReadEra(Reader& r, const std::vector<Era>& eras) {
    for (std::size_t i = 0; i < eras.size(); ++i) {
        if (r.Take(Wide(eras[i].name)))
            return i;
    }
    // Reached only when no name matched. If no initial fits either, the reader has not moved and
    // the caller can try a western year.
    const char32_t letter = Upper(r.Peek());
    if (letter >= U'A' && letter <= U'Z') {
        for (std::size_t i = 0; i < eras.size(); ++i) {
            if (static_cast<char32_t>(eras[i].initial) == letter) {
                r.Skip();
                return i;
            }
        }
    }
    return std::u32string::npos;
}

std::optional<DateText> ReadDate(Reader& r, const std::vector<Era>& eras) {
    DateText out;
    const bool western = r.Take(std::u32string_view(U"西暦"));
    // After 西暦 no era is looked for, so digits must follow at once.
    const std::size_t era = western ? std::u32string::npos : ReadEra(r, eras);
    const bool hasEra = era != std::u32string::npos;
    int year = 0;
    bool gannen = false;
    bool compact = false;
    if (hasEra) {
        gannen = r.Take(U'元');
        const auto typed = gannen ? std::optional<int>(1) : r.Number(1, 2);
        if (!typed || *typed == 0)
            return std::nullopt;
        // Era years count from 1, hence the minus one: 平成25年 is 1989 + 25 - 1 = 2013.
        year = eras[era].firstYear + *typed - 1;
    } else {
        // Only the length of the digit run tells "20131227" from "2013/12/27"; any other length is
        // no date.
        const int run = r.DigitRun();
        if (run == 8) {
            compact = true;
            year = r.Digits(4);
            out.month = r.Digits(2);
            out.day = r.Digits(2);
        } else if (run == 4) {
            year = r.Digits(4);
        } else {
            return std::nullopt;
        }
    }
    out.year = year;
    if (!compact) {
        if (r.Take(U'年')) {
            // Without a number here the date stays year-only and whatever follows is left to the
            // caller. Once a number is read it must be followed by 月.
            if (const auto month = r.Number(1, 2)) {
                if (!r.Take(U'月'))
                    return std::nullopt;
                out.month = *month;
                if (const auto day = r.Number(1, 2)) {
                    if (!r.Take(U'日'))
                        return std::nullopt;
                    out.day = *day;
                }
            }
        } else {
            const char32_t separator = r.Peek();
            // 元 is accepted only before 年, so a separator after it is refused.
            if (gannen || (separator != U'/' && separator != U'-' && separator != U'.'))
                return std::nullopt;
            r.Skip();
            const auto month = r.Number(1, 2);
            // Taking the same separator again refuses mixed forms such as "2013/12-27".
            if (!month || !r.Take(separator))
                return std::nullopt;
            const auto day = r.Number(1, 2);
            if (!day)
                return std::nullopt;
            out.month = *month;
            out.day = *day;
        }
    }

    if (year < 1 || year > 9999 || (out.month != 0 && (out.month < 1 || out.month > 12)))
        return std::nullopt;
    // Catches days the month lacks, such as 2013-02-29.
    if (out.day != 0 && !EncodeDate(year, out.month, out.day))
        return std::nullopt;
    if (hasEra) {
        // Widens a partial date to the span it covers. 令和元年 becomes 2019-01-01 to 2019-12-31,
        // which overlaps the era although it starts before it; a whole date is a span of one day.
        const int first = SerialOf(year, out.month ? out.month : 1, out.day ? out.day : 1);
        const int last =
            out.day ? first
                    : (out.month ? SerialOf(year, out.month, LastDayOfMonth(year, out.month))
                                 : SerialOf(year, 12, 31));
        if (!WithinEra(eras, era, first, last))
            return std::nullopt;
    }
    return out;
}

// "(金)" after a whole date: the day of the week must be the date's.
bool ReadWeekday(Reader& r, const DateText& date) {
    // Without a bracket the blanks are given back, because ParseDateText needs them as the gap
    // before a time.
    const std::size_t start = r.Pos();
    r.SkipBlanks();
    if (!r.Take(U'(')) {
        r.Rewind(start);
        return true;
    }
    static constexpr std::u32string_view kWeekdays = U"日月火水木金土";
    const std::size_t weekday = kWeekdays.find(r.Peek());
    if (weekday == std::u32string_view::npos)
        return false;
    r.Skip();
    if (!r.Take(U')'))
        return false;
    // Day 0, 1899-12-30, was a Saturday.
    const int serial = SerialOf(date.year, date.month, date.day);
    // Saturday has index 6 in kWeekdays, hence the 6; the 7 keeps the sum positive for days before
    // day 0, where % gives a negative remainder. 2013-12-27 is serial 41635, remainder 6, and (6 +
    // 7 + 6) % 7 = 5, which is 金.
    return static_cast<std::size_t>(((serial % 7) + 7 + 6) % 7) == weekday;
}

std::optional<TimeOfDay> ReadTime(Reader& r) {
    // -1 means no marker, 0 午前 and 1 午後, so that half can later multiply the 12 hours.
    int half = -1;
    if (r.Take(std::u32string_view(U"午前")))
        half = 0;
    else if (r.Take(std::u32string_view(U"午後")))
        half = 1;
    if (half >= 0)
        r.SkipBlanks();
    TimeOfDay time;
    const auto hour = r.Number(1, 2);
    if (!hour)
        return std::nullopt;
    time.hour = *hour;
    if (r.Take(U':')) {
        const auto minute = r.Number(2, 2);
        if (!minute)
            return std::nullopt;
        time.minute = *minute;
        if (r.Take(U':')) {
            const auto second = r.Number(2, 2);
            if (!second)
                return std::nullopt;
            time.second = *second;
        }
    } else if (r.Take(U'時')) {
        if (const auto minute = r.Number(1, 2)) {
            if (!r.Take(U'分'))
                return std::nullopt;
            time.minute = *minute;
            if (const auto second = r.Number(1, 2)) {
                if (!r.Take(U'秒'))
                    return std::nullopt;
                time.second = *second;
            }
        }
    } else {
        return std::nullopt;
    }
    if (half >= 0) {
        // With a marker the hour runs from 0 to 11: 午後3時 gives 15 and 午後0時 gives 12, while 午後12時
        // is refused.
        if (time.hour > 11)
            return std::nullopt;
        time.hour += 12 * half;
    }
    if (time.hour > 23 || time.minute > 59 || time.second > 59)
        return std::nullopt;
    return time;
}

}  // namespace

std::optional<DateText> ParseDateText(std::string_view text, const std::vector<Era>& eras) {
    if (text.size() > kMaxDateTextLength)
        return std::nullopt;
    auto decoded = Decode(text);
    if (!decoded)
        return std::nullopt;
    // Narrowing once here lets all the readers test for ASCII signs and digits only.
    std::u32string narrow;
    for (char32_t c : *decoded)
        narrow.push_back(Narrow(c));
    const auto first = narrow.find_first_not_of(U" \t\r\n");
    if (first == std::u32string::npos)
        return std::nullopt;
    const auto last = narrow.find_last_not_of(U" \t\r\n");
    Reader r(narrow.substr(first, last - first + 1));

    if (auto date = ReadDate(r, eras)) {
        if (date->day != 0 && !ReadWeekday(r, *date))
            return std::nullopt;
        if (r.AtEnd())
            return date;
        // Must be taken before SkipBlanks moves the reader. After 日 or a bracket a time may follow
        // directly, as in "2013年12月27日9:05".
        const bool closed = r.Previous() == U'日' || r.Previous() == U')';
        if (r.SkipBlanks() == 0 && !r.Take(U'T') && !closed)
            return std::nullopt;
        date->time = ReadTime(r);
        if (!date->time || !r.AtEnd())
            return std::nullopt;
        return date;
    }
    // ReadDate may have consumed part of the text before failing, so the time is read from the
    // start again. "9:05" gets here because its digit run is 1.
    r.Rewind(0);
    DateText out;
    out.time = ReadTime(r);
    if (!out.time || !r.AtEnd())
        return std::nullopt;
    return out;
}

}  // namespace wa
