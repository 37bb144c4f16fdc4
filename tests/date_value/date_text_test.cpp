// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Whole values on the clipboard and the stepping keys, on the value side: how a text is read as
// a date and time, how a paste fills the fields of each style, how the value is written out for
// a copy, and the ranges the numeric fields step through.
#include <QStringList>
#include <QTest>

#include <climits>
#include <random>

#include "date_edit_fixture.h"
#include "date_text.h"
#include "field_step.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// QTest keeps data columns in a QVariant, which needs both types declared as metatypes, outside
// every namespace.
Q_DECLARE_METATYPE(wa::TwaDateEditStyle)
Q_DECLARE_METATYPE(wa::StepRange)

namespace {

// A pinned moment keeps the expectations that look at the current year or century from depending
// on the day the tests run. It lies in 令和8年.
const TDateTime kPinnedNow = At(2026, 12, 20, 9, 5, 3);

// The year goes in twice, as the era's first year and as part of its first day, so one argument
// keeps the two equal.
Era MakeEra(const char* name, int y, int m, int d, char initial) {
    Era era{name, y, CivilDate{y, m, d}};
    era.initial = initial;
    return era;
}

// The eras with their initials, newest first.
std::vector<Era> Eras() {
    // The order matters to yearRange_data, which picks eras by position: 1 is 令和, 2 is 平成 and 5 is
    // 明治. No entry carries an end, since an era lasts until the one before it in this list begins.
    return {MakeEra("令和", 2019, 5, 1, 'R'), MakeEra("平成", 1989, 1, 8, 'H'),
            MakeEra("昭和", 1926, 12, 25, 'S'), MakeEra("大正", 1912, 7, 30, 'T'),
            MakeEra("明治", 1868, 9, 8, 'M')};
}

// "y-m-d h:n:s" with the parts a text gave; "-" for no time, "refused" for nullopt.
QString Describe(const std::optional<DateText>& text) {
    if (!text)
        return QStringLiteral("refused");
    // Parts the text did not give are 0, so "2013年12月" reads as "2013-12-0". The time is added
    // only if the text had one, which keeps a date alone distinct from the same date at midnight,
    // "0:0:0".
    QString out = QStringLiteral("%1-%2-%3").arg(text->year).arg(text->month).arg(text->day);
    if (text->time)
        out += QStringLiteral(" %1:%2:%3")
                   .arg(text->time->hour)
                   .arg(text->time->minute)
                   .arg(text->time->second);
    return out;
}

// The texts come in field order: era, year, month, day, am/pm, hour, minute, second. As a
// QStringList, a failed QCOMPARE can name the first entry that differs.
QStringList FieldTexts(const DateEditFixture& f) {
    QStringList list;
    for (const std::string& text : f.Texts())
        list << QString::fromStdString(text);
    return list;
}

}  // namespace

class DateTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test function. The clock and the era table stay in place for the
    // whole class and are taken back in cleanupTestCase.
    void initTestCase() {
        PinClock(kPinnedNow);
        InstallEraTable(Eras());
    }
    void cleanupTestCase() {
        InstallEraTable(std::nullopt);
        PinClock(std::nullopt);
    }

    void parse_data();
    void parse();

    void paste_data();
    void paste();
    void refusedPasteChangesNothing_data();
    void refusedPasteChangesNothing();
    void arbitraryTextsFillWholeValuesOrNothing();

    void valueText_data();
    void valueText();
    void valueTextReadsTheFieldsFirst();
    void gannenCopiedAndPasted();

    void stepNumber_data();
    void stepNumber();
    void yearRange_data();
    void yearRange();
    void steppedFields_data();
    void steppedFields();
};

// The second column is what Describe writes for the parsed text: bare numbers, 0 for a part not
// given, and "refused" when nothing could be read.
void DateTextTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");

    // The written forms.
    QTest::newRow("slashes") << "2013/12/27"
                             << "2013-12-27";
    QTest::newRow("hyphens") << "2013-12-27"
                             << "2013-12-27";
    QTest::newRow("stops") << "2013.12.27"
                           << "2013-12-27";
    QTest::newRow("single-digit parts") << "2013/1/8"
                                        << "2013-1-8";
    // Digits without separators split as four, two and two, so exactly eight are needed; the row
    // with seven is refused below.
    QTest::newRow("eight digits") << "20131227"
                                  << "2013-12-27";
    QTest::newRow("kanji") << "2013年12月27日"
                           << "2013-12-27";
    QTest::newRow("kanji after 西暦") << "西暦2013年12月27日"
                                      << "2013-12-27";
    // A year, or a year and month, is a complete reading in the kanji form. Whether the missing
    // parts matter is left to the style that takes the paste.
    QTest::newRow("year and month") << "2013年12月"
                                    << "2013-12-0";
    QTest::newRow("year only") << "2013年"
                               << "2013-0-0";
    // Era year 1 is the year the era began, so 平成25 is 1989 + 25 - 1 = 2013.
    QTest::newRow("era") << "平成25年12月27日"
                         << "2013-12-27";
    QTest::newRow("era with stops") << "平成25.12.27"
                                    << "2013-12-27";
    QTest::newRow("initial") << "H25.12.27"
                             << "2013-12-27";
    QTest::newRow("lower-case initial") << "h25.12.27"
                                        << "2013-12-27";
    QTest::newRow("initial, slashes") << "R5/1/8"
                                      << "2023-1-8";
    // 昭和64 is 1926 + 64 - 1 = 1989, and January 7 is its last day, since 平成 begins on the 8th.
    QTest::newRow("initial, kanji") << "S64年1月7日"
                                    << "1989-1-7";
    QTest::newRow("元年") << "令和元年5月1日"
                          << "2019-5-1";
    QTest::newRow("元年, year only") << "平成元年"
                                     << "1989-0-0";
    QTest::newRow("full-width digits") << "２０１３／１２／２７"
                                       << "2013-12-27";
    QTest::newRow("full-width initial") << "Ｈ２５．１２．２７"
                                        << "2013-12-27";
    QTest::newRow("blanks around, a line end")
        << QStringLiteral(" \t2013/12/27\u3000\r\n") << "2013-12-27";
    // The day of the week is checked and not just skipped: 2013-12-27 was a Friday, and the row
    // with 土 is refused.
    QTest::newRow("day of the week") << "2013年12月27日(金)"
                                     << "2013-12-27";
    QTest::newRow("full-width brackets") << "2013/12/27（金）"
                                         << "2013-12-27";

    // Times after a date.
    QTest::newRow("h:mm") << "2013/12/27 9:05"
                          << "2013-12-27 9:5:0";
    QTest::newRow("h:mm:ss") << "2013/12/27 9:05:03"
                             << "2013-12-27 9:5:3";
    QTest::newRow("ISO T") << "2013-12-27T09:05:03"
                           << "2013-12-27 9:5:3";
    QTest::newRow("kanji time") << "2013年12月27日 9時5分3秒"
                                << "2013-12-27 9:5:3";
    // The 日 ends the date, so no blank is needed before the time. After a plain digit the blank is
    // required, as "2013/12/279:05" shows below.
    QTest::newRow("kanji time, no blank") << "平成25年12月27日9時5分"
                                          << "2013-12-27 9:5:0";
    QTest::newRow("hour only") << "2013年12月27日 15時"
                               << "2013-12-27 15:0:0";
    // 午後 adds twelve hours, so 3 becomes 15.
    QTest::newRow("午後") << "2013/12/27 午後3時5分"
                          << "2013-12-27 15:5:0";
    QTest::newRow("午前 0") << "2013/12/27 午前0:30"
                            << "2013-12-27 0:30:0";
    // The hours after 午前 and 午後 run from 0 to 11. Noon is therefore 午後0時, 0 + 12 = 12, and 午後12時
    // is refused.
    QTest::newRow("午後 0 is noon") << "2013/12/27 午後0時"
                                    << "2013-12-27 12:0:0";
    QTest::newRow("after the day of the week") << "2013/12/27(金) 23:59:59"
                                               << "2013-12-27 23:59:59";
    QTest::newRow("ideographic space") << QStringLiteral("R5/1/8\u30009:05") << "2023-1-8 9:5:0";
    // A time needs no date before it. The date parts stay 0, which lets a paste into a date style
    // see that there is no date.
    QTest::newRow("time alone") << "9:05"
                                << "0-0-0 9:5:0";
    QTest::newRow("kanji time alone") << "午後11時59分59秒"
                                      << "0-0-0 23:59:59";

    // Eras end where the next begins.
    QTest::newRow("last day of 平成") << "H31.4.30"
                                      << "2019-4-30";
    QTest::newRow("first day of 令和") << "R1.5.1"
                                       << "2019-5-1";
    // A year without a month is accepted when the era covers part of it: 平成31 is 2019, and 平成
    // lasted until April 30.
    QTest::newRow("平成31 as a year") << "平成31年"
                                      << "2019-0-0";
    // The month is accepted although 平成 began on its 8th day, because part of it belongs to the
    // era.
    QTest::newRow("first month of 平成") << "平成元年1月"
                                         << "1989-1-0";
    // With a whole date the day itself must lie in the era, and 2019-05-01 already belongs to 令和.
    QTest::newRow("the day 令和 began, as 平成") << "平成31年5月1日"
                                                 << "refused";
    QTest::newRow("H32") << "H32.1.1"
                         << "refused";
    // 平成32 would be 2020, which has no day in 平成.
    QTest::newRow("平成32 as a year") << "平成32年"
                                      << "refused";
    QTest::newRow("before 平成 began") << "H1.1.7"
                                       << "refused";
    // April 2019 ends before 令和 begins on May 1, so no day of the month fits.
    QTest::newRow("令和 before it began") << "令和元年4月"
                                          << "refused";
    QTest::newRow("era year 0") << "H0.1.1"
                                << "refused";

    // Not a date.
    QTest::newRow("empty") << ""
                           << "refused";
    QTest::newRow("blanks") << "  "
                            << "refused";
    QTest::newRow("impossible day") << "2013/2/29"
                                    << "refused";
    QTest::newRow("month 13") << "2013/13/1"
                              << "refused";
    QTest::newRow("mixed separators") << "2013/12-27"
                                      << "refused";
    // A Western year needs four digits; no century is guessed for a shorter one.
    QTest::newRow("two-digit year") << "13/12/27"
                                    << "refused";
    QTest::newRow("seven digits") << "2013122"
                                  << "refused";
    // Four digits alone could be meant in other ways, so a bare year is read only with 年 after it.
    QTest::newRow("digits only, a year") << "2013"
                                         << "refused";
    QTest::newRow("year 0") << "0000/1/1"
                            << "refused";
    QTest::newRow("month without 月") << "2013年12"
                                      << "refused";
    QTest::newRow("unknown initial") << "X25.12.27"
                                     << "refused";
    // 元 stands for year 1 in the kanji form, as in 令和元年, but not between an initial and stops.
    QTest::newRow("元 with stops") << "H元.1.8"
                                   << "refused";
    QTest::newRow("wrong day of the week") << "2013/12/27(土)"
                                           << "refused";
    QTest::newRow("text after the date") << "2013/12/27 頃"
                                         << "refused";
    QTest::newRow("text before the date") << "約2013/12/27"
                                          << "refused";
    QTest::newRow("two dates") << "2013/12/27 2014/1/1"
                               << "refused";
    QTest::newRow("hour 24") << "2013/12/27 24:00"
                             << "refused";
    QTest::newRow("minute 60") << "2013/12/27 9:60"
                               << "refused";
    // After a colon the minute needs two digits, while 9時5分 may have one.
    QTest::newRow("one-digit minute") << "2013/12/27 9:5"
                                      << "refused";
    QTest::newRow("午後 12") << "2013/12/27 午後12時"
                             << "refused";
    QTest::newRow("time glued to digits") << "2013/12/279:05"
                                          << "refused";
    QTest::newRow("milliseconds") << "2013/12/27 9:05:03.5"
                                  << "refused";
    QTest::newRow("minus sign") << "-2013/12/27"
                                << "refused";
    // fromLatin1 keeps the byte 0xff as one character, which parse() finds at the end of the text
    // and turns back into that single byte.
    QTest::newRow("malformed UTF-8") << QString::fromLatin1("2013/12/27\xff") << "refused";
    // Only a bounded text is read; one byte more is refused without a look at it.
    QTest::newRow("blanks up to the longest text read")
        << u"2013/12/27"_s + QString(int(kMaxDateTextLength) - 10, u' ') << "2013-12-27";
    // The date takes 10 bytes and each blank one, so the row before fills the limit exactly and
    // this one passes it by a byte.
    QTest::newRow("one byte past the longest text read")
        << u"2013/12/27"_s + QString(int(kMaxDateTextLength) - 9, u' ') << "refused";
    QTest::newRow("a date before a megabyte of blanks")
        << u"平成25年12月27日"_s + QString(1 << 20, u' ') << "refused";
}

void DateTextTest::parse() {
    QFETCH(QString, text);
    QFETCH(QString, read);
    // The malformed row carries a Latin-1 byte; every other row is UTF-8.
    const std::string bytes =
        text.endsWith(QChar(0xff)) ? text.toLatin1().toStdString() : Utf8(text);
    // The era table is passed in, so this test does not depend on the one installed in
    // initTestCase.
    QCOMPARE(Describe(ParseDateText(bytes, Eras())), read);
}

// The last column lists all eight fields, hidden ones included, so a row also states what a paste
// leaves in the fields its style does not show.
void DateTextTest::paste_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");  // era, year, month, day, am/pm, hour, minute, second

    const QStringList empty{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s};
    QTest::newRow("Western text, era form")
        << desYearMonthDay << true << false << 4 << "2013/12/27"
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u""_s, u""_s, u""_s};
    QTest::newRow("era text, Western form")
        << desYearMonthDay << false << false << 4 << "H25.12.27"
        << QStringList{u"西暦"_s, u"2013"_s, u"12"_s, u"27"_s, u""_s, u""_s, u""_s, u""_s};
    // The text needs its four digits, but the year field shows the last two, 26.
    QTest::newRow("two-digit Western year")
        << desYearMonthDay << false << false << 2 << "2026/1/8"
        << QStringList{u"西暦"_s, u"26"_s, u"1"_s, u"8"_s, u""_s, u""_s, u""_s, u""_s};
    // 2019-05-01 is the first day of 令和, so the paste writes year 1 of the new era and not 平成31.
    QTest::newRow("the era of the day, not of the text")
        << desYearMonthDay << true << false << 4 << "2019/5/1"
        << QStringList{u"令和"_s, u"1"_s, u"5"_s, u"1"_s, u""_s, u""_s, u""_s, u""_s};
    QTest::newRow("date and time")
        << desYearMonthDayHMS << true << false << 4 << "2013年12月27日 9時5分3秒"
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"9"_s, u"5"_s, u"3"_s};
    // The missing time is written as zeros and not left empty, so the fields form a whole value.
    QTest::newRow("a date alone is midnight")
        << desYearMonthDayHMS << true << false << 4 << "2013/12/27"
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"0"_s, u"0"_s, u"0"_s};
    // 15 is shown as 午後 and 3. The style has no second field, so the 3 seconds of the text are
    // dropped and the field stays empty.
    QTest::newRow("12-hour clock")
        << desYearMonthDayHM << true << true << 4 << "2013/12/27 15:05:03"
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u"午後"_s, u"3"_s, u"5"_s, u""_s};
    QTest::newRow("午後 0") << desYearMonthDayH << true << true << 4 << "2013/12/27 午後0時"
                            << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s,
                                           u"午後"_s, u"0"_s,  u""_s,   u""_s};
    QTest::newRow("year and month into year and month")
        << desYearMonth << true << false << 4 << "平成25年12月"
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"1"_s, u""_s, u""_s, u""_s, u""_s};
    // The 27 of the text is not taken over: the hidden day holds 1, the same as after a text
    // without a day.
    QTest::newRow("a whole date into year and month keeps the hidden day")
        << desYearMonth << true << false << 4 << "2013/12/27"
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"1"_s, u""_s, u""_s, u""_s, u""_s};
    // Hidden month and day are both 1, so 令和元年 fills the fields as 2019-01-01.
    QTest::newRow("year only") << desYear << false << false << 4 << "令和元年"
                               << QStringList{u"西暦"_s, u"2019"_s, u"1"_s, u"1"_s,
                                              u""_s,     u""_s,     u""_s,  u""_s};
    QTest::newRow("time alone into a time style")
        << desHourMinuteSecond << true << false << 4 << "9:05"
        << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u"9"_s, u"5"_s, u"0"_s};
    // A time style takes the time out of a full text and ignores the date; 23 becomes 午後 and 11.
    QTest::newRow("the time of a date into a time style")
        << desHourMinute << true << true << 4 << "2013/12/27 23:59:59"
        << QStringList{u""_s, u""_s, u""_s, u""_s, u"午後"_s, u"11"_s, u"59"_s, u""_s};
}

void DateTextTest::paste() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QFETCH(QStringList, fields);

    // Era display is switched while the control is empty, before the style writes its hidden
    // texts.
    DateEditFixture f(desYearMonthDay);
    f.value.SetGengo(gengo);
    f.SetStyle(style);
    f.SetEditAmpm(ampm);
    f.SetYeardigit(digits == 2 ? yddigit2 : yddigit4);
    QVERIFY(f.value.PasteText(Utf8(text)));
    QCOMPARE(FieldTexts(f), fields);
}

// The rows fail for different reasons: a text that cannot be read, a text that lacks a part the
// style shows, and a date the control cannot display.
void DateTextTest::refusedPasteChangesNothing_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    QTest::newRow("not a date") << desYearMonthDay << true << 4 << "2013/12/27 頃";
    QTest::newRow("digits alone") << desYearMonthDay << true << 4 << "12";
    QTest::newRow("no day for a day field") << desYearMonthDay << true << 4 << "2013年12月";
    QTest::newRow("no month for a month field") << desYearMonth << true << 4 << "2013年";
    QTest::newRow("time into a date style") << desYearMonthDayHMS << true << 4 << "9:05";
    // The reverse of the midnight rule in paste_data: a date style fills in a missing time, but a
    // time style has nothing to take from a date alone.
    QTest::newRow("date without time into a time style")
        << desHourMinuteSecond << true << 4 << "2013/12/27";
    // One day before 1873-01-01; 1873 is also the lowest year the year field steps to.
    QTest::newRow("before the base date") << desYearMonthDay << false << 4 << "1872/12/31";
    // Era display reaches 2087, so 2088 is the first year refused.
    QTest::newRow("beyond era display") << desYearMonthDay << true << 4 << "2088/1/1";
    // The field would show 99, which does not tell 1999 from 2099, so a year outside the pinned
    // clock's century is refused.
    QTest::newRow("another century in two digits") << desYearMonthDay << false << 2 << "1999/12/31";
}

void DateTextTest::refusedPasteChangesNothing() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(int, digits);
    QFETCH(QString, text);

    DateEditFixture f(desYearMonthDay);
    f.value.SetGengo(gengo);
    f.SetStyle(style);
    f.SetYeardigit(digits == 2 ? yddigit2 : yddigit4);
    // The fields hold a full value first, so a paste that wrote some fields before refusing would
    // be noticed. The year 2000 is in the pinned clock's century, so the row with two digits can
    // show it too.
    f.value.SetDateTime(At(2000, 6, 15, 10, 20, 30));
    const QStringList before = FieldTexts(f);
    QVERIFY(!f.value.PasteText(Utf8(text)));
    QCOMPARE(FieldTexts(f), before);
}

// Written dates with pieces put in, bytes taken out or changed at random places (broken UTF-8
// included): each text is refused with the fields untouched, or fills them with digits that
// read back as a value.
void DateTextTest::arbitraryTextsFillWholeValuesOrNothing() {
    static const char* const written[] = {"2013/12/27 9:05:03", "平成25年12月27日 午後3時5分",
                                          "H31.4.30",           "20131227",
                                          "R1.5.1 23:59",       "2013年12月27日(金)"};
    // Separators and markers from the different written forms, so that edits also mix forms. The
    // last two are single bytes that are not valid UTF-8 on their own.
    static const char* const pieces[] = {"0",  "1",  "9", "12", "/",  "-",    ".",    ":",
                                         " ",  "　", "T", "年", "月", "日",   "時",   "分",
                                         "元", "H",  "r", "(",  ")",  "午後", "\xe5", "\xff"};
    // The constant seed gives the same texts on each run. Standard libraries may draw differently
    // from the same engine, so the counts at the end are only lower bounds.
    std::mt19937 engine(20131227);
    // Gives an index from 0 to count - 1. The count must be at least 1, since 0 - 1 would wrap
    // round to the largest size_t; the edit loop passes text.size() + 1 for that reason.
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine);
    };
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text = written[pick(std::size(written))];
        // Makes 0 to 3 edits. About a quarter of the rounds, some 1250 of 5000, leave the text
        // whole, which keeps enough accepted texts among the broken ones.
        for (std::size_t n = pick(4); n > 0; --n) {
            // The position may be one past the last byte. An insert there appends, while erasing
            // or changing needs an existing byte and does nothing. The size is read again for each
            // edit because the text changes.
            const std::size_t at = pick(text.size() + 1);
            switch (pick(3)) {
                case 0:
                    text.insert(at, pieces[pick(std::size(pieces))]);
                    break;
                case 1:
                    if (at < text.size())
                        text.erase(at, 1);
                    break;
                default:
                    // A single byte is replaced, not a character, so a kanji of three bytes can be
                    // left broken.
                    if (at < text.size())
                        text[at] = static_cast<char>(pick(256));
                    break;
            }
        }
        // A new control each round, so that a text accepted earlier cannot influence this one.
        DateEditFixture f(desYearMonthDayHMS);
        f.value.SetDateTime(At(2000, 6, 15, 10, 20, 30));
        const auto before = f.Texts();
        // A refusal must leave each field as it was, including fields written before the text
        // turned out to be bad.
        if (!f.value.PasteText(text)) {
            ++refused;
            QVERIFY2(f.Texts() == before, text.c_str());
            continue;
        }
        ++accepted;
        // None of these fields may be empty or hold a stray byte after an accepted paste. Digits
        // alone are right here because the control does not show 元 for year 1.
        for (DateField field :
             {DateField::YearEdit, DateField::MonthEdit, DateField::DayEdit, DateField::HourEdit,
              DateField::MinuteEdit, DateField::SecondEdit}) {
            const std::string digits = f.Text(field);
            QVERIFY2(!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos,
                     text.c_str());
        }
        // Digits alone could still form an impossible date, so the filled fields must also pass
        // validation.
        QVERIFY2(!Aborts([&] { f.value.ValidateInput(); }), text.c_str());
    }
    // Without these bounds the test could pass with one of the two branches hardly reached.
    QVERIFY(accepted > 500);
    QVERIFY(refused > 500);
}

void DateTextTest::valueText_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<int>("digits");
    QTest::addColumn<TDateTime>("value");
    QTest::addColumn<QStringList>("typed");  // instead of the value, when given
    QTest::addColumn<QString>("text");

    QTest::newRow("era form") << desYearMonthDay << true << false << 4 << At(2013, 12, 27)
                              << QStringList() << "平成25年12月27日";
    QTest::newRow("Western form") << desYearMonthDay << false << false << 4 << At(2013, 12, 27)
                                  << QStringList() << "2013年12月27日";
    // The setting shortens the year field only. The copied text keeps four digits, as PasteText
    // does not read a Western year of two.
    QTest::newRow("four digits with yddigit2")
        << desYearMonthDay << false << false << 2 << At(2013, 12, 27) << QStringList()
        << "2013年12月27日";
    // Numbers are not padded, and one blank separates the date from the time.
    QTest::newRow("date and time")
        << desYearMonthDayHMS << true << false << 4 << At(2013, 12, 27, 15, 5, 3) << QStringList()
        << "平成25年12月27日 15時5分3秒";
    QTest::newRow("12-hour clock")
        << desYearMonthDayHM << true << true << 4 << At(2013, 12, 27, 15, 5, 0) << QStringList()
        << "平成25年12月27日 午後3時5分";
    // The 0.0 is not used, because typed texts are given. The hour is written although it is 0.
    QTest::newRow("midnight shows its time")
        << desYearMonthDayH << false << false << 4 << 0.0
        << QStringList{u"西暦"_s, u"2013"_s, u"12"_s, u"27"_s, u""_s, u"0"_s, u""_s, u""_s}
        << "2013年12月27日 0時";
    // The day is 1 because the text has no room for it: pasting gives the hidden day 1, and only
    // then do both controls hold the same value.
    QTest::newRow("year and month")
        << desYearMonth << true << false << 4 << At(2019, 4, 1) << QStringList() << "平成31年4月";
    QTest::newRow("year") << desYear << true << false << 4 << At(2013, 1, 1) << QStringList()
                          << "平成25年";
    // A time style holds its time on 1899-12-30, day zero of the serial, so the value is just the
    // fraction of a day.
    QTest::newRow("time") << desHourMinuteSecond << true << true << 4 << At(1899, 12, 30, 9, 5, 3)
                          << QStringList() << "午前9時5分3秒";
}

// The text of each value, and pasting it into another control of the same settings gives the
// same value.
void DateTextTest::valueText() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(int, digits);
    QFETCH(TDateTime, value);
    QFETCH(QStringList, typed);
    QFETCH(QString, text);

    // Both controls come from this one function, so their settings cannot differ. Era display is
    // set while the control is still empty and before the style, as in paste().
    const auto make = [&] {
        auto f = std::make_unique<DateEditFixture>(desYearMonthDay);
        f->value.SetGengo(gengo);
        f->SetStyle(style);
        f->SetEditAmpm(ampm);
        f->SetYeardigit(digits == 2 ? yddigit2 : yddigit4);
        return f;
    };
    const auto from = make();
    // Typed rows go through the fields instead of the stored value, so ValueText has to read them
    // first.
    if (typed.isEmpty()) {
        from->value.SetDateTime(value);
    } else {
        std::array<std::string, kDateFieldCount> texts;
        for (int i = 0; i < kDateFieldCount; ++i)
            texts[i] = Utf8(typed[i]);
        from->Enter(texts);
    }
    const std::string copied = from->value.ValueText();
    QCOMPARE(QString::fromStdString(copied), text);

    // The second control starts empty, so what it holds afterwards can only come from the copied
    // text.
    const auto to = make();
    QVERIFY(to->value.PasteText(copied));
    QCOMPARE(to->value.DateTime(), from->value.DateTime());
}

void DateTextTest::valueTextReadsTheFieldsFirst() {
    DateEditFixture f(desYearMonthDay);
    // An empty control gives an empty text and does not abort.
    QCOMPARE(f.value.ValueText(), std::string());
    // Typed as a Western year but copied as 平成25年: the text is built from the value in the form
    // the control displays, not from the field texts.
    f.Enter({"西暦", "2013", "12", "27", "", "", "", ""});
    QCOMPARE(QString::fromStdString(f.value.ValueText()), QStringLiteral("平成25年12月27日"));
    // Month 13 forms no date, so copying aborts with the date error instead of giving back an
    // older value or a broken text.
    f.SetText(DateField::MonthEdit, "13");
    QVERIFY(Aborts([&] { f.value.ValueText(); }));
    QCOMPARE(f.value.ErrorKinds(), TwaDateEditErrors({derDateError}));
}

// With 元年 shown, the copied text and the pasted year field write era year 1 as 元, and the
// value comes back the same.
void DateTextTest::gannenCopiedAndPasted() {
    DateEditFixture from(desYearMonthDay);
    DateEditFixture to(desYearMonthDay);
    // Both controls need the setting: the first for 元年 in the copied text, the second for 元 in its
    // year field.
    from.value.SetShowGannen(true);
    to.value.SetShowGannen(true);
    from.value.SetDateTime(At(1989, 1, 8));
    const std::string copied = from.value.ValueText();
    QCOMPARE(QString::fromStdString(copied), QStringLiteral("平成元年1月8日"));
    QVERIFY(to.value.PasteText(copied));
    QCOMPARE(FieldTexts(to),
             (QStringList{u"平成"_s, u"元"_s, u"1"_s, u"8"_s, u""_s, u""_s, u""_s, u""_s}));
    QCOMPARE(to.value.DateTime(), At(1989, 1, 8));
}

void DateTextTest::stepNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("delta");
    QTest::addColumn<StepRange>("range");
    QTest::addColumn<QString>("stepped");

    // The values are the low end, the high end, whether it wraps, the number an empty field takes,
    // and the width to pad to, with 0 for no padding.
    const StepRange month{1, 12, true, 0, 0};
    const StepRange year{1873, 2087, false, 2026, 0};
    const StepRange twoDigits{0, 87, false, 26, 2};
    QTest::newRow("up") << "5" << 1 << month << "6";
    QTest::newRow("down") << "5" << -1 << month << "4";
    QTest::newRow("wraps up") << "12" << 1 << month << "1";
    QTest::newRow("wraps down") << "1" << -1 << month << "12";
    QTest::newRow("leading zero and blanks") << " 05" << 1 << month << "6";
    // In a wrapping range an empty field enters at the end the step comes from: up gives the low
    // end and down the high end. The number for an empty field is not used.
    QTest::newRow("empty, up, wrapping") << "" << 1 << month << "1";
    QTest::newRow("empty, down, wrapping") << "" << -1 << month << "12";
    // A number outside a wrapping range is treated the same way, whichever side it is on: up gives
    // 1, down gives 12.
    QTest::newRow("above, up, wrapping") << "13" << 1 << month << "1";
    QTest::newRow("above, down, wrapping") << "31" << -1 << month << "12";
    QTest::newRow("below, up, wrapping") << "0" << 1 << month << "1";
    QTest::newRow("below, down, wrapping") << "0" << -1 << month << "12";
    // Text that is not a number steps like an empty field.
    QTest::newRow("not a number") << "元" << 1 << month << "1";
    QTest::newRow("stops at the top") << "2087" << 1 << year << "2087";
    QTest::newRow("stops at the bottom") << "1873" << -1 << year << "1873";
    // Without wrapping an empty field takes the given number as it is; the step is not added, so
    // down gives 2026 and not 2025.
    QTest::newRow("empty, not wrapping") << "" << -1 << year << "2026";
    // Outside a range that does not wrap, the result is the nearest end: 3000 falls to 2087 and 25
    // rises to 1873.
    QTest::newRow("above, up, not wrapping") << "3000" << 1 << year << "2087";
    QTest::newRow("below, down, not wrapping") << "25" << -1 << year << "1873";
    QTest::newRow("padded") << "09" << 1 << twoDigits << "10";
    // 10 - 1 = 9 is padded to the width of 2.
    QTest::newRow("padded below ten") << "10" << -1 << twoDigits << "09";
    // No delta of an int overflows.
    QTest::newRow("INT_MAX up, wrapping") << "5" << INT_MAX << month << "1";
    // A large step wraps to the first number beyond the end and does not count round. Modulo 12,
    // month 5 plus INT_MAX would be 12, but the row above expects 1.
    QTest::newRow("INT_MIN down, wrapping") << "5" << INT_MIN << month << "12";
    QTest::newRow("INT_MAX up, not wrapping") << "2000" << INT_MAX << year << "2087";
    QTest::newRow("INT_MIN down, not wrapping") << "2000" << INT_MIN << year << "1873";
    // The sum is about twice what an int can hold and must still stop at the high end.
    QTest::newRow("INT_MAX from the highest int") << "2147483647" << INT_MAX << year << "2087";
}

void DateTextTest::stepNumber() {
    QFETCH(QString, text);
    QFETCH(int, delta);
    QFETCH(StepRange, range);
    QFETCH(QString, stepped);
    QCOMPARE(QString::fromStdString(StepNumberText(Utf8(text), delta, range)), stepped);
}

// Item 0 is the Western entry; from 1 on the items follow the era table, newest first.
void DateTextTest::yearRange_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<int>("nowYear");
    QTest::addColumn<QString>("range");  // "low-high empty width", or "none"

    QTest::newRow("Western, era display") << 0 << 4 << true << 2026 << "1873-2087 2026 0";
    QTest::newRow("Western") << 0 << 4 << false << 2026 << "1873-9999 2026 0";
    // The two digits stand for years of the current century, so 2087, the end of era display,
    // gives 87.
    QTest::newRow("two digits, era display") << 0 << 2 << true << 2026 << "0-87 26 2";
    QTest::newRow("two digits") << 0 << 2 << false << 2026 << "0-99 26 2";
    // In the 1800s the range starts at 73, for the base year 1873.
    QTest::newRow("two digits in the 1800s") << 0 << 2 << false << 1890 << "73-99 90 2";
    // With 2100 as the current year the whole century lies past 2087, so no range is left.
    QTest::newRow("two digits beyond era display") << 0 << 2 << true << 2100 << "none";
    // 令和 began in 2019, so 2087 is its year 2087 - 2019 + 1 = 69, and 2026 is its year 8.
    QTest::newRow("current era, era display") << 1 << 4 << true << 2026 << "1-69 8 0";
    // Without era display the limit is 9999, era year 9999 - 2019 + 1 = 7981.
    QTest::newRow("current era, four digits") << 1 << 4 << false << 2026 << "1-7981 8 0";
    // Two digits cap an era year at 99, but it is not padded as a Western year is.
    QTest::newRow("current era, two digits") << 1 << 2 << false << 2026 << "1-99 8 0";
    // 2026 would be 平成38, so the number for an empty field is brought down to the last year, 31.
    QTest::newRow("平成 ends in its 31st year") << 2 << 4 << true << 2026 << "1-31 31 0";
    // 1873 is 明治6, 1873 - 1868 + 1, and the era ends in 1912, its year 45.
    QTest::newRow("明治 from the base date") << 5 << 4 << true << 2026 << "6-45 45 0";
    // In 2000 令和 lies ahead, so the number for an empty field is raised to 1.
    QTest::newRow("an empty field before the era began") << 1 << 4 << true << 2000 << "1-69 1 0";
}

void DateTextTest::yearRange() {
    QFETCH(int, item);
    QFETCH(int, digits);
    QFETCH(bool, gengo);
    QFETCH(int, nowYear);
    QFETCH(QString, range);
    // The current date is passed in, so these rows do not use the pinned clock.
    const auto found =
        YearStepRange(item, digits == 2 ? yddigit2 : yddigit4, gengo, At(nowYear, 6, 1));
    const QString shown = found ? QStringLiteral("%1-%2 %3 %4")
                                      .arg(found->low)
                                      .arg(found->high)
                                      .arg(found->empty)
                                      .arg(found->width)
                                : QStringLiteral("none");
    QCOMPARE(shown, range);
    // A year range stops at its ends, unlike months, days and times.
    QVERIFY(!found || !found->wraps);
}

void DateTextTest::steppedFields_data() {
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<QStringList>("fields");  // era, year, month, day, am/pm, hour, minute, second
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("stepped");  // "none" for a field without a range

    const QStringList date{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"9"_s, u"5"_s, u"3"_s};
    // Copies the base texts and replaces one; the position is the field's place in the list, such
    // as 3 for the day and 5 for the hour.
    const auto with = [&](int at, const char* text) {
        QStringList list = date;
        list[at] = QString::fromUtf8(text);
        return list;
    };
    QTest::newRow("month wraps") << false << date << FieldId(DateField::MonthEdit) << 1 << "1";
    QTest::newRow("day wraps at 31")
        << false << with(3, "31") << FieldId(DateField::DayEdit) << 1 << "1";
    // 2024 is a leap year, so going down from 1 wraps to 29. The length of the month follows from
    // the year and month in the other fields.
    QTest::newRow("February of a leap year")
        << false << QStringList{u"西暦"_s, u"2024"_s, u"2"_s, u"1"_s, u""_s, u""_s, u""_s, u""_s}
        << FieldId(DateField::DayEdit) << -1 << "29";
    // 平成25 is 2013, where February has 28 days. Day 31 is above the range, so down gives its high
    // end and not 30.
    QTest::newRow("day 31 of February of 平成25")
        << false << QStringList{u"平成"_s, u"25"_s, u"2"_s, u"31"_s, u""_s, u"9"_s, u"5"_s, u"3"_s}
        << FieldId(DateField::DayEdit) << -1 << "28";
    QTest::newRow("day 31 of April, down")
        << false << QStringList{u"平成"_s, u"25"_s, u"4"_s, u"31"_s, u""_s, u"9"_s, u"5"_s, u"3"_s}
        << FieldId(DateField::DayEdit) << -1 << "30";
    // Without a month its length is unknown, yet the day still steps, from 27 to 26.
    QTest::newRow("day without a month")
        << false << with(2, "") << FieldId(DateField::DayEdit) << -1 << "26";
    QTest::newRow("24-hour clock")
        << false << with(5, "23") << FieldId(DateField::HourEdit) << 1 << "0";
    // The 12-hour clock wraps from 11 to 0. SteppedText gives the text of the one field, so 午前 is
    // not turned into 午後.
    QTest::newRow("12-hour clock")
        << true << with(5, "11") << FieldId(DateField::HourEdit) << 1 << "0";
    QTest::newRow("12-hour clock, down")
        << true << with(5, "0") << FieldId(DateField::HourEdit) << -1 << "11";
    QTest::newRow("minute") << false << with(6, "59") << FieldId(DateField::MinuteEdit) << 1 << "0";
    QTest::newRow("second") << false << date << FieldId(DateField::SecondEdit) << -1 << "2";
    // 平成 ends in its year 31, and a year does not wrap, so the text stays 31.
    QTest::newRow("era year at the era's end")
        << false << with(1, "31") << FieldId(DateField::YearEdit) << 1 << "31";
    QTest::newRow("Western year") << false << QStringList{u"西暦"_s, u"2013"_s, u"12"_s, u"27"_s,
                                                          u""_s,     u"9"_s,    u"5"_s,  u"3"_s}
                                  << FieldId(DateField::YearEdit) << 1 << "2014";
    // 2026 would be 平成38, limited to 31, and the step down is not taken off.
    QTest::newRow("era year from empty: this year")
        << false << with(1, "") << FieldId(DateField::YearEdit) << -1 << "31";
    QTest::newRow("a drop-down has no range")
        << false << date << FieldId(DateField::GengoCombo) << 1 << "none";
}

void DateTextTest::steppedFields() {
    QFETCH(bool, ampm);
    QFETCH(QStringList, fields);
    QFETCH(int, field);
    QFETCH(int, delta);
    QFETCH(QString, stepped);

    DateEditFixture f(desYearMonthDayHMS);
    f.SetEditAmpm(ampm);
    std::array<std::string, kDateFieldCount> texts;
    for (int i = 0; i < kDateFieldCount; ++i)
        texts[i] = Utf8(fields[i]);
    // The base texts leave am/pm empty, so a 12-hour row gets a valid half of the day here.
    if (ampm)
        texts[FieldId(DateField::AmpmCombo)] = "午前";
    f.Enter(texts);
    const QStringList before = FieldTexts(f);
    const auto text = f.value.SteppedText(field, delta);
    QCOMPARE(text ? QString::fromStdString(*text) : QStringLiteral("none"), stepped);
    // SteppedText only works out the text; writing it into the field is left to the caller.
    QCOMPARE(FieldTexts(f), before);
}

QTEST_APPLESS_MAIN(DateTextTest)
#include "date_text_test.moc"
