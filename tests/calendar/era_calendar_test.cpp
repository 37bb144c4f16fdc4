// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include <QStringList>
#include <QTest>

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <climits>
#include <cmath>
#include <memory>

#include "calendar_support.h"
#include "era_calendar.h"
#include "icu_era_rules.h"

using namespace Qt::StringLiterals;

using calendar_test::At;
using calendar_test::ErasOfSize;
using calendar_test::ScopedEraTable;

namespace {

// Checks the Japanese era table and the lookups built on it: selection items, slots by name, typed
// initials, Gregorian years from era years, and the era of a date. Most tests install a table of
// their own for one function call, so their results do not depend on the ICU at hand. The icu
// tests, the built-in rules and the day-by-day walk use the default table or the ICU data instead,
// and several of them compare it with ICU's own Japanese calendar. Slots count from 1, newest era
// first, because item 0 of the selection is 西暦.
QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const auto& text : texts)
        list << QString::fromStdString(text);
    return list;
}

QString Q(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QStringLiteral("<none>");
}

// ICU's own conversion of a day to its Japanese era, independent of the code under test.
class IcuJapanese {
  public:
    // Calendar and symbols share one status, so a failure in the first carries through to ok_. The
    // calendar takes ownership of the cloned time zone; GMT keeps local offsets and summer time
    // out of the day arithmetic.
    IcuJapanese() {
        UErrorCode status = U_ZERO_ERROR;
        calendar_.reset(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("ja_JP@calendar=japanese"), status));
        symbols_ =
            std::make_unique<icu::DateFormatSymbols>(icu::Locale("ja_JP"), "japanese", status);
        ok_ = U_SUCCESS(status) && calendar_;
    }
    // Has to be checked before the first EraOf, which uses both pointers without a test of its
    // own.
    bool ok() const { return ok_; }

    // Era name and era year of the day that starts at unixDays days after 1970-01-01.
    std::pair<std::string, int> EraOf(double unixDays) {
        UErrorCode status = U_ZERO_ERROR;
        // Aims at noon of the day: day 0 becomes 43200000 ms. Half a day of distance from either
        // midnight keeps rounding from touching the neighbouring day.
        calendar_->setTime((unixDays + 0.5) * 86400000.0, status);
        const int era = calendar_->get(UCAL_ERA, status);
        const int year = calendar_->get(UCAL_YEAR, status);
        int32_t count = 0;
        const icu::UnicodeString* names = symbols_->getEraNames(count);
        std::string name;
        // The era number is an index into the names, so it is checked against the count first. On
        // any failure the name stays empty and cannot match an era of the table.
        if (U_SUCCESS(status) && era < count)
            names[era].toUTF8String(name);
        return {name, year};
    }
    // 1970-01-01 is serial 25569, so subtracting it turns a serial into days since then: 32516,
    // which is 1989-01-08, becomes 6947.
    std::pair<std::string, int> EraOfSerial(double serial) { return EraOf(serial - 25569.0); }

  private:
    std::unique_ptr<icu::Calendar> calendar_;
    std::unique_ptr<icu::DateFormatSymbols> symbols_;
    bool ok_ = false;
};

}  // namespace

// Holds no state between its slots. Tables are installed by local ScopedEraTable objects, whose
// destructor brings the default back even when a failed check leaves the function early.
class EraCalendarTest : public QObject {
    Q_OBJECT

  private slots:
    void selectionItems_data();
    void selectionItems();
    void tableEndsAtEmptyNameOrSeventhEra_data();
    void tableEndsAtEmptyNameOrSeventhEra();
    void indexOfText_data();
    void indexOfText();
    void gregorianYear_data();
    void gregorianYear();
    void eraOfDate_data();
    void eraOfDate();
    void eraWithoutFirstDay_data();
    void eraWithoutFirstDay();
    void slotOfName_data();
    void slotOfName();
    void itemOfInitial_data();
    void itemOfInitial();
    void valuesWithoutDate_data();
    void valuesWithoutDate();
    void icuTableHoldsTheModernEras();
    void icuTableStartsAtTodaysEra();
    void icuTableIgnoresTheDefaultLocale_data();
    void icuTableIgnoresTheDefaultLocale();
    void icuStartDaysAreExact();
    void builtRulesAreThoseOfTheRunningIcu();
    void everyDayAgreesWithIcu();
};

// 西暦 comes first whatever the table holds, even when it is empty, and the eras follow in table
// order. An item's position is therefore also its era slot.
void EraCalendarTest::selectionItems_data() {
    QTest::addColumn<int>("eras");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("none") << 0 << QStringList{u"西暦"_s};
    QTest::newRow("four") << 4
                          << QStringList{u"西暦"_s, u"平成"_s, u"昭和"_s, u"大正"_s, u"明治"_s};
    QTest::newRow("seven") << 7 << QStringList{u"西暦"_s, u"未来二"_s, u"未来一"_s, u"令和"_s,
                                               u"平成"_s, u"昭和"_s,   u"大正"_s,   u"明治"_s};
}

void EraCalendarTest::selectionItems() {
    QFETCH(int, eras);
    QFETCH(QStringList, items);
    ScopedEraTable table(ErasOfSize(eras));
    QCOMPARE(ToQt(wa::EraSelectionItems()), items);
}

void EraCalendarTest::tableEndsAtEmptyNameOrSeventhEra_data() {
    using calendar_test::MakeEra;
    // Rows carry a number instead of a table, since a vector of eras would first have to be made
    // known to Qt's type system; the test builds the table from it.
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("empty name in slot 3") << 0 << QStringList{u"西暦"_s, u"平成"_s, u"昭和"_s};
    // Seven is the limit: the eighth and oldest entry, 一, drops off the end rather than pushing
    // out the newest.
    QTest::newRow("eight eras") << 1 << QStringList{u"西暦"_s, u"八"_s, u"七"_s, u"六"_s,
                                                    u"五"_s,   u"四"_s, u"三"_s, u"二"_s};
    QTest::newRow("empty name first") << 2 << QStringList{u"西暦"_s};
}

void EraCalendarTest::tableEndsAtEmptyNameOrSeventhEra() {
    using calendar_test::MakeEra;
    QFETCH(int, which);
    QFETCH(QStringList, items);
    std::vector<wa::Era> eras;
    if (which == 0) {
        eras = calendar_test::FourEras();
        // Clears slot 3, 大正, and leaves 明治 behind it. The table ends at the gap, so 明治 must not
        // move up into the empty place.
        eras[2].name.clear();
    } else if (which == 1) {
        // All eight share one first day, since this test looks at names and their order and never
        // asks for the era of a date.
        for (const char* name : {"八", "七", "六", "五", "四", "三", "二", "一"})
            eras.push_back(MakeEra(name, 2000, 1, 1));
    } else {
        eras = calendar_test::FourEras();
        eras[0].name.clear();
    }
    ScopedEraTable table(eras);
    QCOMPARE(ToQt(wa::EraSelectionItems()), items);
    // One less than the items, because 西暦 belongs to the list but is not an era.
    QCOMPARE(static_cast<int>(wa::EraTable().size()), items.size() - 1);
    // Nothing beyond the end of the list is found by name either.
    QCOMPARE(wa::EraSlotOfName("一"), std::nullopt);
    // This matters most when the first name is empty: 大正 is then still in the installed vector,
    // behind the end mark. 一 does the same for the table of eight.
    QCOMPARE(wa::EraSlotOfName("大正"), std::nullopt);
}

void EraCalendarTest::indexOfText_data() {
    QTest::addColumn<int>("eras");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // These texts must give item 0 under every table size: 西暦 itself, and whatever matches no era.
    // Names are compared whole, without trimming, so 平 and a trailing blank do not find 平成.
    for (int eras : {0, 4, 7}) {
        const QByteArray tag = QByteArray::number(eras) + " eras: ";
        QTest::newRow((tag + "西暦").constData()) << eras << "西暦" << 0;
        QTest::newRow((tag + "empty").constData()) << eras << "" << 0;
        QTest::newRow((tag + "unknown").constData()) << eras << "慶応" << 0;
        QTest::newRow((tag + "part of a name").constData()) << eras << "平" << 0;
        QTest::newRow((tag + "name with a blank").constData()) << eras << "平成 " << 0;
    }
    QTest::newRow("0 eras: 平成") << 0 << "平成" << 0;
    QTest::newRow("4 eras: 平成") << 4 << "平成" << 1;
    QTest::newRow("4 eras: 明治") << 4 << "明治" << 4;
    // Item 0 stands both for 西暦 and for a name that is not in the table. A caller that must tell
    // them apart needs EraSlotOfName, which gives no value for either.
    QTest::newRow("4 eras: 令和") << 4 << "令和" << 0;
    QTest::newRow("7 eras: 平成") << 7 << "平成" << 4;
    QTest::newRow("7 eras: 明治") << 7 << "明治" << 7;
    QTest::newRow("7 eras: first slot") << 7 << "未来二" << 1;
}

void EraCalendarTest::indexOfText() {
    QFETCH(int, eras);
    QFETCH(QString, text);
    QFETCH(int, index);
    // The table must be in place before the lookup and stay until it is done, hence a named local
    // and not a temporary.
    ScopedEraTable table(ErasOfSize(eras));
    QCOMPARE(wa::EraIndexOfText(text.toStdString()), index);
}

// An era year counts from 1, so the result is first year + number - 1: 平成 25 is 1989 + 25 - 1 =
// 2013. The number is not held to the era's real length, and 0 or unreadable text gives the year
// before the era.
void EraCalendarTest::gregorianYear_data() {
    QTest::addColumn<int>("eras");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("twoDigits");
    QTest::addColumn<double>("now");
    QTest::addColumn<int>("year");
    const double in2013 = At("2013-05-10");
    const double in1999 = At("1999-12-31");
    QTest::newRow("平成 25") << 4 << "平成"
                             << "25" << false << in2013 << 2013;
    QTest::newRow("平成 1") << 4 << "平成"
                            << "1" << false << in2013 << 1989;
    QTest::newRow("平成 0") << 4 << "平成"
                            << "0" << false << in2013 << 1988;
    QTest::newRow("平成 100") << 4 << "平成"
                              << "100" << false << in2013 << 2088;
    QTest::newRow("平成 99") << 4 << "平成"
                             << "99" << false << in2013 << 2087;
    QTest::newRow("明治 6") << 4 << "明治"
                            << "6" << false << in2013 << 1873;
    QTest::newRow("明治 5") << 4 << "明治"
                            << "5" << false << in2013 << 1872;
    QTest::newRow("era year beyond the era") << 4 << "大正"
                                             << "30" << false << in2013 << 1941;
    QTest::newRow("era: two digits have no effect") << 4 << "昭和"
                                                    << "64" << true << in2013 << 1989;
    QTest::newRow("era: non-numeric reads 0") << 4 << "平成"
                                              << "abc" << false << in2013 << 1988;
    QTest::newRow("era: empty reads 0") << 4 << "平成"
                                        << "" << false << in2013 << 1988;
    QTest::newRow("7 eras: 平成 in slot 4") << 7 << "平成"
                                            << "25" << false << in2013 << 2013;
    QTest::newRow("7 eras: 令和 1") << 7 << "令和"
                                    << "1" << false << in2013 << 2019;
    QTest::newRow("西暦 1872") << 4 << "西暦"
                               << "1872" << false << in2013 << 1872;
    QTest::newRow("西暦 1873") << 4 << "西暦"
                               << "1873" << false << in2013 << 1873;
    QTest::newRow("西暦 2100") << 4 << "西暦"
                               << "2100" << false << in2013 << 2100;
    // With two digits the century comes from the current date and nothing else: 73 becomes 2073 in
    // 2013 and 1973 in 1999. No window picks the nearest century, as 95 giving 2095 shows.
    QTest::newRow("西暦 73, two digits, in 2013") << 4 << "西暦"
                                                  << "73" << true << in2013 << 2073;
    QTest::newRow("西暦 13, two digits") << 4 << "西暦"
                                         << "13" << true << in2013 << 2013;
    QTest::newRow("西暦 95, two digits") << 4 << "西暦"
                                         << "95" << true << in2013 << 2095;
    QTest::newRow("西暦 0, two digits") << 4 << "西暦"
                                        << "0" << true << in2013 << 2000;
    QTest::newRow("西暦 73, two digits, in 1999") << 4 << "西暦"
                                                  << "73" << true << in1999 << 1973;
    QTest::newRow("西暦 non-numeric, two digits") << 4 << "西暦"
                                                  << "x1" << true << in2013 << 2000;
    QTest::newRow("西暦 non-numeric") << 4 << "西暦"
                                      << "１９８９" << false << in2013 << 0;
    // The text matches no era of the four, so the index is 0 and the number passes through as a
    // plain year, 5.
    QTest::newRow("unknown era text reads as 西暦") << 4 << "令和"
                                                    << "5" << false << in2013 << 5;
    QTest::newRow("no eras: 平成 text reads as 西暦") << 0 << "平成"
                                                      << "25" << false << in2013 << 25;
    // Without a usable current date there is no century to add, so 73 stays 73.
    QTest::newRow("two digits, now has no date") << 4 << "西暦"
                                                 << "73" << true << std::nan("") << 73;
    // 1989 + 2147483647 - 1 does not fit an int; the sum has to stop at INT_MAX instead of
    // wrapping to a negative year.
    QTest::newRow("era year INT_MAX stays at INT_MAX")
        << 4 << "平成"
        << "2147483647" << false << in2013 << INT_MAX;
    QTest::newRow("西暦 INT_MAX with century stays at INT_MAX")
        << 4 << "西暦"
        << "2147483647" << true << in2013 << INT_MAX;
    // A two-digit field that shows four digits (a period before 1873 written to it) is read
    // as the year it shows, never as a year of another millennium.
    QTest::newRow("西暦 1872 in a two-digit field") << 4 << "西暦"
                                                    << "1872" << true << in2013 << 1872;
    QTest::newRow("西暦 100 in a two-digit field") << 4 << "西暦"
                                                   << "100" << true << in2013 << 100;
    QTest::newRow("西暦 99, two digits") << 4 << "西暦"
                                         << "99" << true << in2013 << 2099;
    // The lower end needs no clamp: 1868 - 1 is positive, so the sum moves up from INT_MIN by
    // 1867.
    QTest::newRow("era year INT_MIN") << 4 << "明治"
                                      << "-2147483648" << false << in2013 << INT_MIN + 1867;
}

void EraCalendarTest::gregorianYear() {
    QFETCH(int, eras);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(bool, twoDigits);
    QFETCH(double, now);
    QFETCH(int, year);
    ScopedEraTable table(ErasOfSize(eras));
    // The index is looked up under the installed table, as 平成 is item 1 of four eras but item 4 of
    // seven; a fixed index would read another era's first year.
    const int index = wa::EraIndexOfText(item.toStdString());
    QCOMPARE(wa::GregorianYearOf(index, text.toStdString(), twoDigits ? wa::yddigit2 : wa::yddigit4,
                                 now),
             year);
}

// An era begins on its exact first day, while its years change on 1 January. So 昭和 64 lasts only
// from 1989-01-01 to 1989-01-07, and the next day is 平成 1.
void EraCalendarTest::eraOfDate_data() {
    QTest::addColumn<int>("eras");
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("year");  // 0: no era
    QTest::newRow("last day of 昭和") << 4 << At("1989-01-07") << "昭和" << 64;
    QTest::newRow("first day of 平成") << 4 << At("1989-01-08") << "平成" << 1;
    QTest::newRow("last day of 昭和, late in the day")
        << 4 << At("1989-01-07 23:59") << "昭和" << 64;
    QTest::newRow("first day of 昭和") << 4 << At("1926-12-25") << "昭和" << 1;
    QTest::newRow("last day of 大正") << 4 << At("1926-12-24") << "大正" << 15;
    QTest::newRow("base date") << 4 << wa::kBaseDate << "明治" << 6;
    QTest::newRow("empty marker") << 4 << wa::kEmptyMarker << "明治" << 5;
    QTest::newRow("first day of 明治") << 4 << At("1868-09-08") << "明治" << 1;
    QTest::newRow("before every era") << 4 << At("1868-09-07") << "<none>" << 0;
    // The newest era of a table has no end. With 令和 absent, 平成 runs on: 2019 - 1989 + 1 = 31, and
    // by the same count 8011 in the year 9999.
    QTest::newRow("4 eras: 令和 day is 平成") << 4 << At("2019-05-01") << "平成" << 31;
    QTest::newRow("4 eras: far future") << 4 << At("9999-12-31") << "平成" << 8011;
    QTest::newRow("7 eras: last day of 平成") << 7 << At("2019-04-30") << "平成" << 31;
    QTest::newRow("7 eras: first day of 令和") << 7 << At("2019-05-01") << "令和" << 1;
    QTest::newRow("7 eras: made-up era") << 7 << At("2100-10-01") << "未来一" << 1;
    QTest::newRow("7 eras: day before it") << 7 << At("2100-09-30") << "令和" << 82;
    // The time of day must not shift the day before 1899-12-30 either: -1.25 is 1899-12-29, and
    // 1899 - 1868 + 1 = 32.
    QTest::newRow("7 eras: -1.25") << 7 << -1.25 << "明治" << 32;
    QTest::newRow("no eras") << 0 << At("2013-05-10") << "<none>" << 0;
}

void EraCalendarTest::eraOfDate() {
    QFETCH(int, eras);
    QFETCH(double, date);
    QFETCH(QString, name);
    QFETCH(int, year);
    ScopedEraTable table(ErasOfSize(eras));
    QCOMPARE(Q(wa::EraNameOfDate(date)), name);
    // Year 0 in the table stands for no era, which works because a real era year starts at 1.
    QCOMPARE(wa::EraYearOfDate(date), year ? std::optional(year) : std::nullopt);
    // Formatting shows the same, and the shown name finds its slot.
    QCOMPARE(Q(wa::FormatDateTime("ggg", date)), year ? name : QString());
    // Formatting differs from the lookup in one point: without an era it yields empty text, while
    // EraYearOfDate yields no value.
    QCOMPARE(Q(wa::FormatDateTime("e", date)), year ? QString::number(year) : QString());
    // Skipped without an era, because the two lookups part ways there: an unknown name has no slot
    // but still gets item 0.
    if (year)
        QCOMPARE(wa::EraSlotOfName(name.toStdString()),
                 std::optional(wa::EraIndexOfText(name.toStdString())));
}

// Covers an era for which only a year is known, and one for which not even that is usable. The
// second must be passed over, so the date falls to the next older era.
void EraCalendarTest::eraWithoutFirstDay_data() {
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("year");
    QTest::newRow("first year only: begins on 1 January") << 2030 << At("2030-01-01") << "新" << 1;
    QTest::newRow("first year only: the day before") << 2030 << At("2029-12-31") << "平成" << 41;
    QTest::newRow("no valid start: never in force") << 0 << At("2013-05-10") << "平成" << 25;
}

void EraCalendarTest::eraWithoutFirstDay() {
    QFETCH(int, firstYear);
    QFETCH(double, date);
    QFETCH(QString, name);
    QFETCH(int, year);
    auto eras = calendar_test::FourEras();
    // Goes to the front because the table runs from newest to oldest. The empty braces leave the
    // first day unset, so only firstYear can say when the era starts.
    eras.insert(eras.begin(), wa::Era{"新", firstYear, {}});
    ScopedEraTable table(eras);
    QCOMPARE(Q(wa::EraNameOfDate(date)), name);
    QCOMPARE(wa::EraYearOfDate(date), std::optional(year));
    // The era stays in the list, whether or not it can be in force.
    QCOMPARE(wa::EraSlotOfName("新"), std::optional(1));
}

// The strict lookup: 西暦, an empty text, part of a name and an absent era all give no slot, where
// EraIndexOfText would answer 0 for each.
void EraCalendarTest::slotOfName_data() {
    QTest::addColumn<int>("eras");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");  // 0: none
    QTest::newRow("4 eras: 平成") << 4 << "平成" << 1;
    QTest::newRow("4 eras: 明治") << 4 << "明治" << 4;
    QTest::newRow("7 eras: 平成") << 7 << "平成" << 4;
    QTest::newRow("7 eras: 明治") << 7 << "明治" << 7;
    QTest::newRow("4 eras: not in the table") << 4 << "令和" << 0;
    QTest::newRow("西暦 is no slot") << 4 << "西暦" << 0;
    QTest::newRow("empty") << 4 << "" << 0;
    QTest::newRow("part of a name") << 4 << "平" << 0;
    QTest::newRow("no eras") << 0 << "平成" << 0;
}

void EraCalendarTest::slotOfName() {
    QFETCH(int, eras);
    QFETCH(QString, name);
    QFETCH(int, slot);
    ScopedEraTable table(ErasOfSize(eras));
    // Slots begin at 1, so 0 is free to mean none in the rows.
    QCOMPARE(wa::EraSlotOfName(name.toStdString()), slot ? std::optional(slot) : std::nullopt);
}

// The search starts after the current item and wraps round, so the same key steps through all eras
// that share an initial: from 1 to 2, then from 2 back to 1.
void EraCalendarTest::itemOfInitial_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("current");  // the item selected before, -1 for none
    QTest::addColumn<int>("item");     // -1: none
    // Items: 西暦, 平成 H, 星野 H, 昭和 S, 名無 (no initial).
    QTest::newRow("H, nothing selected") << "H" << -1 << 1;
    QTest::newRow("h") << "h" << 0 << 1;
    QTest::newRow("full-width Ｈ") << "Ｈ" << 0 << 1;
    QTest::newRow("full-width ｓ") << "ｓ" << 0 << 3;
    QTest::newRow("H again steps to the next H") << "H" << 1 << 2;
    QTest::newRow("H wraps round") << "H" << 2 << 1;
    QTest::newRow("H from below wraps round") << "h" << 3 << 1;
    QTest::newRow("W") << "W" << 3 << 0;
    // With a single match the search comes full circle to the item it began at, and returns it
    // rather than nothing.
    QTest::newRow("w on 西暦 keeps it") << "w" << 0 << 0;
    QTest::newRow("西") << "西" << -1 << 0;
    QTest::newRow("no era has T") << "T" << 0 << -1;
    QTest::newRow("digit") << "1" << 0 << -1;
    // Only 西暦 answers to its first character as well as to W. An era is found by its initial
    // letter alone, so 平 selects nothing.
    QTest::newRow("the name's first character") << "平" << 0 << -1;
    // Any int as the item before: no step from it overflows.
    QTest::newRow("H after INT_MAX") << "H" << INT_MAX << 1;
    QTest::newRow("S after INT_MIN") << "S" << INT_MIN << 3;
    QTest::newRow("W after INT_MAX - 1") << "W" << INT_MAX - 1 << 0;
    QTest::newRow("H after INT_MIN + 1") << "h" << INT_MIN + 1 << 1;
}

void EraCalendarTest::itemOfInitial() {
    QFETCH(QString, typed);
    QFETCH(int, current);
    QFETCH(int, item);
    auto eras = calendar_test::FourEras();
    // Two eras share H so that stepping can be seen. 名無 keeps the initial that MakeEra leaves,
    // which counts as none, so no key reaches it.
    eras[0].initial = 'H';
    eras[1] = calendar_test::MakeEra("星野", 1950, 1, 1);
    eras[1].initial = 'H';
    eras[2] = calendar_test::MakeEra("昭和", 1926, 12, 25);
    eras[2].initial = 'S';
    eras[3] = calendar_test::MakeEra("名無", 1900, 1, 1);
    ScopedEraTable table(eras);
    // Passes a single UTF-16 unit, the form a typed key has in Qt; all the characters in the table
    // fit into one.
    QCOMPARE(wa::EraItemOfInitial(typed.at(0).unicode(), current),
             item >= 0 ? std::optional(item) : std::nullopt);
}

void EraCalendarTest::valuesWithoutDate_data() {
    QTest::addColumn<double>("value");
    for (const auto& [name, value] : calendar_test::ValuesWithoutDate())
        QTest::newRow(name) << value;
}

void EraCalendarTest::valuesWithoutDate() {
    QFETCH(double, value);
    for (int eras : {0, 4, 7}) {
        // Lives for one turn of the loop, so each table is taken down before the next size is
        // installed.
        ScopedEraTable table(ErasOfSize(eras));
        QCOMPARE(wa::EraNameOfDate(value), std::nullopt);
        QCOMPARE(wa::EraYearOfDate(value), std::nullopt);
        // A current date without a calendar date adds no century.
        QCOMPARE(wa::GregorianYearOf(0, "73", wa::yddigit2, value), 73);
        // Text that is no integer reads as 0 even if it looks like a number. That gives first year
        // - 1 for item 1, 1988 with four eras and 2149 with seven, and plain 0 for 西暦.
        QCOMPARE(wa::GregorianYearOf(eras ? 1 : 0, "1e300", wa::yddigit4, value),
                 eras ? ErasOfSize(eras)[0].firstYear - 1 : 0);
    }
}

// Runs on the default table. Names, first days and initials of the five known eras are written out
// here, so that an error in reading the ICU data cannot confirm itself.
void EraCalendarTest::icuTableHoldsTheModernEras() {
    struct Known {
        const char* name;
        wa::CivilDate firstDay;
        char initial;
    };
    const Known known[] = {{"令和", {2019, 5, 1}, 'R'},
                           {"平成", {1989, 1, 8}, 'H'},
                           {"昭和", {1926, 12, 25}, 'S'},
                           {"大正", {1912, 7, 30}, 'T'},
                           {"明治", {1868, 9, 8}, 'M'}};
    const auto& table = wa::EraTable();
    QVERIFY(table.size() <= static_cast<std::size_t>(wa::kMaxEras));
    // Eras that a later ICU adds stand before 令和 and push the oldest out beyond seven.
    std::size_t first = 0;
    // Finds where 令和 stands instead of expecting it first, so a newer era in a later ICU does not
    // break the test.
    while (first < table.size() && table[first].name != "令和")
        ++first;
    QVERIFY2(first < table.size(), "令和 missing from the ICU table");
    // With 令和 in front the table has five entries. With three newer eras it would be min(7, 3 + 5)
    // = 7 and 明治 would be gone. The check also keeps known[i - first] in bounds below.
    QCOMPARE(table.size(), std::min<std::size_t>(wa::kMaxEras, first + std::size(known)));
    for (std::size_t i = first; i < table.size(); ++i) {
        const Known& era = known[i - first];
        QCOMPARE(QString::fromStdString(table[i].name), QString::fromUtf8(era.name));
        QCOMPARE(std::optional(table[i].firstDay), std::optional(era.firstDay));
        QCOMPARE(table[i].firstYear, era.firstDay.year);
        QCOMPARE(table[i].initial, era.initial);
    }
}

void EraCalendarTest::icuTableStartsAtTodaysEra() {
    IcuJapanese icu;
    QVERIFY(icu.ok());
    // ICU counts milliseconds from 1970-01-01 UTC; rounding down to whole days gives the argument
    // EraOf expects. An era that ICU lists but that has not begun by today must not lead the
    // table.
    const double today = std::floor(icu::Calendar::getNow() / 86400000.0);
    QCOMPARE(QString::fromStdString(wa::EraTable().front().name),
             QString::fromStdString(icu.EraOf(today).first));
}

void EraCalendarTest::icuTableIgnoresTheDefaultLocale_data() {
    QTest::addColumn<QString>("locale");
    // These defaults differ in language, in calendar or in both, and the root locale names
    // neither. Japanese era names must come out each time.
    QTest::newRow("English") << "en_US";
    QTest::newRow("Japanese, Gregorian calendar") << "ja_JP";
    QTest::newRow("another calendar") << "th_TH@calendar=buddhist";
    QTest::newRow("root") << "";
}

void EraCalendarTest::icuTableIgnoresTheDefaultLocale() {
    QFETCH(QString, locale);
    const icu::Locale before = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    // The default locale belongs to the whole process, so it is changed only around the one call
    // under test and put back before any check can leave the function.
    icu::Locale::setDefault(icu::Locale(locale.toUtf8().constData()), status);
    const auto loaded = wa::LoadEraTableFromIcu();
    icu::Locale::setDefault(before, status);
    QVERIFY(U_SUCCESS(status));
    const auto& table = wa::EraTable();
    // Sizes come first, since the loop indexes both tables by the size of one of them.
    QCOMPARE(loaded.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        QCOMPARE(QString::fromStdString(loaded[i].name), QString::fromStdString(table[i].name));
        QCOMPARE(loaded[i].firstYear, table[i].firstYear);
        QCOMPARE(std::optional(loaded[i].firstDay), std::optional(table[i].firstDay));
    }
}

// The rules compiled in at build time are, era by era, what this ICU's data says now, and they
// give way to the data itself where another data directory is named.
void EraCalendarTest::builtRulesAreThoseOfTheRunningIcu() {
    // Two routes to the same rules: those compiled into the program and those read from the ICU
    // data in use. Everything else in the test sets them side by side.
    const auto built = wa::BuiltIcuEraRules();
    QVERIFY(built.has_value());
    const auto read = wa::ReadIcuEraRules();
    // A lower bound on the count, so that two lists that are both empty or cut short cannot pass
    // as equal.
    QVERIFY(read.size() > 230);
    QCOMPARE(built->size(), read.size());
    for (std::size_t era = 0; era < read.size(); ++era) {
        // The tie holds references and the binding names them, so neither rule is copied.
        const auto& [b, r] = std::tie((*built)[era], read[era]);
        QCOMPARE(std::optional(b.start), std::optional(r.start));
        QCOMPARE(b.named, r.named);
        QCOMPARE(QString::fromStdString(b.name), QString::fromStdString(r.name));
        QCOMPARE(QString::fromStdString(b.shortName), QString::fromStdString(r.shortName));
        QCOMPARE(b.initial, r.initial);
    }
    qputenv("ICU_DATA", "/nonexistent");
    // The answer is kept in a bool so that the variable is removed before QVERIFY can leave the
    // function; otherwise the tests after it would run with a data directory that does not exist.
    const bool builtWithDataDirectory = wa::BuiltIcuEraRules().has_value();
    qunsetenv("ICU_DATA");
    QVERIFY(!builtWithDataDirectory);
}

// Every era's first day is the day ICU changes to it; the day before still lies in the era
// before.
void EraCalendarTest::icuStartDaysAreExact() {
    IcuJapanese icu;
    QVERIFY(icu.ok());
    for (const wa::Era& era : wa::EraTable()) {
        // Every entry of the default table must have a real first day for this to hold a value,
        // unlike the made-up entry in eraWithoutFirstDay.
        const double first =
            *wa::EncodeDate(era.firstDay.year, era.firstDay.month, era.firstDay.day);
        QCOMPARE(QString::fromStdString(icu.EraOfSerial(first).first),
                 QString::fromStdString(era.name));
        QCOMPARE(icu.EraOfSerial(first).second, 1);
        // Together with year 1 on the first day, this pins the change to one day: a start that is
        // a day late would still find the same era on the day before.
        QVERIFY2(icu.EraOfSerial(first - 1).first != era.name, era.name.c_str());
    }
}

// Compares name and year for each of the 83275 days from 1873-01-01 to 2100-12-31, which finds
// errors between the start days that the tests above do not touch.
void EraCalendarTest::everyDayAgreesWithIcu() {
    IcuJapanese icu;
    QVERIFY(icu.ok());
    const double last = At("2100-12-31");
    // Counting with a double is exact here, since whole numbers of this size are stored without
    // loss and each step adds exactly 1.
    for (double day = wa::kBaseDate; day <= last; ++day) {
        const auto [name, year] = icu.EraOfSerial(day);
        const auto ourName = wa::EraNameOfDate(day);
        const auto ourYear = wa::EraYearOfDate(day);
        if (ourName != name || ourYear != year)
            QFAIL(
                qPrintable(u"%1: ICU says %2%3, we say %4%5"_s
                               .arg(QString::fromStdString(*wa::FormatDateTime("yyyy-mm-dd", day)))
                               .arg(QString::fromStdString(name))
                               .arg(year)
                               .arg(Q(ourName))
                               .arg(ourYear.value_or(0))));
    }
}

// Needs no window system, as the tests touch only tables and ICU. The generated .moc file must
// follow the class, whose slots it describes to QtTest.
QTEST_GUILESS_MAIN(EraCalendarTest)
#include "era_calendar_test.moc"
