// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waShownText.h"

#include <QCoreApplication>

#include <mutex>

#include "shown_text.h"

void InstallTextTranslator() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The lookup runs anew on each call of the translator, so a QTranslator installed after
        // this point is still asked.
        wa::SetTextTranslator(
            [](const char* source) { return TwaShownText(source).toStdString(); });
    });
}

QString TwaShownText(const char* source) {
    return QCoreApplication::translate(wa::kTextContext, source);
}
