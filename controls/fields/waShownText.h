// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The controls' texts through Qt's translation system: the Japanese source texts of the core and
// of the widgets are looked up with QCoreApplication::translate in the context "WaControls", so
// that a QTranslator the application installs (the shipped wacontrols_en.qm, for example)
// translates them, and without one they stay as they are.
#pragma once

#include <QString>

#include "waControlsExport.h"

// Makes Qt's translation system the core's translator (wa::SetTextTranslator); once, when the
// first control is built.
WA_CONTROLS_AUTOTEST_EXPORT void InstallTextTranslator();

// The text shown for source, a Japanese literal marked with WA_TRANSLATE_NOOP: the one lookup in
// Qt's translation system, also for the core's texts.
WA_CONTROLS_AUTOTEST_EXPORT QString TwaShownText(const char* source);
