// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Age in completed years and months, in ordinary (AgeType 0) or legal (any other) counting.
#pragma once

#include "date_time.h"
#include "wa_core_export.h"

namespace wa {

// Always writes gAge and gMonth; on false both are 0. Never throws.
WA_CORE_AUTOTEST_EXPORT bool GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int& gAge,
                                    int& gMonth);

}  // namespace wa
