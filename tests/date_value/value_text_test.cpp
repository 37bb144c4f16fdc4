// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The text of a value as a control with given settings shows it, without a widget: what views
// show for a model's dates and periods.
#include <QTest>

#include "date_edit_fixture.h"
#include "value_text.h"

using namespace wa;
using namespace wa::test;

// Pins down the text that DateValueText and ShihanValueText make from a day number under given
// style, era, gannen and year digit settings. Two of the tests are tables of settings and values
// beside the exact string expected. The third writes the same value to a live control through
// DateEditFixture and requires its ValueText() to agree, so the formatter and the control cannot
// drift apart. The metatype declarations let the three enums travel through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(wa::TwaDateEditStyle)
Q_DECLARE_METATYPE(wa::TwaShihanEditStyle)
Q_DECLARE_METATYPE(wa::TwaYeardigitSet)

class ValueTextTest : public QObject {
    Q_OBJECT

  private slots:
    void dateText_data();
    void dateText();
    void sameTextAsTheControlsCopy_data();
    void sameTextAsTheControlsCopy();
    void periodText_data();
    void periodText();
};

void ValueTextTest::dateText_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<TwaYeardigitSet>("digits");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The time 15:05:03 shows two things: date styles drop it, and time styles print minutes and
    // seconds without a leading zero, as 5分3秒.
    const double christmas = At(2013, 12, 25, 15, 5, 3);
    QTest::newRow("era date") << desYearMonthDay << true << false << yddigit4 << christmas
                              << QStringLiteral("平成25年12月25日");
    QTest::newRow("western date") << desYearMonthDay << false << false << yddigit4 << christmas
                                  << QStringLiteral("2013年12月25日");
    QTest::newRow("two digits still copy four") << desYearMonthDay << false << false << yddigit2
                                                << christmas << QStringLiteral("2013年12月25日");
    QTest::newRow("date and time") << desYearMonthDayHMS << true << false << yddigit4 << christmas
                                   << QStringLiteral("平成25年12月25日 15時5分3秒");
    QTest::newRow("year and month")
        << desYearMonth << true << false << yddigit4 << christmas << QStringLiteral("平成25年12月");
    // A value without a time part still prints its zeros; the time is not left out.
    QTest::newRow("midnight") << desYearMonthDayHMS << true << false << yddigit4 << At(2013, 12, 25)
                              << QStringLiteral("平成25年12月25日 0時0分0秒");
    QTest::newRow("time only") << desHourMinute << true << false << yddigit4 << christmas
                               << QStringLiteral("15時5分");
    // 1 May 2019 is the first day of Reiwa, so the year is 2019 - 2018 = 1. The next row has the
    // same day with gannen on, where 元 takes the place of the 1.
    QTest::newRow("first era year") << desYearMonthDay << true << false << yddigit4
                                    << At(2019, 5, 1) << QStringLiteral("令和1年5月1日");
    QTest::newRow("gannen") << desYearMonthDay << true << true << yddigit4 << At(2019, 5, 1)
                            << QStringLiteral("令和元年5月1日");
    QTest::newRow("empty marker") << desYearMonthDay << true << false << yddigit4
                                  << double(kEmptyMarker) << QString();
    QTest::newRow("before the base date")
        << desYearMonthDay << true << false << yddigit4 << At(1850, 1, 1) << QString();
    // Counted in days, 1e12 lies billions of years ahead. The result must be an empty text, not an
    // exception or a made-up date.
    QTest::newRow("no calendar date")
        << desYearMonthDay << true << false << yddigit4 << 1e12 << QString();
}

void ValueTextTest::dateText() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, gannen);
    QFETCH(TwaYeardigitSet, digits);
    QFETCH(double, value);
    QFETCH(QString, text);
    const DateValueText shown({style, gengo, gannen, digits});
    QCOMPARE(QString::fromStdString(shown.Text(value)), text);
}

void ValueTextTest::sameTextAsTheControlsCopy_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    // Four styles, each with and without the era, give eight rows: all fields, a date with the
    // hour, the year alone and the hour alone.
    for (TwaDateEditStyle style : {desYearMonthDayHMS, desYearMonthDayH, desYear, desHour}) {
        for (bool gengo : {true, false})
            QTest::addRow("style %d, era %d", int(style), int(gengo)) << style << gengo;
    }
}

void ValueTextTest::sameTextAsTheControlsCopy() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    // The control below keeps its own gannen and year digit settings, so these two stay fixed here
    // while style and era vary.
    const DateValueText shown({style, gengo, false, yddigit4});
    // Not midnight: a write of midnight leaves the control's time fields as they were.
    for (double value :
         {At(1989, 1, 8, 23, 59, 59), At(1873, 1, 1, 0, 0, 1), At(2024, 2, 29, 12, 0, 1)}) {
        // The era switch first, while the fields are empty: a year style's hidden "1" texts
        // would make it validate an incomplete date.
        DateEditFixture control;
        QVERIFY(!Aborts([&] { control.value.SetGengo(gengo); }));
        control.SetStyle(style);
        QVERIFY(!Aborts([&] { control.value.SetDateTime(value); }));
        std::string copied;
        // Aborts() returns a bool, so the text has to leave the lambda through the captured
        // variable.
        QVERIFY(!Aborts([&] { copied = control.value.ValueText(); }));
        QCOMPARE(QString::fromStdString(shown.Text(value)), QString::fromStdString(copied));
    }
}

void ValueTextTest::periodText_data() {
    QTest::addColumn<TwaShihanEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<TwaYeardigitSet>("digits");
    QTest::addColumn<double>("day");
    QTest::addColumn<QString>("text");
    // August tells the two year kinds apart: counted from April it is in the second quarter,
    // counted from January in the third.
    const double autumn = At(2024, 8, 15);
    QTest::newRow("fiscal quarter") << NendoShihanki << true << false << yddigit4 << autumn
                                    << QStringLiteral("令和6年度 第２四半期");
    QTest::newRow("western fiscal quarter") << NendoShihanki << false << false << yddigit2 << autumn
                                            << QStringLiteral("2024年度 第２四半期");
    QTest::newRow("calendar quarter") << NenShihanki << true << false << yddigit4 << autumn
                                      << QStringLiteral("令和6年 第３四半期");
    // The era is that of the period's first day.
    QTest::newRow("fiscal half") << NendoHanki << true << false << yddigit4 << At(2020, 2, 1)
                                 << QStringLiteral("平成31年度 下半期");
    // June 1989 belongs to the fiscal year that began on 1 April 1989, when Heisei had already
    // started, so 1989 - 1988 gives year 1.
    QTest::newRow("first fiscal era year") << NendoHanki << true << false << yddigit4
                                           << At(1989, 6, 1) << QStringLiteral("平成1年度 上半期");
    QTest::newRow("fiscal gannen") << NendoHanki << true << true << yddigit4 << At(1989, 6, 1)
                                   << QStringLiteral("平成元年度 上半期");
    // Halves of a calendar year split at 1 July, so August falls in 下半期.
    QTest::newRow("calendar half") << NenHanki << true << false << yddigit4 << At(2013, 8, 1)
                                   << QStringLiteral("平成25年 下半期");
    QTest::newRow("before the base date")
        << NendoShihanki << true << false << yddigit4 << At(1850, 1, 1) << QString();
    QTest::newRow("no calendar date")
        << NendoShihanki << true << false << yddigit4 << 1e12 << QString();
}

void ValueTextTest::periodText() {
    QFETCH(TwaShihanEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, gannen);
    QFETCH(TwaYeardigitSet, digits);
    QFETCH(double, day);
    QFETCH(QString, text);
    ShihanValueText shown({style, gengo, gannen, digits});
    // Asked twice on the same object: a second call must give the same text as the first.
    QCOMPARE(QString::fromStdString(shown.Text(day)), text);
    QCOMPARE(QString::fromStdString(shown.Text(day)), text);
}

// Runs without an application object, which suffices because nothing here creates a widget.
QTEST_APPLESS_MAIN(ValueTextTest)
#include "value_text_test.moc"
