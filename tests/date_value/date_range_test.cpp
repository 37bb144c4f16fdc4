// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The range of the date-time value: its ends and their order, the moments it compares (also
// before 1899-12-30, where the serial's fraction counts backwards), its message, and the value
// core under each policy for a write, a validation and a step, one day inside, at and one day
// outside each end.
#include <QTest>

#include <memory>

#include "date_edit_fixture.h"
#include "date_range.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Needed before the policy can be a test data column, which QTest keeps in a QVariant. The macro
// must stand outside every namespace, hence the full name.
Q_DECLARE_METATYPE(wa::TwaRangePolicy)

namespace {

// 平成元年1月8日 to 令和10年12月31日.
DateRange Heisei() {
    // The maximum is the midnight that begins 2028-12-31, so later hours of that day lie outside,
    // as the evening row of validationReports_data expects.
    DateRange range;
    range.Set(At(1989, 1, 8), At(2028, 12, 31));
    return range;
}

// Drops the time and pads nothing, so 1989-01-08 15:00 gives "1989-1-8". A value that DecodeDate
// turns into no day gives "-", the mark write() also uses for an empty control.
QString Day(TDateTime value) {
    const auto day = DecodeDate(value);
    return day ? QString::asprintf("%d-%d-%d", day->year, day->month, day->day) : u"-"_s;
}

}  // namespace

class DateRangeTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest runs init and cleanup around each data row, so the message counts below start at zero
    // for every row. Resetting in cleanup destroys the old sink before the next one is built.
    void init() { sink_ = std::make_unique<RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void ends();
    void momentsBeforeDayZero();
    void meetsDays_data();
    void meetsDays();
    void message();
    void write_data();
    void write();
    void validationReports_data();
    void validationReports();
    void stepStopsAtTheEnds_data();
    void stepStopsAtTheEnds();

  private:
    std::unique_ptr<RecordingMessageSink> sink_;
};

void DateRangeTest::ends() {
    DateRange range;
    QVERIFY(!range.Limited());
    QVERIFY(range.Contains(At(1873, 1, 1)));
    // Equal ends are a valid range that holds a single moment; one second later is already
    // outside, because moments are compared and not days.
    QVERIFY(range.Set(At(2000, 1, 1), At(2000, 1, 1)));  // one moment
    QVERIFY(range.Contains(At(2000, 1, 1)));
    QVERIFY(!range.Contains(At(2000, 1, 1, 0, 0, 1)));
    // A minimum after the maximum, or an end without a date, changes nothing.
    QVERIFY(!range.Set(At(2000, 1, 2), At(2000, 1, 1)));
    // NaN and 1e9, a day count far past the year 9999, are ends without a date. Set returns false
    // and keeps the range from before, whose minimum is then read back.
    QVERIFY(!range.Set(std::nan(""), std::nullopt));
    QVERIFY(!range.Set(std::nullopt, 1e9));
    QCOMPARE(range.Minimum(), std::optional<TDateTime>(At(2000, 1, 1)));
    // Set replaces both ends at once: the missing minimum removes the earlier one, so 1873 is
    // inside again, while 2001-05-05 is pulled back to the maximum.
    QVERIFY(range.Set(std::nullopt, At(2000, 1, 1)));
    QVERIFY(range.Contains(At(1873, 1, 1)));
    QCOMPARE(range.Nearest(At(2001, 5, 5)), At(2000, 1, 1));
}

void DateRangeTest::momentsBeforeDayZero() {
    // 1899-12-29 06:00 is -1.25 and comes after 1899-12-29 00:00, -1.0.
    DateRange range;
    // As serials the ends are -1.125 and 0.5. 06:00 on the 29th is -1.25, below the minimum as a
    // number but later in time, so it is inside. Midnight, -1.0, lies between the two numbers and
    // is still too early.
    QVERIFY(range.Set(At(1899, 12, 29, 3), At(1899, 12, 30, 12)));
    QVERIFY(range.Contains(At(1899, 12, 29, 6)));
    QVERIFY(!range.Contains(At(1899, 12, 29)));
    QVERIFY(!range.Contains(At(1899, 12, 28, 23)));
    QCOMPARE(range.Nearest(At(1899, 12, 29, 1)), At(1899, 12, 29, 3));
    // -1.25 to -1.125 ascends as numbers but runs backwards in time, from 06:00 to 03:00, so it is
    // refused like any other minimum after its maximum.
    QVERIFY(!range.Set(At(1899, 12, 29, 6), At(1899, 12, 29, 3)));
}

void DateRangeTest::meetsDays_data() {
    QTest::addColumn<TDateTime>("first");
    QTest::addColumn<TDateTime>("last");
    QTest::addColumn<bool>("meets");
    QTest::newRow("昭和, ending the day before") << At(1926, 12, 25) << At(1989, 1, 7) << false;
    QTest::newRow("平成") << At(1989, 1, 8) << At(2019, 4, 30) << true;
    QTest::newRow("令和") << At(2019, 5, 1) << At(9999, 12, 31) << true;
    QTest::newRow("the day after the maximum") << At(2029, 1, 1) << At(2029, 1, 1) << false;
    QTest::newRow("the maximum's day") << At(2028, 12, 31) << At(2028, 12, 31) << true;
}

void DateRangeTest::meetsDays() {
    QFETCH(TDateTime, first);
    QFETCH(TDateTime, last);
    QFETCH(bool, meets);
    // Both spans include their last day, so sharing one day is enough: 2028-12-31 alone meets the
    // range and 2029-01-01 alone does not.
    QCOMPARE(Heisei().MeetsDays(*DecodeDate(first), *DecodeDate(last)), meets);
    // A minimum in the afternoon still has its day inside.
    DateRange afternoon;
    QVERIFY(afternoon.Set(At(1989, 1, 8, 15), std::nullopt));
    QVERIFY(afternoon.ContainsDay({1989, 1, 8}));
    QVERIFY(!afternoon.ContainsDay({1989, 1, 7}));
}

void DateRangeTest::message() {
    // Each end is written in both calendars, with era year 1 as the digit and not as 元. The two
    // ideographic spaces at the end belong to the text. A range with one end drops the other half
    // of the sentence.
    QCOMPARE(QString::fromStdString(Heisei().Message()),
             u"1989年1月8日(平成1年1月8日)から2028年12月31日(令和10年12月31日)までの日付を入力"
             u"してください．　　"_s);
    DateRange later;
    QVERIFY(later.Set(At(1873, 1, 1), std::nullopt));
    QCOMPARE(QString::fromStdString(later.Message()),
             u"1873年1月1日(明治6年1月1日)からの日付を入力してください．　　"_s);
    DateRange earlier;
    QVERIFY(earlier.Set(std::nullopt, At(2028, 12, 31)));
    QCOMPARE(QString::fromStdString(earlier.Message()),
             u"2028年12月31日(令和10年12月31日)までの日付を入力してください．　　"_s);
    // Without ends nothing is outside, so there is nothing to say.
    QCOMPARE(DateRange().Message(), std::string());
}

void DateRangeTest::write_data() {
    QTest::addColumn<TwaRangePolicy>("policy");
    QTest::addColumn<TDateTime>("written");
    QTest::addColumn<QString>("stored");  // "-": empty
    QTest::addColumn<bool>("aborts");

    // The nearest moment is read for rpClamp alone, and only when the value is outside; the inside
    // rows repeat the value there.
    struct Edge {
        const char* name;
        TDateTime value;
        bool inside;
        TDateTime nearest;
    };
    const Edge edges[] = {
        {"one day inside the minimum", At(1989, 1, 9), true, At(1989, 1, 9)},
        {"at the minimum", At(1989, 1, 8), true, At(1989, 1, 8)},
        {"one day before the minimum, across the era's start", At(1989, 1, 7), false,
         At(1989, 1, 8)},
        {"one day inside the maximum", At(2028, 12, 30), true, At(2028, 12, 30)},
        {"at the maximum", At(2028, 12, 31), true, At(2028, 12, 31)},
        {"one day after the maximum", At(2029, 1, 1), false, At(2028, 12, 31)},
    };
    const std::pair<TwaRangePolicy, const char*> policies[] = {{rpReport, "report"},
                                                               {rpClamp, "clamp"},
                                                               {rpRestore, "restore"},
                                                               {rpClear, "clear"},
                                                               {rpRefuse, "refuse"}};
    // Must match the value write() stores first, since the policies that keep the old value are
    // expected to show this day.
    const TDateTime before = At(2000, 6, 15);
    for (const auto& [policy, policyName] : policies) {
        for (const Edge& edge : edges) {
            QString stored = Day(edge.value);
            bool aborts = false;
            // Inside the range no policy has a say, so the written day is expected as it stands.
            // The five policies and six edges give 30 rows.
            if (!edge.inside) {
                switch (policy) {
                    case rpReport:
                        stored = Day(before);
                        aborts = true;
                        break;
                    case rpClamp:
                        stored = Day(edge.nearest);
                        break;
                    case rpClear:
                        stored = u"-"_s;
                        break;
                    // rpRestore and rpRefuse both keep the earlier value without an abort, so this
                    // table cannot tell them apart.
                    default:
                        stored = Day(before);
                        break;
                }
            }
            QTest::addRow("%s, %s", policyName, edge.name)
                << policy << edge.value << stored << aborts;
        }
    }
}

void DateRangeTest::write() {
    QFETCH(TwaRangePolicy, policy);
    QFETCH(TDateTime, written);
    QFETCH(QString, stored);
    QFETCH(bool, aborts);
    DateEditFixture f(desYearMonthDay);
    f.value.SetRange(Heisei());
    f.value.SetRangePolicy(policy);
    // This starting value is inside the range, so it is stored under each policy and leaves no
    // message that would spoil the count below.
    f.value.SetDateTime(At(2000, 6, 15));

    QCOMPARE(Aborts([&] { f.value.SetDateTime(written); }), aborts);
    // The || binds before the ?:, so either kind of emptiness gives "-".
    QCOMPARE(f.value.StoredIsEmpty() || f.value.IsEmpty() ? u"-"_s : Day(f.value.StoredDateTime()),
             stored);
    QCOMPARE(f.value.ErrorKinds().Contains(derOutOfRange), aborts);
    // Only an aborted write speaks, and it does so once; clamping, restoring, clearing and
    // refusing are silent.
    QCOMPARE(sink_->shown.size(), size_t(aborts ? 1 : 0));
    if (aborts)
        QCOMPARE(sink_->shown.back().text, Heisei().Message());
}

void DateRangeTest::validationReports_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<QStringList>("typed");  // era, year, month, day, hour
    QTest::addColumn<bool>("reported");
    QTest::newRow("at the minimum")
        << desYearMonthDay << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"8"_s, u""_s} << false;
    QTest::newRow("the day before, in the era before")
        << desYearMonthDay << QStringList{u"昭和"_s, u"64"_s, u"1"_s, u"7"_s, u""_s} << true;
    QTest::newRow("after the maximum")
        << desYearMonthDay << QStringList{u"令和"_s, u"11"_s, u"1"_s, u"1"_s, u""_s} << true;
    // The typed moment is 2028-12-31 20:00, twenty hours after the maximum.
    QTest::newRow("the maximum's day, in the evening")
        << desYearMonthDayH << QStringList{u"令和"_s, u"10"_s, u"12"_s, u"31"_s, u"20"_s} << true;
    QTest::newRow("no date shown: no range")
        << desHour << QStringList{u""_s, u""_s, u""_s, u""_s, u"20"_s} << false;
}

void DateRangeTest::validationReports() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(QStringList, typed);
    QFETCH(bool, reported);
    DateEditFixture f(style);
    f.value.SetRange(Heisei());
    // The typed list has no am/pm entry, so its slot is left empty here and the hour goes in sixth
    // place, before a zero minute and second.
    f.Enter({Utf8(typed[0]), Utf8(typed[1]), Utf8(typed[2]), Utf8(typed[3]), "", Utf8(typed[4]),
             "0", "0"});
    // No policy has been set at this point, so the rows show that a new control reports. Probe
    // gives no value exactly where validation aborts.
    QCOMPARE(f.value.Probe().has_value(), !reported);
    QCOMPARE(Aborts([&] { f.value.ValidateInput(); }), reported);
    QCOMPARE(f.value.ErrorKinds().Contains(derOutOfRange), reported);
    if (reported) {
        QCOMPARE(f.LastFocus(), FieldId(DateField::YearEdit));
        QCOMPARE(sink_->shown.back().text, Heisei().Message());
    }
    // Another policy leaves what the fields form to the widget: validation passes.
    f.value.SetRangePolicy(rpClamp);
    // The fields still hold the same texts, so the policy alone makes the difference.
    QVERIFY(!Aborts([&] { f.value.ValidateInput(); }));
}

void DateRangeTest::stepStopsAtTheEnds_data() {
    QTest::addColumn<QStringList>("typed");  // era, year, month, day
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("stepped");  // "-": no step
    const int day = FieldId(DateField::DayEdit);
    const int year = FieldId(DateField::YearEdit);
    QTest::newRow("down to the minimum")
        << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"9"_s} << day << -1 << "8";
    QTest::newRow("not below it") << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"8"_s} << day << -1
                                  << "-";
    // Day 31 plus one wraps to 1, which forms 2028-12-01 and is inside. The range judges the date
    // the step would form, not the direction of the step.
    QTest::newRow("wrapping round from the maximum stays inside")
        << QStringList{u"令和"_s, u"10"_s, u"12"_s, u"31"_s} << day << 1 << "1";
    // 令和11年6月1日 would be 2029-06-01, past the maximum, so there is no step.
    QTest::newRow("the year not beyond the maximum")
        << QStringList{u"令和"_s, u"10"_s, u"6"_s, u"1"_s} << year << 1 << "-";
    QTest::newRow("inside") << QStringList{u"令和"_s, u"9"_s, u"6"_s, u"1"_s} << year << 1 << "10";
}

void DateRangeTest::stepStopsAtTheEnds() {
    QFETCH(QStringList, typed);
    QFETCH(int, field);
    QFETCH(int, delta);
    QFETCH(QString, stepped);
    DateEditFixture f(desYearMonthDay);
    f.value.SetRange(Heisei());
    f.Enter({Utf8(typed[0]), Utf8(typed[1]), Utf8(typed[2]), Utf8(typed[3]), "", "", "", ""});
    // A step that would leave the range gives no text instead of aborting, and it shows no
    // message.
    const auto text = f.value.SteppedText(field, delta);
    QCOMPARE(text ? QString::fromStdString(*text) : u"-"_s, stepped);
    QVERIFY(sink_->shown.empty());
}

QTEST_APPLESS_MAIN(DateRangeTest)
#include "date_range_test.moc"
