// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
#include "waFieldHost.h"
#include "waHelper.h"
