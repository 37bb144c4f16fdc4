// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period control's value without a window: mapping dates to periods, checking entries,
// showing values in Western and era form, and the first and last day of a period.
#include <QtTest>

#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "era_calendar.h"
#include "recording_message_sink.h"
#include "shihan_fixture.h"

using namespace Qt::StringLiterals;

using namespace shihan_test;
using wa::TDateTime;

// QtTest passes table cells through the metatype system, so both types are declared to it here,
// outside any namespace, before a data table below uses them as column types.
Q_DECLARE_METATYPE(wa::TwaShihanEditStyle)
Q_DECLARE_METATYPE(wa::TwaYeardigitsSet)

namespace {

// The text is taken as UTF-8. Comparing QStrings rather than std::strings also lets a failed
// QCOMPARE print the Japanese text in readable form.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Order and duplicates are kept, so comparing two converted lists also checks the position of each
// entry, which matters where the position serves as an item index.
QStringList Q(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& text : texts)
        list << Q(text);
    return list;
}

// A value as "yyyy-mm-dd", with its fraction when it has one; computed here with std::chrono so
// that a fault of the date support under test cannot hide in the comparison.
QString DayText(TDateTime value) {
    // NaN and the infinities have no whole day, and converting them to an integer would be
    // undefined. They come back as number text, which matches no expected date.
    if (!std::isfinite(value))
        return QString::number(value);
    using namespace std::chrono;
    // Truncation goes toward zero, so a negative value keeps its time as a negative remainder:
    // -1.25 gives day -1 and fraction -0.25, printed as "1899-12-29 -0.250000". Rounding down
    // would name the day before instead.
    const double whole = std::trunc(value);
    // Day 0 is 1899-12-30, so 2.0 becomes 1900-01-01 and 2958465 becomes 9999-12-31.
    const year_month_day ymd{sys_days{1899y / 12 / 30} + days{static_cast<long>(whole)}};
    QString text = QString::asprintf("%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                                     unsigned(ymd.day()));
    // Because a fraction is printed when there is one, a match with a bare date also proves that
    // the value carries no time of day.
    if (value != whole)
        text += QString::asprintf(" %+.6f", value - whole);
    return text;
}

// The eras the messages of the control are written for: 平成 is the current era, so that 2087
// is 平成99 and 2088 平成100.
std::vector<wa::Era> FourEras() {
    // Newest first. The number after the name is the Western year counted as era year 1, so an era
    // year is Western year - that number + 1: 2013 - 1989 + 1 = 25. The date is the era's first
    // day, which can fall well inside that year: 1989-01-01 still belongs to 昭和.
    return {{"平成", 1989, {1989, 1, 8}},
            {"昭和", 1926, {1926, 12, 25}},
            {"大正", 1912, {1912, 7, 30}},
            {"明治", 1868, {1868, 9, 8}}};
}

// Installs an era table for one test and puts the suite's own back afterwards.
class EraTableGuard {
  public:
    // Create the guard before the Control that is to use the table, because the era drop-down
    // takes its items from the table in force when the fields are made.
    explicit EraTableGuard(std::vector<wa::Era> table) { wa::InstallEraTable(std::move(table)); }
    // Puts back FourEras rather than whatever was installed before, so a guard fits only tests
    // that start from the suite's table. As a destructor it also runs when a failed QVERIFY or
    // QCOMPARE leaves the test function early.
    ~EraTableGuard() { wa::InstallEraTable(FourEras()); }
    // A copy would put the suite's table back when it died, while the first guard's test might
    // still be running.
    EraTableGuard(const EraTableGuard&) = delete;
    EraTableGuard& operator=(const EraTableGuard&) = delete;
};

// The expected messages are compared as whole strings, so the trailing blanks are part of them and
// must stay exactly as they are.
const char* kSetDateError = "正しくない日付がセットされました．　　";
const char* kAllEmptyError = "入力欄が全て空白です．　　";
const char* kBlankFieldError = "空白の入力欄があります．　　";
const char* kYearError = "処理できない年度または暦年です．　　";

}  // namespace

// QtTest runs a slot once for each row filled in by the slot of the same name ending in _data, and
// once if there is none. Tests build their own fields and value, but the era table and the clock
// are shared by the whole process and are set for all tests in initTestCase. A test that changes
// one of them has to put it back.
class ShihanValueTest : public QObject {
    Q_OBJECT

  private slots:
    // The results below depend on both settings. The table decides the era names and years as well
    // as the items of the era drop-down, and the clock decides the century of two-digit years: in
    // 2013, "05" is read as 2005 and "99" as 2099.
    void initTestCase() {
        wa::InstallEraTable(FourEras());
        wa::PinClock(At("2013-06-15 10:30"));
    }
    // Undoes both settings of initTestCase by passing no value, so that neither the fixed clock
    // nor the four eras outlive the suite.
    void cleanupTestCase() {
        wa::PinClock(std::nullopt);
        wa::InstallEraTable(std::nullopt);
    }

    // The styles combine two choices: a fiscal year (年度) or a calendar year (年), and quarters or
    // halves. In each row the number of entries times the months per period is 12, which a new
    // style would have to keep for its periods to fill a year.
    void styleHelpers_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("fiscal");
        QTest::addColumn<int>("months");
        const QStringList quarters{u"第１四半期"_s, u"第２四半期"_s, u"第３四半期"_s,
                                   u"第４四半期"_s};
        const QStringList halves{u"上半期"_s, u"下半期"_s};
        QTest::newRow("NendoShihanki") << wa::NendoShihanki << quarters << "年度" << true << 3;
        QTest::newRow("NenShihanki") << wa::NenShihanki << quarters << "年" << false << 3;
        QTest::newRow("NendoHanki") << wa::NendoHanki << halves << "年度" << true << 6;
        QTest::newRow("NenHanki") << wa::NenHanki << halves << "年" << false << 6;
    }
    void styleHelpers() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(QStringList, entries);
        QFETCH(QString, caption);
        QFETCH(bool, fiscal);
        QFETCH(int, months);
        // The order of the entries is checked too, since the position of an entry is the period
        // index used by the other tests.
        QCOMPARE(Q(wa::ShihanEntries(style)), entries);
        QCOMPARE(Q(wa::ShihanYearCaption(style)), caption);
        QCOMPARE(wa::IsFiscal(style), fiscal);
        QCOMPARE(wa::MonthsPerPeriod(style), months);
    }

    // Checks the fields as they are before a control is built on them. The period drop-down is
    // still without items because they depend on the style. Control::Arrange fills them in for the
    // other tests.
    void makeFields() {
        const wa::InMemoryEditFields fields = wa::MakeShihanEditFields();
        QCOMPARE(fields.fields.size(), std::size_t(wa::kShihanFieldCount));
        QCOMPARE(fields.fields[kEra].kind, wa::FieldKind::Combo);
        QCOMPARE(fields.fields[kYear].kind, wa::FieldKind::Edit);
        QCOMPARE(fields.fields[kPeriod].kind, wa::FieldKind::Combo);
        // Item 0 is the Western calendar, and the eras follow in the order of the installed table.
        // That is why item 1 is 平成 in beforeBuild.
        QCOMPARE(Q(fields.fields[kEra].items),
                 QStringList({u"西暦"_s, u"平成"_s, u"昭和"_s, u"大正"_s, u"明治"_s}));
        QVERIFY(fields.fields[kPeriod].items.empty());
        QCOMPARE(fields.fields[kEra].itemIndex, -1);
    }

    // Before the first parent the widget has no children: nothing may reach the fields.
    void beforeBuild() {
        wa::RecordingMessageSink sink;
        wa::InMemoryEditFields fields = wa::MakeShihanEditFields();
        // The fields are filled with an entry that could not pass a check ("abc" as a year), so
        // that a validation or a redisplay made too early would show up as a message, a focus
        // move, an abort or a changed field.
        fields.SetItems(kPeriod, wa::ShihanEntries(wa::NendoShihanki));
        fields.SetItemIndex(kEra, 1);
        fields.SetText(kYear, "abc");
        // A copy taken before the value object exists, so that its constructor is covered by the
        // comparison at the end as well.
        const auto before = fields.fields;
        wa::ShihanEditValue value(fields);

        const auto outcome = Run([&] {
            value.StoreEditStyle(wa::NenHanki);
            // In a built control this value is refused with a message and an abort, as
            // setDateWithoutStart shows. Here it has to pass silently, and the date written next
            // is the one that Date answers.
            value.SetDate(std::numeric_limits<double>::quiet_NaN());
            value.SetDate(At("2013-02-15"));
            value.StoreEditGengo(true);
            value.SetGengo(true);
            value.SetEditEmpty();
            value.ValidateInput();
            // Inside the lambda a failed check returns from the lambda only. The test is still
            // marked as failed, but the checks after Run go on.
            QVERIFY(!value.ShowValue());
            // An unbuilt control answers as an empty one. The empty marker is 1872-12-31, the day
            // before the base date. Six months earlier is 1872-06-30, as June has no 31st, and the
            // last day is the marker minus one day.
            QCOMPARE(DayText(value.DateValue(1)), u"1872-06-30"_s);
            QCOMPARE(DayText(value.DateValue(2)), u"1872-12-30"_s);
            QCOMPARE(value.IntValue(2), 0);
            QCOMPARE(Q(value.StrValue(3)), QString());
            QVERIFY(value.IsEmpty());
        });
        QCOMPARE(outcome, Outcome::Returned);
        QVERIFY(!value.Built());
        QCOMPARE(DayText(value.Date()), u"2013-02-15"_s);
        QCOMPARE(DayText(value.BaseDate()), u"1873-01-01"_s);
        QVERIFY(sink.shown.empty());
        QVERIFY(fields.focusCalls.empty());
        // Text and selection are compared for each field, because a drop-down could change its
        // selection and a text field its text.
        for (int field = 0; field < wa::kShihanFieldCount; ++field) {
            QCOMPARE(Q(fields.fields[field].text), Q(before[field].text));
            QCOMPARE(fields.fields[field].itemIndex, before[field].itemIndex);
        }
    }

    void buildDefaults() {
        // Written in small letters on purpose: the format has to read back in capitals once the
        // control is built.
        wa::SetShortDateFormat("yyyy/mm/dd");
        wa::InMemoryEditFields fields = wa::MakeShihanEditFields();
        wa::ShihanEditValue value(fields);
        // Stored before Build, with a style other than the default, so that the check further down
        // can tell a kept style from one that Build has reset.
        value.StoreEditStyle(wa::NendoHanki);
        value.Build();
        QVERIFY(value.Built());
        QCOMPARE(Q(wa::ShortDateFormat()), u"YYYY/MM/DD"_s);
        QCOMPARE(value.BaseDate(), wa::kBaseDate);
        // A new control holds the empty marker as its date and as its period start, and
        // StoredIsEmpty is set to match. These three have to agree for the control to count as
        // empty.
        QCOMPARE(value.Date(), wa::kEmptyMarker);
        QCOMPARE(value.StoredBeginDate(), wa::kEmptyMarker);
        QVERIFY(value.StoredIsEmpty());
        QVERIFY(value.CanEmpty());
        QVERIFY(value.Gengo());
        QVERIFY(value.DisplayError());
        QVERIFY(value.EditGengo());
        QCOMPARE(value.Yeardigit(), wa::yddigit4);
        QCOMPARE(Q(value.DialogCaption()), QString());
        // A style stored before the first parent is kept: only its layout was put off.
        QCOMPARE(value.EditStyle(), wa::NendoHanki);
        QVERIFY(fields.focusCalls.empty());

        // A second control that is given no style is needed to see the default, as the first one
        // had a style stored before Build.
        wa::InMemoryEditFields fresh = wa::MakeShihanEditFields();
        wa::ShihanEditValue plain(fresh);
        plain.Build();
        QCOMPARE(plain.EditStyle(), wa::NendoShihanki);
    }

    // The columns from "period" to "year" are what the fields show after the date is written;
    // "first" and "last" are what reading those fields back gives. The rows concentrate on the
    // edges: turns of the fiscal year, an era change inside a year, and both ends of the date
    // range.
    void setDate_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<bool>("gengo");
        QTest::addColumn<wa::TwaYeardigitsSet>("digits");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const auto on = true, off = false;
        const auto d4 = wa::yddigit4, d2 = wa::yddigit2;
        // In a fiscal style January to March belong to the year before: February 2013 is in fiscal
        // 2012, so the year shown is 2012 - 1989 + 1 = 24, although the period itself lies wholly
        // in 2013.
        QTest::newRow("Feb, fiscal quarter: Q4 of the year before")
            << wa::NendoShihanki << on << d4 << "2013-02-15"
            << "第４四半期"
            << "平成"
            << "24"
            << "2013-01-01"
            << "2013-03-31";
        QTest::newRow("Feb, fiscal half: second half of the year before")
            << wa::NendoHanki << on << d4 << "2013-02-15"
            << "下半期"
            << "平成"
            << "24"
            << "2012-10-01"
            << "2013-03-31";
        QTest::newRow("Feb, calendar quarter") << wa::NenShihanki << on << d4 << "2013-02-15"
                                               << "第１四半期"
                                               << "平成"
                                               << "25"
                                               << "2013-01-01"
                                               << "2013-03-31";
        QTest::newRow("Feb, calendar half") << wa::NenHanki << on << d4 << "2013-02-15"
                                            << "上半期"
                                            << "平成"
                                            << "25"
                                            << "2013-01-01"
                                            << "2013-06-30";
        // This row and the next stand on either side of the fiscal year's turn: 2013-04-01 gives
        // 平成25 and 2013-03-31 gives 平成24.
        QTest::newRow("1 April opens the fiscal year")
            << wa::NendoShihanki << on << d4 << "2013-04-01"
            << "第１四半期"
            << "平成"
            << "25"
            << "2013-04-01"
            << "2013-06-30";
        QTest::newRow("31 March closes it") << wa::NendoHanki << on << d4 << "2013-03-31"
                                            << "下半期"
                                            << "平成"
                                            << "24"
                                            << "2012-10-01"
                                            << "2013-03-31";
        // The time must not push the date into the next period, yet the test also expects Date to
        // answer the value with its time.
        QTest::newRow("time of day does not reach the period")
            << wa::NenShihanki << on << d4 << "2013-12-31 23:59"
            << "第４四半期"
            << "平成"
            << "25"
            << "2013-10-01"
            << "2013-12-31";
        // The era is the one in force on the first day of the year, not of the period. Calendar
        // 1989 starts on 1989-01-01, a week before 平成, so even its second quarter shows 昭和 1989 -
        // 1926 + 1 = 64.
        QTest::newRow("calendar 1989 begins under 昭和")
            << wa::NenShihanki << on << d4 << "1989-05-01"
            << "第２四半期"
            << "昭和"
            << "64"
            << "1989-04-01"
            << "1989-06-30";
        // The same day in a fiscal style: the year starts on 1989-04-01, which is already 平成, so
        // the year shown is 1.
        QTest::newRow("fiscal 1989 begins under 平成")
            << wa::NendoShihanki << on << d4 << "1989-05-01"
            << "第１四半期"
            << "平成"
            << "1"
            << "1989-04-01"
            << "1989-06-30";
        // The lowest date a calendar style accepts: 1873 - 1868 + 1 = 6.
        QTest::newRow("base date, calendar") << wa::NenHanki << on << d4 << "1873-01-01"
                                             << "上半期"
                                             << "明治"
                                             << "6"
                                             << "1873-01-01"
                                             << "1873-06-30";
        QTest::newRow("Western, four digits") << wa::NendoShihanki << off << d4 << "2013-02-15"
                                              << "第４四半期"
                                              << "西暦"
                                              << "2012"
                                              << "2013-01-01"
                                              << "2013-03-31";
        // The year keeps its leading zero, and reading "05" back gives 2005 again only because the
        // clock stands in the same century.
        QTest::newRow("Western, two digits") << wa::NendoShihanki << off << d2 << "2005-08-01"
                                             << "第２四半期"
                                             << "西暦"
                                             << "05"
                                             << "2005-07-01"
                                             << "2005-09-30";
        // The last fiscal quarter that can be held. The one after it would begin in the year
        // 10000, which has no date.
        QTest::newRow("last day with a date") << wa::NendoShihanki << off << d4 << "9999-12-31"
                                              << "第３四半期"
                                              << "西暦"
                                              << "9999"
                                              << "9999-10-01"
                                              << "9999-12-31";
        QTest::newRow("last calendar half") << wa::NenHanki << off << d4 << "9999-07-01"
                                            << "下半期"
                                            << "西暦"
                                            << "9999"
                                            << "9999-07-01"
                                            << "9999-12-31";
    }
    void setDate() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(bool, gengo);
        QFETCH(wa::TwaYeardigitsSet, digits);
        QFETCH(QString, date);
        Control c(style);
        // The settings come before the date because the date is shown as soon as it is written.
        // Writing Gengo while the control is still empty validates nothing, so the order of the
        // settings themselves does not raise an error.
        c.value.SetGengo(gengo);
        c.value.StoreYeardigit(digits);
        const TDateTime written = At(date.toUtf8().constData());

        QCOMPARE(Run([&] { c.value.SetDate(written); }), Outcome::Returned);
        QTEST(Q(c.PeriodText()), "period");
        QTEST(Q(c.EraText()), "era");
        QTEST(Q(c.YearText()), "year");
        QVERIFY(!c.value.StoredIsEmpty());
        // Compared as the raw value, so the time of day in the row with 23:59 must survive
        // although the period ignores it.
        QCOMPARE(c.value.Date(), written);

        // The fields as shown read back to the same period.
        TDateTime first = 0, last = 0;
        // Both calls go through validation, which also rewrites the fields. The year is therefore
        // compared once more below, to see that a read leaves the display as SetDate made it.
        QCOMPARE(Run([&] {
                     first = c.value.DateValue(1);
                     last = c.value.DateValue(2);
                 }),
                 Outcome::Returned);
        QTEST(DayText(first), "first");
        QTEST(DayText(last), "last");
        QTEST(Q(c.YearText()), "year");
        QVERIFY(c.fields.focusCalls.empty());
    }

    // Entering a year and a period; the table of 2013 and the limits of the date range.
    void periodBounds_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        struct Row {
            wa::TwaShihanEditStyle style;
            const char* name;
            const char* year;
            int k;
            const char* first;
            const char* last;
        };
        // k counts periods from the first month of the year. In NendoShihanki 2013, k = 3 starts
        // nine months after April, in January 2014, so the period lies in the calendar year after
        // the one entered.
        const Row rows[] = {
            {wa::NendoShihanki, "NendoShihanki 2013", "2013", 0, "2013-04-01", "2013-06-30"},
            {wa::NendoShihanki, "NendoShihanki 2013", "2013", 1, "2013-07-01", "2013-09-30"},
            {wa::NendoShihanki, "NendoShihanki 2013", "2013", 2, "2013-10-01", "2013-12-31"},
            {wa::NendoShihanki, "NendoShihanki 2013", "2013", 3, "2014-01-01", "2014-03-31"},
            {wa::NenShihanki, "NenShihanki 2013", "2013", 0, "2013-01-01", "2013-03-31"},
            {wa::NenShihanki, "NenShihanki 2013", "2013", 1, "2013-04-01", "2013-06-30"},
            {wa::NenShihanki, "NenShihanki 2013", "2013", 2, "2013-07-01", "2013-09-30"},
            {wa::NenShihanki, "NenShihanki 2013", "2013", 3, "2013-10-01", "2013-12-31"},
            {wa::NendoHanki, "NendoHanki 2013", "2013", 0, "2013-04-01", "2013-09-30"},
            {wa::NendoHanki, "NendoHanki 2013", "2013", 1, "2013-10-01", "2014-03-31"},
            {wa::NenHanki, "NenHanki 2013", "2013", 0, "2013-01-01", "2013-06-30"},
            {wa::NenHanki, "NenHanki 2013", "2013", 1, "2013-07-01", "2013-12-31"},
            {wa::NenShihanki, "leap February", "2012", 0, "2012-01-01", "2012-03-31"},
            {wa::NendoShihanki, "first fiscal year", "1873", 3, "1874-01-01", "1874-03-31"},
            {wa::NendoShihanki, "fiscal 9999, last quarter with a date", "9999", 2, "9999-10-01",
             "9999-12-31"},
            {wa::NenShihanki, "calendar 9999", "9999", 3, "9999-10-01", "9999-12-31"},
        };
        for (const Row& row : rows) {
            // Rows of one style share a name, so k is added to tell them apart in the test report.
            QTest::addRow("%s k=%d", row.name, row.k)
                << row.style << row.year << row.k << row.first << row.last;
        }
    }
    void periodBounds() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(QString, year);
        QFETCH(int, k);
        Control c(style);
        // Western form is needed for the rows of 9999, because era form refuses years after 2087.
        c.value.SetGengo(false);
        c.Enter("西暦", year.toStdString(), k);
        TDateTime first = 0, last = 0;
        QCOMPARE(Run([&] {
                     first = c.value.DateValue(1);
                     last = c.value.DateValue(2);
                 }),
                 Outcome::Returned);
        QTEST(DayText(first), "first");
        QTEST(DayText(last), "last");
        // Reading rewrites the fields, and this checks that the chosen period comes through
        // unchanged.
        QCOMPARE(c.fields.ItemIndex(kPeriod), k);
    }

    // eraIn and yearIn are typed, the columns up to gengoYear are what the readers answer, and the
    // last two are what the fields show afterwards. The two sides differ where reading turns an
    // entry into the form set by Gengo and the number of year digits.
    void acceptedEntries_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<bool>("editGengo");
        QTest::addColumn<bool>("gengo");
        QTest::addColumn<wa::TwaYeardigitsSet>("digits");
        QTest::addColumn<QString>("eraIn");
        QTest::addColumn<QString>("yearIn");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("yearStr");
        QTest::addColumn<QString>("gengoStr");
        QTest::addColumn<int>("gengoYear");
        QTest::addColumn<QString>("eraShown");
        QTest::addColumn<QString>("yearShown");
        // Q4 stands for fiscal quarters and C4 for calendar quarters. The difference matters in
        // the rows of 1989, where the two kinds of year begin under different eras.
        const auto Q4 = wa::NendoShihanki, C4 = wa::NenShihanki;
        const auto d4 = wa::yddigit4, d2 = wa::yddigit2;
        QTest::newRow("平成25") << Q4 << true << true << d4 << "平成"
                                << "25" << 2013 << "2013"
                                << "平成" << 25 << "平成"
                                << "25";
        // The entry is read as a Western year and then shown in the form that Gengo asks for, so
        // the user sees 平成 25 in place of what was typed.
        QTest::newRow("Western year shown in era form") << Q4 << true << true << d4 << "西暦"
                                                        << "2013" << 2013 << "2013"
                                                        << "平成" << 25 << "平成"
                                                        << "25";
        QTest::newRow("明治6, the first calendar year") << C4 << true << true << d4 << "明治"
                                                        << "6" << 1873 << "1873"
                                                        << "明治" << 6 << "明治"
                                                        << "6";
        QTest::newRow("calendar 1873 begins on the base date")
            << C4 << true << false << d4 << "西暦"
            << "1873" << 1873 << "1873"
            << "明治" << 6 << "西暦"
            << "1873";
        // 1989 + 99 - 1 = 2087. The same limit is tested from the other side by the rows 平成100 and
        // 2088 in rejectedEntries_data.
        QTest::newRow("平成99 is the last era year") << Q4 << true << true << d4 << "平成"
                                                     << "99" << 2087 << "2087"
                                                     << "平成" << 99 << "平成"
                                                     << "99";
        // The limit applies to era form alone. In Western form the year is accepted, and the era
        // year can still be asked for as a number: 2088 - 1989 + 1 = 100.
        QTest::newRow("2088 in Western form") << Q4 << true << false << d4 << "西暦"
                                              << "2088" << 2088 << "2088"
                                              << "平成" << 100 << "西暦"
                                              << "2088";
        QTest::newRow("9999 in Western form") << wa::NenHanki << true << false << d4 << "西暦"
                                              << "9999" << 9999 << "9999"
                                              << "平成" << 8011 << "西暦"
                                              << "9999";
        QTest::newRow("two digits take the current century") << Q4 << true << false << d2 << "西暦"
                                                             << "05" << 2005 << "2005"
                                                             << "平成" << 17 << "西暦"
                                                             << "05";
        QTest::newRow("two digits shown in era form") << Q4 << true << true << d2 << "西暦"
                                                      << "13" << 2013 << "2013"
                                                      << "平成" << 25 << "平成"
                                                      << "25";
        // Two-digit widening is for Western years. Applied to an era year it would turn 平成1 into a
        // year of this century instead of 1989.
        QTest::newRow("era year 1 is never widened") << Q4 << true << true << d2 << "平成"
                                                     << "1" << 1989 << "1989"
                                                     << "平成" << 1 << "平成"
                                                     << "1";
        QTest::newRow("calendar 1989 shows the old era") << C4 << true << true << d4 << "西暦"
                                                         << "1989" << 1989 << "1989"
                                                         << "昭和" << 64 << "昭和"
                                                         << "64";
        // 昭和64 is 1926 + 64 - 1 = 1989. The fiscal year 1989 begins on 1989-04-01, under 平成, so
        // the entry is accepted and shown again under the other era with the year 1.
        QTest::newRow("昭和64 as a fiscal year shows 平成1") << Q4 << true << true << d4 << "昭和"
                                                             << "64" << 1989 << "1989"
                                                             << "平成" << 1 << "平成"
                                                             << "1";
        // A blank era is accepted when the year and the period are filled in. If one of those is
        // blank too, the era is what gets reported, as the "blank era" rows of
        // rejectedEntries_data show.
        QTest::newRow("blank era reads a Western year") << Q4 << true << true << d4 << ""
                                                        << "2013" << 2013 << "2013"
                                                        << "平成" << 25 << "平成"
                                                        << "25";
        QTest::newRow("blanks around the year") << Q4 << true << false << d4 << "西暦"
                                                << " 2013\t" << 2013 << "2013"
                                                << "平成" << 25 << "西暦"
                                                << "2013";
        // If the era still counted, 平成 with 2013 would be 1989 + 2013 - 1 = 4001. The first read
        // also sets the drop-down to 西暦, so that its text agrees with the year again.
        QTest::newRow("without the era drop-down its text is ignored")
            << Q4 << false << false << d4 << "平成"
            << "2013" << 2013 << "2013"
            << "平成" << 25 << "西暦"
            << "2013";
    }
    void acceptedEntries() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(bool, editGengo);
        QFETCH(bool, gengo);
        QFETCH(wa::TwaYeardigitsSet, digits);
        QFETCH(QString, eraIn);
        QFETCH(QString, yearIn);
        Control c(style);
        // The settings precede Enter because writing Gengo over a filled control reads the fields
        // back and shows them again, which would change the entry before the test reads it.
        c.value.SetGengo(gengo);
        c.value.StoreEditGengo(editGengo);
        c.value.StoreYeardigit(digits);
        c.Enter(eraIn.toStdString(), yearIn.toStdString(), 1);

        int year = 0, gengoYear = 0;
        QString yearStr, gengoStr, gengoYearStr, shihanStr;
        // The first read may rewrite the fields, so the later ones work on the rewritten entry.
        // They have to agree all the same: 昭和64 has become 平成1 by then, and both stand for 1989.
        QCOMPARE(Run([&] {
                     year = c.value.IntValue(2);
                     gengoYear = c.value.IntValue(1);
                     yearStr = Q(c.value.StrValue(2));
                     gengoStr = Q(c.value.StrValue(0));
                     gengoYearStr = Q(c.value.StrValue(1));
                     shihanStr = Q(c.value.StrValue(3));
                 }),
                 Outcome::Returned);
        QTEST(year, "year");
        QTEST(yearStr, "yearStr");
        QTEST(gengoStr, "gengoStr");
        QTEST(gengoYear, "gengoYear");
        // The text and the number of the era year agree here because ShowGannen is off. With it
        // on, year 1 would read 元.
        QCOMPARE(gengoYearStr, QString::number(gengoYear));
        QCOMPARE(shihanStr, Q(wa::ShihanEntries(style)[1]));
        QTEST(Q(c.EraText()), "eraShown");
        QTEST(Q(c.YearText()), "yearShown");
        QVERIFY(!c.value.StoredIsEmpty());
        QVERIFY(c.fields.focusCalls.empty());
    }

    // With ShowGannen, era year 1 shows and reads as 元 (平成元年度); other years, the Western
    // form and the control with it off are as before.
    void gannen_data() {
        QTest::addColumn<bool>("gannen");
        QTest::addColumn<bool>("gengo");
        QTest::addColumn<QString>("yearIn");  // under 平成
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("yearShown");
        QTest::addColumn<QString>("gengoYearStr");
        QTest::newRow("平成元年度") << true << true << "1" << 1989 << "元"
                                    << "元";
        QTest::newRow("元 reads as 1") << true << true << "元" << 1989 << "元"
                                       << "元";
        QTest::newRow("平成2年度") << true << true << "2" << 1990 << "2"
                                   << "2";
        // The setting works on the era year wherever it is asked for as text, so StrValue(1)
        // answers 元 even while the field shows the Western year.
        QTest::newRow("Western form") << true << false << "1" << 1989 << "1989"
                                      << "元";
        QTest::newRow("off") << false << true << "1" << 1989 << "1"
                             << "1";
        // Without the setting 元 counts as 0, and 1989 + 0 - 1 = 1988. That fiscal year begins
        // under 昭和, so the display becomes 1988 - 1926 + 1 = 63.
        QTest::newRow("off: 元 reads as 0") << false << true << "元" << 1988 << "63"
                                            << "63";
    }
    void gannen() {
        QFETCH(bool, gannen);
        QFETCH(bool, gengo);
        QFETCH(QString, yearIn);
        QFETCH(int, year);
        // A fiscal style is needed here: calendar 1989 begins under 昭和 and would be shown as 64,
        // not as year 1 of 平成.
        Control c(wa::NendoShihanki);
        c.value.SetShowGannen(gannen);
        c.value.SetGengo(gengo);
        c.Enter("平成", yearIn.toStdString(), 0);
        int read = 0;
        QString gengoYearStr;
        QCOMPARE(Run([&] {
                     read = c.value.IntValue(2);
                     gengoYearStr = Q(c.value.StrValue(1));
                 }),
                 Outcome::Returned);
        QCOMPARE(read, year);
        QTEST(Q(c.YearText()), "yearShown");
        QTEST(gengoYearStr, "gengoYearStr");
    }

    // Each wrong entry gives its one message, one focus move and the silent abort.
    void rejectedEntries_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<bool>("gengo");
        QTest::addColumn<wa::TwaYeardigitsSet>("digits");
        QTest::addColumn<bool>("canEmpty");
        QTest::addColumn<bool>("displayError");
        QTest::addColumn<QString>("eraIn");
        QTest::addColumn<QString>("yearIn");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");  // -1: the first focusable field
        QTest::addColumn<bool>("emptyAfter");
        QTest::addColumn<QString>("beginAfter");
        const auto Q4 = wa::NendoShihanki, C4 = wa::NenShihanki;
        const auto d4 = wa::yddigit4, d2 = wa::yddigit2;
        // The empty marker, which a newly built control holds before it has accepted a value.
        const QString unchanged = u"1872-12-31"_s;
        // Needs canEmpty off. With it on, an entirely empty control is a valid value, as
        // emptyControl shows. This is also the case in which no single field is to blame, so the
        // focus request names none.
        QTest::newRow("all empty") << Q4 << true << d4 << false << true << ""
                                   << "" << -1 << kAllEmptyError << -1 << true << unchanged;
        QTest::newRow("blank year") << Q4 << true << d4 << true << true << "西暦"
                                    << "" << 0 << kBlankFieldError << kYear << false << unchanged;
        QTest::newRow("year of blanks")
            << Q4 << true << d4 << true << true << "西暦"
            << " \t " << 0 << kBlankFieldError << kYear << false << unchanged;
        QTest::newRow("blank period")
            << Q4 << true << d4 << true << true << "西暦"
            << "2013" << -1 << kBlankFieldError << kPeriod << false << unchanged;
        // Selecting 西暦 alone makes the control partly filled, so it no longer counts as empty.
        // Year and period are both blank, and the year is reported because it comes first.
        QTest::newRow("西暦 left in the era drop-down")
            << Q4 << true << d4 << true << true << "西暦"
            << "" << -1 << kBlankFieldError << kYear << false << unchanged;
        // Blank fields are reported in the order era, year, period, so with era and year both
        // blank the focus goes to the era.
        QTest::newRow("blank era before a blank year")
            << Q4 << true << d4 << true << true << ""
            << "" << 0 << kBlankFieldError << kEra << false << unchanged;
        QTest::newRow("blank era before a blank period")
            << Q4 << true << d4 << true << true << ""
            << "2013" << -1 << kBlankFieldError << kEra << false << unchanged;
        QTest::newRow("year 0") << Q4 << false << d4 << true << true << "西暦"
                                << "0" << 0 << kYearError << kYear << false << unchanged;
        QTest::newRow("negative year") << Q4 << false << d4 << true << true << "西暦"
                                       << "-5" << 0 << kYearError << kYear << false << unchanged;
        QTest::newRow("calendar 1872")
            << C4 << false << d4 << true << true << "西暦"
            << "1872" << 0 << kYearError << kYear << false << "1872-01-01";
        // The chosen quarter, 1873-01-01 to 1873-03-31, lies after the base date. It is refused
        // because the start of the year counts, and that is 1872-04-01.
        QTest::newRow("fiscal 1872 ends in 1873")
            << Q4 << false << d4 << true << true << "西暦"
            << "1872" << 3 << kYearError << kYear << false << "1872-04-01";
        // 1868 + 5 - 1 = 1872, one year below the lowest one accepted. 明治6 is accepted in
        // acceptedEntries.
        QTest::newRow("明治5") << C4 << true << d4 << true << true << "明治"
                               << "5" << 0 << kYearError << kYear << false << "1872-01-01";
        QTest::newRow("平成100") << Q4 << true << d4 << true << true << "平成"
                                 << "100" << 0 << kYearError << kYear << false << "2088-04-01";
        QTest::newRow("2088 in era form")
            << Q4 << true << d4 << true << true << "西暦"
            << "2088" << 0 << kYearError << kYear << false << "2088-04-01";
        // "99" is widened to 2099 by the pinned clock, and era form ends at 2087, so the entry
        // fails for the era limit and not for its digits.
        QTest::newRow("two-digit 99 in 2013 is 2099")
            << Q4 << true << d2 << true << true << "西暦"
            << "99" << 0 << kYearError << kYear << false << "2099-04-01";
        QTest::newRow("10000") << Q4 << false << d4 << true << true << "西暦"
                               << "10000" << 0 << kYearError << kYear << false << unchanged;
        // The number does not fit a 32-bit integer. It has to be refused as a whole, not cut down
        // to some year that might pass.
        QTest::newRow("beyond 32 bits")
            << Q4 << false << d4 << true << true << "西暦"
            << "99999999999" << 0 << kYearError << kYear << false << unchanged;
        QTest::newRow("letters") << Q4 << false << d4 << true << true << "西暦"
                                 << "abcd" << 0 << kYearError << kYear << false << unchanged;
        // The third character is a small letter L. A reader that stopped at the first non-digit
        // would take the entry as the year 20.
        QTest::newRow("letter among digits")
            << Q4 << false << d4 << true << true << "西暦"
            << "20l3" << 0 << kYearError << kYear << false << unchanged;
        // The year has a first day, 9999-04-01, which is therefore kept as the start, but this
        // quarter would run from January to March of the year 10000.
        QTest::newRow("fiscal 9999, last quarter ends in 10000")
            << Q4 << false << d4 << true << true << "西暦"
            << "9999" << 3 << kYearError << kYear << false << "9999-04-01";
        QTest::newRow("fiscal 9999, second half ends in 10000")
            << wa::NendoHanki << false << d4 << true << true << "西暦"
            << "9999" << 1 << kYearError << kYear << false << "9999-04-01";
        // DisplayError controls the message box alone: the focus move and the abort are still
        // expected.
        QTest::newRow("no box without DisplayError")
            << Q4 << false << d4 << true << false << "西暦"
            << "1872" << 0 << kYearError << kYear << false << "1872-04-01";
        QTest::newRow("all empty, no box") << Q4 << true << d4 << false << false << ""
                                           << "" << -1 << kAllEmptyError << -1 << true << unchanged;
    }
    void rejectedEntries() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(bool, gengo);
        QFETCH(wa::TwaYeardigitsSet, digits);
        QFETCH(bool, canEmpty);
        QFETCH(bool, displayError);
        QFETCH(QString, eraIn);
        QFETCH(QString, yearIn);
        QFETCH(int, k);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(bool, emptyAfter);
        wa::RecordingMessageSink sink;
        Control c(style);
        c.value.SetGengo(gengo);
        c.value.StoreYeardigit(digits);
        // CanEmpty is switched off after Gengo has been written, and Enter comes last, so that the
        // entry meets the finished settings and the readers below are the first to validate it.
        c.value.SetCanEmpty(canEmpty);
        c.value.SetDisplayError(displayError);
        c.Enter(eraIn.toStdString(), yearIn.toStdString(), k);

        // Every reader refuses the entry in the same way.
        for (int reader = 0; reader < 3; ++reader) {
            // Both records are emptied for each reader, so that the counts below show what a
            // single refused read does, not the sum of several.
            sink.shown.clear();
            c.fields.focusCalls.clear();
            const Outcome outcome = Run([&] {
                switch (reader) {
                    case 0:
                        c.value.DateValue(1);
                        break;
                    case 1:
                        c.value.IntValue(2);
                        break;
                    default:
                        c.value.StrValue(3);
                }
            });
            QCOMPARE(outcome, Outcome::Aborted);
            if (displayError) {
                // The count comes first because a failed QCOMPARE leaves the test, which keeps the
                // next lines from indexing an empty list.
                QCOMPARE(sink.shown.size(), std::size_t(1));
                QCOMPARE(Q(sink.shown[0].caption), QString());
                QCOMPARE(Q(sink.shown[0].text), message);
            } else {
                QVERIFY(sink.shown.empty());
            }
            QCOMPARE(c.fields.focusCalls.size(), std::size_t(1));
            // A focus request without a field is recorded as an empty optional and becomes -1
            // here, the value the table uses for it.
            QCOMPARE(c.fields.focusCalls[0].value_or(-1), focus);
            // The fields keep what was typed.
            QCOMPARE(Q(c.EraText()), eraIn);
            // The entry must stay as typed so that the user can correct it. The next reader of the
            // loop also relies on it to meet the same entry.
            QCOMPARE(Q(c.YearText()), yearIn);
            QCOMPARE(c.fields.ItemIndex(kPeriod), k);
            QCOMPARE(c.value.StoredIsEmpty(), emptyAfter);
            QTEST(DayText(c.value.StoredBeginDate()), "beginAfter");
        }
    }

    // The first day depends on the length of the period: three or six months before the marker
    // 1872-12-31, with the day cut to 30 as neither September nor June has a 31st. Fiscal and
    // calendar styles therefore give the same result.
    void emptyControl_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<QString>("first");
        QTest::newRow("NendoShihanki") << wa::NendoShihanki << "1872-09-30";
        QTest::newRow("NenShihanki") << wa::NenShihanki << "1872-09-30";
        QTest::newRow("NendoHanki") << wa::NendoHanki << "1872-06-30";
        QTest::newRow("NenHanki") << wa::NenHanki << "1872-06-30";
    }
    void emptyControl() {
        QFETCH(wa::TwaShihanEditStyle, style);
        wa::RecordingMessageSink sink;
        Control c(style);
        // A value held before is cleared by emptying the fields.
        c.value.SetDate(At("2013-05-05"));
        // Clears the fields as a user would, not through SetEditEmpty, so the control still holds
        // its old value until the next validation.
        c.Enter("", "", -1);
        QVERIFY(c.value.IsEmpty());

        QString texts;
        // Starts at a value the sum must not have, so that the check for 0 cannot pass if the
        // reads are skipped.
        int ints = -1;
        TDateTime first = 0, last = 0;
        QCOMPARE(Run([&] {
                     for (int i = 0; i <= 3; ++i)
                         texts += Q(c.value.StrValue(i));
                     ints = c.value.IntValue(1) + c.value.IntValue(2);
                     first = c.value.DateValue(1);
                     last = c.value.DateValue(2);
                 }),
                 Outcome::Returned);
        QCOMPARE(texts, QString());
        QCOMPARE(ints, 0);
        QTEST(DayText(first), "first");
        QCOMPARE(DayText(last), u"1872-12-30"_s);
        QVERIFY(c.value.StoredIsEmpty());
        // Validating the emptied fields resets the period start to the marker, while Date goes on
        // answering what was last written.
        QCOMPARE(c.value.StoredBeginDate(), wa::kEmptyMarker);
        QCOMPARE(DayText(c.value.Date()), u"2013-05-05"_s);
        QVERIFY(sink.shown.empty());
        QVERIFY(c.fields.focusCalls.empty());
    }

    // IsEmpty looks at raw texts: a hidden era drop-down still showing "西暦" counts, until the
    // next validation clears it.
    void hiddenEraDropDown() {
        Control c;
        // The setting and the visibility of the field are separate. The widget's layout would keep
        // them together, but there is none here, so the test sets both.
        c.value.StoreEditGengo(false);
        c.fields.fields[kEra].visible = false;
        c.value.SetDate(At("2013-05-05"));
        QCOMPARE(Q(c.EraText()), u"西暦"_s);
        c.fields.SetText(kYear, "");
        c.fields.SetItemIndex(kPeriod, -1);
        // Year and period are blank, and the text left in the hidden era field is all that keeps
        // the control from counting as empty.
        QVERIFY(!c.value.IsEmpty());

        // Validation deselects the era before deciding, so the control is accepted as empty.
        // Otherwise a text the user can neither see nor clear would cause a blank-field error.
        QCOMPARE(Run([&] { c.value.ValidateInput(); }), Outcome::Returned);
        QCOMPARE(c.fields.ItemIndex(kEra), -1);
        QVERIFY(c.value.IsEmpty());
        QVERIFY(c.value.StoredIsEmpty());
    }

    // A hidden field is never blank: a hidden period drop-down without a selection passes.
    void hiddenFieldIsNotBlank() {
        Control c;
        c.value.SetGengo(false);
        c.fields.fields[kPeriod].visible = false;
        c.Enter("西暦", "2013", -1);
        QCOMPARE(Run([&] { c.value.ValidateInput(); }), Outcome::Returned);
        QVERIFY(!c.value.StoredIsEmpty());
        // The period start held here is the first day of the year, so it can be worked out without
        // a selected period.
        QCOMPARE(DayText(c.value.StoredBeginDate()), u"2013-04-01"_s);
    }

    // A period before the base date is written but not shown, and no error is raised.
    void setDateBeforeBase_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<bool>("heldValue");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("begin");
        QTest::newRow("1850 over an empty control") << wa::NendoShihanki << false << "1850-05-01"
                                                    << "第１四半期"
                                                    << "1850"
                                                    << ""
                                                    << "1850-04-01";
        // The year and the period are written but the era is left alone, so the 平成 of the held
        // value now stands beside the Western number 1850.
        QTest::newRow("1850 over a held value keeps its era")
            << wa::NendoShihanki << true << "1850-05-01"
            << "第１四半期"
            << "1850"
            << "平成"
            << "1850-04-01";
        // January 1873 belongs to fiscal 1872. The start kept is that of the year, 1872-04-01, not
        // that of the half, 1872-10-01.
        QTest::newRow("base date in a fiscal style is fiscal 1872")
            << wa::NendoHanki << false << "1873-01-01"
            << "下半期"
            << "1872"
            << ""
            << "1872-04-01";
        QTest::newRow("the first day with a date") << wa::NenShihanki << false << "0001-01-01"
                                                   << "第１四半期"
                                                   << "1"
                                                   << ""
                                                   << "0001-01-01";
    }
    void setDateBeforeBase() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(bool, heldValue);
        QFETCH(QString, date);
        wa::RecordingMessageSink sink;
        Control c(style);
        if (heldValue)
            c.value.SetDate(At("2013-05-05"));
        // Writing a date before the base date leaves the empty flag as it was, set or not, and so
        // the state before the write is what to compare with.
        const bool emptyBefore = c.value.StoredIsEmpty();

        QCOMPARE(Run([&] { c.value.SetDate(At(date.toUtf8().constData())); }), Outcome::Returned);
        QTEST(Q(c.PeriodText()), "period");
        QTEST(Q(c.YearText()), "year");
        QTEST(Q(c.EraText()), "era");
        QTEST(DayText(c.value.StoredBeginDate()), "begin");
        QCOMPARE(c.value.StoredIsEmpty(), emptyBefore);
        QVERIFY(sink.shown.empty());

        // The next validation refuses the year that is shown.
        QCOMPARE(Run([&] { c.value.ValidateInput(); }), Outcome::Aborted);
        QCOMPARE(sink.shown.size(), std::size_t(1));
        QCOMPARE(Q(sink.shown[0].text), QString::fromUtf8(kYearError));
        QCOMPARE(c.fields.focusCalls.back(), std::optional<int>(kYear));
    }

    // With two-digit years, a period before 1873 stands in the year field with its four digits;
    // a read takes them as the year shown and refuses it, never as a year 2000 later.
    void fourDigitsInATwoDigitField_data() {
        QTest::addColumn<bool>("gengo");
        QTest::newRow("Western form") << false;
        QTest::newRow("era form") << true;
    }
    void fourDigitsInATwoDigitField() {
        QFETCH(bool, gengo);
        wa::RecordingMessageSink sink;
        Control c(wa::NendoShihanki);
        c.value.StoreYeardigit(wa::yddigit2);
        // A value is written first so that the era field is filled, in the form that the next line
        // sets, when the early date arrives.
        c.value.SetDate(At("2013-05-05"));
        c.value.SetGengo(gengo);
        QCOMPARE(Run([&] { c.value.SetDate(At("1873-01-01")); }), Outcome::Returned);
        // 1873-01-01 is in fiscal 1872. Shown as "72" it would be widened on the next read to
        // 2072, a year that Western form accepts.
        QCOMPARE(Q(c.YearText()), u"1872"_s);

        QCOMPARE(Run([&] { c.value.ValidateInput(); }), Outcome::Aborted);
        QCOMPARE(sink.shown.size(), std::size_t(1));
        QCOMPARE(Q(sink.shown[0].text), QString::fromUtf8(kYearError));
        QCOMPARE(c.fields.focusCalls.back(), std::optional<int>(kYear));
        // Probe answers with its return value, so it is called outside Run. It has to give the
        // same verdict on the entry as the validation above.
        QVERIFY(!c.value.Probe());
    }

    // A date whose period has no first day is refused before anything changes: Date, the
    // fields and the period start keep the value written before, the error has no field.
    void setDateWithoutStart_data() {
        QTest::addColumn<wa::TwaShihanEditStyle>("style");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("beginKept");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << wa::NendoShihanki << std::numeric_limits<double>::quiet_NaN()
                             << "2013-04-01";
        QTest::newRow("+inf") << wa::NenShihanki << inf << "2013-01-01";
        QTest::newRow("-inf") << wa::NendoHanki << -inf << "2013-04-01";
        QTest::newRow("1e300") << wa::NenHanki << 1e300 << "2013-01-01";
        QTest::newRow("-1e300") << wa::NenShihanki << -1e300 << "2013-01-01";
        QTest::newRow("1e308") << wa::NendoHanki << 1e308 << "2013-04-01";
        // A signed 64-bit integer ends near 9.22e18, so this finite value cannot be converted to a
        // day number. It has to be refused before the conversion.
        QTest::newRow("beyond int64") << wa::NendoShihanki << 1e19 << "2013-04-01";
        // 2958465 is 9999-12-31 and -693593 is 0001-01-01. This row and the next lie one day
        // outside that range.
        QTest::newRow("day after 9999-12-31") << wa::NenHanki << 2958466.0 << "2013-01-01";
        QTest::newRow("day before 0001-01-01") << wa::NenShihanki << -693594.0 << "2013-01-01";
        // The day itself has a date, but its fiscal year began on 1 April of the year 0, which has
        // none.
        QTest::newRow("fiscal year 0") << wa::NendoShihanki << At("0001-03-31") << "2013-04-01";
        QTest::newRow("fiscal half of year 0")
            << wa::NendoHanki << At("0001-01-01") << "2013-04-01";
    }
    void setDateWithoutStart() {
        QFETCH(wa::TwaShihanEditStyle, style);
        QFETCH(double, value);
        wa::RecordingMessageSink sink;
        Control c(style);
        c.value.SetDate(At("2013-05-05"));
        // Leaves only the focus request of the refused write in the record, which the comparison
        // below expects to hold exactly one.
        c.fields.focusCalls.clear();
        const int period = c.fields.ItemIndex(kPeriod);
        const QString year = Q(c.YearText());

        QCOMPARE(Run([&] { c.value.SetDate(value); }), Outcome::Aborted);
        QCOMPARE(sink.shown.size(), std::size_t(1));
        QCOMPARE(Q(sink.shown[0].caption), QString());
        QCOMPARE(Q(sink.shown[0].text), QString::fromUtf8(kSetDateError));
        QCOMPARE(c.fields.focusCalls, std::vector<std::optional<int>>{std::nullopt});
        // The held date still being there shows that the new value is checked before it is stored.
        // Storing first would leave Date and the fields telling different things.
        QCOMPARE(c.value.Date(), At("2013-05-05"));
        QCOMPARE(c.fields.ItemIndex(kPeriod), period);
        QCOMPARE(Q(c.YearText()), year);
        QTEST(DayText(c.value.StoredBeginDate()), "beginKept");
        QVERIFY(!c.value.StoredIsEmpty());
    }

    void setDateWhileReading() {
        Control c;
        c.value.SetDate(At("2013-05-05"));
        c.value.SetReading(true);
        // While the control is reading, the write is dropped without an error: date, display and
        // period start all stay. Gengo behaves differently, as setGengoValidates expects it to be
        // stored in that state.
        c.value.SetDate(At("2001-01-01"));
        QCOMPARE(DayText(c.value.Date()), u"2013-05-05"_s);
        QCOMPARE(Q(c.YearText()), u"25"_s);
        QCOMPARE(DayText(c.value.StoredBeginDate()), u"2013-04-01"_s);
    }

    // Date answers what was written, whatever happened to the fields since.
    void dateReadBack() {
        Control c;
        const TDateTime written = At("2013-08-20 14:45");
        c.value.SetDate(written);
        // A valid entry of another year, so that the validation below passes and would have a
        // value to overwrite Date with.
        c.Enter("西暦", "2001", 3);
        QCOMPARE(Run([&] { c.value.ValidateInput(); }), Outcome::Returned);
        QCOMPARE(c.value.Date(), written);
        c.value.SetEditEmpty();
        QCOMPARE(c.value.Date(), written);
    }

    void setEditEmpty() {
        Control c;
        c.value.SetDate(At("2013-08-20"));
        c.value.SetEditEmpty();
        QCOMPARE(c.fields.ItemIndex(kEra), -1);
        QCOMPARE(c.fields.ItemIndex(kPeriod), -1);
        QCOMPARE(Q(c.YearText()), QString());
        QVERIFY(c.value.StoredIsEmpty());
        QCOMPARE(c.value.StoredBeginDate(), wa::kEmptyMarker);
        QString texts;
        // Reading an emptied control returns normally because CanEmpty is on by default. With it
        // off this would be the "all empty" refusal.
        QCOMPARE(Run([&] {
                     for (int i = 0; i <= 3; ++i)
                         texts += Q(c.value.StrValue(i));
                 }),
                 Outcome::Returned);
        QCOMPARE(texts, QString());
        QCOMPARE(DayText(c.value.Date()), u"2013-08-20"_s);
    }

    // Writing Gengo reads the fields back under the new setting and shows them again.
    void setGengoRedisplays_data() {
        QTest::addColumn<bool>("from");
        QTest::addColumn<bool>("editGengo");
        QTest::addColumn<bool>("to");
        QTest::addColumn<bool>("gengoAfter");
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("year");
        QTest::newRow("to Western") << true << true << false << false << "西暦"
                                    << "2013";
        QTest::newRow("to era") << false << true << true << true << "平成"
                                << "25";
        // With no era drop-down there is nowhere to show an era, so writing true has no effect and
        // Gengo stays false.
        QTest::newRow("refused without the era drop-down")
            << false << false << true << false << "西暦"
            << "2013";
    }
    void setGengoRedisplays() {
        QFETCH(bool, from);
        QFETCH(bool, editGengo);
        QFETCH(bool, to);
        Control c;
        // The starting form is set while the control is empty and the era drop-down still on, and
        // the date follows last so that it is shown under both settings.
        c.value.SetGengo(from);
        c.value.StoreEditGengo(editGengo);
        c.value.SetDate(At("2013-08-20"));
        QCOMPARE(Run([&] { c.value.SetGengo(to); }), Outcome::Returned);
        QTEST(c.value.Gengo(), "gengoAfter");
        QTEST(Q(c.EraText()), "era");
        QTEST(Q(c.YearText()), "year");
        QCOMPARE(Q(c.PeriodText()), u"第２四半期"_s);
    }

    // An entry that no longer passes is reported when Gengo is written, except where writing
    // Gengo does not validate.
    void setGengoValidates_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("to");
        QTest::addColumn<bool>("aborted");
        // 2100 would be 平成 2100 - 1989 + 1 = 111, beyond the limit of 99, so the change to era
        // form finds an entry it cannot accept.
        QTest::newRow("2100 cannot be shown in era form") << "held" << true << true;
        QTest::newRow("same value does nothing") << "held" << false << false;
        QTest::newRow("empty control") << "empty" << true << false;
        QTest::newRow("reading") << "reading" << true << false;
        QTest::newRow("designing") << "designing" << true << false;
    }
    void setGengoValidates() {
        QFETCH(QString, state);
        QFETCH(bool, to);
        QFETCH(bool, aborted);
        wa::RecordingMessageSink sink;
        Control c;
        // An empty control would fail the check: it must not be made.
        c.value.SetCanEmpty(false);
        c.value.SetGengo(false);
        if (state != u"empty"_s)
            c.value.SetDate(At("2100-08-20"));
        // The states are set after the date, since SetDate is ignored while the control is reading
        // and the row would otherwise test an empty control.
        c.value.SetReading(state == u"reading"_s);
        c.value.SetDesigning(state == u"designing"_s);
        const std::string yearBefore = c.YearText();

        const Outcome outcome = Run([&] { c.value.SetGengo(to); });
        QCOMPARE(outcome, aborted ? Outcome::Aborted : Outcome::Returned);
        // The new setting is stored before the check runs, so Gengo holds it even when the write
        // ends in an abort. The year field keeps its old text in that case.
        QCOMPARE(c.value.Gengo(), to);
        QCOMPARE(Q(c.YearText()), Q(yearBefore));
        QCOMPARE(sink.shown.size(), std::size_t(aborted ? 1 : 0));
        if (aborted) {
            QCOMPARE(Q(sink.shown[0].text), QString::fromUtf8(kYearError));
            QCOMPARE(c.fields.focusCalls, std::vector<std::optional<int>>{kYear});
        } else {
            QVERIFY(c.fields.focusCalls.empty());
        }
    }

    // With no era in force on the period's first day the value is still shown in Western form;
    // era form has nothing to show.
    // A period past the last year of era form shows its year in Western form, whose digits fit
    // the field; era form still refuses it when read.
    void eraFormStopsAtItsLimit() {
        Control c(wa::NendoShihanki);
        QVERIFY(c.value.Gengo());
        QCOMPARE(Run([&] { c.value.SetDate(At("2100-05-01")); }), Outcome::Returned);
        // The year is 111 in 平成, so the display falls back to 西暦 with the Western year, although
        // Gengo is still on.
        QCOMPARE(Q(c.EraText()), Q("西暦"));
        QCOMPARE(Q(c.YearText()), Q("2100"));
        // Showing and reading follow different rules: the fallback display is allowed, but a read
        // under era form applies the limit of 2087 and refuses.
        QCOMPARE(Run([&] { c.value.DateValue(1); }), Outcome::Aborted);
        c.value.StoreYeardigit(wa::yddigit2);
        // Called outside Run because showing does not validate: the entry that was just refused is
        // only written again, now with two digits.
        c.value.ShowValue();
        QCOMPARE(Q(c.YearText()), Q("00"));
    }

    void noEraForTheDay() {
        // With 平成 as the only era, a year before 1989 has none in force on its first day. Declared
        // before the Control, so that the drop-down is filled from this table.
        const EraTableGuard guard({{"平成", 1989, {1989, 1, 8}}});
        Control c;
        c.value.SetGengo(false);
        c.Enter("西暦", "1950", 0);
        // A marker text, so that an empty answer can be told from a read that did not take place.
        QString gengoStr = u"unread"_s;
        QCOMPARE(Run([&] { gengoStr = Q(c.value.StrValue(0)); }), Outcome::Returned);
        QCOMPARE(gengoStr, QString());
        QCOMPARE(Q(c.YearText()), u"1950"_s);

        // 1950 passes the check even in era form, unlike 2100 in eraFormStopsAtItsLimit: having no
        // era is no error, it only leaves nothing to show in era form.
        QCOMPARE(Run([&] { c.value.SetGengo(true); }), Outcome::Returned);
        // The result false says that era form could not be shown. The fields must then still hold
        // the Western form, so that the read below finds 1950 again.
        QVERIFY(!c.value.ShowValue());
        QCOMPARE(Q(c.EraText()), u"西暦"_s);
        QCOMPARE(Q(c.YearText()), u"1950"_s);
        int year = 0;
        QCOMPARE(Run([&] { year = c.value.IntValue(2); }), Outcome::Returned);
        QCOMPARE(year, 1950);
    }
};

// Runs without a window system, which is enough because the fields live in memory. The generated
// file is included after it since a class with Q_OBJECT defined in a source file needs its
// meta-object code in the same unit.
QTEST_GUILESS_MAIN(ShihanValueTest)
#include "shihan_value_test.moc"
