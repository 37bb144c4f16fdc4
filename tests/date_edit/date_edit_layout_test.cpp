// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Layout arithmetic of the date-time control with fixed platform measurements: which children
// each style shows, their bounds, the control size, and the platform-look constants.
#include <QStringList>
#include <QTest>

#include "date_edit_layout.h"

using namespace Qt::StringLiterals;

using namespace wa;

// These tests feed hand-made inputs and fake text measurements to LayoutDateEdit and compare the
// returned bounds, sizes and flags with worked-out numbers. Shown() turns the visible children
// into one string, so a single comparison covers which children appear, in what order and where.
// The table-driven tests pass rows from a _data slot through LayoutDateEdit, while the others
// build one or two layouts by hand. LayoutDateEdit takes the former bounds through input.previous,
// so a test of successive layouts must copy them there itself.
Q_DECLARE_METATYPE(wa::TwaDateEditStyle)

namespace {

// Digits 11 px, other ASCII 7 px, every other character 21 px (the CJK captions).
class FakeMetrics : public LayoutMetrics {
  public:
    // The expected pixels throughout the tests rest on these defaults: a row is 29 high, which
    // fits 21 + 8 * 1. Tests that need other measurements change the fields of their own instance
    // before calling LayoutDateEdit.
    int cellHeight = 21;
    int border = 1;
    // Clearing this widens the drop-downs from 68 to 71 in the expected values; clearing version6
    // widens the captions from 29 to 31.
    bool themed = true;
    bool version6 = true;

    int CellHeight() const override { return cellHeight; }
    int BorderUnit() const override { return border; }
    int TextWidth(std::string_view text) const override {
        int width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The cast matters where char is signed: bytes from 0x80 up would be negative, pass
            // the ASCII test and count 7 each.
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= '0' && c <= '9')
                width += 11;
            else if (c < 0x80)
                width += 7;
            else if ((c & 0xC0) != 0x80)  // the lead byte of a multi-byte character
                width += 21;
        }
        // Continuation bytes add nothing, so a three-byte caption character counts 21 once. "12"
        // gives 22, and an empty text gives 0.
        return width;
    }
    bool Themed() const override { return themed; }
    bool Version6OrLater() const override { return version6; }
};

// The position in this array is the child's index in layout.children, the same index ChildId()
// yields, so the order must follow DateChild. A swapped pair would put wrong names into the
// strings Shown() builds.
const char* const kChildNames[kDateChildCount] = {
    "GengoCombo", "YearEdit",    "YearLabel",  "MonthEdit",  "MonthLabel",
    "DayEdit",    "DayLabel",    "AmpmCombo",  "HourEdit",   "HourLabel",
    "MinuteEdit", "MinuteLabel", "SecondEdit", "SecondLabel"};

// "name:left,top,width" for every shown child, in creation order.
QString Shown(const DateEditLayout& layout) {
    QStringList parts;
    // Hidden children are left out, so a child that is wrongly shown or missing changes the string
    // and fails the comparison. Heights are not included; tests that care about them check them
    // separately.
    for (int i = 0; i < kDateChildCount; ++i) {
        const ChildPlacement& p = layout.children[i];
        if (p.visible)
            parts << QStringLiteral("%1:%2,%3,%4")
                         .arg(QLatin1StringView(kChildNames[i]))
                         .arg(p.bounds.left)
                         .arg(p.bounds.top)
                         .arg(p.bounds.width);
    }
    // Exactly one space separates the entries and none trails, so the expected strings must be
    // spaced the same way.
    return parts.join(u' ');
}

// Fields not set here keep the defaults of DateEditLayoutInput; tests that need captions, year
// digits, a calendar button or previous bounds set them on the returned value. A negative space
// asks for the time part on a second row.
DateEditLayoutInput Input(TwaDateEditStyle style, bool gengo, bool ampm, int space = 7) {
    DateEditLayoutInput input;
    input.style = style;
    input.editGengo = gengo;
    input.editAmpm = ampm;
    input.spaceWidth = space;
    return input;
}

}  // namespace

// Qt Test runs the private slots as tests, except that a slot named like another plus _data fills
// the table for that other one, which then runs once per row. The two names must therefore stay
// paired.
class DateEditLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void workedExample();
    void styles_data();
    void styles();
    void platformLook_data();
    void platformLook();
    void hiddenChildrenKeepTheirPlace();
    void yearDigits();
    void emptyCaptionIsMarginWide();
    void fontHeightReachesEveryRow();
    void calendarButton_data();
    void calendarButton();
};

void DateEditLayoutTest::workedExample() {
    const FakeMetrics metrics;
    // Each child starts where the one before it ends: 68 + 56 = 124 for the year caption, 124 + 29
    // = 153 for the month edit, up to 250 + 29 = 279 for the whole width. The four-digit edit is 4
    // * 11 + 12 = 56 wide, a two-digit one 2 * 11 + 12 = 34, and a one-character caption 21 + 8 =
    // 29.
    const DateEditLayout layout = LayoutDateEdit(Input(desYearMonthDay, true, false), metrics);
    QCOMPARE(layout.singleHeight, 29);
    QCOMPARE(layout.width, 279);
    QCOMPARE(layout.height, 29);
    QCOMPARE(Shown(layout), QStringLiteral("GengoCombo:0,0,68 YearEdit:68,0,56 YearLabel:124,0,29 "
                                           "MonthEdit:153,0,34 MonthLabel:187,0,29 "
                                           "DayEdit:216,0,34 DayLabel:250,0,29"));
    // Shown() prints no heights, so the row height is checked here.
    for (const ChildPlacement& p : layout.children) {
        if (p.visible)
            QCOMPARE(p.bounds.height, 29);
    }
    QCOMPARE(layout.yearMaxLength, std::optional<int>(4));
    QVERIFY(!layout.monthTextOne);
    QVERIFY(!layout.dayTextOne);
}

void DateEditLayoutTest::styles_data() {
    // A custom type can be a column because the enum is declared as a metatype at the top of the
    // file. The column type must match the QFETCH type exactly.
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<int>("space");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // In these rows the flag is set where a style has a year but no month, and dayOne where it has
    // a year but no day. Time-only styles expect both to be false.
    QTest::addColumn<bool>("monthOne");
    QTest::addColumn<bool>("dayOne");

    // The date part for a shown era and the default measurements, 279 wide. It has no trailing
    // space, so the time parts appended to it begin with one.
    const QString date =
        "GengoCombo:0,0,68 YearEdit:68,0,56 YearLabel:124,0,29 "
        "MonthEdit:153,0,34 MonthLabel:187,0,29 DayEdit:216,0,34 "
        u"DayLabel:250,0,29"_s;
    // The time part starts at 279 + 7 = 286, one gap after the day caption, and its seven children
    // end at 514 + 29 = 543.
    QTest::newRow("HMS with AM/PM, gap 7")
        << desYearMonthDayHMS << true << true << 7
        << date +
               " AmpmCombo:286,0,68 HourEdit:354,0,34 HourLabel:388,0,29 "
               "MinuteEdit:417,0,34 MinuteLabel:451,0,29 SecondEdit:480,0,34 "
               u"SecondLabel:514,0,29"_s
        << 543 << 29 << false << false;
    QTest::newRow("HM, gap 7") << desYearMonthDayHM << true << false << 7
                               << date +
                                      " HourEdit:286,0,34 HourLabel:320,0,29 "
                                      u"MinuteEdit:349,0,34 MinuteLabel:383,0,29"_s
                               << 412 << 29 << false << false;
    // Zero still keeps one row; the switch to two rows needs a gap below zero.
    QTest::newRow("H, gap 0: the hour follows the day caption")
        << desYearMonthDayH << true << false << 0
        << date + u" HourEdit:279,0,34 HourLabel:313,0,29"_s << 342 << 29 << false << false;
    QTest::newRow("H with AM/PM, gap 0")
        << desYearMonthDayH << true << true << 0
        << date + u" AmpmCombo:279,0,68 HourEdit:347,0,34 HourLabel:381,0,29"_s << 410 << 29
        << false << false;
    // The size of the negative gap becomes the distance between the rows: the second row starts at
    // 29 + 4 = 33 and ends at 33 + 29 = 62. Its lefts start again from 0, and the width is the
    // larger of 279 and 126.
    QTest::newRow("HM, gap -4: two rows")
        << desYearMonthDayHM << true << false << -4
        << date + u" HourEdit:0,33,34 HourLabel:34,33,29 MinuteEdit:63,33,34 MinuteLabel:97,33,29"_s
        << 279 << 62 << false << false;
    // Without the era the date row is 211 wide, so the time row with 257 decides the width.
    QTest::newRow("HMS with AM/PM, gap -4: two rows, time row wider")
        << desYearMonthDayHMS << false << true << -4
        << "YearEdit:0,0,56 YearLabel:56,0,29 MonthEdit:85,0,34 MonthLabel:119,0,29 "
           "DayEdit:148,0,34 DayLabel:182,0,29 AmpmCombo:0,33,68 HourEdit:68,33,34 "
           "HourLabel:102,33,29 MinuteEdit:131,33,34 MinuteLabel:165,33,29 "
           "SecondEdit:194,33,34 SecondLabel:228,33,29"
        << 257 << 62 << false << false;
    // With no time part there is nothing to separate, so the gap adds neither width nor a second
    // row.
    QTest::newRow("date only ignores AM/PM and a negative gap")
        << desYearMonthDay << true << true << -4 << date << 279 << 29 << false << false;
    QTest::newRow("date without era")
        << desYearMonthDay << false << false << 7
        << "YearEdit:0,0,56 YearLabel:56,0,29 MonthEdit:85,0,34 MonthLabel:119,0,29 "
           "DayEdit:148,0,34 DayLabel:182,0,29"
        << 211 << 29 << false << false;
    // The year edit ends at 68 + 56 = 124 but its caption starts at 122; the month edit ends at
    // 185 and its caption starts at 183. The total is 183 + 29 = 212. The styles with a day have
    // no such overlap.
    QTest::newRow("year and month: captions overlap their edits by 2")
        << desYearMonth << true << false << 7
        << "GengoCombo:0,0,68 YearEdit:68,0,56 YearLabel:122,0,29 MonthEdit:151,0,34 "
           "MonthLabel:183,0,29"
        << 212 << 29 << false << true;
    QTest::newRow("year only") << desYear << true << true << -4
                               << "GengoCombo:0,0,68 YearEdit:68,0,56 YearLabel:122,0,29" << 151
                               << 29 << true << true;
    QTest::newRow("HMS time only with AM/PM")
        << desHourMinuteSecond << true << true << 7
        << "AmpmCombo:0,0,68 HourEdit:68,0,34 HourLabel:102,0,29 MinuteEdit:131,0,34 "
           "MinuteLabel:165,0,29 SecondEdit:194,0,34 SecondLabel:228,0,29"
        << 257 << 29 << false << false;
    QTest::newRow("HM time only, negative gap has no effect")
        << desHourMinute << true << false << -4
        << "HourEdit:0,0,34 HourLabel:34,0,29 MinuteEdit:63,0,34 MinuteLabel:97,0,29" << 126 << 29
        << false << false;
    QTest::newRow("H time only with AM/PM")
        << desHour << false << true << 7 << "AmpmCombo:0,0,68 HourEdit:68,0,34 HourLabel:102,0,29"
        << 131 << 29 << false << false;
}

void DateEditLayoutTest::styles() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(int, space);
    // A fresh FakeMetrics per row keeps the default measurements.
    const DateEditLayout layout = LayoutDateEdit(Input(style, gengo, ampm, space), FakeMetrics{});
    QTEST(Shown(layout), "shown");
    QTEST(layout.width, "width");
    QTEST(layout.height, "height");
    QTEST(layout.monthTextOne, "monthOne");
    QTEST(layout.dayTextOne, "dayOne");
    // singleHeight is the height of one row, so it stays 29 even in the two-row cases where height
    // is 62.
    QCOMPARE(layout.singleHeight, 29);
}

void DateEditLayoutTest::platformLook_data() {
    QTest::addColumn<bool>("themed");
    QTest::addColumn<bool>("version6");
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("width");

    // The drop-down grows to 71, yet the year edit still starts at 71 - 3 = 68, so the later
    // positions and the width match the themed look.
    QTest::newRow("classic look: wider drop-down, overlapped by 3")
        << false << true << desYearMonthDay
        << "GengoCombo:0,0,71 YearEdit:68,0,56 YearLabel:124,0,29 MonthEdit:153,0,34 "
           "MonthLabel:187,0,29 DayEdit:216,0,34 DayLabel:250,0,29"
        << 279;
    QTest::newRow("classic look, AM/PM before the hour")
        << false << true << desHour << "AmpmCombo:0,0,71 HourEdit:68,0,34 HourLabel:102,0,29"
        << 131;
    // A caption is 31 wide and the next edit starts 3 before its end: 124 + 31 - 3 = 152. Each of
    // the two inner captions thus takes 28 net and the last one 31, which again adds up to 279.
    QTest::newRow("before version 6: wider captions, edits overlap them by 3")
        << true << false << desYearMonthDay
        << "GengoCombo:0,0,68 YearEdit:68,0,56 YearLabel:124,0,31 MonthEdit:152,0,34 "
           "MonthLabel:186,0,31 DayEdit:214,0,34 DayLabel:248,0,31"
        << 279;
    // Both overlaps apply together: the year caption starts at 124 - 2 = 122, the month edit at
    // 122 + 31 - 3 = 150.
    QTest::newRow("both") << false << false << desYearMonth
                          << "GengoCombo:0,0,71 YearEdit:68,0,56 YearLabel:122,0,31 "
                             "MonthEdit:150,0,34 MonthLabel:182,0,31"
                          << 213;
}

void DateEditLayoutTest::platformLook() {
    QFETCH(bool, themed);
    QFETCH(bool, version6);
    QFETCH(TwaDateEditStyle, style);
    FakeMetrics metrics;
    metrics.themed = themed;
    metrics.version6 = version6;
    const DateEditLayout layout = LayoutDateEdit(Input(style, true, true), metrics);
    QTEST(Shown(layout), "shown");
    QTEST(layout.width, "width");
}

void DateEditLayoutTest::hiddenChildrenKeepTheirPlace() {
    DateEditLayoutInput input = Input(desYearMonthDayHMS, true, true);
    // This first layout shows all fourteen children and supplies the starting bounds for the next
    // call.
    const DateEditLayout wide = LayoutDateEdit(input, FakeMetrics{});
    input.style = desHourMinuteSecond;
    // LayoutDateEdit receives the current bounds only through previous; without this copy the
    // hidden children would have no earlier place to keep.
    for (int i = 0; i < kDateChildCount; ++i)
        input.previous[i] = wide.children[i].bounds;
    const DateEditLayout narrow = LayoutDateEdit(input, FakeMetrics{});

    // The era drop-down and the date fields are hidden with width 0 where they were.
    for (DateChild child : {DateChild::GengoCombo, DateChild::YearEdit, DateChild::DayLabel}) {
        const ChildPlacement& p = narrow.children[ChildId(child)];
        const Bounds& before = wide.children[ChildId(child)].bounds;
        QVERIFY(!p.visible);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(p.bounds, (Bounds{before.left, before.top, 0, before.height}));
    }
    // The AM/PM drop-down moves to the left edge and the hour follows it.
    QCOMPARE(narrow.children[ChildId(DateChild::AmpmCombo)].bounds, (Bounds{0, 0, 68, 29}));
    QCOMPARE(narrow.children[ChildId(DateChild::HourEdit)].bounds.left, 68);
    // A hidden year edit keeps the maximum length it has.
    QCOMPARE(narrow.yearMaxLength, std::nullopt);

    // The era drop-down is never moved by the layout.
    input.style = desYearMonthDay;
    input.previous[ChildId(DateChild::GengoCombo)].left = 5;
    const DateEditLayout back = LayoutDateEdit(input, FakeMetrics{});
    QCOMPARE(back.children[ChildId(DateChild::GengoCombo)].bounds.left, 5);
    // The year edit starts at 68, not 5 + 68 = 73, so its place comes from the drop-down's width
    // and not from its left edge.
    QCOMPARE(back.children[ChildId(DateChild::YearEdit)].bounds.left, 68);
}

void DateEditLayoutTest::yearDigits() {
    DateEditLayoutInput input = Input(desYearMonthDay, true, false);
    // Two digits need 2 * 11 + 12 = 34 pixels, the same as a month edit, and the control shrinks
    // by the two dropped digits, 2 * 11 = 22.
    input.yeardigit = yddigit2;
    const DateEditLayout layout = LayoutDateEdit(input, FakeMetrics{});
    QCOMPARE(layout.yearMaxLength, std::optional<int>(2));
    QCOMPARE(layout.children[ChildId(DateChild::YearEdit)].bounds.width,
             layout.children[ChildId(DateChild::MonthEdit)].bounds.width);
    QCOMPARE(layout.width, 279 - 22);
}

void DateEditLayoutTest::emptyCaptionIsMarginWide() {
    DateEditLayoutInput input = Input(desYearMonthDay, true, false);
    // captions[0] belongs to the year and captions[2] to the day. An empty day caption keeps its 8
    // pixel margin and stays a shown child.
    input.captions[2] = "";
    input.captions[0] = "年度末現在";
    const DateEditLayout layout = LayoutDateEdit(input, FakeMetrics{});
    QCOMPARE(layout.children[ChildId(DateChild::DayLabel)].bounds.width, 8);
    QCOMPARE(layout.children[ChildId(DateChild::YearLabel)].bounds.width, 5 * 21 + 8);
    // The day caption loses one character of 21 and the year caption gains four, giving 279 - 21 +
    // 84 = 342.
    QCOMPARE(layout.width, 279 - 21 + 4 * 21);
}

void DateEditLayoutTest::fontHeightReachesEveryRow() {
    FakeMetrics metrics;
    // Different cell height and border show that both enter the row height: 30 + 8 * 2 = 46,
    // against 21 + 8 * 1 = 29 by default.
    metrics.cellHeight = 30;
    metrics.border = 2;
    const DateEditLayout layout =
        LayoutDateEdit(Input(desYearMonthDayHMS, true, true, -5), metrics);
    QCOMPARE(layout.singleHeight, 46);
    QCOMPARE(layout.height, 2 * 46 + 5);
    // The style with era and AM/PM shows every child, so both rows are covered by this loop.
    for (const ChildPlacement& p : layout.children) {
        QVERIFY(p.visible);
        QCOMPARE(p.bounds.height, 46);
    }
    // The second row starts at 46 + 5 = 51, the row height plus the size of the negative gap.
    QCOMPARE(layout.children[ChildId(DateChild::SecondLabel)].bounds.top, 51);
}

void DateEditLayoutTest::calendarButton_data() {
    QTest::addColumn<TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("buttonLeft");  // -1: no button
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("timeShift");  // how far the time part moves right

    // The button is as wide as the row is high, 29, and starts where the day caption ends.
    QTest::newRow("date: after the day caption")
        << desYearMonthDay << true << false << 7 << 279 << 279 + 29 << 0;
    QTest::newRow("date without era") << desYearMonthDay << false << false << 7 << 211 << 240 << 0;
    QTest::newRow("date and time: the time part moves by the button")
        << desYearMonthDayHM << true << false << 7 << 279 << 412 + 29 << 29;
    QTest::newRow("gap 0 with AM/PM")
        << desYearMonthDayH << true << true << 0 << 279 << 410 + 29 << 29;
    // The date row grows to 211 + 29 = 240, still less than the 257 of the time row.
    QTest::newRow("two rows: the wider time row keeps the width")
        << desYearMonthDayHMS << false << true << -4 << 211 << 257 << 0;
    // Here the date row is the wider one, so the button raises the width to 279 + 29 = 308. The
    // time part has a row of its own and does not move.
    QTest::newRow("two rows: the date row grows")
        << desYearMonthDayHM << true << false << -4 << 279 << 308 << 0;
    QTest::newRow("year and month: no day, no button")
        << desYearMonth << true << false << 7 << -1 << 212 << 0;
    QTest::newRow("year only") << desYear << true << false << 7 << -1 << 151 << 0;
    QTest::newRow("time only") << desHourMinuteSecond << true << true << 7 << -1 << 257 << 0;
}

void DateEditLayoutTest::calendarButton() {
    QFETCH(TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(int, space);
    QFETCH(int, buttonLeft);
    QFETCH(int, timeShift);
    DateEditLayoutInput input = Input(style, gengo, ampm, space);
    const DateEditLayout without = LayoutDateEdit(input, FakeMetrics{});
    // The baseline also confirms that no button is laid out unless the input asks for one.
    QCOMPARE(without.calendarButton, std::nullopt);
    input.calendarButton = true;
    // Both layouts come from the same input apart from the flag, so every difference between them
    // is due to the button.
    const DateEditLayout with = LayoutDateEdit(input, FakeMetrics{});

    if (buttonLeft < 0)
        QCOMPARE(with.calendarButton, std::nullopt);
    else
        QCOMPARE(with.calendarButton, std::optional<Bounds>(Bounds{buttonLeft, 0, 29, 29}));
    QTEST(with.width, "width");
    QCOMPARE(with.height, without.height);
    // The date part stays where it was; every shown time child moves by the same amount.
    for (int i = 0; i < kDateChildCount; ++i) {
        // This relies on the child order: the AM/PM drop-down and everything after it are time
        // children, everything before it belongs to the date.
        const bool time = i >= ChildId(DateChild::AmpmCombo);
        Bounds moved = without.children[i].bounds;
        // Hidden time children get no shift, so they must have identical bounds in both layouts.
        if (time && without.children[i].visible)
            moved.left += timeShift;
        QCOMPARE(with.children[i].bounds, moved);
        QCOMPARE(with.children[i].visible, without.children[i].visible);
    }
}

// The APPLESS variant creates no application object, which is enough because the tests call plain
// layout code and open no widgets. The .moc include after it is needed because the Q_OBJECT class
// is defined in this source file, not in a header.
QTEST_APPLESS_MAIN(DateEditLayoutTest)
#include "date_edit_layout_test.moc"
