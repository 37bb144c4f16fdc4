// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The range a control's value must keep to, and what happens to a value outside it: its ends,
// the order of values it compares by, the nearest end of a value, whether a span of days meets
// it, and the message that reports a value outside it.
#pragma once

#include <optional>
#include <string>

#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

/// What a value outside the range does when the fields form it or a program writes it.
enum TwaRangePolicy : int {
    rpReport,   ///< validation reports it (derOutOfRange) and the value is not taken
    rpClamp,    ///< the nearest end is written instead
    rpRestore,  ///< the value before it comes back
    rpClear,    ///< the control is emptied
    rpRefuse    ///< the edit that would form it is undone; a write of it is ignored
};

/// The range a control's value must keep to: its ends, the order of values it compares by, the
/// nearest end of a value, whether a span of days meets it, and the message that reports a value
/// outside it.
class WA_CORE_AUTOTEST_EXPORT DateRange {
  public:
    /// No ends: every value is inside.
    DateRange() = default;

    /// Sets both ends (nullopt: no end there); false, with nothing changed, when minimum is
    /// after maximum or an end has no calendar date.
    bool Set(std::optional<TDateTime> minimum, std::optional<TDateTime> maximum);
    /// The earliest value inside; nullopt without that end.
    std::optional<TDateTime> Minimum() const { return min_; }
    /// The latest value inside; nullopt without that end.
    std::optional<TDateTime> Maximum() const { return max_; }
    /// Both ranges have the same ends.
    friend bool operator==(const DateRange&, const DateRange&) = default;
    /// The range has an end.
    bool Limited() const { return min_ || max_; }

    /// A value's place in time: unlike the serial itself, it grows with the moment also before
    /// 1899-12-30, where the fraction counts backwards.
    static double Moment(TDateTime value);
    /// value lies from Minimum to Maximum, both included.
    bool Contains(TDateTime value) const;
    /// The value itself when inside, otherwise the end it passed.
    TDateTime Nearest(TDateTime value) const;
    /// Some day from first to last (whole days, both included) has a moment inside.
    bool MeetsDays(CivilDate first, CivilDate last) const;
    /// Some moment of day is inside.
    bool ContainsDay(CivilDate day) const { return MeetsDays(day, day); }

    /// "1989年1月8日(平成1年1月8日)から2028年12月31日(令和10年12月31日)までの日付を入力して
    /// ください．　　", with only the ends there are, or its translation (ShownText); empty
    /// without ends, when nothing is outside.
    std::string Message() const;

  private:
    std::optional<TDateTime> min_;
    std::optional<TDateTime> max_;
};

}  // namespace wa
