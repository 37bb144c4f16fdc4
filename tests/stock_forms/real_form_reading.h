// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// How the census reads the programs' own widgets: the status bar as one, a panel's painted
// caption as its text, and each control as the stock widgets its twin has in its place, one
// date-time edit for the date-time control, an era drop-down, a year spin box, a caption and a
// period drop-down for the period control.
#pragma once

#include "panel.h"
#include "status_bar.h"
#include "waDateEdit.h"
#include "waShihanEdit.h"
#include "widget_census.h"

inline census::Reading RealFormReading() {
    census::Reading reading;
    reading.parts = [](const QWidget* w) {
        if (qobject_cast<const TwaDateEdit*>(w))
            return QStringList{QStringLiteral("date-time edit")};
        if (qobject_cast<const TwaShihanEdit*>(w))
            return QStringList{QStringLiteral("combo box"), QStringLiteral("spin box"),
                               QStringLiteral("label"), QStringLiteral("combo box")};
        return QStringList();
    };
    reading.kind = [](const QWidget* w) {
        return qobject_cast<const wa::StatusBar*>(w) ? QStringLiteral("status bar") : QString();
    };
    reading.text = [](const QWidget* w) {
        const auto* panel = qobject_cast<const wa::Panel*>(w);
        return panel ? panel->Caption() : QString();
    };
    return reading;
}
