// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Today's date and the current time by key (TodayKeys) with a pinned clock, and what a paste
// that cannot be read tells the user: each also with its property off.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "date_edit_form.h"
#include "date_time.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Presses the two keys that write today's date and the current time, and pastes readable and
// unreadable text. The clock is pinned before each row and released after it, so the expected
// texts can be fixed strings. The results are seen from several sides: the seven field texts, the
// per-field change handler, the control's own signal, the tooltip and the message sink. Handlers
// are attached after the starting value is written, so that they count only what the key does.
Q_DECLARE_METATYPE(TwaDateEdit::TwaDateEditStyle)

namespace {

// The time defaults to midnight, so a call with three arguments gives a plain date.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return CombineDateTime(EncodeDate(year, month, day).value(),
                           EncodeTime(hour, minute, second).value());
}

// Reads the hidden fields too, in the order era, year, month, day, hour, minute, second. AM/PM is
// not among them.
QStringList Texts(TwaDateEdit& edit) {
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(), edit.MonthEdit()->text(),
            edit.DayEdit()->text(),           edit.HourEdit()->text(), edit.MinuteEdit()->text(),
            edit.SecondEdit()->text()};
}

// The colon is sent with Shift as well as Ctrl, as it arrives from a keyboard where it is a
// shifted key; the semicolon is sent with Ctrl alone.
void PressToday(QWidget* field, bool date) {
    if (date)
        QTest::keyClick(field, Qt::Key_Semicolon, Qt::ControlModifier);
    else
        QTest::keyClick(field, Qt::Key_Colon, Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

class DateEditTodayTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void keysWriteThroughTheWritePath_data();
    void keysWriteThroughTheWritePath();
    void offOrReadOnlyChangesNothing_data();
    void offOrReadOnlyChangesNothing();
    void refusedPasteTellsWhy_data();
    void refusedPasteTellsWhy();

  private:
    std::unique_ptr<RecordingMessageSink> sink_;
};

void DateEditTodayTest::init() {
    sink_ = std::make_unique<RecordingMessageSink>();
    // 15:04:59 on the last day of 2026 makes lost parts visible: the minute shows as "4" with no
    // leading zero, and the second, 59, would stand out where it should be dropped.
    PinClock(At(2026, 12, 31, 15, 4, 59));
}

void DateEditTodayTest::cleanup() {
    // Passing no value gives the real clock back, so the pinned time does not outlast the row.
    PinClock(std::nullopt);
    sink_.reset();
}

void DateEditTodayTest::keysWriteThroughTheWritePath_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<bool>("date");     // Ctrl+; (else Ctrl+:)
    QTest::addColumn<bool>("written");  // a value was there before: 2001-02-03 10:20:30
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("changes");  // as a write of DateTime fires OnChange: for
                                               // each edit whose text changed, hidden or not

    QTest::newRow("date keeps the time")
        << TwaDateEdit::desYearMonthDayHMS << true << true << "HourEdit"
        << QStringList{u"令和"_s, u"8"_s, u"12"_s, u"31"_s, u"10"_s, u"20"_s, u"30"_s}
        << QStringList{u"YearEdit"_s, u"MonthEdit"_s, u"DayEdit"_s};
    // Nothing was written before, so the three time fields stay blank rather than turning into
    // midnight.
    QTest::newRow("date into an empty control")
        << TwaDateEdit::desYearMonthDay << true << false << "DayEdit"
        << QStringList{u"令和"_s, u"8"_s, u"12"_s, u"31"_s, u""_s, u""_s, u""_s}
        << QStringList{u"YearEdit"_s, u"MonthEdit"_s, u"DayEdit"_s};
    // 2001-02-03 is 平成13年2月3日 and must survive; only the three time fields change, although the
    // key is pressed in the year field.
    QTest::newRow("time keeps the date")
        << TwaDateEdit::desYearMonthDayHMS << false << true << "YearEdit"
        << QStringList{u"平成"_s, u"13"_s, u"2"_s, u"3"_s, u"15"_s, u"4"_s, u"59"_s}
        << QStringList{u"HourEdit"_s, u"MinuteEdit"_s, u"SecondEdit"_s};
    // In a style that ends at the minute, the 59 seconds of the clock are written as 0. The hidden
    // second field goes from blank to "0", so it still counts as a change.
    QTest::newRow("time to the minute")
        << TwaDateEdit::desHourMinute << false << false << "MinuteEdit"
        << QStringList{u""_s, u""_s, u""_s, u""_s, u"15"_s, u"4"_s, u"0"_s}
        << QStringList{u"HourEdit"_s, u"MinuteEdit"_s, u"SecondEdit"_s};
}

void DateEditTodayTest::keysWriteThroughTheWritePath() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(bool, date);
    QFETCH(bool, written);
    QFETCH(QString, field);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, changes);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    // The style comes before the value, since a change of style empties the control.
    edit.SetEditStyle(style);
    edit.SetTodayKeys(true);
    if (written)
        edit.SetDateTime(At(2001, 2, 3, 10, 20, 30));
    QVERIFY(form.Show());
    QStringList fired;
    edit.SetOnChange([&](QWidget* sender) { fired << sender->objectName(); });
    QList<QDateTime> told;
    connect(&edit, &TwaDateEdit::dateTimeChanged, &edit,
            [&](const QDateTime& value) { told << value; });
    auto* target = edit.findChild<QWidget*>(field);
    target->setFocus();

    // The target keeps the focus through the key, which the last check confirms.
    PressToday(target, date);
    QStringList shown = Texts(edit);
    if (style == TwaDateEdit::desHourMinute)
        shown[0] = u""_s;  // the hidden era drop-down keeps its item
    QCOMPARE(shown, texts);
    QCOMPARE(fired, changes);
    // Three fields change, but the control tells its new value once, after the write as a whole.
    QCOMPARE(told.size(), 1);
    QVERIFY(sink_->shown.empty());
    QCOMPARE(QApplication::focusWidget(), target);
}

// The two ways the keys can be without effect: the property off on an editable control, and the
// property on while the control is read-only.
void DateEditTodayTest::offOrReadOnlyChangesNothing_data() {
    QTest::addColumn<bool>("todayKeys");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("date");
    QTest::newRow("off: Ctrl+;") << false << false << true;
    QTest::newRow("off: Ctrl+:") << false << false << false;
    QTest::newRow("read-only: Ctrl+;") << true << true << true;
    QTest::newRow("read-only: Ctrl+:") << true << true << false;
}

void DateEditTodayTest::offOrReadOnlyChangesNothing() {
    QFETCH(bool, todayKeys);
    QFETCH(bool, readOnly);
    QFETCH(bool, date);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    // Also pins the default: the keys do nothing until the host turns them on.
    QVERIFY(!edit.TodayKeys());
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit.SetTodayKeys(todayKeys);
    edit.SetReadOnly(readOnly);
    edit.SetDateTime(At(2001, 2, 3, 10, 20, 30));
    QVERIFY(form.Show());
    // Counted as well as compared, so that a change made and then undone would still be noticed.
    int changes = 0;
    edit.SetOnChange([&](QWidget*) { ++changes; });
    const QStringList before = Texts(edit);
    edit.DayEdit()->setFocus();
    PressToday(edit.DayEdit(), date);
    QCOMPARE(Texts(edit), before);
    QCOMPARE(changes, 0);
}

void DateEditTodayTest::refusedPasteTellsWhy_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("read");
    // The date at the front is readable, but the word after it makes the whole text unreadable: no
    // part of it is taken over.
    QTest::newRow("not a date") << "2013/12/27 頃" << false;
    // Without a day it does not name a date, and the fields must not be filled with the year and
    // month alone.
    QTest::newRow("part of a date") << "2013年12月" << false;
    QTest::newRow("a date") << "2013/12/27" << true;
}

void DateEditTodayTest::refusedPasteTellsWhy() {
    QFETCH(QString, offered);
    QFETCH(bool, read);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetPasteDate(true);
    edit.SetDateTime(At(2000, 6, 15));
    QVERIFY(form.Show());
    QToolTip::hideText();
    // Hiding a tooltip is not immediate in Qt, so the test waits until the one from an earlier row
    // is gone.
    QTRY_VERIFY(!QToolTip::isVisible());
    edit.MonthEdit()->setFocus();
    QGuiApplication::clipboard()->setText(offered);
    const QStringList before = Texts(edit);

    QTest::keyClick(edit.MonthEdit(), Qt::Key_V, Qt::ControlModifier);
    // One comparison serves both outcomes: the texts stay as they were exactly when the paste is
    // not read. The readable date, 2013-12-27, differs from the 2000-06-15 written first.
    QCOMPARE(Texts(edit) == before, !read);
    if (read) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        // Polled, since the tooltip may take a moment to become visible.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("貼り付けた文字列は日付として読めません"));
    }
    // Never a message box, and the clipboard keeps what it held.
    QVERIFY(sink_->shown.empty());
    QCOMPARE(QGuiApplication::clipboard()->text(), offered);
    // Leaves no tooltip open for the next row.
    QToolTip::hideText();
}

QTEST_MAIN(DateEditTodayTest)
#include "date_edit_today_test.moc"
