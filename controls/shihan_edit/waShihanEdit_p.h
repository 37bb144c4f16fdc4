// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>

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
    /// The fields form a period outside the range: what RangePolicy says.
    void KeepInRange(wa::TDateTime first);

    wa::ShihanEditValue value_;
    ///@{
    /// The field texts and items as they last formed no period outside the range (rpRefuse),
    /// and a policy at work.
    std::array<std::string, 3> keptTexts_;
    std::array<int, 3> keptItems_{};
    bool keepingInRange_ = false;
    ///@}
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
