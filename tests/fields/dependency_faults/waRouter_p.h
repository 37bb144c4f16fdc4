// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
#include "waHelper.h"
#include "waRouter.h"
