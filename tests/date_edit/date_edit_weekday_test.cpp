// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The weekday caption of the date-time control (ShowWeekday): where it goes and what it adds to
// the width in each style, and how it follows what the fields name as they are typed.
#include <QTest>

#include "date_edit_form.h"
#include "date_time.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Measures where the weekday caption sits and reads its text while a date is typed. The placement
// test records the width and the hour field's position before the caption exists, then expects
// both to grow by the caption's width, and the width to shrink back when it is turned off. The
// typing test starts from a known Wednesday and overwrites one field after another, so that a
// caption left over from the old date would be noticed.
Q_DECLARE_METATYPE(TwaDateEdit::TwaDateEditStyle)

class DateEditWeekdayTest : public QObject {
    Q_OBJECT

  private slots:
    void placedAfterTheDay_data();
    void placedAfterTheDay();
    void followsTyping_data();
    void followsTyping();
};

// The caption belongs to styles that have a day field. The last two rows have none, so there the
// setting must add nothing to the width.
void DateEditWeekdayTest::placedAfterTheDay_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<bool>("shown");
    QTest::newRow("date") << TwaDateEdit::desYearMonthDay << false << true;
    QTest::newRow("date and time") << TwaDateEdit::desYearMonthDayHMS << false << true;
    QTest::newRow("with the calendar button") << TwaDateEdit::desYearMonthDay << true << true;
    QTest::newRow("year and month") << TwaDateEdit::desYearMonth << false << false;
    QTest::newRow("time") << TwaDateEdit::desHourMinute << false << false;
}

void DateEditWeekdayTest::placedAfterTheDay() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(bool, calendar);
    QFETCH(bool, shown);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetEditStyle(style);
    edit.SetCalendarButton(calendar);
    QVERIFY(!edit.ShowWeekday());
    // The caption does not exist until it is first asked for. After being turned off again it is
    // hidden but still there, as the end of the test shows.
    QVERIFY(!edit.WeekdayLabel());
    // Taken with the row's style and calendar button already set, so that the difference later is
    // the caption's alone.
    const int plain = edit.width();
    const int hour = edit.HourEdit()->x();

    edit.SetShowWeekday(true);
    TwaDateEditLabel* label = edit.WeekdayLabel();
    QCOMPARE(label && !label->isHidden(), shown);
    if (shown) {
        // QRect::right() is the last column inside the rectangle, so one more gives the first free
        // column: a day caption at x 100 that is 20 wide has right() 119, and the weekday starts
        // at 120.
        QCOMPARE(label->x(), edit.DayLabel()->geometry().right() + 1);
        QCOMPARE(label->height(), edit.RowHeight());
        QCOMPARE(edit.width(), plain + label->width());
        // Wide enough for every weekday in the control's font.
        QVERIFY(label->width() > QFontMetrics(label->font()).horizontalAdvance(u"（水）"_s));
        if (style == TwaDateEdit::desYearMonthDayHMS)
            QCOMPARE(edit.HourEdit()->x(), hour + label->width());
    } else {
        QCOMPARE(edit.width(), plain);
    }
    // A new style keeps the setting; off again, every width as without it.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDay);
    QVERIFY(edit.WeekdayLabel() && !edit.WeekdayLabel()->isHidden());
    // Back to the row's own style, since the width recorded at the start belongs to that style.
    edit.SetEditStyle(style);
    edit.SetShowWeekday(false);
    QVERIFY(edit.WeekdayLabel()->isHidden());
    QCOMPARE(edit.width(), plain);
}

void DateEditWeekdayTest::followsTyping_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("caption");
    QTest::newRow("令和8年12月31日") << "令和"
                                     << "8"
                                     << "12"
                                     << "31"
                                     << "（木）";
    // With 西暦 chosen the year is typed as four digits; 2026-12-27 is a Sunday.
    QTest::newRow("western year") << "西暦"
                                  << "2026"
                                  << "12"
                                  << "27"
                                  << "（日）";
    // 1989-01-08, the first day of 平成, is a Sunday. The other fields still hold the old date while
    // the year is typed, so the caption passes through other dates before this one.
    QTest::newRow("across an era's first day") << "平成"
                                               << "1"
                                               << "1"
                                               << "8"
                                               << "（日）";
    QTest::newRow("day blank") << "令和"
                               << "8"
                               << "12"
                               << ""
                               << "";
    // February 2026 has 28 days. The fields are filled but name no date, so the caption is blank,
    // just as with a missing day.
    QTest::newRow("no such day") << "令和"
                                 << "8"
                                 << "2"
                                 << "30"
                                 << "";
}

void DateEditWeekdayTest::followsTyping() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, caption);
    RecordingMessageSink sink;
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetShowWeekday(true);
    // 2013-12-25 is a Wednesday. None of the rows ends on that weekday, so the old caption cannot
    // pass for the new one.
    edit.SetDateTime(*EncodeDate(2013, 12, 25));
    QCOMPARE(edit.WeekdayLabel()->Text(), u"（水）"_s);
    QVERIFY(form.Show());
    // The era is chosen before the digits are typed, because the same year text names a different
    // year in another era.
    edit.GengoCombo()->setCurrentIndex(edit.GengoCombo()->findText(era));
    for (auto [field, text] : {std::pair{edit.YearEdit(), year}, std::pair{edit.MonthEdit(), month},
                               std::pair{edit.DayEdit(), day}}) {
        field->setFocus();
        field->selectAll();
        // keyClicks() with an empty text would press nothing and leave the old digits, so the
        // selected text is deleted by a key instead.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    QCOMPARE(edit.WeekdayLabel()->Text(), caption);
    // Found without a report.
    QVERIFY(sink.shown.empty());
    edit.SetEditEmpty();
    // Emptying the control from code blanks the caption as well, without any typing.
    QCOMPARE(edit.WeekdayLabel()->Text(), QString());
}

QTEST_MAIN(DateEditWeekdayTest)
#include "date_edit_weekday_test.moc"
