// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The calendar of the date-time control reached from the keyboard: Alt+Down and F4 in a date
// field open it while its button is shown, Escape gives the focus back to that field, and its
// 今日 button (with TodayKeys) writes today's date as Ctrl+; does.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "date_edit_form.h"
#include "date_time.h"
#include "recording_message_sink.h"
#include "waCalendarPopup.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Each test drives a real, shown form with synthetic keys or clicks, then reads back the popup's
// visibility, the focus, the field texts and the value. The fixture rebuilds the form around a
// pinned clock and a known value, so the expected dates can be written as constants. A test gives
// a field the focus, sends it the opening key, and only then looks the popup up as a descendant of
// the edit. Later keys go straight to the table view inside the calendar widget. Focus and closing
// are awaited with the QTRY macros, as window changes may need the event loop.
Q_DECLARE_METATYPE(TwaDateEdit::TwaDateEditStyle)

class DateEditCalendarKeysTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this pair around every test function and every data row, so no row sees a value
    // or popup left by another.
    void init();
    void cleanup();

    void keysOpenTheCalendar_data();
    void keysOpenTheCalendar();
    void escapeReturnsTheFocus();
    void todayButton();
    void daysOutsideTheRangeAreDisabled();

  private:
    // Null when the edit has no popup among its descendants, so callers test the pointer before
    // using it.
    TwaCalendarPopup* Popup() const { return edit_->findChild<TwaCalendarPopup*>(); }

    // Declared before the form so that default destruction, too, takes the form down first.
    std::unique_ptr<RecordingMessageSink> sink_;
    std::unique_ptr<DateEditForm> form_;
    // Owned by the form and valid only between init() and cleanup().
    TwaDateEdit* edit_ = nullptr;
};

void DateEditCalendarKeysTest::init() {
    sink_ = std::make_unique<RecordingMessageSink>();
    // The pinned time and the value set below differ in every part, so a test can tell today's
    // date from the old one and a kept time from the clock's.
    PinClock(CombineDateTime(*EncodeDate(2026, 12, 31), *EncodeTime(9, 5, 3)));
    form_ = std::make_unique<DateEditForm>();
    edit_ = form_->edit;
    edit_->SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit_->SetDateTime(CombineDateTime(*EncodeDate(2001, 2, 3), *EncodeTime(10, 20, 30)));
    QVERIFY(form_->Show());
}

// Reverse order of init(): the form goes while the sink and the pinned clock are still in place.
void DateEditCalendarKeysTest::cleanup() {
    form_.reset();
    PinClock(std::nullopt);
    sink_.reset();
}

// Key and modifiers travel as int, hence the casts: a streamed value must have exactly its
// column's type.
void DateEditCalendarKeysTest::keysOpenTheCalendar_data() {
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    const int alt = Qt::AltModifier;
    const int none = Qt::NoModifier;
    QTest::newRow("Alt+Down in the year") << true << "YearEdit" << int(Qt::Key_Down) << alt << true;
    QTest::newRow("F4 in the day") << true << "DayEdit" << int(Qt::Key_F4) << none << true;
    // A combo box opens its own list on this key, so the calendar has to win here.
    QTest::newRow("Alt+Down in the era drop-down")
        << true << "GengoCombo" << int(Qt::Key_Down) << alt << true;
    QTest::newRow("F4 in the hour: no date field")
        << true << "HourEdit" << int(Qt::Key_F4) << none << false;
    QTest::newRow("Ctrl+F4: not the key")
        << true << "DayEdit" << int(Qt::Key_F4) << int(Qt::ControlModifier) << false;
    QTest::newRow("without the button") << false << "MonthEdit" << int(Qt::Key_F4) << none << false;
}

void DateEditCalendarKeysTest::keysOpenTheCalendar() {
    QFETCH(bool, button);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    edit_->SetCalendarButton(button);
    auto* target = edit_->findChild<QWidget*>(field);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    // No popup at all counts as closed, which the rows that open nothing rely on.
    TwaCalendarPopup* popup = Popup();
    QCOMPARE(popup && popup->isVisible(), opens);
    if (opens) {
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCOMPARE(popup->Calendar()->selectedDate(), QDate(2001, 2, 3));
        // The era drop-down's list stays closed.
        QVERIFY(!edit_->GengoCombo()->view()->isVisible());
        // Right moves from the 3rd to the 4th and Return picks it. The focus then lands in the day
        // field, whichever field opened the calendar.
        QTest::keyClick(popup->Calendar()->findChild<QTableView*>(), Qt::Key_Right);
        QTest::keyClick(popup->Calendar()->findChild<QTableView*>(), Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(edit_->DayEdit()->text(), QStringLiteral("4"));
        QTRY_COMPARE(QApplication::focusWidget(), edit_->DayEdit());
    } else {
        // A refused key must not step the day either.
        QCOMPARE(edit_->DayEdit()->text(), QStringLiteral("3"));
    }
}

void DateEditCalendarKeysTest::escapeReturnsTheFocus() {
    edit_->SetCalendarButton(true);
    edit_->MonthEdit()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit_->MonthEdit());
    QTest::keyClick(edit_->MonthEdit(), Qt::Key_Down, Qt::AltModifier);
    TwaCalendarPopup* popup = Popup();
    QVERIFY(popup && QTest::qWaitForWindowExposed(popup));
    QAbstractItemView* grid = popup->Calendar()->findChild<QTableView*>();
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), edit_->MonthEdit());
    // Still the month from init(): neither Alt+Down nor Escape changed it.
    QCOMPARE(edit_->MonthEdit()->text(), QStringLiteral("2"));
}

void DateEditCalendarKeysTest::todayButton() {
    edit_->SetCalendarButton(true);
    edit_->YearEdit()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit_->YearEdit());
    QTest::keyClick(edit_->YearEdit(), Qt::Key_F4);
    TwaCalendarPopup* popup = Popup();
    QVERIFY(popup && QTest::qWaitForWindowExposed(popup));
    auto* today = popup->findChild<QToolButton*>(QStringLiteral("TodayButton"));
    QVERIFY(today);
    // Hidden explicitly while TodayKeys is off, not merely unseen because its parent is.
    QVERIFY(today->isHidden());
    QTest::keyClick(popup->Calendar()->findChild<QTableView*>(), Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());

    edit_->SetTodayKeys(true);
    QTest::keyClick(edit_->YearEdit(), Qt::Key_F4);
    // The same popup pointer serves the second opening, so the control must reuse its popup and
    // apply the changed setting to it.
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QVERIFY(today->isVisible());
    QCOMPARE(today->text(), QStringLiteral("今日"));
    QTest::mouseClick(today, Qt::LeftButton);
    QTRY_VERIFY(!popup->isVisible());
    // The date comes from the pinned clock, while the time stays 10:20:30 from init() instead of
    // becoming 9:05:03.
    QCOMPARE(edit_->DateTime(),
             CombineDateTime(*EncodeDate(2026, 12, 31), *EncodeTime(10, 20, 30)));
    // Picking moves the focus to the day, though the year field opened the calendar; only Escape
    // returns it to the opener.
    QTRY_COMPARE(QApplication::focusWidget(), edit_->DayEdit());
    QVERIFY(sink_->shown.empty());
}

void DateEditCalendarKeysTest::daysOutsideTheRangeAreDisabled() {
    edit_->SetCalendarButton(true);
    edit_->SetEditStyle(TwaDateEdit::desYearMonthDay);
    QVERIFY(edit_->setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    // One day above the minimum, so the first Left reaches the 8th and the second has nowhere to
    // go.
    edit_->SetDateTime(*EncodeDate(1989, 1, 9));
    edit_->DayEdit()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit_->DayEdit());
    QTest::keyClick(edit_->DayEdit(), Qt::Key_F4);
    TwaCalendarPopup* popup = Popup();
    QVERIFY(popup && QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->Calendar()->minimumDate(), QDate(1989, 1, 8));
    QCOMPARE(popup->Calendar()->maximumDate(), QDate(2028, 12, 31));
    // The arrows stop at the first day; picking there keeps to the range.
    QAbstractItemView* grid = popup->Calendar()->findChild<QTableView*>();
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(popup->Calendar()->selectedDate(), QDate(1989, 1, 8));
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(edit_->dateValue(), QDate(1989, 1, 8));
    QVERIFY(edit_->Validate());
}

// Widgets and focus need a full QApplication, which this macro creates.
QTEST_MAIN(DateEditCalendarKeysTest)
#include "date_edit_calendar_keys_test.moc"
