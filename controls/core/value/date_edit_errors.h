// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <initializer_list>

#include "wa_core_export.h"

namespace wa {

/// The faults a validation or a value write of the date-time control records (its ErrorKinds).
enum TwaDateEditError {
    derAllEmpty,          ///< every field is empty and CanEmpty is off
    derYearEmpty,         ///< the year field is empty
    derMonthEmpty,        ///< the month field is empty
    derDayEmpty,          ///< the day field is empty
    derAMPMEmpty,         ///< the AM/PM drop-down shows no item
    derHourEmpty,         ///< the hour field is empty
    derMinuteEmpty,       ///< the minute field is empty
    derSecondEmpty,       ///< the second field is empty
    derBeforeBaseDate,    ///< the date is before 1873-01-01
    derDateTimeError,     ///< not recorded by this control; keeps the later ordinals in place
    derDateError,         ///< the fields name no date (such as February 30)
    derTimeError,         ///< the fields name no time of day on the control's clock
    derSetDateTimeError,  ///< a written value has no date or time of day to store
    derSetDateError,      ///< not recorded by this control; keeps the later ordinals in place
    derSetTimeError,      ///< not recorded by this control; keeps the later ordinals in place
    derChangeGengo,       ///< the year is beyond the last one era form shows
    derOutOfRange         ///< a value outside the range (SetRange) under the policy rpReport
};
inline constexpr int kDateEditErrorCount = 17;  ///< the number of TwaDateEditError members

/// A set of TwaDateEditError: bit n is the member of ordinal n. The first sixteen fit the 16
/// bits of ErrorKinds; derOutOfRange is bit 16.
class WA_CORE_EXPORT TwaDateEditErrors {
  public:
    /// The empty set.
    constexpr TwaDateEditErrors() = default;
    /// The set whose bits are bits.
    constexpr explicit TwaDateEditErrors(std::uint32_t bits) : bits_(bits) {}
    /// The set of kinds.
    constexpr TwaDateEditErrors(std::initializer_list<TwaDateEditError> kinds) {
        for (auto kind : kinds)
            Include(kind);
    }
    /// kind is in the set.
    constexpr bool Contains(TwaDateEditError kind) const { return bits_ & Bit(kind); }
    /// Adds kind.
    constexpr void Include(TwaDateEditError kind) { bits_ |= Bit(kind); }
    /// Empties the set.
    constexpr void Clear() { bits_ = 0; }
    /// The set is empty.
    constexpr bool Empty() const { return bits_ == 0; }
    /// The set as bits: bit n for the kind of ordinal n.
    constexpr std::uint32_t Bits() const { return bits_; }
    /// How many kinds the set holds.
    constexpr int Count() const { return __builtin_popcount(bits_); }
    /// Same kinds.
    friend constexpr bool operator==(TwaDateEditErrors, TwaDateEditErrors) = default;

  private:
    static constexpr std::uint32_t Bit(TwaDateEditError kind) {
        return 1u << static_cast<unsigned>(kind);
    }
    std::uint32_t bits_ = 0;
};

}  // namespace wa
