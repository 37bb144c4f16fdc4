// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
// A helper below the host that includes the host and closes a circle with the router.
#include "waHelper.h"
#include "waFieldHost.h"
