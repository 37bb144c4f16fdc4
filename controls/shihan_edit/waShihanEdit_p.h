// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "shihan_edit_value.h"
#include "waEraFieldHost_p.h"
#include "waShihanEdit.h"

/// The state of a TwaShihanEdit: the value core, the children, the period last told and what
/// the range policy brings back.
class TwaShihanEditPrivate : public TwaEraFieldHostPrivate {
    Q_DECLARE_PUBLIC(TwaShihanEdit)

  public:
    TwaShihanEditPrivate();

    ///@{
    /// What this control does in its own way (see TwaFieldHostPrivate).
    void BuildChildren() override;
    void ArrangeFields(bool clear) override;
    void AnnounceValue() override;
    bool InputAcceptable() const override;
    ///@}

    ///@{
    /// The value parts, validating (DateValue, Int, Str) or quiet (PeriodDay, QuietDate,
    /// QuietInt, QuietStr, see firstDateValue).
    double DateValue(int index);
    int Int(int index);
    QString Str(int index);
    QDate PeriodDay(int index);
    double QuietDate(int index);
    int QuietInt(int index);
    QString QuietStr(int index);
    ///@}
    /// read run by wa::ShihanEditValue::ReadQuietly with the last period told to fall back on.
    template <class Read>
    auto ReadQuietly(Read read)
        -> std::optional<decltype(read(std::declval<wa::ShihanEditValue&>()))> {
        const wa::TDateTime told = toldFirst_.isValid() ? SerialDay(toldFirst_) : wa::kEmptyMarker;
        const auto answer = RunQuietly([&] { return value_.ReadQuietly(told, read); });
        return answer ? *answer : std::nullopt;
    }
    std::optional<RangeEnd> DayEnd(QDate day, bool last) const override;
    void TellRange(const wa::DateRange& before) override;
    void WriteNearestInRange(wa::TDateTime formed) override;
    void RestoreTold() override;

    wa::ShihanEditValue value_;
    TwaFieldCombo* FGengoCombo = nullptr;
    TwaFieldCombo* FShihanCombo = nullptr;
    TwaFieldEdit* FYearEdit = nullptr;
    TwaShihanEditLabel* FYearLabel = nullptr;
    ///@{
    /// The period the signal last told; both invalid while empty.
    QDate toldFirst_;
    QDate toldLast_;
    ///@}
};
