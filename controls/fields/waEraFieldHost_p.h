// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>

#include <optional>

#include "date_range.h"
#include "era_edit_value.h"
#include "waEraFieldHost.h"
#include "waFieldHost_p.h"

/// The era settings' state of a TwaEraFieldHost. The derived private class points eraValue
/// (and valueCore) at its value core, derived from wa::EraEditValue.
class TwaEraFieldHostPrivate : public TwaFieldHostPrivate {
    Q_DECLARE_PUBLIC(TwaEraFieldHost)

  public:
    using TwaFieldHostPrivate::TwaFieldHostPrivate;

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
    ///@{
    /// The first and last day of range (without an end, 1873-01-01 and 9999-12-31).
    static QDate FirstDay(const wa::DateRange& range);
    static QDate LastDay(const wa::DateRange& range);
    ///@}

    /// The value core as the era settings see it.
    wa::EraEditValue* eraValue = nullptr;
    bool FEraInitials = false;
};
