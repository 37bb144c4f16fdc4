// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the today keys write, on the value side: the part of the value each key replaces, what
// it keeps of the value the fields form, and the styles that show no such part.
#include <QTest>

#include "date_edit_fixture.h"
#include "today_value.h"

using namespace wa;
using namespace wa::test;

Q_DECLARE_METATYPE(wa::TwaDateEditStyle)
Q_DECLARE_METATYPE(wa::TodayPart)

namespace {

const TDateTime kNow = At(2026, 12, 31, 15, 4, 59);

// "y-m-d h:n:s", or "-" for nullopt.
QString Describe(std::optional<TDateTime> value) {
    if (!value)
        return QStringLiteral("-");
    const auto date = DecodeDate(*value);
    const auto time = DecodeTime(*value);
    return QString::asprintf("%d-%d-%d %d:%d:%d.%d", date->year, date->month, date->day, time->hour,
                             time->minute, time->second, time->millisecond);
}

}  // namespace

class TodayValueTest : public QObject {
    Q_OBJECT

  private slots:
    void todayValue_data();
    void todayValue();
    void edges();
};

void TodayValueTest::todayValue_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<TodayPart>("part");
    QTest::addColumn<bool>("formed");  // the fields form 2001-02-03 10:20:30
    QTest::addColumn<QString>("written");

    const auto date = TodayPart::Date;
    const auto time = TodayPart::Time;
    QTest::newRow("date, keeps the time")
        << desYearMonthDayHMS << date << true << "2026-12-31 10:20:30.0";
    QTest::newRow("date, empty: midnight")
        << desYearMonthDayHMS << date << false << "2026-12-31 0:0:0.0";
    QTest::newRow("date style") << desYearMonthDay << date << true << "2026-12-31 10:20:30.0";
    QTest::newRow("year style") << desYear << date << false << "2026-12-31 0:0:0.0";
    QTest::newRow("date in a time style") << desHourMinute << date << true << "-";
    QTest::newRow("time, keeps the day")
        << desYearMonthDayHMS << time << true << "2001-2-3 15:4:59.0";
    QTest::newRow("time, empty: today")
        << desYearMonthDayHMS << time << false << "2026-12-31 15:4:59.0";
    QTest::newRow("time to the minute") << desYearMonthDayHM << time << true << "2001-2-3 15:4:0.0";
    QTest::newRow("time to the hour") << desYearMonthDayH << time << true << "2001-2-3 15:0:0.0";
    QTest::newRow("time style: day 0")
        << desHourMinuteSecond << time << true << "1899-12-30 15:4:59.0";
    QTest::newRow("hour style") << desHour << time << false << "1899-12-30 15:0:0.0";
    QTest::newRow("time in a date style") << desYearMonthDay << time << true << "-";
}

void TodayValueTest::todayValue() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(TodayPart, part);
    QFETCH(bool, formed);
    QFETCH(QString, written);
    const std::optional<TDateTime> current =
        formed ? std::optional<TDateTime>(At(2001, 2, 3, 10, 20, 30)) : std::nullopt;
    QCOMPARE(Describe(TodayValue(style, part, current, kNow + 0.4 / 86400.0)), written);
}

void TodayValueTest::edges() {
    // A day before 1899-12-30 keeps its time: the serial's fraction counts backwards there.
    QCOMPARE(
        Describe(TodayValue(desYearMonthDayHMS, TodayPart::Time, At(1880, 5, 6, 1, 2, 3), kNow)),
        QStringLiteral("1880-5-6 15:4:59.0"));
    QCOMPARE(
        Describe(TodayValue(desYearMonthDayHMS, TodayPart::Date, At(1880, 5, 6, 1, 2, 3), kNow)),
        QStringLiteral("2026-12-31 1:2:3.0"));
    // No clock reading with a calendar date: nothing.
    QCOMPARE(Describe(TodayValue(desYearMonthDay, TodayPart::Date, std::nullopt, 1e12)),
             QStringLiteral("-"));
}

QTEST_APPLESS_MAIN(TodayValueTest)
#include "today_value_test.moc"
