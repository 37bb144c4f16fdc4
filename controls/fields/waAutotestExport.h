// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include "waControlsExport.h"

// The internal classes that the tests reach carry WA_CONTROLS_AUTOTEST_EXPORT. Where the
// export header does not define it, they are exported as the public classes are.
#ifndef WA_CONTROLS_AUTOTEST_EXPORT
#define WA_CONTROLS_AUTOTEST_EXPORT WA_CONTROLS_EXPORT
#endif
