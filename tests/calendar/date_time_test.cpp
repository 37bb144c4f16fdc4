// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include <QDateTime>
#include <QTest>

#include <climits>
#include <cmath>
#include <vector>

#include "calendar_support.h"
#include "date_time.h"
#include "era_calendar.h"

using namespace Qt::StringLiterals;

using calendar_test::At;

namespace {

// Checks the wa date and time functions on serial day numbers: doubles whose whole part counts
// days from 1899-12-30 and whose fraction, read without its sign, is the time of day. Most slots
// fetch rows that their _data partner has filled; the others walk whole ranges of days or
// milliseconds, or read the clock. Results are mostly compared as std::optional, so a refusal is a
// value like any other. The short date format and the pinned clock are global state, and the tests
// that set them also reset them for the tests that follow.
QString Q(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<none>");
}

// Month lengths written out independently of the code under test.
int DaysInMonth(int year, int month) {
    // 1900 fails both halves, since it divides by 100 and 1900 % 400 is 300, so it is a common
    // year; 2000 passes through the second half.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2)
        return leap ? 29 : 28;
    return (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
}

}  // namespace

// QtTest calls the private slots in the order they are declared. A slot whose name ends in _data
// runs just before its namesake, which is then called once for each row, so the two names must
// stay in step.
class DateTimeTest : public QObject {
    Q_OBJECT

  private slots:
    void serialDays_data();
    void serialDays();
    void everyDayRoundTrips();
    void partsOfValue_data();
    void partsOfValue();
    void combine_data();
    void combine();
    void encodeDateRefuses_data();
    void encodeDateRefuses();
    void encodeTime_data();
    void encodeTime();
    void decodeTime_data();
    void decodeTime();
    void everyMillisecondRoundTrips();
    void incMonth_data();
    void incMonth();
    void format_data();
    void format();
    void strToInt_data();
    void strToInt();
    void trim_data();
    void trim();
    void strToDate_data();
    void strToDate();
    void valuesWithoutDate_data();
    void valuesWithoutDate();
    void pinnedClock();
    void systemClockIsLocalTime();
};

// Fixed points of the day count, worked out by hand so that an error shared by encoding and
// decoding cannot cancel out. Both ends of the supported range, 0001-01-01 and 9999-12-31, are
// among them.
void DateTimeTest::serialDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("serial");
    QTest::newRow("day 0") << 1899 << 12 << 30 << 0.0;
    QTest::newRow("1900-01-01") << 1900 << 1 << 1 << 2.0;
    // 1900-01-01 is day 2 and February 28 is day 60. March 1 must follow directly as 61; a count
    // that took 1900 for a leap year would give 62.
    QTest::newRow("1900-03-01, 1900 not leap") << 1900 << 3 << 1 << 61.0;
    QTest::newRow("base date") << 1873 << 1 << 1 << wa::kBaseDate;
    QTest::newRow("empty marker") << 1872 << 12 << 31 << wa::kEmptyMarker;
    QTest::newRow("1989-01-08") << 1989 << 1 << 8 << 32516.0;
    QTest::newRow("2013-05-10") << 2013 << 5 << 10 << 41404.0;
    QTest::newRow("first day") << 1 << 1 << 1 << -693593.0;
    QTest::newRow("last day") << 9999 << 12 << 31 << 2958465.0;
}

void DateTimeTest::serialDays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, serial);
    // Comparing optionals uses their ==, so the serial must match to the last bit; QCOMPARE on
    // bare doubles would accept a small relative difference.
    QCOMPARE(wa::EncodeDate(year, month, day), std::optional<double>(serial));
    QCOMPARE(wa::DecodeDate(serial), std::optional(wa::CivilDate{year, month, day}));
}

// Walks every day from 1873-01-01 to 9999-12-31 and checks three things: the day encodes, it
// decodes to itself, and it lies exactly one after its predecessor. Failures go through QFAIL
// because its message can name the date, which is not part of any row here.
void DateTimeTest::everyDayRoundTrips() {
    std::optional<double> previous;
    for (int year = 1873; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int length = DaysInMonth(year, month);
            // The day after the month's last must be refused rather than carried into the next
            // month: 2013-02-29 may not turn into 2013-03-01.
            if (wa::EncodeDate(year, month, length + 1))
                QFAIL(qPrintable(
                    u"%1-%2-%3 should not exist"_s.arg(year).arg(month).arg(length + 1)));
            for (int day = 1; day <= length; ++day) {
                const auto serial = wa::EncodeDate(year, month, day);
                if (!serial)
                    QFAIL(qPrintable(u"%1-%2-%3 refused"_s.arg(year).arg(month).arg(day)));
                if (wa::DecodeDate(*serial) != wa::CivilDate{year, month, day})
                    QFAIL(
                        qPrintable(u"%1-%2-%3 decodes otherwise"_s.arg(year).arg(month).arg(day)));
                // The first day has no predecessor. From then on the check also spans month and
                // year ends, since previous is kept outside all three loops.
                if (previous && *serial - *previous != 1.0)
                    QFAIL(qPrintable(
                        u"%1-%2-%3 is not one day after the day before"_s.arg(year).arg(month).arg(
                            day)));
                previous = serial;
            }
        }
    }
    // Ties the end of the chain to a known serial. With steps of exactly one, this fixes every
    // serial in the range, not just the distances between them.
    QCOMPARE(previous, std::optional<double>(2958465.0));
}

void DateTimeTest::partsOfValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("date");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("combined");
    // The date part is cut toward zero and the fraction counts forward from midnight, so -1.25 is
    // day -1 plus 6 hours. Rounding down instead would give day -2 and 18:00.
    QTest::newRow("-1.25 is 1899-12-29 06:00") << -1.25 << -1.0 << 0.25 << -1.25;
    QTest::newRow("positive with time") << 41404.75 << 41404.0 << 0.75 << 41404.75;
    QTest::newRow("base date, no time") << -9859.0 << -9859.0 << 0.0 << -9859.0;
    QTest::newRow("base date at 18:00") << -9859.75 << -9859.0 << 0.75 << -9859.75;
    // Day 0 has no sign of its own, so its times combine to the positive form.
    QTest::newRow("day 0 written negative") << -0.5 << 0.0 << 0.5 << 0.5;
    QTest::newRow("last day at noon") << 2958465.5 << 2958465.0 << 0.5 << 2958465.5;
    QTest::newRow("first day at noon") << -693593.5 << -693593.0 << 0.5 << -693593.5;
}

void DateTimeTest::partsOfValue() {
    QFETCH(double, value);
    QFETCH(double, date);
    QFETCH(double, time);
    QFETCH(double, combined);
    QCOMPARE(wa::DatePart(value), std::optional(date));
    QCOMPARE(wa::TimePart(value), std::optional(time));
    // The parts may be dereferenced here because the two comparisons above end the function when
    // either is empty. Combining must subtract the time for a negative day: -9859 and 0.75 give
    // -9859.75, not -9858.25.
    QCOMPARE(std::optional(wa::CombineDateTime(*wa::DatePart(value), *wa::TimePart(value))),
             std::optional(combined));
}

// The expected values are formatted text rather than serials, so these rows check the direction of
// time on both sides of day 0 without relying on how the number is written.
void DateTimeTest::combine_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("expected");
    QTest::newRow("after day 0") << "2013-05-10" << 6 << "2013/05/10 06:00";
    QTest::newRow("before day 0") << "1899-12-29" << 6 << "1899/12/29 06:00";
    QTest::newRow("base date") << "1873-01-01" << 18 << "1873/01/01 18:00";
    QTest::newRow("day 0") << "1899-12-30" << 23 << "1899/12/30 23:00";
}

void DateTimeTest::combine() {
    QFETCH(QString, date);
    QFETCH(int, hour);
    QFETCH(QString, expected);
    // At already yields a combined value, here with time zero, so it serves as a plain day. The
    // hours in the table are all valid, which makes the dereference of EncodeTime sound.
    const double value = wa::CombineDateTime(At(qPrintable(date)), *wa::EncodeTime(hour, 0, 0));
    QCOMPARE(Q(wa::FormatDateTime("yyyy/mm/dd hh:nn", value)), expected);
}

// Each row breaks one limit or a few at once. Day 29, 30 and 31 appear with the months and years
// that lack them, so a check against a flat 31 would not pass.
void DateTimeTest::encodeDateRefuses_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("year 0") << 0 << 1 << 1;
    QTest::newRow("year -1") << -1 << 1 << 1;
    QTest::newRow("year 10000") << 10000 << 1 << 1;
    QTest::newRow("month 0") << 2013 << 0 << 1;
    QTest::newRow("month 13") << 2013 << 13 << 1;
    QTest::newRow("day 0") << 2013 << 1 << 0;
    QTest::newRow("day 32") << 2013 << 1 << 32;
    QTest::newRow("April 31") << 2013 << 4 << 31;
    QTest::newRow("February 29, common year") << 2013 << 2 << 29;
    QTest::newRow("February 29, 1900") << 1900 << 2 << 29;
    QTest::newRow("February 30, leap year") << 2012 << 2 << 30;
    // Extreme values must be turned down before any arithmetic on them, since multiplying or
    // adding them as int would overflow.
    QTest::newRow("all INT_MIN") << INT_MIN << INT_MIN << INT_MIN;
    QTest::newRow("all INT_MAX") << INT_MAX << INT_MAX << INT_MAX;
    QTest::newRow("negative month and day") << 2013 << -1 << -1;
}

void DateTimeTest::encodeDateRefuses() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(wa::EncodeDate(year, month, day), std::nullopt);
}

// Each field is pushed one step past its upper end and one below zero while the others stay at 0,
// so a missing check on a single field shows up by name.
void DateTimeTest::encodeTime_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("valid");
    QTest::newRow("midnight") << 0 << 0 << 0 << 0 << true;
    QTest::newRow("last millisecond") << 23 << 59 << 59 << 999 << true;
    QTest::newRow("hour 24") << 24 << 0 << 0 << 0 << false;
    QTest::newRow("minute 60") << 0 << 60 << 0 << 0 << false;
    QTest::newRow("second 60") << 0 << 0 << 60 << 0 << false;
    QTest::newRow("ms 1000") << 0 << 0 << 0 << 1000 << false;
    QTest::newRow("negative hour") << -1 << 0 << 0 << 0 << false;
    QTest::newRow("negative minute") << 0 << -1 << 0 << 0 << false;
    QTest::newRow("negative second") << 0 << 0 << -1 << 0 << false;
    QTest::newRow("negative ms") << 0 << 0 << 0 << -1 << false;
    QTest::newRow("INT_MIN") << INT_MIN << INT_MIN << INT_MIN << INT_MIN << false;
    QTest::newRow("INT_MAX") << INT_MAX << INT_MAX << INT_MAX << INT_MAX << false;
}

void DateTimeTest::encodeTime() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, ms);
    QFETCH(bool, valid);
    const auto time = wa::EncodeTime(hour, minute, second, ms);
    QCOMPARE(time.has_value(), valid);
    if (valid) {
        // A time must stay below 1, or combining it with a date would move the value to the next
        // day. 23:59:59.999 is the largest, one millisecond short of a full day.
        QVERIFY(*time >= 0 && *time < 1);
        QCOMPARE(wa::DecodeTime(*time), std::optional(wa::TimeOfDay{hour, minute, second, ms}));
    }
}

// Decoding rounds to the nearest millisecond and carries upward through the fields, with one
// exception: it must not carry past the end of the day.
void DateTimeTest::decodeTime_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("ms");
    QTest::newRow("quarter day") << 0.25 << 6 << 0 << 0 << 0;
    QTest::newRow("-1.25") << -1.25 << 6 << 0 << 0 << 0;
    QTest::newRow("noon of a large day") << 2958465.5 << 12 << 0 << 0 << 0;
    // 1e-10 of a day is about 0.009 ms, so plain rounding would reach 86400000 ms, or 24:00. The
    // result is held at the last millisecond because the date part still names the old day.
    QTest::newRow("a hair before midnight stays on its day")
        << 1.0 - 1e-10 << 23 << 59 << 59 << 999;
    QTest::newRow("negative, a hair before midnight") << -(2.0 - 1e-10) << 23 << 59 << 59 << 999;
    QTest::newRow("last day, a hair before midnight")
        << 2958465.0 + (1.0 - 1e-9) << 23 << 59 << 59 << 999;
    QTest::newRow("0.4 ms rounds down") << 0.4 / 86400000.0 << 0 << 0 << 0 << 0;
    QTest::newRow("0.6 ms rounds up") << 0.6 / 86400000.0 << 0 << 0 << 0 << 1;
    // 59.9996 s is 59999.6 ms, which rounds to 60000 and so to 00:01:00.000. Rounding the second
    // field alone would yield an invalid second 60.
    QTest::newRow("59.9996 s carries into the minute") << (59.9996 / 86400.0) << 0 << 1 << 0 << 0;
}

void DateTimeTest::decodeTime() {
    QFETCH(double, value);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, ms);
    QCOMPARE(wa::DecodeTime(value), std::optional(wa::TimeOfDay{hour, minute, second, ms}));
}

// The farther a day lies from day 0, the fewer bits remain for its time; the last day and the
// first day are where a time of day would be lost first. A stride of 13 ms meets every
// millisecond of a second and every second of the day; the last second is taken whole.
void DateTimeTest::everyMillisecondRoundTrips() {
    std::vector<int> times;
    for (int ms = 0; ms < 86'400'000; ms += 13)
        times.push_back(ms);
    for (int ms = 86'399'000; ms < 86'400'000; ++ms)
        times.push_back(ms);
    // Near 2958465 neighbouring doubles are 2^-31 of a day apart, about 0.04 ms, so a millisecond
    // still survives with room to spare.
    for (const double day : {2958465.0, -693593.0}) {
        for (const int ms : times) {
            // Splits the count by integer division: 86399999 gives hour 23, minute 1439 % 60 = 59,
            // second 86399 % 60 = 59 and millisecond 999.
            const wa::TimeOfDay expected{ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60,
                                         ms % 1000};
            const double value =
                wa::CombineDateTime(day, *wa::EncodeTime(expected.hour, expected.minute,
                                                         expected.second, expected.millisecond));
            // The date is checked as well as the time, because a late time on a far day could
            // round up to the next whole number and leave a plausible midnight on the wrong day.
            if (wa::DecodeTime(value) != expected || wa::DatePart(value) != day)
                QFAIL(qPrintable(
                    u"day %1, millisecond %2 does not round-trip"_s.arg(day, 0, 'f', 0).arg(ms)));
        }
    }
}

// Adding months keeps the day of the month where it exists and otherwise takes the month's last
// day. The time of day must come through unchanged, and a result outside years 1 to 9999 is
// refused.
void DateTimeTest::incMonth_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Jan 31 + 1, common year") << At("2013-01-31") << 1 << "2013/02/28 00:00";
    QTest::newRow("Jan 31 + 1, leap year") << At("2012-01-31") << 1 << "2012/02/29 00:00";
    QTest::newRow("Mar 31 - 1") << At("2013-03-31") << -1 << "2013/02/28 00:00";
    QTest::newRow("Aug 31 + 1") << At("2013-08-31") << 1 << "2013/09/30 00:00";
    QTest::newRow("Feb 29 + 12") << At("2012-02-29") << 12 << "2013/02/28 00:00";
    QTest::newRow("Feb 29 + 48") << At("2012-02-29") << 48 << "2016/02/29 00:00";
    QTest::newRow("plus zero") << At("2013-05-10 07:30") << 0 << "2013/05/10 07:30";
    QTest::newRow("over the year end") << At("2013-11-15") << 3 << "2014/02/15 00:00";
    QTest::newRow("back over the year start") << At("2013-01-15") << -13 << "2011/12/15 00:00";
    QTest::newRow("keeps the time") << At("2013-01-31 12:00") << 1 << "2013/02/28 12:00";
    // The day changes sign, so the time must be split off and joined again: the answer is 30.25.
    // Adding the 31 days straight to -1.25 would give 29.75, which is January 28 at 18:00.
    QTest::newRow("before day 0 keeps the time") << -1.25 << 1 << "1900/01/29 06:00";
    QTest::newRow("into the days before day 0") << 30.25 << -1 << "1899/12/29 06:00";
    QTest::newRow("last month") << At("9999-11-30") << 1 << "9999/12/30 00:00";
    QTest::newRow("past the last day") << At("9999-12-31") << 1 << "<none>";
    QTest::newRow("before the first day") << At("0001-01-31") << -1 << "<none>";
    // Year times twelve plus INT_MAX does not fit an int, so the sum needs a wider type or a check
    // beforehand; a wrapped sum could land on a valid month.
    QTest::newRow("INT_MAX months") << At("2013-05-10") << INT_MAX << "<none>";
    QTest::newRow("INT_MIN months") << At("2013-05-10") << INT_MIN << "<none>";
    // Near midnight, a fraction that day 1 holds exactly rounds to a whole day at serials three
    // million days on; the date stays and the time is the day's last instant.
    QTest::newRow("near midnight into large serials")
        << 1.9999999999 << 12 * 8099 << "9998/12/31 23:59";
    QTest::newRow("near midnight into large negative serials")
        << -1.99999999998 << -12 * 1898 << "0001/12/29 23:59";
}

void DateTimeTest::incMonth() {
    QFETCH(double, value);
    QFETCH(int, months);
    QFETCH(QString, expected);
    const auto result = wa::IncMonth(value, months);
    QCOMPARE(result ? Q(wa::FormatDateTime("yyyy/mm/dd hh:nn", *result)) : u"<none>"_s, expected);
}

// No era table is installed in this suite, so the era rows depend on the table in force by
// default. It must contain 令和 for the 2019 row and nothing that reaches back to 1868-01-01.
void DateTimeTest::format_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Adding the time directly is right only because the day is positive; for days before
    // 1899-12-30 it would have to be subtracted.
    const double may9 = At("2013-05-09") + *wa::EncodeTime(7, 8, 9);
    QTest::newRow("padded") << "yyyy/mm/dd hh:nn:ss" << may9 << "2013/05/09 07:08:09";
    QTest::newRow("unpadded") << "yy/m/d h:n:s" << may9 << "13/5/9 7:8:9";
    QTest::newRow("upper case") << "YYYY/MM/DD" << may9 << "2013/05/09";
    QTest::newRow("two-digit year of 2005") << "yy" << At("2005-01-01") << "05";
    QTest::newRow("four-digit year of 0042") << "yyyy" << At("0042-01-01") << "0042";
    // The longest known run is taken first: yyy is read as yy, giving 13, and a leftover y that is
    // copied. Neither g nor gg is a picture code, so both are copied too.
    QTest::newRow("a lone y and g are copied") << "yyy g gg" << may9 << "13y g gg";
    QTest::newRow("era name and year") << "ggge'年'm'月'd'日'" << may9 << "平成25年5月9日";
    QTest::newRow("two-digit era year") << "ggg ee" << At("2019-05-01") << "令和 01";
    QTest::newRow("last day of 昭和") << "ggge" << At("1989-01-07") << "昭和64";
    QTest::newRow("first day of 平成") << "ggge" << At("1989-01-08") << "平成1";
    QTest::newRow("base date") << "ggge" << wa::kBaseDate << "明治6";
    // A date without an era empties the three era codes but does not refuse the whole format; the
    // brackets and bars around them remain.
    QTest::newRow("before every era: empty") << "[ggg|e|ee]" << At("1868-01-01") << "[||]";
    QTest::newRow("text outside quotes is copied") << "yyyy年" << may9 << "2013年";
    QTest::newRow("single-quoted picture letters") << "'yyyy' yyyy" << may9 << "yyyy 2013";
    QTest::newRow("double-quoted picture letters") << "\"mm\"-mm" << may9 << "mm-05";
    QTest::newRow("other quote inside a quote") << "'a\"b'\"c'd\"" << may9 << "a\"bc'd";
    QTest::newRow("unterminated quote runs to the end") << "yyyy'mm dd" << may9 << "2013mm dd";
    QTest::newRow("empty quotes") << "''yyyy\"\"" << may9 << "2013";
    QTest::newRow("empty picture") << "" << may9 << "";
    QTest::newRow("before day 0") << "yyyy-mm-dd hh:nn" << -1.25 << "1899-12-29 06:00";
    // The time is rounded once, to the millisecond, before the fields are written. Cutting off the
    // fraction of the second would show 00:00:59 and disagree with DecodeTime.
    QTest::newRow("seconds round with the milliseconds")
        << "hh:nn:ss" << At("2013-05-09") + 59.9996 / 86400.0 << "00:01:00";
    QTest::newRow("last day") << "yyyy/mm/dd" << 2958465.0 << "9999/12/31";
}

void DateTimeTest::format() {
    QFETCH(QString, picture);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(Q(wa::FormatDateTime(picture.toStdString(), value)), expected);
}

void DateTimeTest::strToInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plain") << "123" << true << 123;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("minus sign") << "-5" << true << -5;
    QTest::newRow("INT_MAX") << "2147483647" << true << INT_MAX;
    QTest::newRow("INT_MIN") << "-2147483648" << true << INT_MIN;
    // One past each end of int must be refused, not wrapped or clamped, which is why both limits
    // themselves also appear as valid rows.
    QTest::newRow("INT_MAX + 1") << "2147483648" << false << 0;
    QTest::newRow("INT_MIN - 1") << "-2147483649" << false << 0;
    QTest::newRow("twenty digits") << "99999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("two signs") << "+-1" << false << 0;
    QTest::newRow("leading blank") << " 1" << false << 0;
    QTest::newRow("trailing blank") << "1 " << false << 0;
    QTest::newRow("trailing letter") << "1a" << false << 0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    QTest::newRow("full-width digits") << "１２" << false << 0;
}

void DateTimeTest::strToInt() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::string utf8 = text.toStdString();
    QCOMPARE(wa::StrToIntStrict(utf8), valid ? std::optional(value) : std::nullopt);
    // -77 is not the value of any row, so the fallback cannot be mistaken for a parsed number. In
    // the refused rows the value column is ignored.
    QCOMPARE(wa::StrToIntDef(utf8, -77), valid ? value : -77);
}

// Only characters up to and including the ASCII space are cut, and only at the ends. DEL and the
// ideographic space lie above that limit and stay.
void DateTimeTest::trim_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << "  a  "
                            << "a";
    QTest::newRow("control characters") << u"\t\r\n a\x01\x1f"_s << "a";
    QTest::newRow("inner blanks stay") << " a b "
                                       << "a b";
    QTest::newRow("only blanks") << " \t "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ideographic space stays") << "\u3000a\u3000"
                                             << "\u3000a\u3000";
    QTest::newRow("DEL stays") << "\x7f"
                               << "\x7f";
    // The UTF-8 bytes of these characters are 0x80 and above. Where char is signed they are
    // negative, so a careless comparison with the space would trim them away.
    QTest::newRow("Japanese text") << " 平成 "
                                   << "平成";
}

void DateTimeTest::trim() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(wa::Trim(text.toStdString())), expected);
}

void DateTimeTest::strToDate_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");  // NaN: refused
    // The column holds plain doubles, so NaN stands for a refusal. It equals nothing, itself
    // included, and therefore has to be recognised with isnan in the test.
    const double refused = std::nan("");
    // An empty format means that none is set, so the same rows run under the default and under an
    // explicit YYYY/MM/DD and must agree.
    for (const char* format : {"", "YYYY/MM/DD"}) {
        const QString tag = *format ? QString::fromUtf8(format) : u"default format"_s;
        QTest::newRow(qPrintable(tag + u": base date"_s))
            << format << "1873/01/01" << wa::kBaseDate;
        QTest::newRow(qPrintable(tag + u": no leading zeros"_s))
            << format << "1873/1/1" << wa::kBaseDate;
        QTest::newRow(qPrintable(tag + u": blanks around"_s))
            << format << " 2013/05/10 " << 41404.0;
        QTest::newRow(qPrintable(tag + u": other separator"_s))
            << format << "1873-01-01" << refused;
        QTest::newRow(qPrintable(tag + u": day missing"_s)) << format << "1873/01" << refused;
        QTest::newRow(qPrintable(tag + u": four parts"_s)) << format << "1873/01/01/01" << refused;
        QTest::newRow(qPrintable(tag + u": trailing separator"_s))
            << format << "1873/01/01/" << refused;
        QTest::newRow(qPrintable(tag + u": empty part"_s)) << format << "1873//01" << refused;
        QTest::newRow(qPrintable(tag + u": no such day"_s)) << format << "2013/02/29" << refused;
        QTest::newRow(qPrintable(tag + u": sign"_s)) << format << "+1873/01/01" << refused;
        QTest::newRow(qPrintable(tag + u": five-digit year"_s))
            << format << "10000/01/01" << refused;
        QTest::newRow(qPrintable(tag + u": empty"_s)) << format << "" << refused;
        QTest::newRow(qPrintable(tag + u": letters"_s)) << format << "abc" << refused;
    }
    QTest::newRow("day first, dots") << "DD.MM.YYYY"
                                     << "01.01.1873" << wa::kBaseDate;
    QTest::newRow("day first, slashes refused") << "DD.MM.YYYY"
                                                << "01/01/1873" << refused;
    QTest::newRow("month first") << "m/d/yyyy"
                                 << "5/10/2013" << 41404.0;
    // A format that names no day can never yield a date, even when the text holds all three parts.
    QTest::newRow("format without a day") << "YYYY/MM"
                                          << "2013/05/10" << refused;
}

void DateTimeTest::strToDate() {
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(double, expected);
    const std::string before = wa::ShortDateFormat();
    if (!format.isEmpty())
        wa::SetShortDateFormat(format.toStdString());
    const auto result = wa::StrToDate(text.toStdString());
    // The old format goes back before the comparison, because a failing QCOMPARE leaves the
    // function at once and would pass the changed format on to the next row.
    wa::SetShortDateFormat(before);
    QCOMPARE(result, std::isnan(expected) ? std::nullopt : std::optional(expected));
}

void DateTimeTest::valuesWithoutDate_data() {
    QTest::addColumn<double>("value");
    for (const auto& [name, value] : calendar_test::ValuesWithoutDate())
        QTest::newRow(name) << value;
}

void DateTimeTest::valuesWithoutDate() {
    QFETCH(double, value);
    QCOMPARE(wa::DatePart(value), std::nullopt);
    QCOMPARE(wa::TimePart(value), std::nullopt);
    QCOMPARE(wa::DecodeDate(value), std::nullopt);
    QCOMPARE(wa::DecodeTime(value), std::nullopt);
    QCOMPARE(wa::IncMonth(value, 1), std::nullopt);
    // The day after 9999-12-31 minus one month would be a valid date, so the starting value itself
    // has to be checked, not only the result.
    QCOMPARE(wa::IncMonth(value, -1), std::nullopt);
    QCOMPARE(wa::FormatDateTime("yyyy ggg e", value), std::nullopt);
    // Even a picture that needs nothing from the date must be refused, which sets it apart from
    // the empty text that a valid value gives.
    QCOMPARE(wa::FormatDateTime("", value), std::nullopt);
}

void DateTimeTest::pinnedClock() {
    const double pinned = At("2013-12-27") + 0.5;
    wa::PinClock(pinned);
    QCOMPARE(std::optional(wa::Now()), std::optional(pinned));
    // A second pin replaces the first without a release in between; only nullopt hands Now back to
    // the system clock.
    wa::PinClock(wa::kBaseDate);
    QCOMPARE(std::optional(wa::Now()), std::optional(wa::kBaseDate));
    wa::PinClock(std::nullopt);
    QVERIFY(wa::Now() != wa::kBaseDate);
}

void DateTimeTest::systemClockIsLocalTime() {
    // Releases the clock again, in case pinnedClock failed halfway and left it pinned.
    wa::PinClock(std::nullopt);
    // Builds the serial from Qt's own calendar, apart from the code under test. Adding the
    // fraction is correct since today's day number is positive.
    const auto toSerial = [](const QDateTime& local) {
        return double(QDate(1899, 12, 30).daysTo(local.date())) +
               local.time().msecsSinceStartOfDay() / 86400000.0;
    };
    // Now is read between two readings of the local clock and must lie between them. A clock in
    // UTC would miss the interval by the zone's offset, which shows only on machines whose zone is
    // not UTC.
    const double before = toSerial(QDateTime::currentDateTime());
    const double now = wa::Now();
    const double after = toSerial(QDateTime::currentDateTime());
    // Whole milliseconds on both sides; allow for one step of rounding.
    const double ms = 1.0 / 86400000.0;
    QVERIFY2(now >= before - ms && now <= after + ms,
             qPrintable(u"%1 not within %2 .. %3"_s.arg(now, 0, 'f', 9)
                            .arg(before, 0, 'f', 9)
                            .arg(after, 0, 'f', 9)));
}

// Supplies a main with a QCoreApplication, so the suite runs without a display. The .moc include
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(DateTimeTest)
#include "date_time_test.moc"
