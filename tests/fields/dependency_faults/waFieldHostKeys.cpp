// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
// A job of the host's own, with no header of its own: it is the host and may include it.
#include "waFieldHost.h"
#include "waHelper.h"
