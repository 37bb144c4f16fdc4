// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include <climits>

#include "age.h"
#include "calendar_support.h"

using namespace Qt::StringLiterals;

using calendar_test::At;

namespace {

// Checks the age calculation by turning its success flag and two outputs into one text such as
// "true 12y 11m", so that a single comparison covers all three. Dates are written as text and
// converted to double values by At. The main table runs each pair in ordinary counting (type 0)
// and in legal counting (type 1); the other tests cover further type values and inputs that hold
// no date.
struct Age {
    bool ok = false;
    int years = 0;
    int months = 0;
};

// Starts both outputs at values no computation gives, so that a result not written shows.
Age AgeOf(double birth, double taken, int ageType) {
    int years = -99;
    int months = -99;
    const bool ok = wa::GetAge(birth, taken, ageType, years, months);
    return {ok, years, months};
}

// The flag is part of the text because a refused pair also gives zeros: "false 0y 0m" and "true 0y
// 0m" differ in nothing else.
QString Text(const Age& age) {
    return u"%1 %2y %3m"_s.arg(age.ok ? u"true"_s : u"false"_s).arg(age.years).arg(age.months);
}

}  // namespace

class AgeTest : public QObject {
    Q_OBJECT

  private slots:
    void age_data();
    void age();
    void anyNonZeroTypeIsLegal_data();
    void anyNonZeroTypeIsLegal();
    void valuesWithoutDate_data();
    void valuesWithoutDate();
};

void AgeTest::age_data() {
    QTest::addColumn<double>("birth");
    QTest::addColumn<double>("taken");
    QTest::addColumn<QString>("ordinary");
    QTest::addColumn<QString>("legal");
    auto row = [](const char* birth, const char* taken, const char* ordinary, const char* legal) {
        QTest::addRow("%s / %s", birth, taken) << At(birth) << At(taken) << ordinary << legal;
    };
    // A month counts once its day is reached. On 9 May the 10th is still ahead, so ordinary
    // counting gives 12y 11m; legal counting completes the year on the day before the birthday.
    row("2000-05-10", "2013-05-09", "true 12y 11m", "true 13y 0m");
    row("2000-05-10", "2013-05-10", "true 13y 0m", "true 13y 0m");
    row("2000-04-01", "2013-03-31", "true 12y 11m", "true 13y 0m");
    // Ordinary counting has no day 31 to reach in February, so the month stays open. Legal
    // counting treats the month's last day as completing it, hence 13y 1m.
    row("2000-01-31", "2013-02-28", "true 13y 0m", "true 13y 1m");
    row("2000-02-29", "2013-02-28", "true 12y 11m", "true 13y 0m");
    row("2000-03-01", "2013-02-28", "true 12y 11m", "true 13y 0m");
    row("2000-01-31", "2013-04-30", "true 13y 2m", "true 13y 3m");
    row("2000-01-01", "2012-12-31", "true 12y 11m", "true 13y 0m");
    row("2000-01-15", "2012-12-31", "true 12y 11m", "true 12y 11m");
    row("2000-12-15", "2013-01-10", "true 12y 0m", "true 12y 0m");
    row("2011-12-28", "2013-12-27", "true 1y 11m", "true 2y 0m");
    row("2013-05-10", "2013-05-10", "true 0y 0m", "true 0y 0m");
    // Legal counting accepts a birth one day after the taken date, as an age of zero; the next
    // row, two days apart, is refused in both.
    row("2013-05-10", "2013-05-09", "false 0y 0m", "true 0y 0m");
    row("2013-05-10", "2013-05-08", "false 0y 0m", "false 0y 0m");
    row("2013-05-10", "2013-04-10", "false 0y 0m", "false 0y 0m");
    row("2013-05-10", "2012-05-10", "false 0y 0m", "false 0y 0m");
    row("2000-02-29", "2012-02-29", "true 12y 0m", "true 12y 0m");
    row("2000-02-29", "2012-02-28", "true 11y 11m", "true 12y 0m");
    row("2000-12-31", "2001-12-30", "true 0y 11m", "true 1y 0m");
    // Times of day: only a whole last day of a month counts as the month's end.
    row("2000-04-01", "2013-03-31 12:00", "true 12y 11m", "true 12y 11m");
    // Unlike 31 March at noon in the row above, 31 December at noon still completes the legal
    // year.
    row("2000-01-01", "2012-12-31 12:00", "true 12y 11m", "true 13y 0m");
    // The birth's time of day doesn't delay the birthday: midnight on 10 May is enough.
    row("2000-05-10 23:59", "2013-05-10", "true 13y 0m", "true 13y 0m");
    row("2000-05-10", "2013-05-09 23:59", "true 12y 11m", "true 13y 0m");
    // Before day 0 the time of day makes the value smaller, not larger.
    row("1872-02-01", "1873-01-31", "true 0y 11m", "true 1y 0m");
    row("1872-02-01", "1873-01-31 12:00", "true 0y 11m", "true 0y 11m");
    row("1872-02-01", "1899-12-31", "true 27y 10m", "true 27y 11m");
    // The last day of the calendar still gives an age in legal counting.
    row("9999-01-01", "9999-12-31", "true 0y 11m", "true 1y 0m");
    // The widest span in the table: the legal age reaches 9999 full years although no later day
    // exists to count towards.
    row("0001-01-01", "9999-12-31", "true 9998y 11m", "true 9999y 0m");
}

void AgeTest::age() {
    QFETCH(double, birth);
    QFETCH(double, taken);
    QFETCH(QString, ordinary);
    QFETCH(QString, legal);
    QCOMPARE(Text(AgeOf(birth, taken, 0)), ordinary);
    QCOMPARE(Text(AgeOf(birth, taken, 1)), legal);
}

void AgeTest::anyNonZeroTypeIsLegal_data() {
    QTest::addColumn<int>("ageType");
    QTest::newRow("2") << 2;
    QTest::newRow("-1") << -1;
    QTest::newRow("INT_MAX") << INT_MAX;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void AgeTest::anyNonZeroTypeIsLegal() {
    QFETCH(int, ageType);
    // This pair tells the two countings apart: ordinary counting would give 12y 11m.
    QCOMPARE(Text(AgeOf(At("2000-04-01"), At("2013-03-31"), ageType)), u"true 13y 0m"_s);
}

void AgeTest::valuesWithoutDate_data() {
    QTest::addColumn<double>("value");
    for (const auto& [name, value] : calendar_test::ValuesWithoutDate())
        QTest::newRow(name) << value;
}

void AgeTest::valuesWithoutDate() {
    QFETCH(double, value);
    const double someday = At("2013-05-10");
    for (int ageType : {0, 1}) {
        QCOMPARE(Text(AgeOf(value, someday, ageType)), u"false 0y 0m"_s);
        QCOMPARE(Text(AgeOf(someday, value, ageType)), u"false 0y 0m"_s);
        // Two equal inputs would otherwise look like an age of zero; without a date they must
        // still be refused.
        QCOMPARE(Text(AgeOf(value, value, ageType)), u"false 0y 0m"_s);
    }
}

// These tests use no widgets, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(AgeTest)
#include "age_test.moc"
