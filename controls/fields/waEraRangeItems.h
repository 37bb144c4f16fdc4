// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The era drop-down of a control with a range offers only the eras that have a day inside it:
// the others are disabled and hidden in its list; 西暦 is always offered.
#pragma once

#include "date_range.h"

class TwaFieldCombo;

// box holds EraSelectionItems(): "西暦", then the eras of EraTable() newest first.
void OfferErasMeeting(TwaFieldCombo* box, const wa::DateRange& range);
