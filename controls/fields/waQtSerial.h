// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The values of the controls (serials: days since 1899-12-30, the time of day as the fraction)
// as Qt's dates and back.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "date_time.h"

namespace wa {

// A day and a time of day as a value of the controls, also beyond the days they handle: their
// writers decide what to do with it.
TDateTime SerialOf(QDate day, QTime time = QTime(0, 0));
// The day of a value; invalid for one without a calendar date.
QDate QtDateOf(TDateTime value);
// A value as a local QDateTime, milliseconds kept; invalid for one without a calendar date.
QDateTime QtDateTimeOf(TDateTime value);

}  // namespace wa
