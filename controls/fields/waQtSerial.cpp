// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waQtSerial.h"

namespace wa {

// Day and time are worked out apart and then joined: 1900-01-01 at 06:00 is day 2 and 21600000 /
// 86400000 = 0.25.
TDateTime SerialOf(QDate day, QTime time) {
    // Day 0 of the serials is 1899-12-30.
    const auto serialDay =
        static_cast<double>(day.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    return CombineDateTime(serialDay, time.msecsSinceStartOfDay() / 86400000.0);
}

QDate QtDateOf(TDateTime value) {
    const auto date = DecodeDate(value);
    return date ? QDate(date->year, date->month, date->day) : QDate();
}

QDateTime QtDateTimeOf(TDateTime value) {
    const QDate date = QtDateOf(value);
    const auto time = DecodeTime(value);
    // If either part cannot be decoded the whole result is invalid, so a bad time does not pass
    // for midnight.
    if (!date.isValid() || !time)
        return {};
    return QDateTime(date, QTime(time->hour, time->minute, time->second, time->millisecond));
}

}  // namespace wa
