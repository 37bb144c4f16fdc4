// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the calendar suites share: dates written as text in test tables, the values that no
// date operation may choke on, and era tables that the suites install in place of ICU's.
#pragma once

#include <QByteArray>
#include <QTest>

#include <cfloat>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "date_time.h"
#include "era_calendar.h"

namespace calendar_test {

// "2013-05-10" or "2013-05-10 12:00" as a TDateTime; throws on a date the test got wrong, which
// QtTest reports as a failure of the running test.
inline wa::TDateTime At(const char* text) {
    int y = 0, m = 0, d = 0, h = 0, n = 0;
    const int read = std::sscanf(text, "%d-%d-%d %d:%d", &y, &m, &d, &h, &n);
    if (read != 3 && read != 5)
        throw std::invalid_argument(text);
    return wa::CombineDateTime(wa::EncodeDate(y, m, d).value(), wa::EncodeTime(h, n, 0).value());
}

// Values that have no calendar date: every operation must refuse them without a crash.
inline std::vector<std::pair<const char*, double>> ValuesWithoutDate() {
    return {
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"+inf", std::numeric_limits<double>::infinity()},
        {"-inf", -std::numeric_limits<double>::infinity()},
        {"1e300", 1e300},
        {"-1e300", -1e300},
        {"DBL_MAX", DBL_MAX},
        {"-DBL_MAX", -DBL_MAX},
        {"day after 9999-12-31", 2958466.0},
        {"day before 0001-01-01", -693594.0},
        {"beyond int64", 1e19},
    };
}

inline wa::Era MakeEra(const char* name, int y, int m, int d) {
    return wa::Era{name, y, wa::CivilDate{y, m, d}};
}

// The eras as ICU knew them in 2013, 平成 first.
inline std::vector<wa::Era> FourEras() {
    return {MakeEra("平成", 1989, 1, 8), MakeEra("昭和", 1926, 12, 25),
            MakeEra("大正", 1912, 7, 30), MakeEra("明治", 1868, 9, 8)};
}

// Seven eras, two of them made up and still to come.
inline std::vector<wa::Era> SevenEras() {
    return {MakeEra("未来二", 2150, 4, 1), MakeEra("未来一", 2100, 10, 1),
            MakeEra("令和", 2019, 5, 1),   MakeEra("平成", 1989, 1, 8),
            MakeEra("昭和", 1926, 12, 25), MakeEra("大正", 1912, 7, 30),
            MakeEra("明治", 1868, 9, 8)};
}

inline std::vector<wa::Era> ErasOfSize(int count) {
    switch (count) {
        case 0:
            return {};
        case 4:
            return FourEras();
        default:
            return SevenEras();
    }
}

// Installs an era table for the life of a test function.
class ScopedEraTable {
  public:
    explicit ScopedEraTable(std::vector<wa::Era> table) { wa::InstallEraTable(std::move(table)); }
    ~ScopedEraTable() { wa::InstallEraTable(std::nullopt); }
    ScopedEraTable(const ScopedEraTable&) = delete;
    ScopedEraTable& operator=(const ScopedEraTable&) = delete;
};

}  // namespace calendar_test

// Readable failure messages for the optional results that the suites compare.
namespace QTest {

template <>
inline char* toString(const std::nullopt_t&) {
    return qstrdup("nullopt");
}

template <>
inline char* toString(const std::optional<double>& value) {
    return value ? qstrdup(QByteArray::number(*value, 'f', 12).constData()) : qstrdup("nullopt");
}

template <>
inline char* toString(const std::optional<int>& value) {
    return value ? qstrdup(QByteArray::number(*value).constData()) : qstrdup("nullopt");
}

template <>
inline char* toString(const std::optional<std::string>& value) {
    return value ? qstrdup(("\"" + *value + "\"").c_str()) : qstrdup("nullopt");
}

template <>
inline char* toString(const std::optional<wa::CivilDate>& value) {
    if (!value)
        return qstrdup("nullopt");
    return qstrdup(QByteArray::number(value->year)
                       .append('-')
                       .append(QByteArray::number(value->month))
                       .append('-')
                       .append(QByteArray::number(value->day))
                       .constData());
}

template <>
inline char* toString(const std::optional<wa::TimeOfDay>& value) {
    if (!value)
        return qstrdup("nullopt");
    return qstrdup(QByteArray::number(value->hour)
                       .append(':')
                       .append(QByteArray::number(value->minute))
                       .append(':')
                       .append(QByteArray::number(value->second))
                       .append('.')
                       .append(QByteArray::number(value->millisecond))
                       .constData());
}

}  // namespace QTest
