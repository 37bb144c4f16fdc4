// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

/// \file
/// The texts the controls show (messages, captions, items), in Japanese unless a translator is
/// installed. The core keeps each as its Japanese source text, a literal marked with
/// WA_TRANSLATE_NOOP for lupdate; the widget library installs the translator that looks the
/// source up in Qt's translation system, so that the core needs no Qt.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "wa_core_export.h"

/// Marks a Japanese literal the controls show, for lupdate (its -tr-function-alias
/// QT_TRANSLATE_NOOP+=WA_TRANSLATE_NOOP); it stands for text itself. context is always
/// "WaControls" (wa::kTextContext).
#define WA_TRANSLATE_NOOP(context, text) text

namespace wa {

/// The translation context of every text of the controls.
inline constexpr const char* kTextContext = "WaControls";

/// Gives the translation of a source text, or the source itself where there is none.
using TextTranslator = std::function<std::string(const char* source)>;

/// Installs translator for every later ShownText; an empty one shows the source texts. Not
/// thread-safe: install before the controls show anything.
WA_CORE_AUTOTEST_EXPORT void SetTextTranslator(TextTranslator translator);

/// The text shown for source, a literal marked with WA_TRANSLATE_NOOP: its translation, or
/// source itself while no translator is installed or it has none.
WA_CORE_AUTOTEST_EXPORT std::string ShownText(const char* source);
/// ShownText(source) with %1, %2 … %9 replaced by arguments in order; a marker without an
/// argument stays as it is.
WA_CORE_AUTOTEST_EXPORT std::string ShownText(const char* source,
                                              std::initializer_list<std::string> arguments);

}  // namespace wa
