// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waReadingScope.h"

#include "waFieldHost.h"

TwaReadingScope::TwaReadingScope(TwaFieldHost& control) : control_(control) {
    control_.SetReading(true);
}

TwaReadingScope::~TwaReadingScope() {
    control_.Loaded();
}
