// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>

#include <optional>
#include <string>
#include <vector>

#include "date_range.h"
#include "era_edit_value.h"
#include "waEraFieldHost.h"
#include "waFieldHost_p.h"

/// The era settings' and the range's state of a TwaEraFieldHost. The derived private class points
/// eraValue (and valueCore) at its value core, derived from wa::EraEditValue.
class TwaEraFieldHostPrivate : public TwaFieldHostPrivate {
    Q_DECLARE_PUBLIC(TwaEraFieldHost)

  public:
    /// A control of fieldCount fields (numbered from 0), which RangePolicy rpRefuse brings
    /// back, with the host's traits.
    explicit TwaEraFieldHostPrivate(int fieldCount, TwaFieldHostTraits hostTraits = {});

    /// With EraInitials on, selects the era of initial c when box is the era drop-down.
    void ComboCharacter(TwaFieldCombo* box, QChar c) override;

    /// An end of the range: a moment, or nullopt for no end there.
    using RangeEnd = std::optional<wa::TDateTime>;
    /// Keeps minimum … maximum as the value's range, offers on the era drop-down only the eras
    /// that meet it, has the fields looked at again and tells the ends that changed; false,
    /// changing nothing, when the range cannot be (an end with no calendar date, a minimum
    /// after the maximum).
    bool SetRange(RangeEnd minimum, RangeEnd maximum);
    /// day as the first end of the range (with last, as the last end); nullopt when the control
    /// refuses it as an end.
    virtual std::optional<RangeEnd> DayEnd(QDate day, bool last) const = 0;
    /// The range has changed from before: the control tells its own signals of it.
    virtual void TellRange(const wa::DateRange& before) = 0;
    /// What the value's announcement does first. outside is the value the fields form when it
    /// lies outside the range: RangePolicy is carried out on it and the answer is true (the
    /// announcement ends there; what the policy changed is announced anew). Otherwise the fields
    /// are kept as rpRefuse brings them back, and the answer is false, as it is while a policy
    /// is at work.
    bool KeepInRange(std::optional<wa::TDateTime> outside);
    ///@{
    /// What rpClamp and rpRestore write: the value of the range's end nearest to formed, and
    /// the value told before (empty when that was empty).
    virtual void WriteNearestInRange(wa::TDateTime formed) = 0;
    virtual void RestoreTold() = 0;
    ///@}
    ///@{
    /// The first and last day of range (without an end, 1873-01-01 and 9999-12-31).
    static QDate FirstDay(const wa::DateRange& range);
    static QDate LastDay(const wa::DateRange& range);
    ///@}

    /// The value core as the era settings see it.
    wa::EraEditValue* eraValue = nullptr;
    bool FEraInitials = false;
    ///@{
    /// The field texts and drop-down items as they last formed no value outside the range,
    /// which rpRefuse brings back; and a policy at work.
    std::vector<std::string> keptTexts_;
    std::vector<int> keptItems_;
    bool keepingInRange_ = false;
    ///@}
};
