// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The weekday caption of a day: every day of a year against the standard library's calendar,
// the days the era and leap-year rules make special, and days that do not exist.
#include <QTest>

#include <chrono>

#include "weekday.h"

using namespace wa;

class WeekdayTest : public QObject {
    Q_OBJECT

  private slots:
    void everyDayOfAYear();
    void knownDays_data();
    void knownDays();
};

void WeekdayTest::everyDayOfAYear() {
    using namespace std::chrono;
    static const char* const kNames[] = {"（日）", "（月）", "（火）", "（水）",
                                         "（木）", "（金）", "（土）"};
    for (sys_days day = sys_days(2024y / January / 1); day < sys_days(2025y / January / 1);
         day += days(1)) {
        const year_month_day date(day);
        const CivilDate civil{int(date.year()), int(unsigned(date.month())),
                              int(unsigned(date.day()))};
        QCOMPARE(WeekdayCaption(civil), std::string(kNames[weekday(day).c_encoding()]));
    }
}

void WeekdayTest::knownDays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("caption");
    QTest::newRow("令和8年12月31日") << 2026 << 12 << 31 << "（木）";
    QTest::newRow("the first day the controls take") << 1873 << 1 << 1 << "（水）";
    QTest::newRow("平成元年1月8日") << 1989 << 1 << 8 << "（日）";
    QTest::newRow("a leap day of a century") << 2000 << 2 << 29 << "（火）";
    QTest::newRow("the last day") << 9999 << 12 << 31 << "（金）";
    QTest::newRow("no such day") << 2026 << 2 << 29 << "";
    QTest::newRow("no such month") << 2026 << 13 << 1 << "";
}

void WeekdayTest::knownDays() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(WeekdayCaption(CivilDate{year, month, day})), caption);
    QCOMPARE(WeekdayCaption(std::nullopt), std::string());
}

QTEST_APPLESS_MAIN(WeekdayTest)
#include "weekday_test.moc"
