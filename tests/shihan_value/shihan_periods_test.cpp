// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Every day from the base date to 2200, written as the period control's value in each style:
// the period it falls in is checked against a computation made here with std::chrono, and the
// periods of successive days must tile the calendar without gap or overlap. Uses the era table
// of ICU, so that era display and reading back are exercised across every era change.
#include <QtTest>

#include <chrono>

#include "era_calendar.h"
#include "recording_message_sink.h"
#include "shihan_fixture.h"

using namespace Qt::StringLiterals;

using namespace shihan_test;
using namespace std::chrono;
using wa::TDateTime;

Q_DECLARE_METATYPE(wa::TwaShihanEditStyle)

namespace {

constexpr sys_days kDayZero = sys_days{1899y / 12 / 30};

TDateTime Serial(sys_days day) {
    return static_cast<TDateTime>((day - kDayZero).count());
}

sys_days DayOf(TDateTime serial) {
    return kDayZero + days{static_cast<long>(serial)};
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Text(sys_days day) {
    const year_month_day ymd{day};
    return QString::asprintf("%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                             unsigned(ymd.day()));
}

int MonthCount(sys_days day) {
    const year_month_day ymd{day};
    return int(ymd.year()) * 12 + int(unsigned(ymd.month())) - 1;
}

// The period that holds a day: the year begins in startMonth, periods are n months long.
struct Expected {
    int year;
    int index;
    sys_days first;
    sys_days last;
};

Expected PeriodOfDay(sys_days day, unsigned startMonth, int n) {
    const year_month_day ymd{day};
    const unsigned m = unsigned(ymd.month());
    const int y = int(ymd.year()) - (m < startMonth ? 1 : 0);
    const int index = int((m + 12 - startMonth) % 12) / n;
    const year_month_day first = year{y} / month{startMonth} / 1 + months{index * n};
    const sys_days last = sys_days{first + months{n}} - days{1};
    return {y, index, sys_days{first}, last};
}

}  // namespace

class ShihanPeriodsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { wa::PinClock(wa::EncodeDate(2013, 6, 15).value()); }
    void cleanupTestCase() { wa::PinClock(std::nullopt); }

    void everyDay_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<bool>("gengo");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("startMonth");
        QTest::addColumn<QString>("lastDay");
        struct Style {
            wa::TwaShihanEditStyle style;
            const char* name;
            int months;
            int startMonth;
        };
        const Style styles[] = {{wa::NendoShihanki, "NendoShihanki", 3, 4},
                                {wa::NenShihanki, "NenShihanki", 3, 1},
                                {wa::NendoHanki, "NendoHanki", 6, 4},
                                {wa::NenHanki, "NenHanki", 6, 1}};
        for (const Style& s : styles) {
            QTest::addRow("%s, Western", s.name)
                << s.style << false << s.months << s.startMonth << "2200-12-31";
            // Era form cannot show a year after 2087.
            QTest::addRow("%s, era form", s.name)
                << s.style << true << s.months << s.startMonth << "2087-12-31";
        }
    }
    void everyDay() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(bool, gengo);
        QFETCH(int, months);
        QFETCH(int, startMonth);
        QFETCH(QString, lastDay);
        const int y = lastDay.left(4).toInt();
        const sys_days end = sys_days{year{y} / 12 / 31};
        const auto entries = wa::ShihanEntries(style);

        wa::RecordingMessageSink sink;
        Control c(style);
        c.value.SetGengo(gengo);

        int failures = 0;
        QStringList report;
        auto fail = [&](sys_days day, const QString& what) {
            if (++failures <= 5)
                report << Text(day) + u": "_s + what;
        };

        std::optional<sys_days> previousFirst, previousLast;
        for (sys_days day = sys_days{1873y / 1 / 1}; day <= end; day += days{1}) {
            const Expected expected = PeriodOfDay(day, unsigned(startMonth), months);
            TDateTime first = 0, last = 0;
            c.value.SetDate(Serial(day));
            const Outcome outcome = Run([&] {
                first = c.value.DateValue(1);
                last = c.value.DateValue(2);
            });

            // A fiscal year 1872 ends in 1873 but begins before the base date.
            if (expected.year < wa::kLowestYear) {
                if (outcome != Outcome::Aborted)
                    fail(day, u"a period of 1872 was accepted"_s);
                continue;
            }
            if (outcome != Outcome::Returned) {
                fail(day, u"refused"_s);
                continue;
            }
            const sys_days f = DayOf(first), l = DayOf(last);
            if (!(f <= day && day <= l))
                fail(day,
                     u"period "_s + Text(f) + u" to "_s + Text(l) + u" does not hold the day"_s);
            if (year_month_day{f}.day() != 1d)
                fail(day, u"period starts on "_s + Text(f));
            if (year_month_day{l + days{1}}.day() != 1d)
                fail(day, u"period ends on "_s + Text(l));
            if (MonthCount(l + days{1}) - MonthCount(f) != months)
                fail(day,
                     u"period "_s + Text(f) + u" to "_s + Text(l) + u" has the wrong length"_s);
            if (f != expected.first || l != expected.last)
                fail(day, u"period "_s + Text(f) + u" to "_s + Text(l) + u", expected "_s +
                              Text(expected.first) + u" to "_s + Text(expected.last));
            if (c.PeriodText() != entries[expected.index])
                fail(day, u"period entry "_s + Q(c.PeriodText()));
            // Periods tile the days: a new one starts the day after the last one ended.
            if (previousLast) {
                const bool newPeriod = *previousLast + days{1} == day;
                if (newPeriod ? f != day : f != *previousFirst)
                    fail(day, u"period starting "_s + Text(f) + u" follows the one ending "_s +
                                  Text(*previousLast));
            }
            previousFirst = f;
            previousLast = l;
        }
        QVERIFY2(failures == 0,
                 qPrintable(u"%1 failures, first: %2"_s.arg(failures).arg(report.join(u"; "_s))));
        // The only messages are the refusals of fiscal 1872.
        const std::size_t refused = wa::IsFiscal(style) ? 90 : 0;
        QCOMPARE(sink.shown.size(), refused);
    }
};

QTEST_GUILESS_MAIN(ShihanPeriodsTest)
#include "shihan_periods_test.moc"
