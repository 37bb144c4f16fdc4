// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The value side of the era date-time control, driven over in-memory fields: validation of the
// typed texts, the error kinds and reports, the display of a value and value writes.
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>

#include "date_edit_fixture.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Lets the two enums be column types for addColumn and QFETCH. The macro specializes a Qt
// template, so it must stand outside any other namespace and before the first use.
Q_DECLARE_METATYPE(wa::TwaDateEditStyle)
Q_DECLARE_METATYPE(wa::TwaDateEditError)

namespace {

// The box texts are compared whole, trailing ideographic spaces included. kDateError ends in an
// ASCII full stop and three such spaces, unlike its neighbours, so trimming or unifying these
// strings breaks the comparisons.
const char* const kAllEmpty = "入力欄が全て空白です．　　";
const char* const kBlank = "空白の入力欄があります．　　";
const char* const kTwelveHour = "時刻の入力可能な値は11時59分59秒までです．　　";
const char* const kTwentyFourHour = "時刻の入力可能な値は23時59分59秒までです．　　";
const char* const kDateError = "日付に変換できない値です.　　　";
const char* const kBeforeBase = "1873年1月1日(明治6年1月1日)より前の日付は処理できません．　　";
const char* const kChangeGengo = "2088年(平成100年)以降は元号に変換できません．　　";
const char* const kSetDateTime = "正しくない日付時刻型の値がセットされました．　　";

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The 456 milliseconds past the second let a test tell the stored value, which keeps them, from
// the value read back from the fields, which ends at 9:05:03.
const TDateTime kPinnedNow = At(2013, 12, 27, 9, 5, 3) + 0.456 / 86400.0;

// Turns a set of kinds into an int for the data columns, where 0 means that nothing was refused. A
// braced list converts, so Bits({derYearEmpty, derMonthEmpty}) gives both bits in one number.
int Bits(TwaDateEditErrors kinds) {
    return kinds.Bits();
}

// Same numbering as LastFocus() of the fixture, so a focus column can hold a field's number, -1
// for "the first field" or -2 for no focus move.
int Focus(DateField field) {
    return FieldId(field);
}

// A short list leaves the remaining texts empty, and entries past the eighth are dropped. Rows of
// a date style can therefore give four texts; Enter then empties the time fields and selects
// nothing in the AM/PM drop-down.
std::array<std::string, kDateFieldCount> Texts(const QStringList& list) {
    std::array<std::string, kDateFieldCount> texts;
    for (int i = 0; i < kDateFieldCount && i < list.size(); ++i)
        texts[i] = Utf8(list[i]);
    return texts;
}

// A stored NaN is an expected result in writeValues, and NaN == NaN is false, so the NaN pair
// needs its own test.
bool SameValue(TDateTime a, TDateTime b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Fills a fixture, validates, and says whether it aborted.
bool Validate(DateEditFixture& f, const QStringList& texts) {
    // Enter writes all eight fields, hidden ones too, so nothing of an earlier text survives into
    // the validation.
    f.Enter(Texts(texts));
    return Aborts([&] { f.value.ValidateInput(); });
}

}  // namespace

// Qt Test runs each slot once for every row of the slot with the same name and the suffix _data.
// Each row builds its own fixture, so rows do not depend on each other; what they share is the
// pinned clock, the era table and the short date format.
class DateEditValueTest : public QObject {
    Q_OBJECT

  private slots:
    // Two-digit years are read in the century of this clock, and Now() returns it, so 73 means
    // 2073 and 13 means 2013 in the rows below.
    void initTestCase() { PinClock(kPinnedNow); }
    void cleanupTestCase() { PinClock(std::nullopt); }

    void beforeBuildNothingTouchesTheFields();
    void buildSetsTheDefaultsOnce();
    void fieldCopiesTakeAnyCount_data();
    void fieldCopiesTakeAnyCount();

    void emptyInput_data();
    void emptyInput();
    void unusedEraSelectionDoesNotCountAsInput();

    void blankFields_data();
    void blankFields();

    void clock_data();
    void clock();

    void dateRefusals_data();
    void dateRefusals();
    void dateAcceptance_data();
    void dateAcceptance();
    void eraOfAnUnlistedDayIsShownAsWesternYear();

    void faultOrder_data();
    void faultOrder();

    void styleShapesValue_data();
    void styleShapesValue();
    void hiddenFieldsKeepWrittenMonthAndDay();

    void valuesBeforeDayZero_data();
    void valuesBeforeDayZero();

    void midnightLeavesTheTimeFields();
    void midnightAfterClearingLeavesTimeBlank();
    void writtenNowReadsBackToTheSecond();

    void writeValues_data();
    void writeValues();
    void writeEqualValueOrWhileReading();

    void gengoWriter_data();
    void gengoWriter();
    void gengoWriterOnEmptyControl();

    void settingsRewriteTheFields();
    void gannen_data();
    void gannen();
    void gannenSwitchRewritesOnlyEraYearOne();
    void gannenInSteppingAndCopying();

    void valueParts_data();
    void valueParts();

    void reports_data();
    void reports();

    void typedDate_data();
    void typedDate();
    void typeDate_data();
    void typeDate();
};

// A control with no parent has no children: nothing may reach them before Build.
class UntouchableFields : public EditFields {
  public:
    // The comma operator counts the call first and then yields the neutral result, so a read is
    // noticed as surely as a write.
    std::string Text(int) const override { return ++touched, std::string(); }
    void SetText(int, const std::string&) override { ++touched; }
    bool IsVisible(int) const override { return ++touched, false; }
    int ItemIndex(int) const override { return ++touched, -1; }
    void SetItemIndex(int, int) override { ++touched; }
    void SetItems(int, const std::vector<std::string>&) override { ++touched; }
    void FocusField(std::optional<int>) override { ++touched; }
    // Mutable because the const reads must count as well.
    mutable int touched = 0;
};

void DateEditValueTest::beforeBuildNothingTouchesTheFields() {
    UntouchableFields fields;
    DateEditValue value(fields);
    // Without fields behind it the control still keeps a written value and hands it back, and a
    // validation neither aborts nor changes it.
    value.SetDateTime(At(2013, 12, 27));
    QCOMPARE(value.DateTime(), At(2013, 12, 27));
    value.SetGengo(true);
    // The parts do not follow the stored value here: the year reads as 0 and as an empty text
    // although 2013-12-27 is held, and IsEmpty answers true.
    QCOMPARE(value.IntValue(2), 0);
    QCOMPARE(value.StrValue(2), std::string());
    QVERIFY(value.IsEmpty());
    value.SetEditEmpty();
    value.ValidateInput();
    value.ShowValue();
    QCOMPARE(value.DateTime(), At(2013, 12, 27));
    QCOMPARE(fields.touched, 0);
    QVERIFY(!value.Built());
}

void DateEditValueTest::buildSetsTheDefaultsOnce() {
    SetShortDateFormat("yyyy/mm/dd");
    InMemoryEditFields fields = MakeDateEditFields();
    DateEditValue value(fields);
    value.Build();
    QCOMPARE(ShortDateFormat(), std::string("YYYY/MM/DD"));
    // Days are counted from 1899-12-30. From 1873-01-01 to 1900-01-01 there are 27 * 365 + 6 leap
    // days = 9861 days; two fewer reach day 0, which gives -9859.
    QCOMPARE(value.BaseDate(), -9859.0);
    // The empty control holds the day before the base date, a number that no accepted date can
    // have.
    QCOMPARE(value.StoredDateTime(), -9860.0);
    QCOMPARE(value.StoredDate(), -9860.0);
    QVERIFY(value.StoredIsEmpty());
    QVERIFY(value.CanEmpty());
    QVERIFY(value.Gengo());
    QVERIFY(value.EditGengo());
    QVERIFY(!value.EditAmpm());
    QVERIFY(value.DisplayError());
    QCOMPARE(value.Yeardigit(), yddigit4);
    QCOMPARE(value.DialogCaption(), std::string("日付時刻入力"));

    // A second parent keeps the settings.
    value.SetCanEmpty(false);
    // StoreYeardigit changes the setting alone; the fixture's SetYeardigit would also lay out and
    // show the value. Both settings are moved off their defaults, so a Build that set the defaults
    // again would be noticed.
    value.StoreYeardigit(yddigit2);
    value.Build();
    QVERIFY(!value.CanEmpty());
    QCOMPARE(value.Yeardigit(), yddigit2);

    // The fields: era items "西暦" then the eras; AM/PM items.
    const auto& era = fields.fields[FieldId(DateField::GengoCombo)];
    // "西暦" must stay the first item, with the eras after it.
    QCOMPARE(era.kind, FieldKind::Combo);
    QCOMPARE(era.items, EraSelectionItems());
    QCOMPARE(era.items.front(), std::string("西暦"));
    const auto& ampm = fields.fields[FieldId(DateField::AmpmCombo)];
    QCOMPARE(ampm.items, (std::vector<std::string>{"午前", "午後"}));
    for (DateField field : {DateField::YearEdit, DateField::MonthEdit, DateField::DayEdit,
                            DateField::HourEdit, DateField::MinuteEdit, DateField::SecondEdit})
        QCOMPARE(fields.fields[FieldId(field)].kind, FieldKind::Edit);
}

// Each row starts from cleared fields. clearAfterLayout also removes the "1" texts that the layout
// puts into the hidden month and day, which decides whether a year-only control counts as empty.
void DateEditValueTest::emptyInput_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<bool>("clearAfterLayout");
    QTest::addColumn<int>("kinds");  // 0: accepted as empty
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("message");

    QTest::newRow("all fields, may be empty")
        << desYearMonthDayHMS << true << false << 0 << -2 << QString();
    QTest::newRow("all fields, may not be empty")
        << desYearMonthDayHMS << false << false << Bits({derAllEmpty}) << -1 << kAllEmpty;
    QTest::newRow("time only, may be empty") << desHour << true << false << 0 << -2 << QString();
    QTest::newRow("time only, may not be empty")
        << desHourMinute << false << false << Bits({derAllEmpty}) << -1 << kAllEmpty;
    // The layout's hidden "1" texts are input for IsEmpty, so empty visible fields are blank.
    QTest::newRow("year and month, hidden day holds 1")
        << desYearMonth << true << false << Bits({derYearEmpty, derMonthEmpty})
        << Focus(DateField::GengoCombo) << kBlank;
    // The hidden texts make the control count as filled in, so allowing empty input does not help.
    // The year is missing, and the focus goes to the era drop-down because that is blank too and
    // comes first.
    QTest::newRow("year only, hidden month and day hold 1")
        << desYear << true << false << Bits({derYearEmpty}) << Focus(DateField::GengoCombo)
        << kBlank;
    QTest::newRow("year only, cleared after the layout")
        << desYear << true << true << 0 << -2 << QString();
    QTest::newRow("year only, cleared, may not be empty")
        << desYear << false << true << Bits({derAllEmpty}) << -1 << kAllEmpty;
}

void DateEditValueTest::emptyInput() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, canEmpty);
    QFETCH(bool, clearAfterLayout);
    QFETCH(int, kinds);
    QFETCH(int, focus);
    QFETCH(QString, message);

    RecordingMessageSink boxes;
    DateEditFixture f(style);
    // A real value is written and then cleared by the layout, so the checks for the empty marker
    // below cannot pass merely because nothing was ever stored.
    f.value.SetDateTime(At(2013, 12, 27, 9, 5, 3));
    f.Layout(true);
    if (clearAfterLayout)
        f.value.SetEditEmpty();
    f.value.SetCanEmpty(canEmpty);
    // The expected answer is false for just the two styles whose layout writes "1" into hidden
    // fields, unless those were cleared afterwards.
    QCOMPARE(f.value.IsEmpty(), clearAfterLayout || (style != desYear && style != desYearMonth));

    const bool aborted = Aborts([&] { f.value.ValidateInput(); });
    QCOMPARE(aborted, kinds != 0);
    QCOMPARE(Bits(f.value.ErrorKinds()), kinds);
    QCOMPARE(f.LastFocus(), focus);
    if (aborted) {
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(boxes.shown[0].text), message);
        QCOMPARE(boxes.shown[0].caption, std::string("日付時刻入力"));
        // A refusal for all fields empty leaves the control marked as empty; a refusal for single
        // blank fields does not, since something was typed.
        QCOMPARE(f.value.StoredIsEmpty(), kinds == Bits({derAllEmpty}));
        return;
    }
    QVERIFY(boxes.shown.empty());
    QVERIFY(f.value.StoredIsEmpty());
    QCOMPARE(f.value.DateTime(), kEmptyMarker);
    QCOMPARE(f.value.StoredDate(), kEmptyMarker);
    // Each of these reads validates the empty fields again. With empty input allowed they succeed
    // and give 0 or an empty text, and the last check sees that none of them left an error kind.
    for (int index = 1; index <= 7; ++index)
        QCOMPARE(f.value.IntValue(index), 0);
    for (int index = 0; index <= 8; ++index)
        QCOMPARE(f.value.StrValue(index), std::string());
    QVERIFY(f.value.ErrorKinds().Empty());
}

void DateEditValueTest::unusedEraSelectionDoesNotCountAsInput() {
    // "西暦" left selected in the era drop-down after it went out of use: the validation clears
    // the selection first and then finds every field empty.
    DateEditFixture f(desYearMonthDay);
    // Switching the era drop-down off hides it, but an item can still be selected in it. The
    // selection is made after the switch, because the switch shows the value again.
    f.SetEditGengo(false);
    f.Select(DateField::GengoCombo, "西暦");
    // IsEmpty looks at the fields as they are, so the leftover item makes it answer false. Only
    // the validation, which clears the item first, brings the answer to true.
    QVERIFY(!f.value.IsEmpty());
    QVERIFY(!Aborts([&] { f.value.ValidateInput(); }));
    QVERIFY(f.value.IsEmpty());
    QCOMPARE(f.value.StoredDateTime(), kEmptyMarker);
    QCOMPARE(f.fields.ItemIndex(FieldId(DateField::GengoCombo)), -1);
}

void DateEditValueTest::blankFields_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("kinds");  // 0: accepted
    QTest::addColumn<int>("focus");

    // Blank fields are collected, not reported one by one: both kinds are set, and the focus goes
    // to the first of them in screen order. The blank AM/PM drop-down is no fault, as the clock is
    // the 24-hour one.
    QTest::newRow("month and hour")
        << desYearMonthDayHMS << false
        << QStringList{u"平成"_s, u"25"_s, u""_s, u"27"_s, u""_s, u""_s, u"5"_s, u"3"_s}
        << Bits({derMonthEmpty, derHourEmpty}) << Focus(DateField::MonthEdit);
    // A blank era drop-down counts as a blank year once another field is blank, even though the
    // year itself is typed. When it is the sole blank, as in a later row, the input is accepted as
    // a Western year.
    QTest::newRow("era drop-down and day")
        << desYearMonthDayHMS << false
        << QStringList{u""_s, u"2013"_s, u"12"_s, u""_s, u""_s, u"9"_s, u"5"_s, u"3"_s}
        << Bits({derYearEmpty, derDayEmpty}) << Focus(DateField::GengoCombo);
    // On the 12-hour clock the missing half of the day is a fault of its own, with the focus on
    // the drop-down.
    QTest::newRow("AM/PM drop-down")
        << desYearMonthDayHMS << true
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"9"_s, u"5"_s, u"3"_s}
        << Bits({derAMPMEmpty}) << Focus(DateField::AmpmCombo);
    QTest::newRow("second only") << desHourMinuteSecond << false
                                 << QStringList{u""_s, u""_s,  u""_s,  u""_s,
                                                u""_s, u"9"_s, u"5"_s, u""_s}
                                 << Bits({derSecondEmpty}) << Focus(DateField::SecondEdit);
    // Spaces, tabs and control characters make a field blank. The era is selected here, so the
    // focus goes to the year field and not to the drop-down.
    QTest::newRow("blanks and control characters")
        << desYearMonthDay << false << QStringList{u"平成"_s, u" \t"_s, u"\x01\x1f "_s, u"27"_s}
        << Bits({derYearEmpty, derMonthEmpty}) << Focus(DateField::YearEdit);
    // A field holding a space is not empty, so this is three blank fields and not derAllEmpty,
    // although nothing readable was typed.
    QTest::newRow("every field holds a blank")
        << desYearMonthDay << false << QStringList{u""_s, u" "_s, u" "_s, u" "_s}
        << Bits({derYearEmpty, derMonthEmpty, derDayEmpty}) << Focus(DateField::GengoCombo);
    // Only the hour and minute that the style shows are reported; the hidden date fields and the
    // hidden second are left out.
    QTest::newRow("time style, hidden fields not blank")
        << desHourMinute << false
        << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u" "_s, u"\n"_s, u""_s}
        << Bits({derHourEmpty, derMinuteEmpty}) << Focus(DateField::HourEdit);
    QTest::newRow("hidden empty minute and second are no fault")
        << desYearMonthDayH << false
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"9"_s, u""_s, u""_s} << 0
        << -2;
    // U+3000 passes as a text that is not a number, and such a month reads as 1, so the validation
    // succeeds.
    QTest::newRow("ideographic space is not blank")
        << desYearMonthDay << false << QStringList{u"平成"_s, u"25"_s, u"　"_s, u"27"_s} << 0 << -2;
    QTest::newRow("era drop-down alone, Western year")
        << desYearMonthDay << false << QStringList{u""_s, u"2013"_s, u"12"_s, u"27"_s} << 0 << -2;
    // With no era selected, 25 is the Western year 25 and not an era year. That is a real date,
    // but one before 1873.
    QTest::newRow("era drop-down alone, era-style year")
        << desYearMonthDay << false << QStringList{u""_s, u"25"_s, u"12"_s, u"27"_s}
        << Bits({derBeforeBaseDate}) << Focus(DateField::YearEdit);
}

void DateEditValueTest::blankFields() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, ampm);
    QFETCH(QStringList, texts);
    QFETCH(int, kinds);
    QFETCH(int, focus);

    RecordingMessageSink boxes;
    DateEditFixture f(style);
    f.SetEditAmpm(ampm);
    f.Enter(Texts(texts));
    const auto typed = f.Texts();
    QVERIFY(!f.value.IsEmpty());
    const bool aborted = Aborts([&] { f.value.ValidateInput(); });
    QCOMPARE(aborted, kinds != 0);
    QCOMPARE(Bits(f.value.ErrorKinds()), kinds);
    QCOMPARE(f.LastFocus(), focus);
    // Refused or accepted, input that is partly filled in does not leave the control marked as
    // empty.
    QVERIFY(!f.value.StoredIsEmpty());
    if (aborted) {
        QCOMPARE(f.Texts(), typed);
        // The fixture is new, so the value kept through the refusal is the empty marker.
        QCOMPARE(f.value.StoredDateTime(), kEmptyMarker);
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        // The last data row is refused for its date and has another message, so the text is
        // compared for the blank kinds alone.
        if (kinds & Bits({derYearEmpty, derMonthEmpty, derDayEmpty, derAMPMEmpty, derHourEmpty,
                          derMinuteEmpty, derSecondEmpty}))
            QCOMPARE(boxes.shown[0].text, std::string(kBlank));
    }
}

void DateEditValueTest::clock_data() {
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<QStringList>("time");  // AM/PM item, hour, minute, second
    QTest::addColumn<QString>("message");   // empty: accepted
    QTest::addColumn<int>("focus");
    QTest::addColumn<TDateTime>("timeOfDay");
    QTest::addColumn<QStringList>("shown");  // AM/PM item, hour, minute, second

    // Refused rows carry this 0 in the timeOfDay column; clock() returns before it reads the
    // column for them.
    const TDateTime none = 0;
    // Hours of the 12-hour clock run from 0 to 11, so midnight is 午前 0 and 午前 12 is refused.
    QTest::newRow("12-hour, 12 in the morning")
        << true << QStringList{u"午前"_s, u"12"_s, u"0"_s, u"0"_s} << kTwelveHour
        << Focus(DateField::HourEdit) << none << QStringList();
    // Noon is 午後 0: the afternoon adds 12 to the hour, which gives 12:00 and shows again as 0.
    QTest::newRow("12-hour, 0 in the afternoon")
        << true << QStringList{u"午後"_s, u"0"_s, u"0"_s, u"0"_s} << QString() << -2
        << *EncodeTime(12, 0, 0) << QStringList{u"午後"_s, u"0"_s, u"0"_s, u"0"_s};
    QTest::newRow("12-hour, last second")
        << true << QStringList{u"午後"_s, u"11"_s, u"59"_s, u"59"_s} << QString() << -2
        << *EncodeTime(23, 59, 59) << QStringList{u"午後"_s, u"11"_s, u"59"_s, u"59"_s};
    // An accepted time other than midnight is written back to the fields, which drops the leading
    // zeros.
    QTest::newRow("12-hour, leading zeros go")
        << true << QStringList{u"午前"_s, u"09"_s, u"05"_s, u"03"_s} << QString() << -2
        << *EncodeTime(9, 5, 3) << QStringList{u"午前"_s, u"9"_s, u"5"_s, u"3"_s};
    // A second out of range sends the focus to the minute field; the rule is the same on the
    // 24-hour clock, as the row with second -5 shows.
    QTest::newRow("12-hour, second 60")
        << true << QStringList{u"午前"_s, u"9"_s, u"5"_s, u"60"_s} << kTwelveHour
        << Focus(DateField::MinuteEdit) << none << QStringList();
    QTest::newRow("24-hour, 24") << false << QStringList{u""_s, u"24"_s, u"0"_s, u"0"_s}
                                 << kTwentyFourHour << Focus(DateField::HourEdit) << none
                                 << QStringList();
    QTest::newRow("24-hour, last second")
        << false << QStringList{u""_s, u"23"_s, u"59"_s, u"59"_s} << QString() << -2
        << *EncodeTime(23, 59, 59) << QStringList{u""_s, u"23"_s, u"59"_s, u"59"_s};
    QTest::newRow("24-hour, minute 60")
        << false << QStringList{u""_s, u"9"_s, u"60"_s, u"0"_s} << kTwentyFourHour
        << Focus(DateField::MinuteEdit) << none << QStringList();
    QTest::newRow("24-hour, negative hour set by a program")
        << false << QStringList{u""_s, u"-1"_s, u"0"_s, u"0"_s} << kTwentyFourHour
        << Focus(DateField::HourEdit) << none << QStringList();
    QTest::newRow("24-hour, negative second set by a program")
        << false << QStringList{u""_s, u"9"_s, u"0"_s, u"-5"_s} << kTwentyFourHour
        << Focus(DateField::MinuteEdit) << none << QStringList();
    // Midnight is not written back: the text that read as 0 stays.
    QTest::newRow("24-hour, non-number reads as 0")
        << false << QStringList{u""_s, u"ab"_s, u"０"_s, u"0"_s} << QString() << -2 << none
        << QStringList{u""_s, u"ab"_s, u"０"_s, u"0"_s};
    // "午後" left in the hidden drop-down from an earlier 12-hour display.
    QTest::newRow("24-hour, hidden afternoon item ignored")
        << false << QStringList{u"午後"_s, u"15"_s, u"30"_s, u"0"_s} << QString() << -2
        << *EncodeTime(15, 30, 0) << QStringList{u"午後"_s, u"15"_s, u"30"_s, u"0"_s};
}

void DateEditValueTest::clock() {
    QFETCH(bool, ampm);
    QFETCH(QStringList, time);
    QFETCH(QString, message);
    QFETCH(int, focus);
    QFETCH(TDateTime, timeOfDay);
    QFETCH(QStringList, shown);

    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDayHMS);
    f.SetEditAmpm(ampm);
    // The date is a valid one in every row, 1988 + 25 = 2013, so a refusal can come from the time
    // alone.
    f.Enter(Texts({u"平成"_s, u"25"_s, u"12"_s, u"27"_s, time[0], time[1], time[2], time[3]}));
    const bool aborted = Aborts([&] { f.value.ValidateInput(); });
    QCOMPARE(aborted, !message.isEmpty());
    QCOMPARE(f.LastFocus(), focus);
    if (aborted) {
        QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derTimeError}));
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(boxes.shown[0].text), message);
        return;
    }
    // Adding the time of day to the date is right here because the date lies after day 0; before
    // it the time is subtracted.
    QCOMPARE(f.value.StoredDateTime(), At(2013, 12, 27) + timeOfDay);
    QCOMPARE(QString::fromStdString(f.Text(DateField::AmpmCombo)), shown[0]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::HourEdit)), shown[1]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::MinuteEdit)), shown[2]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::SecondEdit)), shown[3]);
}

void DateEditValueTest::dateRefusals_data() {
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<QStringList>("date");  // era, year, month, day
    QTest::addColumn<TwaDateEditError>("kind");

    // One day before the base date, which is the first date accepted.
    QTest::newRow("1872") << true << QStringList{u"西暦"_s, u"1872"_s, u"12"_s, u"31"_s}
                          << derBeforeBaseDate;
    // 明治1 is 1868, so 明治5 is 1867 + 5 = 1872, just before the limit, while 明治6 is 1873 and
    // accepted.
    QTest::newRow("明治5") << true << QStringList{u"明治"_s, u"5"_s, u"1"_s, u"1"_s}
                           << derBeforeBaseDate;
    QTest::newRow("西暦 1 is a date, before the base date")
        << false << QStringList{u"西暦"_s, u"1"_s, u"1"_s, u"1"_s} << derBeforeBaseDate;
    // 1988 + 100 = 2088, the first year that era form refuses. The same input is accepted in
    // Western form, so the gengo column decides this row and the next.
    QTest::newRow("平成100 in era form")
        << true << QStringList{u"平成"_s, u"100"_s, u"1"_s, u"1"_s} << derChangeGengo;
    QTest::newRow("西暦 2100 in era form")
        << true << QStringList{u"西暦"_s, u"2100"_s, u"1"_s, u"1"_s} << derChangeGengo;
    QTest::newRow("2013/2/30") << true << QStringList{u"西暦"_s, u"2013"_s, u"2"_s, u"30"_s}
                               << derDateError;
    QTest::newRow("2013/2/29") << true << QStringList{u"西暦"_s, u"2013"_s, u"2"_s, u"29"_s}
                               << derDateError;
    QTest::newRow("month 13") << true << QStringList{u"西暦"_s, u"2013"_s, u"13"_s, u"1"_s}
                              << derDateError;
    // The number 0 is refused, while a text that is no number reads as 1 for a month or day. The
    // two must not be merged into one case.
    QTest::newRow("month 0") << true << QStringList{u"平成"_s, u"25"_s, u"0"_s, u"1"_s}
                             << derDateError;
    QTest::newRow("day 0") << true << QStringList{u"西暦"_s, u"2013"_s, u"12"_s, u"0"_s}
                           << derDateError;
    // Year 0 is not a date at all, and so has another kind than year 1, which is a date but too
    // early. A Western year that is no number reads as 0 and ends here too.
    QTest::newRow("Western year 0")
        << false << QStringList{u"西暦"_s, u"0"_s, u"1"_s, u"1"_s} << derDateError;
    QTest::newRow("Western year not a number")
        << false << QStringList{u"西暦"_s, u"二千"_s, u"1"_s, u"1"_s} << derDateError;
    QTest::newRow("full-width digits are no number")
        << false << QStringList{u"西暦"_s, u"２０１３"_s, u"1"_s, u"1"_s} << derDateError;
    QTest::newRow("year 10000") << false << QStringList{u"西暦"_s, u"10000"_s, u"1"_s, u"1"_s}
                                << derDateError;
    // 1872 alone would be derBeforeBaseDate, but February 30 does not exist. Whether the day
    // exists is settled before the year limits are looked at.
    QTest::newRow("impossible day wins over the year limits")
        << true << QStringList{u"西暦"_s, u"1872"_s, u"2"_s, u"30"_s} << derDateError;
    QTest::newRow("impossible day wins over era form")
        << true << QStringList{u"西暦"_s, u"2100"_s, u"1"_s, u"32"_s} << derDateError;
}

void DateEditValueTest::dateRefusals() {
    QFETCH(bool, gengo);
    QFETCH(QStringList, date);
    QFETCH(TwaDateEditError, kind);

    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDay);
    // Puts a known value in the store before the bad input, so the check at the end can see that
    // it was kept. SetGengo then validates fields that hold this valid date.
    f.value.SetDateTime(At(2000, 6, 15));
    f.value.SetGengo(gengo);
    QVERIFY(Validate(f, date));
    const auto error = kind;
    QCOMPARE(Bits(f.value.ErrorKinds()), Bits({error}));
    // Date faults send the focus to the year field, even when the month or the day is the wrong
    // part.
    QCOMPARE(f.LastFocus(), Focus(DateField::YearEdit));
    QCOMPARE(boxes.shown.size(), std::size_t(1));
    const char* message = error == derBeforeBaseDate ? kBeforeBase
                          : error == derChangeGengo  ? kChangeGengo
                                                     : kDateError;
    QCOMPARE(boxes.shown[0].text, std::string(message));
    // A failed validation keeps the old value and what was typed.
    QCOMPARE(f.value.StoredDateTime(), At(2000, 6, 15));
    QCOMPARE(QString::fromStdString(f.Text(DateField::YearEdit)), date[1]);
}

// Each row follows a typed date to the stored value, to the texts shown afterwards and to the
// parts. The shown texts follow the form and digit settings; the parts give the era name, era year
// and four-digit year whatever those settings are.
void DateEditValueTest::dateAcceptance_data() {
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("typed");  // era, year, month, day
    QTest::addColumn<TDateTime>("value");
    QTest::addColumn<QStringList>("shown");  // era, year, month, day
    QTest::addColumn<QStringList>("parts");  // GengoStr, GengoYear, YearStr

    QTest::newRow("1873/1/1 in era form")
        << true << int(yddigit4) << QStringList{u"西暦"_s, u"1873"_s, u"1"_s, u"1"_s}
        << At(1873, 1, 1) << QStringList{u"明治"_s, u"6"_s, u"1"_s, u"1"_s}
        << QStringList{u"明治"_s, u"6"_s, u"1873"_s};
    QTest::newRow("明治6") << true << int(yddigit4)
                           << QStringList{u"明治"_s, u"6"_s, u"01"_s, u"01"_s} << At(1873, 1, 1)
                           << QStringList{u"明治"_s, u"6"_s, u"1"_s, u"1"_s}
                           << QStringList{u"明治"_s, u"6"_s, u"1873"_s};
    // An era can be typed while the control shows the Western form: 1988 + 25 = 2013, and the
    // validation rewrites era and year to match the form.
    QTest::newRow("平成25 to Western form")
        << false << int(yddigit4) << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s}
        << At(2013, 12, 27) << QStringList{u"西暦"_s, u"2013"_s, u"12"_s, u"27"_s}
        << QStringList{u"平成"_s, u"25"_s, u"2013"_s};
    // Accepted because the Western form has no upper limit at 2088. The era part comes from the
    // date and not from what was typed: 2088 - 2018 = 70 in 令和.
    QTest::newRow("平成100 in Western form")
        << false << int(yddigit4) << QStringList{u"平成"_s, u"100"_s, u"1"_s, u"1"_s}
        << At(2088, 1, 1) << QStringList{u"西暦"_s, u"2088"_s, u"1"_s, u"1"_s}
        << QStringList{u"令和"_s, u"70"_s, u"2088"_s};
    // 1988 + 99 = 2087 is the last year that era form takes. It is shown in the era of that day,
    // 2087 - 2018 = 69.
    QTest::newRow("平成99, the last era-form year")
        << true << int(yddigit4) << QStringList{u"平成"_s, u"99"_s, u"12"_s, u"31"_s}
        << At(2087, 12, 31) << QStringList{u"令和"_s, u"69"_s, u"12"_s, u"31"_s}
        << QStringList{u"令和"_s, u"69"_s, u"2087"_s};
    QTest::newRow("西暦 2100 in Western form")
        << false << int(yddigit4) << QStringList{u"西暦"_s, u"2100"_s, u"2"_s, u"28"_s}
        << At(2100, 2, 28) << QStringList{u"西暦"_s, u"2100"_s, u"2"_s, u"28"_s}
        << QStringList{u"令和"_s, u"82"_s, u"2100"_s};
    // The pinned clock stands in 2013, so 73 becomes 2073, and a two-digit display cannot reach
    // 1973.
    QTest::newRow("two digits read in this century")
        << false << int(yddigit2) << QStringList{u"西暦"_s, u"73"_s, u"1"_s, u"1"_s}
        << At(2073, 1, 1) << QStringList{u"西暦"_s, u"73"_s, u"1"_s, u"1"_s}
        << QStringList{u"令和"_s, u"55"_s, u"2073"_s};
    // 5 reads as 2005 and shows as two digits, 05. The year part keeps all four digits.
    QTest::newRow("two digits keep their leading zero")
        << false << int(yddigit2) << QStringList{u"西暦"_s, u"5"_s, u"3"_s, u"4"_s}
        << At(2005, 3, 4) << QStringList{u"西暦"_s, u"05"_s, u"3"_s, u"4"_s}
        << QStringList{u"平成"_s, u"17"_s, u"2005"_s};
    QTest::newRow("two digits, no era drop-down text")
        << true << int(yddigit2) << QStringList{u""_s, u"13"_s, u"12"_s, u"27"_s}
        << At(2013, 12, 27) << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s}
        << QStringList{u"平成"_s, u"25"_s, u"2013"_s};
    // An era year is the era's first year plus the typed number minus 1, without a lower limit:
    // 1989 + 0 - 1 = 1988, which shows as 昭和63.
    QTest::newRow("era year 0 is the year before")
        << true << int(yddigit4) << QStringList{u"平成"_s, u"0"_s, u"6"_s, u"1"_s} << At(1988, 6, 1)
        << QStringList{u"昭和"_s, u"63"_s, u"6"_s, u"1"_s}
        << QStringList{u"昭和"_s, u"63"_s, u"1988"_s};
    // The same sum has no upper limit at the end of the era: 1868 + 150 - 1 = 2017, shown as 平成29.
    QTest::newRow("era year beyond the era's span")
        << true << int(yddigit4) << QStringList{u"明治"_s, u"150"_s, u"1"_s, u"1"_s}
        << At(2017, 1, 1) << QStringList{u"平成"_s, u"29"_s, u"1"_s, u"1"_s}
        << QStringList{u"平成"_s, u"29"_s, u"2017"_s};
    // Year 1 of 平成 gives 1989, but the era starts on January 8. January 5 therefore belongs to
    // 昭和64, and the display corrects the typed era.
    QTest::newRow("平成1 early January shows in 昭和")
        << true << int(yddigit4) << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"5"_s} << At(1989, 1, 5)
        << QStringList{u"昭和"_s, u"64"_s, u"1"_s, u"5"_s}
        << QStringList{u"昭和"_s, u"64"_s, u"1989"_s};
    QTest::newRow("平成1, its first day")
        << true << int(yddigit4) << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"8"_s} << At(1989, 1, 8)
        << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"8"_s}
        << QStringList{u"平成"_s, u"1"_s, u"1989"_s};
    // 大正15 and 昭和1 are both 1926, and December 25 is the day on which the later era begins.
    QTest::newRow("大正15 on the first day of 昭和")
        << true << int(yddigit4) << QStringList{u"大正"_s, u"15"_s, u"12"_s, u"25"_s}
        << At(1926, 12, 25) << QStringList{u"昭和"_s, u"1"_s, u"12"_s, u"25"_s}
        << QStringList{u"昭和"_s, u"1"_s, u"1926"_s};
    // The first day of 令和 is 2019-05-01, so the day before has the parts of 平成31, although the
    // field was typed as 令和1.
    QTest::newRow("令和1 before its first day, Western form")
        << false << int(yddigit4) << QStringList{u"令和"_s, u"1"_s, u"4"_s, u"30"_s}
        << At(2019, 4, 30) << QStringList{u"西暦"_s, u"2019"_s, u"4"_s, u"30"_s}
        << QStringList{u"平成"_s, u"31"_s, u"2019"_s};
    QTest::newRow("leap day") << true << int(yddigit4)
                              << QStringList{u"西暦"_s, u"2012"_s, u"2"_s, u"29"_s}
                              << At(2012, 2, 29) << QStringList{u"平成"_s, u"24"_s, u"2"_s, u"29"_s}
                              << QStringList{u"平成"_s, u"24"_s, u"2012"_s};
    QTest::newRow("non-number month and day read as 1")
        << true << int(yddigit4) << QStringList{u"平成"_s, u"25"_s, u"x"_s, u"-"_s}
        << At(2013, 1, 1) << QStringList{u"平成"_s, u"25"_s, u"1"_s, u"1"_s}
        << QStringList{u"平成"_s, u"25"_s, u"2013"_s};
    // Blanks and control characters on both sides are dropped before the number is read, and the
    // fields show the bare numbers afterwards.
    QTest::newRow("blanks around the texts")
        << true << int(yddigit4) << QStringList{u"平成"_s, u" 25\t"_s, u"\r12"_s, u"27 "_s}
        << At(2013, 12, 27) << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s}
        << QStringList{u"平成"_s, u"25"_s, u"2013"_s};
}

void DateEditValueTest::dateAcceptance() {
    QFETCH(bool, gengo);
    QFETCH(int, digits);
    QFETCH(QStringList, typed);
    QFETCH(TDateTime, value);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, parts);

    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDay);
    // The settings are changed while the fields are still empty. SetGengo validates, and with
    // empty input allowed by default that succeeds.
    f.value.SetGengo(gengo);
    f.SetYeardigit(static_cast<TwaYeardigitSet>(digits));
    QVERIFY(!Validate(f, typed));
    QVERIFY(boxes.shown.empty());
    QVERIFY(f.value.ErrorKinds().Empty());
    QCOMPARE(f.value.StoredDateTime(), value);
    QCOMPARE(f.value.StoredDate(), value);
    QCOMPARE(QString::fromStdString(f.Text(DateField::GengoCombo)), shown[0]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::YearEdit)), shown[1]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::MonthEdit)), shown[2]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::DayEdit)), shown[3]);
    // Reading a part validates the fields again, so these checks also show that the rewritten
    // texts still mean the same date.
    QCOMPARE(QString::fromStdString(f.value.StrValue(0)), parts[0]);
    QCOMPARE(QString::fromStdString(f.value.StrValue(1)), parts[1]);
    QCOMPARE(QString::number(f.value.IntValue(1)), parts[1]);
    QCOMPARE(QString::fromStdString(f.value.StrValue(2)), parts[2]);
    // What was shown reads back as the same value.
    QCOMPARE(f.value.DateTime(), value);
}

void DateEditValueTest::eraOfAnUnlistedDayIsShownAsWesternYear() {
    // With a table that starts in 1989, a day of 1950 has no era item: showing it as an era
    // year would lose the value, so it is shown as a Western year.
    struct RestoreEras {
        // Puts the standard table back in a destructor, since a failing check returns from the
        // test early and later tests would otherwise run with the short table. Declared before the
        // fixture, it is destroyed after it.
        ~RestoreEras() { InstallEraTable(std::nullopt); }
    } restore;
    // Installed before the fixture is built, so that the era drop-down is filled from this table.
    InstallEraTable(std::vector<Era>{{"平成", 1989, {1989, 1, 8}}});
    DateEditFixture f(desYearMonthDay);
    // 1989 - 38 - 1 = 1950, a valid date that lies before the first era of the table.
    QVERIFY(!Validate(f, {u"平成"_s, u"-38"_s, u"6"_s, u"1"_s}));
    QCOMPARE(f.value.StoredDateTime(), At(1950, 6, 1));
    QCOMPARE(f.Text(DateField::GengoCombo), std::string("西暦"));
    QCOMPARE(f.Text(DateField::YearEdit), std::string("1950"));
    // The day has no era, so the era name is empty even though 平成 was the item selected.
    QCOMPARE(f.value.StrValue(0), std::string());
    QCOMPARE(f.value.DateTime(), At(1950, 6, 1));
}

void DateEditValueTest::faultOrder_data() {
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("message");

    // Month blank, day 32, hour 24, minute 60 and year 1800 are all wrong at once. The blank field
    // is reported alone, as the other checks come after it.
    QTest::newRow("blank field before time and date")
        << false
        << QStringList{u"西暦"_s, u"1800"_s, u""_s, u"32"_s, u""_s, u"24"_s, u"60"_s, u"0"_s}
        << Bits({derMonthEmpty}) << Focus(DateField::MonthEdit) << kBlank;
    QTest::newRow("time before date")
        << false
        << QStringList{u"西暦"_s, u"1800"_s, u"2"_s, u"30"_s, u""_s, u"24"_s, u"0"_s, u"0"_s}
        << Bits({derTimeError}) << Focus(DateField::HourEdit) << kTwentyFourHour;
    // February 30 is wrong as well, but the time is checked before the date.
    QTest::newRow("minute before date")
        << false
        << QStringList{u"西暦"_s, u"2013"_s, u"2"_s, u"30"_s, u""_s, u"9"_s, u"60"_s, u"0"_s}
        << Bits({derTimeError}) << Focus(DateField::MinuteEdit) << kTwentyFourHour;
    // Hour 12, minute 60 and second 60 are all out of range; the focus goes to the hour, the first
    // of them.
    QTest::newRow("hour before minute")
        << true
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u"午前"_s, u"12"_s, u"60"_s, u"60"_s}
        << Bits({derTimeError}) << Focus(DateField::HourEdit) << kTwelveHour;
    QTest::newRow("impossible date before base date")
        << false
        << QStringList{u"西暦"_s, u"1872"_s, u"2"_s, u"30"_s, u""_s, u"9"_s, u"0"_s, u"0"_s}
        << Bits({derDateError}) << Focus(DateField::YearEdit) << kDateError;
}

void DateEditValueTest::faultOrder() {
    QFETCH(bool, ampm);
    QFETCH(QStringList, texts);
    QFETCH(int, kinds);
    QFETCH(int, focus);
    QFETCH(QString, message);

    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDayHMS);
    f.SetEditAmpm(ampm);
    QVERIFY(Validate(f, texts));
    QCOMPARE(Bits(f.value.ErrorKinds()), kinds);
    QCOMPARE(f.LastFocus(), focus);
    // One report for each validation: a single focus move and a single box, however many faults
    // the texts have.
    QCOMPARE(f.fields.focusCalls.size(), std::size_t(1));
    QCOMPARE(boxes.shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(boxes.shown[0].text), message);
}

void DateEditValueTest::styleShapesValue_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<QStringList>("visible");  // era, year, month, day, AM/PM, hour, min, sec
    QTest::addColumn<QStringList>("hidden");   // texts a program put into hidden fields
    QTest::addColumn<TDateTime>("value");

    // The style shows no time field, so the texts in the hidden time fields do not count and the
    // value has no fraction.
    QTest::newRow("date only is a whole day")
        << desYearMonthDay << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s}
        << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u"9"_s, u"5"_s, u"3"_s}
        << At(2013, 12, 27);
    // The day comes from the "1" that the layout wrote into the hidden field.
    QTest::newRow("year and month reads the first day")
        << desYearMonth << QStringList{u"平成"_s, u"25"_s, u"12"_s} << QStringList()
        << At(2013, 12, 1);
    QTest::newRow("year only reads 1 January")
        << desYear << QStringList{u"西暦"_s, u"2013"_s} << QStringList() << At(2013, 1, 1);
    // The style shows no date field, so the hidden date texts do not count and the value is the
    // bare fraction of a day.
    QTest::newRow("time only is on day 0")
        << desHourMinuteSecond
        << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u"9"_s, u"5"_s, u"3"_s}
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s} << *EncodeTime(9, 5, 3);
    // The style shows the hour, and then the hidden minute and second are read too: 9, 30 and 15
    // give 9:30:15. Compare the first row, where no time field shows and all of them are ignored.
    QTest::newRow("hidden minute counts as typed")
        << desYearMonthDayH << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"9"_s}
        << QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"30"_s, u"15"_s}
        << At(2013, 12, 27, 9, 30, 15);
}

void DateEditValueTest::styleShapesValue() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    QFETCH(TDateTime, value);

    DateEditFixture f(style);
    for (DateField field : kAllFields) {
        const int i = FieldId(field);
        // Visibility decides which column a field is filled from. QStringList::value gives an
        // empty text past the end of a short list.
        const QString text = f.Field(field).visible ? visible.value(i) : hidden.value(i);
        // An empty text leaves the field alone, so the "1" texts of the layout stay in place for
        // the rows that rely on them.
        if (text.isEmpty())
            continue;
        if (f.Field(field).kind == FieldKind::Combo)
            f.Select(field, Utf8(text));
        else
            f.SetText(field, Utf8(text));
    }
    QCOMPARE(f.value.DateTime(), value);
}

void DateEditValueTest::hiddenFieldsKeepWrittenMonthAndDay() {
    DateEditFixture f(desYear);
    f.value.SetDateTime(At(2013, 12, 27, 15, 0, 0));
    // The style has no time field, so a write keeps the day and drops 15:00.
    QCOMPARE(f.value.StoredDateTime(), At(2013, 12, 27));
    // The write replaces the layout's "1" texts in the hidden month and day as well.
    QCOMPARE(f.Text(DateField::MonthEdit), std::string("12"));
    QCOMPARE(f.Text(DateField::DayEdit), std::string("27"));
    f.Select(DateField::GengoCombo, "西暦");
    f.SetText(DateField::YearEdit, "2014");
    // The hidden 12 and 27 still count, so changing only the year moves the value to the same day
    // of 2014 and not to January 1.
    QCOMPARE(f.value.DateTime(), At(2014, 12, 27));
    // A new layout of the style writes the "1" texts again.
    f.Layout(false);
    QCOMPARE(f.value.DateTime(), At(2014, 1, 1));
}

void DateEditValueTest::valuesBeforeDayZero_data() {
    QTest::addColumn<QStringList>("typed");  // era, year, month, day, -, hour, minute, second
    QTest::addColumn<TDateTime>("value");
    QTest::addColumn<QStringList>("parts");  // GengoStr, Year, Month, Day, Hour

    // Before day 0 the whole part of the number is the day and the size of the fraction is the
    // time, so the time is subtracted. Adding it would land on another day.
    QTest::newRow("1880-05-05 06:30:15")
        << QStringList{u"西暦"_s, u"1880"_s, u"5"_s, u"5"_s, u""_s, u"6"_s, u"30"_s, u"15"_s}
        << *EncodeDate(1880, 5, 5) - *EncodeTime(6, 30, 15)
        << QStringList{u"明治"_s, u"1880"_s, u"5"_s, u"5"_s, u"6"_s};
    // December 29 is day -1, and 6:00 is a quarter of a day: -1 - 0.25 = -1.25.
    QTest::newRow("1899-12-29 06:00")
        << QStringList{u"明治"_s, u"32"_s, u"12"_s, u"29"_s, u""_s, u"6"_s, u"0"_s, u"0"_s} << -1.25
        << QStringList{u"明治"_s, u"1899"_s, u"12"_s, u"29"_s, u"6"_s};
    // Just below the base date as a number, but on the base date.
    QTest::newRow("base date at noon")
        << QStringList{u"明治"_s, u"6"_s, u"1"_s, u"1"_s, u""_s, u"12"_s, u"0"_s, u"0"_s} << -9859.5
        << QStringList{u"明治"_s, u"1873"_s, u"1"_s, u"1"_s, u"12"_s};
    // Day 0 is the first day on which the time is added, so noon is 0.5.
    QTest::newRow("day 0 at noon")
        << QStringList{u"西暦"_s, u"1899"_s, u"12"_s, u"30"_s, u""_s, u"12"_s, u"0"_s, u"0"_s}
        << 0.5 << QStringList{u"明治"_s, u"1899"_s, u"12"_s, u"30"_s, u"12"_s};
}

void DateEditValueTest::valuesBeforeDayZero() {
    QFETCH(QStringList, typed);
    QFETCH(TDateTime, value);
    QFETCH(QStringList, parts);

    DateEditFixture f(desYearMonthDayHMS);
    QVERIFY(!Validate(f, typed));
    QCOMPARE(f.value.StoredDateTime(), value);
    // parts[1] to parts[4] are year, month, day and hour, which are the integer indexes 2 to 5. A
    // failing check inside the lambda returns from the lambda alone, so the caller asks for the
    // failure itself.
    const auto check = [&](DateEditFixture& g) {
        QCOMPARE(QString::fromStdString(g.value.StrValue(0)), parts[0]);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(QString::number(g.value.IntValue(i + 1)), parts[i]);
    };
    check(f);
    if (QTest::currentTestFailed())
        return;

    // The value written shows the typed day and time again.
    DateEditFixture g(desYearMonthDayHMS);
    g.value.SetDateTime(value);
    check(g);
    QCOMPARE(g.value.DateTime(), value);
}

void DateEditValueTest::midnightLeavesTheTimeFields() {
    DateEditFixture f(desYearMonthDayHMS);
    f.value.SetDateTime(Now());
    QCOMPARE(f.Text(DateField::HourEdit), std::string("9"));
    // A value at midnight rewrites the date fields but leaves the time fields, so 9, 5 and 3 stay
    // on the screen. 平成26 is 1988 + 26 = 2014.
    f.value.SetDateTime(At(2014, 1, 1));
    QCOMPARE(f.Text(DateField::YearEdit), std::string("26"));
    QCOMPARE(f.Text(DateField::HourEdit), std::string("9"));
    QCOMPARE(f.Text(DateField::MinuteEdit), std::string("5"));
    QCOMPARE(f.Text(DateField::SecondEdit), std::string("3"));
    QCOMPARE(f.value.StrValue(6), std::string("9"));
    // The value is read from the fields, so the old time joins the new date: midnight was written,
    // and 9:05:03 comes back.
    QCOMPARE(f.value.DateTime(), At(2014, 1, 1, 9, 5, 3));
}

void DateEditValueTest::midnightAfterClearingLeavesTimeBlank() {
    DateEditFixture f(desYearMonthDayHMS);
    f.value.SetDateTime(Now());
    // Clearing removes the old time texts. The midnight written next does not fill them, which
    // leaves the date complete and the time blank.
    f.value.SetEditEmpty();
    f.value.SetDateTime(At(2014, 1, 1));
    QCOMPARE(f.Text(DateField::YearEdit), std::string("26"));
    QCOMPARE(f.Text(DateField::HourEdit), std::string());
    // The half-filled fields are refused on reading, even though the value was written by the
    // program and not typed.
    QVERIFY(Aborts([&] { f.value.DateTime(); }));
    QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derHourEmpty, derMinuteEmpty, derSecondEmpty}));
    QCOMPARE(f.LastFocus(), Focus(DateField::HourEdit));
}

void DateEditValueTest::writtenNowReadsBackToTheSecond() {
    DateEditFixture f(desYearMonthDayHMS);
    f.SetEditAmpm(true);
    f.value.SetDateTime(Now());
    // The store keeps the fraction of a second, but reading validates the fields, which show whole
    // seconds, and the stored value is replaced by what they say.
    QCOMPARE(f.value.StoredDateTime(), kPinnedNow);
    QCOMPARE(f.value.DateTime(), At(2013, 12, 27, 9, 5, 3));
}

void DateEditValueTest::writeValues_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<TDateTime>("written");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<TDateTime>("stored");
    QTest::addColumn<QStringList>("shown");  // year, month, day, hour

    // The fixture holds 2013-12-27 9:05:03 before each write, so a row that expects 25, 12, 27 or
    // hour 9 expects that field to be left alone.
    const TDateTime moment = At(2014, 1, 2, 3, 4, 5);
    QTest::newRow("date and time") << desYearMonthDayHMS << moment << false << moment
                                   << QStringList{u"26"_s, u"1"_s, u"2"_s, u"3"_s};
    QTest::newRow("date only takes the day") << desYearMonthDay << moment << false << At(2014, 1, 2)
                                             << QStringList{u"26"_s, u"1"_s, u"2"_s, u""_s};
    QTest::newRow("time only takes the time of day")
        << desHourMinuteSecond << moment << false << *TimePart(moment)
        << QStringList{u""_s, u""_s, u""_s, u"3"_s};
    // The day of -1.25 is -1, December 29 in 明治32 (1867 + 32 = 1899). Rounding down would give -2,
    // the day before.
    QTest::newRow("date only, day before day 0") << desYearMonthDay << -1.25 << false << -1.0
                                                 << QStringList{u"32"_s, u"12"_s, u"29"_s, u""_s};
    // The time of day is the size of the fraction, a positive 0.25, and shows as 6.
    QTest::newRow("time only, time before day 0")
        << desHour << -1.25 << false << 0.25 << QStringList{u""_s, u""_s, u""_s, u"6"_s};
    // The number is stored although it lies below -9859, but the date fields have no form for it
    // and keep 平成25.
    QTest::newRow("below the base date keeps the date fields")
        << desYearMonthDay << -10000.0 << false << -10000.0
        << QStringList{u"25"_s, u"12"_s, u"27"_s, u""_s};
    // Date and time are shown apart from each other: the date fields stay as they were, while the
    // fraction 0.25 still sets the hour to 6.
    QTest::newRow("date and time, below the base date")
        << desYearMonthDayHMS << -10000.25 << false << -10000.25
        << QStringList{u"25"_s, u"12"_s, u"27"_s, u"6"_s};
    // Its era year would not fit the field: the year shows in Western form, as "西暦 2100".
    QTest::newRow("past the last year of era form")
        << desYearMonthDay << At(2100, 1, 1) << false << At(2100, 1, 1)
        << QStringList{u"2100"_s, u"1"_s, u"1"_s, u""_s};
    // A style that has to take the day or the time out of the number refuses one that has none.
    // NaN, the infinities and days beyond 9999 abort and leave the old value.
    QTest::newRow("date only, NaN") << desYearMonthDay << kNaN << true << At(2013, 12, 27)
                                    << QStringList{u"25"_s, u"12"_s, u"27"_s, u""_s};
    QTest::newRow("date only, infinity") << desYearMonthDay << kInf << true << At(2013, 12, 27)
                                         << QStringList{u"25"_s, u"12"_s, u"27"_s, u""_s};
    QTest::newRow("date only, beyond 9999") << desYearMonthDay << 3e6 << true << At(2013, 12, 27)
                                            << QStringList{u"25"_s, u"12"_s, u"27"_s, u""_s};
    QTest::newRow("time only, -infinity")
        << desHourMinute << -kInf << true << *TimePart(At(2013, 12, 27, 9, 5, 3))
        << QStringList{u""_s, u""_s, u""_s, u"9"_s};
    // The style with both date and time stores the number without taking it apart, so there is no
    // refusal; the fields keep what they showed.
    QTest::newRow("date and time, NaN stored as it is")
        << desYearMonthDayHMS << kNaN << false << kNaN
        << QStringList{u"25"_s, u"12"_s, u"27"_s, u"9"_s};
    QTest::newRow("date and time, beyond 9999 stored as it is")
        << desYearMonthDayHMS << 1e300 << false << 1e300
        << QStringList{u"25"_s, u"12"_s, u"27"_s, u"9"_s};
}

void DateEditValueTest::writeValues() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(TDateTime, written);
    QFETCH(bool, fails);
    QFETCH(TDateTime, stored);
    QFETCH(QStringList, shown);

    RecordingMessageSink boxes;
    DateEditFixture f(style);
    f.value.SetDateTime(At(2013, 12, 27, 9, 5, 3));
    // Forgets the focus moves up to here, so LastFocus() tells of the tested write alone.
    f.fields.focusCalls.clear();
    const bool aborted = Aborts([&] { f.value.SetDateTime(written); });
    QCOMPARE(aborted, fails);
    QVERIFY(SameValue(f.value.StoredDateTime(), stored));
    QVERIFY(SameValue(f.value.StoredDate(), stored));
    QCOMPARE(QString::fromStdString(f.Text(DateField::YearEdit)), shown[0]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::MonthEdit)), shown[1]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::DayEdit)), shown[2]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::HourEdit)), shown[3]);
    if (fails) {
        QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derSetDateTimeError}));
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(boxes.shown[0].text, std::string(kSetDateTime));
        // A refused write names no field as the culprit; the focus goes to "the first field".
        QCOMPARE(f.LastFocus(), -1);
    } else {
        QVERIFY(f.value.ErrorKinds().Empty());
        QVERIFY(boxes.shown.empty());
        QCOMPARE(f.LastFocus(), -2);
    }
}

void DateEditValueTest::writeEqualValueOrWhileReading() {
    DateEditFixture f(desYearMonthDay);
    f.value.SetDateTime(At(2013, 12, 27));
    f.SetText(DateField::DayEdit, "28");
    // A refused write in between sets an error kind, which gives the next write something to
    // clear.
    QVERIFY(Aborts([&] { f.value.SetDateTime(kNaN); }));
    QVERIFY(!f.value.ErrorKinds().Empty());

    // The same value again: the error kinds go, the fields are not rewritten.
    f.value.SetDateTime(At(2013, 12, 27));
    // Equality is judged by the stored value, which is still the 27th, so the 28 in the day field
    // is not overwritten.
    QVERIFY(f.value.ErrorKinds().Empty());
    QCOMPARE(f.Text(DateField::DayEdit), std::string("28"));

    // While the stored settings are read in, writes do nothing and reads give 0.
    f.value.SetReading(true);
    f.value.SetDateTime(At(2000, 1, 1));
    // Day 32 would make a validation abort. Getting 0 shows that reading does not validate while
    // the settings are being loaded.
    f.SetText(DateField::DayEdit, "32");
    QCOMPARE(f.value.DateTime(), 0.0);
    // The switch neither validates nor rewrites here: the year stays 25 in place of 2013, and the
    // stored value does not move.
    f.value.SetGengo(false);
    QCOMPARE(f.value.StoredDateTime(), At(2013, 12, 27));
    QCOMPARE(f.Text(DateField::YearEdit), std::string("25"));
    f.value.SetReading(false);

    // Design time gives the same 0 without validating. With both states off, the day 32 typed
    // above is refused at last.
    f.value.SetDesigning(true);
    QCOMPARE(f.value.DateTime(), 0.0);
    f.value.SetDesigning(false);
    QVERIFY(Aborts([&] { f.value.DateTime(); }));
    QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derDateError}));
}

void DateEditValueTest::gengoWriter_data() {
    QTest::addColumn<bool>("from");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("typed");  // era, year
    QTest::addColumn<QStringList>("shown");  // era, year after switching

    QTest::newRow("to era form") << false << int(yddigit4) << QStringList{u"西暦"_s, u"2013"_s}
                                 << QStringList{u"平成"_s, u"25"_s};
    QTest::newRow("to Western form") << true << int(yddigit4) << QStringList{u"平成"_s, u"25"_s}
                                     << QStringList{u"西暦"_s, u"2013"_s};
    // The two digits are the end of the Western year, 2013 as 13. An era year such as 25 is shown
    // in full whatever the digit setting is.
    QTest::newRow("to two-digit Western form")
        << true << int(yddigit2) << QStringList{u"平成"_s, u"25"_s}
        << QStringList{u"西暦"_s, u"13"_s};
    QTest::newRow("from two-digit Western form")
        << false << int(yddigit2) << QStringList{u"西暦"_s, u"13"_s}
        << QStringList{u"平成"_s, u"25"_s};
}

void DateEditValueTest::gengoWriter() {
    QFETCH(bool, from);
    QFETCH(int, digits);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);

    DateEditFixture f(desYearMonthDay);
    // The fields are still empty here, which the default settings accept, so bringing the control
    // to its starting form does not abort.
    f.value.SetGengo(from);
    f.SetYeardigit(static_cast<TwaYeardigitSet>(digits));
    f.Enter(Texts({typed[0], typed[1], u"12"_s, u"27"_s}));
    // The typed texts have not been validated yet. The switch itself validates them, stores the
    // value and shows it in the other form.
    f.value.SetGengo(!from);
    QCOMPARE(f.value.Gengo(), !from);
    QCOMPARE(QString::fromStdString(f.Text(DateField::GengoCombo)), shown[0]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::YearEdit)), shown[1]);
    QCOMPARE(f.value.StoredDateTime(), At(2013, 12, 27));
}

void DateEditValueTest::gengoWriterOnEmptyControl() {
    DateEditFixture f(desYearMonthDay);
    f.value.SetCanEmpty(false);
    // The setting is changed even though the validation that goes with it aborts, so the caller
    // sees an exception and still finds the new form in place.
    QVERIFY(Aborts([&] { f.value.SetGengo(false); }));
    QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derAllEmpty}));
    QVERIFY(!f.value.Gengo());

    // Without the era drop-down, era form cannot be switched on; the write still validates.
    f.SetEditGengo(false);
    QVERIFY(Aborts([&] { f.value.SetGengo(true); }));
    QVERIFY(!f.value.Gengo());
    f.value.SetCanEmpty(true);
    // Once empty input is allowed the validation passes, and yet the form stays Western: the
    // request is dropped because the era drop-down is off.
    QVERIFY(!Aborts([&] { f.value.SetGengo(true); }));
    QVERIFY(!f.value.Gengo());

    // Era form on with a year it cannot show: the setting stays, the validation refuses.
    f.SetEditGengo(true);
    // 2100 lies past 2087, the last year of era form, but is a valid date in the Western form that
    // is active until the switch.
    f.Enter(Texts({u"西暦"_s, u"2100"_s, u"1"_s, u"1"_s}));
    QVERIFY(Aborts([&] { f.value.SetGengo(true); }));
    QVERIFY(f.value.Gengo());
    QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derChangeGengo}));
}

void DateEditValueTest::settingsRewriteTheFields() {
    DateEditFixture f(desYearMonthDayHMS);
    f.value.SetDateTime(At(2013, 12, 27, 15, 5, 3));
    f.SetEditAmpm(true);
    QCOMPARE(f.Text(DateField::AmpmCombo), std::string("午後"));
    // 15 - 12 = 3 on the 12-hour clock, with the afternoon item selected.
    QCOMPARE(f.Text(DateField::HourEdit), std::string("3"));
    QCOMPARE(f.value.StrValue(5), std::string("午後"));
    f.SetEditAmpm(false);
    QCOMPARE(f.Text(DateField::HourEdit), std::string("15"));
    // On the 24-hour clock the AM/PM part is empty, whatever the time is.
    QCOMPARE(f.value.StrValue(5), std::string());
    QCOMPARE(f.value.DateTime(), At(2013, 12, 27, 15, 5, 3));

    f.SetEditGengo(false);
    // Taking the era drop-down out of use also ends era form, so the year is rewritten to the
    // Western one.
    QVERIFY(!f.value.Gengo());
    QCOMPARE(f.Text(DateField::GengoCombo), std::string("西暦"));
    QCOMPARE(f.Text(DateField::YearEdit), std::string("2013"));
    f.SetYeardigit(yddigit2);
    QCOMPARE(f.Text(DateField::YearEdit), std::string("13"));
    // The field shows 13; the year comes back as 2013 through the century of the pinned clock.
    QCOMPARE(f.value.DateTime(), At(2013, 12, 27, 15, 5, 3));
}

void DateEditValueTest::gannen_data() {
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<QStringList>("typed");  // era, year, month, day
    QTest::addColumn<TDateTime>("value");
    QTest::addColumn<QStringList>("shown");  // era, year
    QTest::addColumn<QString>("eraYearText");

    QTest::newRow("平成1 shown as 元")
        << true << true << QStringList{u"平成"_s, u"1"_s, u"5"_s, u"1"_s} << At(1989, 5, 1)
        << QStringList{u"平成"_s, u"元"_s} << "元";
    QTest::newRow("元 reads as 1")
        << true << true << QStringList{u"平成"_s, u"元"_s, u"5"_s, u"1"_s} << At(1989, 5, 1)
        << QStringList{u"平成"_s, u"元"_s} << "元";
    // The blanks around 元 are dropped before the text is compared, as they are around digits.
    QTest::newRow("令和元年, its first day")
        << true << true << QStringList{u"令和"_s, u" 元 "_s, u"5"_s, u"1"_s} << At(2019, 5, 1)
        << QStringList{u"令和"_s, u"元"_s} << "元";
    // 元 stands for 1 and gives 2019, but April 30 is the day before the era starts. The display
    // moves to 平成31, which has no special form.
    QTest::newRow("令和元年 before its first day is 平成31")
        << true << true << QStringList{u"令和"_s, u"元"_s, u"4"_s, u"30"_s} << At(2019, 4, 30)
        << QStringList{u"平成"_s, u"31"_s} << "31";
    QTest::newRow("other years stay digits")
        << true << true << QStringList{u"昭和"_s, u"2"_s, u"1"_s, u"1"_s} << At(1927, 1, 1)
        << QStringList{u"昭和"_s, u"2"_s} << "2";
    // The year field shows the Western year, while the era year part still uses 元: the setting
    // reaches the part in either form.
    QTest::newRow("Western form shows the Western year")
        << true << false << QStringList{u"西暦"_s, u"1989"_s, u"5"_s, u"1"_s} << At(1989, 5, 1)
        << QStringList{u"西暦"_s, u"1989"_s} << "元";
    QTest::newRow("off: 1 stays 1")
        << false << true << QStringList{u"平成"_s, u"1"_s, u"5"_s, u"1"_s} << At(1989, 5, 1)
        << QStringList{u"平成"_s, u"1"_s} << "1";
    // Without the setting the text is no number and reads as 0, so the year is 1989 + 0 - 1 =
    // 1988, which is 昭和63. The input is accepted one year earlier and not refused.
    QTest::newRow("off: 元 reads as a non-number, 0")
        << false << true << QStringList{u"平成"_s, u"元"_s, u"5"_s, u"1"_s} << At(1988, 5, 1)
        << QStringList{u"昭和"_s, u"63"_s} << "63";
}

// With ShowGannen, era year 1 is shown and read as 元; the value stays what the digits give.
void DateEditValueTest::gannen() {
    QFETCH(bool, gannen);
    QFETCH(bool, gengo);
    QFETCH(QStringList, typed);
    QFETCH(TDateTime, value);
    QFETCH(QStringList, shown);
    QFETCH(QString, eraYearText);

    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDay);
    // Set before the texts are validated, because the setting decides how 元 is read as well as how
    // year 1 is shown.
    f.value.SetShowGannen(gannen);
    f.value.SetGengo(gengo);
    QVERIFY(!Validate(f, typed));
    QVERIFY(boxes.shown.empty());
    QCOMPARE(f.value.StoredDateTime(), value);
    QCOMPARE(QString::fromStdString(f.Text(DateField::GengoCombo)), shown[0]);
    QCOMPARE(QString::fromStdString(f.Text(DateField::YearEdit)), shown[1]);
    QCOMPARE(QString::fromStdString(f.value.StrValue(1)), eraYearText);
    QCOMPARE(f.value.DateTime(), value);
}

// Switching rewrites a year field showing era year 1 under an era, and nothing else; a 元
// under 西暦 reads as year 1, before the base date.
void DateEditValueTest::gannenSwitchRewritesOnlyEraYearOne() {
    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDay);
    // 2019-05-01 is the first day of 令和, so the era year field shows 1 and has something to
    // switch.
    f.value.SetDateTime(At(2019, 5, 1));
    QCOMPARE(f.Text(DateField::YearEdit), std::string("1"));
    f.value.SetShowGannen(true);
    QCOMPARE(f.Text(DateField::YearEdit), std::string("元"));
    QCOMPARE(f.Text(DateField::MonthEdit), std::string("5"));
    f.value.SetShowGannen(false);
    QCOMPARE(f.Text(DateField::YearEdit), std::string("1"));
    QVERIFY(boxes.shown.empty());

    f.Enter(Texts(QStringList{u"令和"_s, u"2"_s, u"5"_s, u"1"_s}));
    f.value.SetShowGannen(true);
    QCOMPARE(f.Text(DateField::YearEdit), std::string("2"));
    // The 1 is a Western year here. The setting is already on, so it goes off and on again to try
    // both directions, and the digit must survive both.
    f.Enter(Texts(QStringList{u"西暦"_s, u"1"_s, u"5"_s, u"1"_s}));
    f.value.SetShowGannen(false);
    f.value.SetShowGannen(true);
    QCOMPARE(f.Text(DateField::YearEdit), std::string("1"));
    // 元 reads as 1 even under 西暦. The Western year 1 is a real date, so the fault is the base date
    // and not the date itself.
    f.SetText(DateField::YearEdit, "元");
    QVERIFY(Aborts([&] { f.value.ValidateInput(); }));
    QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derBeforeBaseDate}));
}

// The stepping keys and the copied text show era year 1 as the year field does.
void DateEditValueTest::gannenInSteppingAndCopying() {
    DateEditFixture f(desYearMonthDay);
    f.value.SetShowGannen(true);
    const int year = FieldId(DateField::YearEdit);
    f.Enter(Texts(QStringList{u"令和"_s, u"元"_s, u"5"_s, u"1"_s}));
    // Stepping up from 元 counts it as 1 and gives the digit 2; stepping 2 down gives 元 again.
    QCOMPARE(f.value.SteppedText(year, 1), std::optional<std::string>("2"));
    QCOMPARE(f.value.ValueText(), std::string("令和元年5月1日"));
    f.Enter(Texts(QStringList{u"令和"_s, u"2"_s, u"5"_s, u"1"_s}));
    QCOMPARE(f.value.SteppedText(year, -1), std::optional<std::string>("元"));
    f.Enter(Texts(QStringList{u"西暦"_s, u"2"_s, u"5"_s, u"1"_s}));
    // One below the Western year 2 would be 1, far under the base date, so the step ends at 1873,
    // the first year allowed.
    QCOMPARE(f.value.SteppedText(year, -1), std::optional<std::string>("1873"));
}

void DateEditValueTest::valueParts_data() {
    QTest::addColumn<bool>("isString");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // Entry 0 is unused and keeps the array positions equal to the indexes. The hour is 3 and not
    // 15: the integer part follows the 12-hour clock too.
    const char* const ints[] = {"", "25", "2013", "12", "7", "3", "5", "9"};
    const char* const intNames[] = {"",    "GengoYear", "Year",   "Month",
                                    "Day", "Hour",      "Minute", "Second"};
    for (int i = 1; i <= 7; ++i)
        QTest::newRow(intNames[i]) << false << i << ints[i];
    // The texts start at index 0 with the era name and have AM/PM at 5, so the hour is text 6 but
    // integer 5. The two numberings run apart after the day.
    const char* const strs[] = {"平成", "25", "2013", "12", "7", "午後", "3", "5", "9"};
    const char* const strNames[] = {"GengoStr", "GengoYearStr", "YearStr",   "MonthStr", "DayStr",
                                    "AmpmStr",  "HourStr",      "MinuteStr", "SecondStr"};
    for (int i = 0; i <= 8; ++i)
        QTest::newRow(strNames[i]) << true << i << strs[i];
    // An index outside the parts gives 0 or an empty text and does not abort.
    QTest::newRow("integer index 0") << false << 0 << "0";
    QTest::newRow("integer index 8") << false << 8 << "0";
    QTest::newRow("string index 9") << true << 9 << "";
}

void DateEditValueTest::valueParts() {
    QFETCH(bool, isString);
    QFETCH(int, index);
    QFETCH(QString, expected);

    DateEditFixture f(desYearMonthDayHMS);
    f.SetEditAmpm(true);
    // The leading zeros are there to be dropped, so the day field can show below that a validation
    // took place.
    f.Enter(Texts({u"平成"_s, u"25"_s, u"12"_s, u"07"_s, u"午後"_s, u"03"_s, u"05"_s, u"09"_s}));
    const QString got = isString ? QString::fromStdString(f.value.StrValue(index))
                                 : QString::number(f.value.IntValue(index));
    QCOMPARE(got, expected);
    // Reading a part validated the fields first.
    QCOMPARE(f.Text(DateField::DayEdit), std::string("7"));
}

void DateEditValueTest::reports_data() {
    QTest::addColumn<bool>("displayError");
    QTest::addColumn<QString>("caption");

    QTest::newRow("box shown") << true << "日付時刻入力";
    QTest::newRow("box shown, own caption") << true << "生年月日";
    QTest::newRow("no box") << false << "日付時刻入力";
}

void DateEditValueTest::reports() {
    QFETCH(bool, displayError);
    QFETCH(QString, caption);

    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDay);
    f.value.SetDisplayError(displayError);
    f.value.SetDialogCaption(Utf8(caption));
    f.Enter(Texts({u"西暦"_s, u"1800"_s, u"1"_s, u"1"_s}));
    // Asking for one part is enough to validate all the fields, and it aborts just as
    // ValidateInput does.
    QVERIFY(Aborts([&] { f.value.IntValue(2); }));
    QCOMPARE(Bits(f.value.ErrorKinds()), Bits({derBeforeBaseDate}));
    QCOMPARE(f.LastFocus(), Focus(DateField::YearEdit));
    // Turning the display off removes the box alone; the error kind, the focus move and the abort
    // stay as they are.
    QCOMPARE(boxes.shown.size(), std::size_t(displayError ? 1 : 0));
    if (displayError) {
        QCOMPARE(QString::fromStdString(boxes.shown[0].caption), caption);
        QCOMPARE(boxes.shown[0].text, std::string(kBeforeBase));
    }

    // The next successful read clears the kinds.
    f.SetText(DateField::YearEdit, "1900");
    QCOMPARE(f.value.DateTime(), At(1900, 1, 1));
    QVERIFY(f.value.ErrorKinds().Empty());
}

// The day the fields name, read without a report: what a calendar opens on.
void DateEditValueTest::typedDate_data() {
    QTest::addColumn<bool>("editGengo");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("day");  // empty: none

    // 2018 + 8 = 2026 for 令和8.
    QTest::newRow("era year") << true << int(yddigit4)
                              << QStringList{u"令和"_s, u"8"_s, u"12"_s, u"20"_s} << "2026-12-20";
    QTest::newRow("western year") << true << int(yddigit4)
                                  << QStringList{u"西暦"_s, u"1989"_s, u"1"_s, u"7"_s}
                                  << "1989-01-07";
    QTest::newRow("blank era: western")
        << true << int(yddigit4) << QStringList{u""_s, u"2013"_s, u"2"_s, u"3"_s} << "2013-02-03";
    // 平成 is selected but out of use. Read as an era year, 2013 would be 1988 + 2013 = 4001; it is
    // taken as the Western year.
    QTest::newRow("era off reads western")
        << false << int(yddigit4) << QStringList{u"平成"_s, u"2013"_s, u"2"_s, u"3"_s}
        << "2013-02-03";
    QTest::newRow("two digits in this century")
        << true << int(yddigit2) << QStringList{u"西暦"_s, u"05"_s, u"6"_s, u"7"_s} << "2005-06-07";
    // Faults that a validation would report, such as a blank field, a day that does not exist or
    // one before the base date, all give no day here.
    QTest::newRow("blank day") << true << int(yddigit4)
                               << QStringList{u"西暦"_s, u"2013"_s, u"2"_s, u" "_s} << "";
    QTest::newRow("blank year") << true << int(yddigit4)
                                << QStringList{u"平成"_s, u""_s, u"2"_s, u"3"_s} << "";
    QTest::newRow("no such day") << true << int(yddigit4)
                                 << QStringList{u"西暦"_s, u"2013"_s, u"2"_s, u"30"_s} << "";
    QTest::newRow("month 13") << true << int(yddigit4)
                              << QStringList{u"西暦"_s, u"2013"_s, u"13"_s, u"1"_s} << "";
    QTest::newRow("before the base date")
        << true << int(yddigit4) << QStringList{u"西暦"_s, u"1872"_s, u"12"_s, u"31"_s} << "";
    QTest::newRow("base date") << true << int(yddigit4)
                               << QStringList{u"明治"_s, u"6"_s, u"1"_s, u"1"_s} << "1873-01-01";
}

void DateEditValueTest::typedDate() {
    QFETCH(bool, editGengo);
    QFETCH(int, digits);
    QFETCH(QStringList, texts);
    QFETCH(QString, day);
    RecordingMessageSink boxes;
    DateEditFixture f(desYearMonthDay);
    f.SetEditGengo(editGengo);
    f.SetYeardigit(static_cast<TwaYeardigitSet>(digits));
    f.Enter(Texts(texts));
    // Copied after the texts are entered, to show that asking for the day leaves even unnormalized
    // texts such as a blank day as they are.
    const auto before = f.Texts();
    const auto found = f.value.TypedDate();
    // Zero-padded to match the day column, so 7 June 2005 becomes 2005-06-07; no day becomes the
    // empty text.
    QCOMPARE(found ? QStringLiteral("%1-%2-%3")
                         .arg(found->year, 4, 10, QChar(u'0'))
                         .arg(found->month, 2, 10, QChar(u'0'))
                         .arg(found->day, 2, 10, QChar(u'0'))
                   : QString(),
             day);
    // Nothing reported, nothing rewritten.
    QVERIFY(boxes.shown.empty());
    QVERIFY(f.fields.focusCalls.empty());
    QVERIFY(f.Texts() == before);
}

// A day written as if typed: the era and year in the form of the settings, the time kept.
void DateEditValueTest::typeDate_data() {
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("era form") << true << int(yddigit4) << "2026-12-20"
                              << QStringList{u"令和"_s, u"8"_s, u"12"_s, u"20"_s,
                                             u""_s,     u"9"_s, u"5"_s,  u"3"_s};
    // The era follows the exact day: January 8, 1989 is 平成1, and the day before, in the next row,
    // is 昭和64.
    QTest::newRow("first day of an era")
        << true << int(yddigit4) << "1989-01-08"
        << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"8"_s, u""_s, u"9"_s, u"5"_s, u"3"_s};
    QTest::newRow("last day of the era before")
        << true << int(yddigit4) << "1989-01-07"
        << QStringList{u"昭和"_s, u"64"_s, u"1"_s, u"7"_s, u""_s, u"9"_s, u"5"_s, u"3"_s};
    QTest::newRow("western form") << false << int(yddigit4) << "1873-01-01"
                                  << QStringList{u"西暦"_s, u"1873"_s, u"1"_s, u"1"_s,
                                                 u""_s,     u"9"_s,    u"5"_s, u"3"_s};
    QTest::newRow("two digits") << false << int(yddigit2) << "2005-06-07"
                                << QStringList{u"西暦"_s, u"05"_s, u"6"_s, u"7"_s,
                                               u""_s,     u"9"_s,  u"5"_s, u"3"_s};
    // The day lies before the base date, so the fields keep the 2013-12-27 written at the start.
    QTest::newRow("before the base date: nothing")
        << true << int(yddigit4) << "1872-12-31"
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"9"_s, u"5"_s, u"3"_s};
}

void DateEditValueTest::typeDate() {
    QFETCH(bool, gengo);
    QFETCH(int, digits);
    QFETCH(QString, day);
    QFETCH(QStringList, texts);
    DateEditFixture f(desYearMonthDayHMS);
    f.SetYeardigit(static_cast<TwaYeardigitSet>(digits));
    f.value.SetDateTime(At(2013, 12, 27, 9, 5, 3));
    // The switch validates and rewrites the fields, so the stored value is taken after it. Only
    // then does the later comparison speak of TypeDate alone.
    f.value.SetGengo(gengo);
    const TDateTime stored = f.value.StoredDateTime();
    const QStringList parts = day.split(QChar(u'-'));
    f.value.TypeDate({parts[0].toInt(), parts[1].toInt(), parts[2].toInt()});
    QVERIFY(f.Texts() == Texts(texts));
    // Typing changes only the fields; the value follows at the next read.
    QCOMPARE(f.value.StoredDateTime(), stored);
}

void DateEditValueTest::fieldCopiesTakeAnyCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("copied");
    QTest::newRow("every field") << kDateFieldCount << true;
    // The extreme counts show that the copying is bounded by the eight fields there are, and that
    // a negative count copies nothing.
    QTest::newRow("INT_MAX") << std::numeric_limits<int>::max() << true;
    QTest::newRow("none") << 0 << false;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << false;
}

// The copies a probe reads from take the fields there are, for any count.
void DateEditValueTest::fieldCopiesTakeAnyCount() {
    QFETCH(int, count);
    QFETCH(bool, copied);
    InMemoryEditFields from = MakeDateEditFields();
    from.SetText(FieldId(DateField::YearEdit), "25");
    from.SetItemIndex(FieldId(DateField::GengoCombo), 2);
    InMemoryEditFields state = MakeDateEditFields();
    CopyFieldState(from, state, count);
    InMemoryEditFields selections = MakeDateEditFields();
    CopyFieldSelections(from, selections, count);
    for (const InMemoryEditFields* to : {&state, &selections}) {
        // Both copying functions must carry the year text and the era selection. Comparing with
        // copied also covers the rows where the target must keep its empty text and its -1.
        QCOMPARE(to->Text(FieldId(DateField::YearEdit)) == "25", copied);
        QCOMPARE(to->ItemIndex(FieldId(DateField::GengoCombo)), copied ? 2 : -1);
    }
}

// The control runs over in-memory fields, so a main without a GUI application is enough and the
// test needs no display.
QTEST_GUILESS_MAIN(DateEditValueTest)
#include "date_edit_value_test.moc"
