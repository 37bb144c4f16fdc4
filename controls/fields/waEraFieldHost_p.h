// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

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

    /// Keeps range as the value's range, offers on eraBox only the eras that meet it and has
    /// the fields looked at again; false, changing nothing, when it is the range held already.
    bool StoreRange(const wa::DateRange& range, TwaFieldCombo* eraBox);
    /// Keeps policy as what a value outside the range does and has the fields looked at again;
    /// false, changing nothing, when it is the policy held already.
    bool StoreRangePolicy(wa::TwaRangePolicy policy);

    /// The value core as the era settings see it.
    wa::EraEditValue* eraValue = nullptr;
    bool FEraInitials = false;
};
