// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTest>

#include "month_calendar.h"
#include "national_holidays.h"

using namespace Qt::StringLiterals;

namespace {

// The length is passed on because a string_view need not end in a NUL.
QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Zero padding makes the text equal to the dates in the lists, which serve as map keys: {1948, 5,
// 3} gives "1948-05-03".
QString DateText(const wa::CivilDate& d) {
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QChar(u'0'))
        .arg(d.month, 2, 10, QChar(u'0'))
        .arg(d.day, 2, 10, QChar(u'0'));
}

// A published list of holidays: "YYYY-MM-DD,name" lines, '#' comments.
struct Published {
    // With padded dates the order of the keys is the order of the days, which lets the test pick
    // out one year as a run of neighbours.
    QMap<QString, QString> names;  // by date text
    // 0 means that no entry has been read yet.
    int firstYear = 0;
    int lastYear = 0;
};

Published Read(const QString& path) {
    Published list;
    QFile file(path);
    // A file that cannot be opened gives an empty list with both years 0, which the caller notices
    // when it compares them with the expected years.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QChar(u'#')))
            continue;
        const QString date = line.section(QChar(u','), 0, 0);
        // Takes everything after the first comma, so a name with a comma in it stays whole. If a
        // date comes twice, the later line wins.
        list.names.insert(date, line.section(QChar(u','), 1));
        const int year = date.left(4).toInt();
        // Without the test for 0 the minimum would stay at 0 for good.
        list.firstYear = list.firstYear ? std::min(list.firstYear, year) : year;
        list.lastYear = std::max(list.lastYear, year);
    }
    return list;
}

// The lists name some days otherwise than the calendar does: one word for both kinds of days
// off between or after holidays, the short forms of the one-time days, a substitute named after
// its holiday, and the day of sports of 2019 under both its names.
bool SameHoliday(const QString& published, const QString& ours) {
    // The arguments are not interchangeable: the looser wordings are accepted from the list only,
    // never from the computed name. The last rule accepts a shortened name that ends the full one,
    // and its minimum of four characters keeps a common ending such as "の日" from matching nearly
    // everything.
    if (published == ours)
        return true;
    if (published == QStringLiteral("休日"))
        return ours == QStringLiteral("振替休日") || ours == QStringLiteral("国民の休日");
    // The space is part of the match: the holiday's own name comes before it and is not checked
    // against the computed day.
    if (published.endsWith(QStringLiteral(" 振替休日")))
        return ours == QStringLiteral("振替休日");
    if (published == QStringLiteral("休日（祝日扱い）"))
        return ours == QStringLiteral("天皇の即位の日") || ours == QStringLiteral("即位礼正殿の儀");
    if (published == QStringLiteral("体育の日（スポーツの日）"))
        return ours == QStringLiteral("体育の日");
    // "結婚の儀" and "大喪の礼" stand for the full names of those days.
    return published.size() >= 4 && ours.endsWith(published);
}

}  // namespace

// Slots ending in _data supply the rows for the slot they are named after.
class MonthCalendarTest : public QObject {
    Q_OBJECT

  private slots:
    // Every holiday of every year a list covers, and no other day.
    void MatchesPublishedLists_data() {
        QTest::addColumn<QString>("file");
        // The years are stated here as well as read from the file, so a list that is cut short or
        // replaced by another fails at once instead of covering less.
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<int>("lastYear");
        // The Cabinet Office's own list of the holidays that have been and the coming year's.
        QTest::newRow("cabinet office")
            << QStringLiteral("holidays_cabinet_office.csv") << 1955 << 2026;
        // A list of holidays past and projected, with the kind of each day off in its name.
        QTest::newRow("holiday_jp") << QStringLiteral("holidays_holiday_jp.csv") << 1970 << 2050;
    }
    void MatchesPublishedLists() {
        QFETCH(QString, file);
        QFETCH(int, firstYear);
        QFETCH(int, lastYear);
        // HOLIDAY_DATA_DIR has to be defined by the build as a quoted string, because it is joined
        // to the "/" as a literal.
        const Published list = Read(QStringLiteral(HOLIDAY_DATA_DIR "/") + file);
        QCOMPARE(list.firstYear, firstYear);
        QCOMPARE(list.lastYear, lastYear);

        // Differences are gathered rather than checked one at a time, since QCOMPARE leaves the
        // function at the first failure.
        QStringList wrong;
        int compared = 0;
        for (int year = list.firstYear; year <= list.lastYear; ++year) {
            QMap<QString, QString> expected;
            // "1955" sorts before "1955-01-01", so lowerBound lands on the first entry of the
            // year, and the prefix test stops at the next year.
            for (auto it = list.names.lowerBound(QString::number(year));
                 it != list.names.end() && it.key().startsWith(QString::number(year)); ++it)
                expected.insert(it.key(), it.value());
            for (const wa::Holiday& h : wa::HolidaysOfYear(year)) {
                const QString date = DateText(h.day);
                const QString ours = Name(h.name);
                if (!expected.contains(date))
                    wrong << date + QStringLiteral(" not listed: ") + ours;
                else if (!SameHoliday(expected.value(date), ours))
                    wrong << date + QStringLiteral(" listed as ") + expected.value(date) +
                                 QStringLiteral(", computed ") + ours;
                // Struck off even when the names differ, so the day is not reported again as
                // missing. A date computed twice would be reported as not listed the second time.
                expected.remove(date);
                ++compared;
            }
            // Whatever is left was in the list but not computed.
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                wrong << it.key() + QStringLiteral(" missing: ") + it.value();
        }
        QCOMPARE(wrong.join(QStringLiteral("; ")), QString());
        // Counts the computed holidays of all years together, which must equal the number of dates
        // listed.
        QCOMPARE(compared, static_cast<int>(list.names.size()));
    }

    // The year the law came into force, and the years no list covers.
    void FirstYears() {
        // Joins date and name so that one comparison covers the days, their names and their order.
        auto dates = [](int year) {
            QStringList texts;
            for (const wa::Holiday& h : wa::HolidaysOfYear(year))
                texts << DateText(h.day) + QChar(u' ') + Name(h.name);
            return texts;
        };
        // In force from 20 July: nothing before, no equinox day of spring.
        QCOMPARE(dates(1948), (QStringList{u"1948-09-23 秋分の日"_s, u"1948-11-03 文化の日"_s,
                                           u"1948-11-23 勤労感謝の日"_s}));
        // The first full year has nine holidays, against three in 1948.
        QCOMPARE(dates(1949).size(), 9);
        QCOMPARE(dates(1949).first(), QStringLiteral("1949-01-01 元日"));
        // Neither the day of the elderly nor that of sports yet, nor a substitute for a Sunday
        // (1950-01-15, 1950-04-29 …).
        QCOMPARE(dates(1950), (QStringList{u"1950-01-01 元日"_s, u"1950-01-15 成人の日"_s,
                                           u"1950-03-21 春分の日"_s, u"1950-04-29 天皇誕生日"_s,
                                           u"1950-05-03 憲法記念日"_s, u"1950-05-05 こどもの日"_s,
                                           u"1950-09-23 秋分の日"_s, u"1950-11-03 文化の日"_s,
                                           u"1950-11-23 勤労感謝の日"_s}));
    }

    void OutsideTheYearsOfTheRules() {
        // 1947 and 2100 lie just outside the first and last years with rules; the values after
        // them are far off, zero or negative.
        QVERIFY(wa::HolidaysOfYear(1947).empty());
        QVERIFY(wa::HolidaysOfYear(2100).empty());
        QVERIFY(wa::HolidaysOfYear(0).empty());
        QVERIFY(wa::HolidaysOfYear(-5000).empty());
        QVERIFY(wa::HolidaysOfYear(9999).empty());
        // The year has holidays, but this day falls before the law came into force, so 3 May has
        // no name yet.
        QVERIFY(!wa::HolidayName({1948, 5, 3}));
        QVERIFY(!wa::HolidayName({2100, 1, 1}));
        // The equinox days have a range of their own, 1900 to 2099, which begins well before the
        // holidays do.
        QCOMPARE(wa::VernalEquinoxDay(1899), std::nullopt);
        QCOMPARE(wa::AutumnalEquinoxDay(2100), std::nullopt);
        // The formula at both ends of its range.
        QCOMPARE(wa::VernalEquinoxDay(1900), std::optional<int>(21));
        QCOMPARE(wa::AutumnalEquinoxDay(1900), std::optional<int>(23));
        QCOMPARE(wa::VernalEquinoxDay(2099), std::optional<int>(20));
        QCOMPARE(wa::AutumnalEquinoxDay(2099), std::optional<int>(23));
    }

    void HolidayNameOfADay_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("name");
        QTest::newRow("new year") << 2026 << 1 << 1 << "元日";
        QTest::newRow("working day") << 2026 << 12 << 21 << "";
        QTest::newRow("saturday") << 2026 << 12 << 19 << "";
        QTest::newRow("sunday holiday") << 2026 << 5 << 3 << "憲法記念日";
        // 3 May 2026 is a Sunday, and the 4th and 5th are holidays themselves, so the substitute
        // moves on to the 6th.
        QTest::newRow("substitute after sunday") << 2026 << 5 << 6 << "振替休日";
        // The 21st is the third Monday of September and the 23rd the equinox day, which makes the
        // day between them a holiday.
        QTest::newRow("between two holidays") << 2026 << 9 << 22 << "国民の休日";
        // A day that does not exist has no name; it is not carried over into March.
        QTest::newRow("february 30") << 2026 << 2 << 30 << "";
        QTest::newRow("month 13") << 2026 << 13 << 1 << "";
    }
    void HolidayNameOfADay() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(QString, name);
        const auto found = wa::HolidayName({y, m, d});
        // No holiday becomes an empty text, which equals the "" of the rows.
        QCOMPARE(found ? Name(*found) : QString(), name);
    }

    void MonthCaptions_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("gengo");
        QTest::addColumn<bool>("gannen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("era") << 2026 << 12 << 20 << true << false << "令和8年12月";
        QTest::newRow("western") << 2026 << 12 << 20 << false << false << "2026年12月";
        // The day decides the era, not the month: January 1989 is 昭和64年 up to the 7th and 平成1年
        // from the 8th.
        QTest::newRow("last day of an era") << 1989 << 1 << 7 << true << false << "昭和64年1月";
        QTest::newRow("first day of the next") << 1989 << 1 << 8 << true << false << "平成1年1月";
        QTest::newRow("base date") << 1873 << 1 << 1 << true << false << "明治6年1月";
        // 2088 - 2019 + 1 = 70, so the caption goes on counting in the era.
        QTest::newRow("beyond the era display") << 2088 << 1 << 1 << true << false << "令和70年1月";
        // 明治 begins on 1868-09-08 in the era table, so an earlier day falls back to the western
        // year even with eras asked for.
        QTest::newRow("before every era") << 1868 << 1 << 1 << true << false << "1868年1月";
        // Only year 1 is written 元, and only when eras are shown; the rows after this one cover
        // year 31 and a western caption.
        QTest::newRow("first year with gannen") << 2019 << 5 << 1 << true << true << "令和元年5月";
        QTest::newRow("the year before with gannen")
            << 2019 << 4 << 30 << true << true << "平成31年4月";
        QTest::newRow("western with gannen") << 2019 << 5 << 1 << false << true << "2019年5月";
        QTest::newRow("no such day") << 2026 << 2 << 30 << true << false << "";
    }
    void MonthCaptions() {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(bool, gengo);
        QFETCH(bool, gannen);
        // QTEST fetches the expected value from the column named here, which is why the caption
        // has no QFETCH above.
        QTEST(QString::fromStdString(wa::MonthCaption({y, m, d}, gengo, gannen)), "caption");
    }
};

// Defines main, so this test is built as a program of its own.
QTEST_GUILESS_MAIN(MonthCalendarTest)
#include "month_calendar_test.moc"
