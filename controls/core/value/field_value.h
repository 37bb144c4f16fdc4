// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "wa_core_export.h"

namespace wa {

/// What a field host asks of the value behind its fields, whatever that value is: the reading and
/// designer states, whether empty fields are a value, how faults are shown, and the validation,
/// emptying and stepping of the fields. EraEditValue, the base of both value cores, implements it.
class WA_CORE_AUTOTEST_EXPORT FieldValue {
  public:
    FieldValue(const FieldValue&) = delete;
    FieldValue& operator=(const FieldValue&) = delete;

    ///@{
    /// The form reading state (stored settings being applied) and the form-designer state.
    /// Default false.
    void SetReading(bool reading) { reading_ = reading; }
    bool Reading() const { return reading_; }
    void SetDesigning(bool designing) { designing_ = designing; }
    bool Designing() const { return designing_; }
    ///@}
    ///@{
    /// The quiet state, in which the reads and writes of the Qt face run: a fault is recorded
    /// and ends in EAbort as always, but shows no message box and moves no focus. Default false.
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    bool Quiet() const { return quiet_; }
    ///@}

    ///@{
    /// These store only; the widgets add the layout and display effects.
    /// CanEmpty: a validation that finds every field empty leaves the control empty; when false
    /// it reports the all-empty fault.
    bool CanEmpty() const { return FCanEmpty; }
    void SetCanEmpty(bool value) { FCanEmpty = value; }
    ///@}
    ///@{
    /// DisplayError: faults are shown in a message box before the focus moves.
    bool DisplayError() const { return FDisplayError; }
    void SetDisplayError(bool value) { FDisplayError = value; }
    ///@}

    /// True when every field shows an empty text (raw, not trimmed, hidden ones included);
    /// never validates.
    virtual bool IsEmpty() const = 0;
    /// Clears the value and the fields.
    virtual void SetEditEmpty() = 0;
    /// Reads, checks and converts the fields; a fault is reported and ends in EAbort.
    virtual void ValidateInput() = 0;
    /// The validation every value read runs before it answers (may throw EAbort).
    virtual void ValidateForRead() = 0;
    /// The text one step up (delta +1) or down (-1) from the number a numeric field holds, within
    /// the field's range; nullopt for a field that has none. Reads the fields, changes nothing.
    virtual std::optional<std::string> SteppedText(int field, int delta) const = 0;

  protected:
    ///@{
    /// Only a value core derives from it and is destroyed through its own type.
    FieldValue() = default;
    virtual ~FieldValue() = default;
    ///@}

    bool reading_ = false;       ///< see Reading
    bool designing_ = false;     ///< see Designing
    bool quiet_ = false;         ///< see Quiet
    bool FCanEmpty = false;      ///< see CanEmpty
    bool FDisplayError = false;  ///< see DisplayError
};

}  // namespace wa
