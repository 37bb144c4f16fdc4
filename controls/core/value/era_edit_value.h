// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <utility>

#include "abort.h"
#include "date_range.h"
#include "date_time.h"
#include "edit_fields.h"
#include "era_calendar.h"
#include "field_value.h"
#include "wa_core_export.h"

namespace wa {

/// What the value cores of both controls share: their view of the fields, the build, the
/// era-form settings, the base date and the one way a fault is reported, over the state every
/// field value has (FieldValue).
class WA_CORE_AUTOTEST_EXPORT EraEditValue : public FieldValue {
  public:
    EraEditValue(const EraEditValue&) = delete;
    EraEditValue& operator=(const EraEditValue&) = delete;

    /// The first-parent step has run (see BuildShared).
    bool Built() const { return built_; }

    ///@{
    /// These store only; the widgets add the layout and display effects. CanEmpty and
    /// DisplayError (FieldValue) default to true.
    /// EditGengo (default true): the era drop-down is in use; when false validation clears its
    /// selection and reads every year as a Western year. Storing false also clears Gengo,
    /// without the effects of writing it.
    bool EditGengo() const { return FEditGengo; }
    void StoreEditGengo(bool value);
    ///@}
    ///@{
    /// Yeardigit (default yddigit4): with yddigit2 a Western year is typed and shown with two
    /// digits and read in the current century.
    TwaYeardigitSet Yeardigit() const { return FYeardigit; }
    void StoreYeardigit(TwaYeardigitSet value) { FYeardigit = value; }
    ///@}
    /// The caption of the message box a fault is shown in.
    const std::string& DialogCaption() const { return FDialogCaption; }
    /// Gengo (default true): the value is shown with an era year; stays false while EditGengo
    /// is false.
    bool Gengo() const { return FGengo; }
    /// Writing a new Gengo re-reads the fields in the new form (may throw EAbort).
    virtual void SetGengo(bool value) = 0;
    /// 1873-01-01, the earliest date handled.
    TDateTime BaseDate() const { return FBaseDate; }
    ///@{
    /// ShowGannen (default false): era year 1 is shown as "元" (平成元年), in the year field and
    /// in the era-year text, and a year field holding "元" reads as 1. Western years are shown
    /// as before. A new value rewrites a year field that shows era year 1 under an era item
    /// ("1" or "元") in the new form, and changes nothing else; it never validates.
    bool ShowGannen() const { return FShowGannen; }
    void SetShowGannen(bool value);
    ///@}

    /// True before the build.
    bool IsEmpty() const override;
    // SetEditEmpty, ValidateInput and ValidateForRead are the control's. SteppedText steps
    // within the field's range (StepNumberText); it has none in a year field whose range holds
    // no year that can be typed.

    ///@{
    /// The range the value keeps to (default none) and what a value outside it does (default
    /// rpReport); each control's value says how it compares its value with the range.
    const DateRange& Range() const { return FRange; }
    void SetRange(const DateRange& range) { FRange = range; }
    TwaRangePolicy RangePolicy() const { return FRangePolicy; }
    void SetRangePolicy(TwaRangePolicy policy) { FRangePolicy = policy; }
    ///@}
    ///@{
    /// Both controls number their era drop-down and year field alike.
    static constexpr int kEraField = 0;
    static constexpr int kYearField = 1;
    ///@}

  protected:
    ///@{
    /// The messages of empty fields both controls give, in Japanese as they are shown without a
    /// translation (see ShownText).
    static const char* const kAllEmptyMessage;
    static const char* const kBlankFieldMessage;
    ///@}
    /// A value over the first fieldCount of fields (not owned).
    EraEditValue(EditFields& fields, int fieldCount) : fields_(fields), fieldCount_(fieldCount) {}
    /// Only the controls' own values are destroyed through their type.
    ~EraEditValue() override = default;

    /// The part of the first-parent step both controls share: the program-wide short date
    /// format "YYYY/MM/DD", the base date read from "1873/01/01", FIsEmpty and the defaults
    /// above. False when the control was built already: a later parent keeps every setting.
    bool BuildShared();
    /// Stores a new Gengo (false while EditGengo is off); false when it was unchanged.
    bool StoreGengo(bool value);
    /// Built, and neither reading nor designing: the value may be validated.
    bool Live() const { return built_ && !reading_ && !designing_; }
    /// The text of field without the blanks around it (Trim).
    std::string TrimmedText(int field) const { return Trim(fields_.Text(field)); }
    /// The text of an era year, for the year field and the era-year text.
    std::string EraYearText(int eraYear) const;
    /// A trimmed year text as the year rules read it: "元" is "1" while ShowGannen is on.
    std::string YearReading(std::string trimmed) const;
    /// SteppedText of a year field, in the form of the era item eraField shows.
    std::optional<std::string> SteppedYearText(int eraField, int yearField, int delta) const;
    /// Shows the message when DisplayError is on (never while designing or quiet), moves the
    /// focus to field (not while quiet) and throws EAbort.
    [[noreturn]] void ReportAt(const std::string& message, std::optional<int> field);
    /// Gives probe, a value over a copy of the fields, this one's state and settings, with
    /// DisplayError off: it then validates as this one would, silently.
    void CopyStateTo(EraEditValue& probe) const;
    /// Runs read on such a copy of this value (a Value, to which read adds the control's own
    /// state) over mirror, filled from the fields first: read's result, or nothing when it ends
    /// in a report, and nothing unless Live.
    template <class Value, class Read>
    auto Probing(InMemoryEditFields mirror, Read&& read) const
        -> std::optional<decltype(read(std::declval<Value&>()))> {
        if (!Live())
            return std::nullopt;
        CopyFieldState(fields_, mirror, fieldCount_);
        Value probe(mirror);
        CopyStateTo(probe);
        try {
            return read(probe);
        } catch (const EAbort&) {
            return std::nullopt;
        }
    }

    /// What a value found outside Range comes to under RangePolicy: the value to store
    /// (nearest under rpClamp), or nothing where none is stored (rpClear has emptied the
    /// control; rpRestore and rpRefuse keep the value before). rpReport reports
    /// (ReportOutOfRange) and so ends in EAbort.
    std::optional<TDateTime> KeptToRange(TDateTime nearest);
    /// Reports a value outside Range with Range's message, as each control reports; throws
    /// EAbort.
    [[noreturn]] virtual void ReportOutOfRange() = 0;
    ///@{
    /// The parts of a read both controls give alike: IntValue's 1 (the era year) and 2 (the
    /// year), StrValue's 0 (the era name), 1 (the era-year text) and 2 (the year text); nothing
    /// for another index.
    std::optional<int> EraIntValue(int index) const;
    std::optional<std::string> EraStrValue(int index) const;
    ///@}

    /// Runs read (a function of value) on value in the quiet state: its result, or nothing when
    /// it ends in a report.
    template <class Value, class Read>
    static auto Quietly(Value& value, Read& read) -> std::optional<decltype(read(value))> {
        struct Quiet {
            explicit Quiet(FieldValue& v) : value(v), was(v.Quiet()) { value.SetQuiet(true); }
            ~Quiet() { value.SetQuiet(was); }
            FieldValue& value;
            const bool was;
        } quiet(value);
        try {
            return read(value);
        } catch (const EAbort&) {
            return std::nullopt;
        }
    }

    EditFields& fields_;    ///< the control's fields
    const int fieldCount_;  ///< how many of them the value reads
    bool built_ = false;    ///< see Built

    TDateTime FBaseDate = kBaseDate;         ///< see BaseDate
    bool FIsEmpty = false;                   ///< the last validation found the control empty
    bool FGengo = false;                     ///< see Gengo
    bool FEditGengo = false;                 ///< see EditGengo
    TwaYeardigitSet FYeardigit = yddigit2;   ///< see Yeardigit
    bool FShowGannen = false;                ///< see ShowGannen
    std::string FDialogCaption;              ///< see DialogCaption
    DateRange FRange;                        ///< see Range
    TwaRangePolicy FRangePolicy = rpReport;  ///< see RangePolicy
    ///@{
    /// The era and year parts of the last validation (see EraIntValue and EraStrValue).
    std::string FGengoStr;
    int FGengoYear = 0;
    std::string FGengoYearStr;
    int FYear = 0;
    std::string FYearStr;
    ///@}
};

}  // namespace wa
