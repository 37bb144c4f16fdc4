// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
// A part of its own, named like the host but with its own header, that includes the host.
#include "waFieldHostPart.h"
#include "waFieldHost.h"
