// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The calendar button of the date-time control in a shown window of a real display: where the
// button goes, the month the calendar opens on and its caption, the marked days, its keys,
// and a pick written into the fields as typing would, with the focus back on the day field.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <QToolTip>

#include <memory>

#include "date_edit_form.h"
#include "date_time.h"
#include "recording_message_sink.h"
#include "waCalendarPopup.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// The "style" column of buttonFollowsTheDayCaption is stored in a QVariant, so the enum is
// registered as a metatype here. The macro has to stand at global scope, outside the namespaces
// below.
Q_DECLARE_METATYPE(TwaDateEdit::TwaDateEditStyle)

namespace {

// Null until a button has been created, so callers test the pointer before using it. The search
// stops at direct children, which keeps the tool buttons deeper down, such as the popup's
// "PreviousMonth", out of it.
QToolButton* Button(const TwaDateEdit& edit) {
    return edit.findChild<QToolButton*>(QStringLiteral("CalendarButton"),
                                        Qt::FindDirectChildrenOnly);
}

// Order: era, year, month, day, hour, minute, second. Tests about the date alone take mid(0, 4).
// The texts come straight from the widgets because reading DateTime() validates and may rewrite
// the fields.
QStringList FieldTexts(const TwaDateEdit& edit) {
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(), edit.MonthEdit()->text(),
            edit.DayEdit()->text(),           edit.HourEdit()->text(), edit.MinuteEdit()->text(),
            edit.SecondEdit()->text()};
}

// Sets the fields from code, without key events. The era must be in the drop-down's list: findText
// gives -1 for an absent one, which would clear the choice. Change reports can arise here, so
// tests that count them clear changes_ afterwards.
void Type(TwaDateEdit& edit, const QString& era, const QString& year, const QString& month,
          const QString& day) {
    edit.GengoCombo()->setCurrentIndex(edit.GengoCombo()->findText(era));
    edit.YearEdit()->setText(year);
    edit.MonthEdit()->setText(month);
    edit.DayEdit()->setText(day);
}

// QCalendarWidget keeps its day grid as an internal child whose class is not public, so it is
// found through its base QTableView. Keys go to this view and mouse events to its viewport.
QAbstractItemView* Grid(TwaCalendarPopup* popup) {
    return popup->Calendar()->findChild<QTableView*>();
}

}  // namespace

// Each test gets a new form from init(), with the clock pinned and the button on. A typical test
// fills the fields with Type(), gets the popup from Open(), drives its Grid() with keys or clicks,
// and then compares the fields, the focus and the names gathered in changes_.
class DateEditCalendarTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void buttonFollowsTheDayCaption_data();
    void buttonFollowsTheDayCaption();
    void opensOnTheFieldsDay_data();
    void opensOnTheFieldsDay();
    void marksWeekendsAndHolidays();
    void tooltipFollowsTheDayUnderThePointer();
    void noDayBeforeTheBaseDate();
    void keysMoveAndPick();
    void escapeChangesNothing();
    void clickPicksFromOutsideTheControl();
    void pickChangesTheEra();
    void gannen();
    void picture();

  private:
    TwaCalendarPopup* Open();

    // Declared before form_ and released after it in cleanup(), so the control does not outlive
    // the sink that receives its messages.
    std::unique_ptr<RecordingMessageSink> sink_;
    std::unique_ptr<DateEditForm> form_;
    // Owned by the window in form_; it dangles once cleanup() has run, until init() sets it again.
    TwaDateEdit* edit_ = nullptr;
    // Object names of the fields whose change was reported, in the order of the reports. The order
    // matters in pickChangesTheEra.
    QStringList changes_;
};

void DateEditCalendarTest::init() {
    sink_ = std::make_unique<RecordingMessageSink>();
    // The tests for empty and impossible dates expect the calendar to open on "today", which this
    // fixes at 27 December 2013, 平成25年 (1988 + 25).
    PinClock(CombineDateTime(*EncodeDate(2013, 12, 27), *EncodeTime(9, 5, 3)));
    form_ = std::make_unique<DateEditForm>();
    edit_ = form_->edit;
    edit_->SetCalendarButton(true);
    changes_.clear();
    edit_->SetOnChange([this](QWidget* sender) { changes_ << sender->objectName(); });
    // A failed check in init() makes Qt Test skip the test function, so the tests can take an
    // active window for granted.
    QVERIFY(form_->Show());
}

// The form goes first, while the clock is still pinned and the sink still exists. The clock is
// released so that the pinned date does not reach beyond the test.
void DateEditCalendarTest::cleanup() {
    form_.reset();
    PinClock(std::nullopt);
    sink_.reset();
}

// Opens the calendar as a user does, by a click. It returns null for a missing or hidden button
// and for a popup that does not appear: QVERIFY cannot be used in a function that returns a value,
// so the caller checks the result.
TwaCalendarPopup* DateEditCalendarTest::Open() {
    QToolButton* button = Button(*edit_);
    if (!button || button->isHidden())
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    auto* popup = edit_->findChild<TwaCalendarPopup*>();
    // Waiting for the exposed window matters because the tests go on to send input, compare
    // positions and take a picture.
    if (!popup || !QTest::qWaitForWindowExposed(popup))
        return nullptr;
    return popup;
}

void DateEditCalendarTest::buttonFollowsTheDayCaption_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<bool>("shown");
    // The button belongs to the day caption: the two styles with a day field show it, and the two
    // without one do not.
    QTest::newRow("date") << TwaDateEdit::desYearMonthDay << true;
    QTest::newRow("date and time") << TwaDateEdit::desYearMonthDayHMS << true;
    QTest::newRow("year and month") << TwaDateEdit::desYearMonth << false;
    QTest::newRow("time") << TwaDateEdit::desHourMinute << false;
}

void DateEditCalendarTest::buttonFollowsTheDayCaption() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(bool, shown);
    // A control that never had the button has only its fields, and the width of the layout
    // without it.
    TwaDateEdit plain(&form_->window);
    // The reference control needs the same font and style as edit_, or the two widths could not be
    // compared.
    plain.setFont(ControlFont());
    plain.SetEditStyle(style);
    QVERIFY(!Button(plain));
    edit_->SetEditStyle(style);

    QToolButton* button = Button(*edit_);
    // A button that was never created and one that is hidden both count as not shown.
    QCOMPARE(button && !button->isHidden(), shown);
    // The button is a square of one row height, so the control grows by exactly that much: a row
    // of 30 pixels makes it 30 pixels wider.
    QCOMPARE(edit_->width(), plain.width() + (shown ? edit_->RowHeight() : 0));
    if (shown) {
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. A caption at x 100
        // and 20 wide has right() 119, and the button starts at 120.
        QCOMPARE(button->geometry(), QRect(edit_->DayLabel()->geometry().right() + 1, 0,
                                           edit_->RowHeight(), edit_->RowHeight()));
        // Without this a click on the button would take the focus from the current field, and
        // escapeChangesNothing expects the focus to be back on that field.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (style == TwaDateEdit::desYearMonthDayHMS)
            QCOMPARE(edit_->HourEdit()->x(), button->geometry().right() + 1 + edit_->SpaceWidth());
    }
    // Off again: every width as without it.
    edit_->SetCalendarButton(false);
    QVERIFY(!button || button->isHidden());
    QCOMPARE(edit_->width(), plain.width());
}

void DateEditCalendarTest::opensOnTheFieldsDay_data() {
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<QStringList>("typed");  // era, year, month, day; empty: none typed
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QString>("caption");
    // 令和8年 is 2018 + 8 = 2026.
    QTest::newRow("era year") << true << QStringList{u"令和"_s, u"8"_s, u"12"_s, u"20"_s}
                              << QDate(2026, 12, 20) << "令和8年12月";
    QTest::newRow("western display") << false << QStringList{u"西暦"_s, u"2026"_s, u"12"_s, u"20"_s}
                                     << QDate(2026, 12, 20) << "2026年12月";
    // January 1989 is shared by 昭和, up to the 7th, and 平成, from the 8th. The caption has to name
    // the new era, with 1988 + 1 = 1989 as its year 1.
    QTest::newRow("a month in which an era began")
        << true << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"8"_s} << QDate(1989, 1, 8)
        << "平成1年1月";
    QTest::newRow("empty: today") << true << QStringList{} << QDate(2013, 12, 27) << "平成25年12月";
    // 30 February does not exist, so the pinned day is used. The caption is in era form although
    // 西暦 was typed: it follows the gengo setting, not the era chosen in the field.
    QTest::newRow("no such day: today")
        << true << QStringList{u"西暦"_s, u"2013"_s, u"2"_s, u"30"_s} << QDate(2013, 12, 27)
        << "平成25年12月";
}

void DateEditCalendarTest::opensOnTheFieldsDay() {
    QFETCH(bool, gengo);
    QFETCH(QStringList, typed);
    QFETCH(QDate, selected);
    QFETCH(QString, caption);
    edit_->SetGengo(gengo);
    // With no typed row the fields stay as the new form left them, which is the empty case.
    if (!typed.isEmpty())
        Type(*edit_, typed[0], typed[1], typed[2], typed[3]);
    const QStringList before = FieldTexts(*edit_);
    changes_.clear();

    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QCOMPARE(popup->Calendar()->selectedDate(), selected);
    QCOMPARE(popup->Calendar()->monthShown(), selected.month());
    QCOMPARE(popup->Caption(), caption);
    // Below the control, from its left edge.
    const QPoint corner = edit_->mapToGlobal(QPoint(0, edit_->height()));
    QCOMPARE(popup->x(), corner.x());
    // The left edge must match exactly, while the top has only a lower bound: the popup may sit
    // lower but must not cover the control.
    QVERIFY(popup->y() >= corner.y());
    // Opening reads the fields without a report and changes nothing.
    QVERIFY(sink_->shown.empty());
    QCOMPARE(FieldTexts(*edit_), before);
    QVERIFY(changes_.isEmpty());
}

// A holiday's name shows while the pointer rests on its day and the day stays there: keys that
// move the page away leave the name of the day now under the pointer, or none.
void DateEditCalendarTest::tooltipFollowsTheDayUnderThePointer() {
    Type(*edit_, QStringLiteral("令和"), QStringLiteral("8"), QStringLiteral("5"),
         QStringLiteral("6"));
    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QAbstractItemView* grid = Grid(popup);
    QVERIFY(grid);
    QModelIndex substitute;
    for (int row = 0; row < grid->model()->rowCount() && !substitute.isValid(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QModelIndex index = grid->model()->index(row, column);
            // The cell is found by its tooltip rather than by row and column, so the test does not
            // depend on how the page is laid out.
            if (index.data(Qt::ToolTipRole).toString() == u"振替休日"_s)
                substitute = index;
        }
    }
    QVERIFY(substitute.isValid());
    const QPoint at = grid->visualRect(substitute).center();
    // The pointer is really moved there, since the popup has to react to the day under it. The
    // help event that follows asks for the tooltip at once, without Qt's usual delay.
    QTest::mouseMove(grid->viewport(), at);
    QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), u"振替休日"_s);
    QCalendarWidget* calendar = popup->Calendar();
    // From 6 May: Right twice gives the 8th, Down the 15th, and PageDown 15 June.
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown})
        QTest::keyClick(grid, Qt::Key(key));
    QCOMPARE(calendar->selectedDate(), QDate(2026, 6, 15));
    // The cell under the pointer is a June day now, no holiday.
    QVERIFY(grid->indexAt(at).data(Qt::ToolTipRole).toString().isEmpty());
    // Hidden as a tooltip hides, within moments (Qt takes 300 ms), not after a second or more.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 700);
    popup->close();
}

void DateEditCalendarTest::marksWeekendsAndHolidays() {
    Type(*edit_, QStringLiteral("令和"), QStringLiteral("8"), QStringLiteral("5"),
         QStringLiteral("1"));
    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QCalendarWidget* calendar = popup->Calendar();
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
    QCOMPARE(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    QCOMPARE(calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::blue));
    // A weekday other than Saturday and Sunday keeps the colour of a default text format.
    QCOMPARE(calendar->weekdayTextFormat(Qt::Wednesday).foreground().color(),
             QTextCharFormat().foreground().color());
    // Golden Week 2026: a Sunday holiday, two more, and the substitute day after them.
    const QMap<QDate, QTextCharFormat> marks = calendar->dateTextFormat();
    QMap<QDate, QString> tips;
    for (auto it = marks.cbegin(); it != marks.cend(); ++it) {
        // The page also holds days of the neighbouring months, whose marks are left out of the
        // comparison below.
        if (it.key().month() == 5) {
            tips.insert(it.key(), it.value().toolTip());
            QCOMPARE(it.value().foreground().color(), QColor(Qt::red));
        }
    }
    // The whole map is compared, so an extra mark in May fails too. The holiday on Sunday the 3rd
    // needs a substitute, and as the 4th and 5th are holidays themselves it falls on Wednesday the
    // 6th.
    QCOMPARE(tips, (QMap<QDate, QString>{{QDate(2026, 5, 3), u"憲法記念日"_s},
                                         {QDate(2026, 5, 4), u"みどりの日"_s},
                                         {QDate(2026, 5, 5), u"こどもの日"_s},
                                         {QDate(2026, 5, 6), u"振替休日"_s}}));
    // The days of April shown on the page are marked too.
    QCOMPARE(calendar->dateTextFormat(QDate(2026, 4, 29)).toolTip(), QStringLiteral("昭和の日"));
    // The grid shows the name as the day's tooltip.
    QAbstractItemView* grid = Grid(popup);
    QVERIFY(grid);
    QStringList shownTips;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QString tip =
                grid->model()->data(grid->model()->index(row, column), Qt::ToolTipRole).toString();
            if (!tip.isEmpty())
                shownTips << tip;
        }
    }
    QVERIFY2(shownTips.contains(QStringLiteral("振替休日")), qPrintable(shownTips.join(u' ')));

    // Two months on, May's marks are gone and July's are there.
    QTest::keyClick(grid, Qt::Key_PageDown);
    // The marks belong to the page shown. On July's page 6 May is out of view and has lost its
    // mark, while the third Monday, the 20th, has one.
    QTest::keyClick(grid, Qt::Key_PageDown);
    QCOMPARE(calendar->monthShown(), 7);
    QCOMPARE(calendar->dateTextFormat(QDate(2026, 5, 6)).toolTip(), QString());
    QCOMPARE(calendar->dateTextFormat(QDate(2026, 7, 20)).toolTip(), QStringLiteral("海の日"));
    QCOMPARE(popup->Caption(), QStringLiteral("令和8年7月"));
}

void DateEditCalendarTest::noDayBeforeTheBaseDate() {
    Type(*edit_, QStringLiteral("明治"), QStringLiteral("6"), QStringLiteral("1"),
         QStringLiteral("1"));
    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QCOMPARE(popup->Calendar()->minimumDate(), QDate(1873, 1, 1));
    QCOMPARE(popup->Caption(), QStringLiteral("明治6年1月"));
    QVERIFY(!popup->findChild<QToolButton*>(QStringLiteral("PreviousMonth"))->isEnabled());
    QAbstractItemView* grid = Grid(popup);
    // Each key alone would leave the allowed range, by a day, a week or a month; the selection
    // must stay on the first day.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp})
        QTest::keyClick(grid, key);
    QCOMPARE(popup->Calendar()->selectedDate(), QDate(1873, 1, 1));
    QCOMPARE(popup->Calendar()->monthShown(), 1);
    QCOMPARE(popup->Calendar()->yearShown(), 1873);
}

void DateEditCalendarTest::keysMoveAndPick() {
    edit_->SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit_->SetDateTime(CombineDateTime(*EncodeDate(2026, 12, 20), *EncodeTime(9, 5, 3)));
    // The focus starts on the year, so finding it on the day field later shows that the pick moved
    // it.
    edit_->YearEdit()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit_->YearEdit());
    changes_.clear();

    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QAbstractItemView* grid = Grid(popup);
    QTRY_VERIFY(grid->hasFocus());
    QCalendarWidget* calendar = popup->Calendar();
    // The keys lead from 20 December to the 21st, the 28th and back to the 20th, then on to 20
    // January 2027 and back two months to 20 November 2026. The year ends where it began, so the
    // month is the one text that differs.
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 21));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 28));
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 20));
    QTest::keyClick(grid, Qt::Key_PageDown);
    QCOMPARE(calendar->selectedDate(), QDate(2027, 1, 20));
    QCOMPARE(popup->Caption(), QStringLiteral("令和9年1月"));
    QTest::keyClick(grid, Qt::Key_PageUp);
    QTest::keyClick(grid, Qt::Key_PageUp);
    QCOMPARE(calendar->selectedDate(), QDate(2026, 11, 20));
    // Nothing is written while the calendar is open.
    QVERIFY(changes_.isEmpty());

    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(FieldTexts(*edit_),
             (QStringList{u"令和"_s, u"8"_s, u"11"_s, u"20"_s, u"9"_s, u"5"_s, u"3"_s}));
    // The change fires as typing fires it: once for the one field whose text changed.
    QCOMPARE(changes_, QStringList{u"MonthEdit"_s});
    QTRY_COMPARE(QApplication::focusWidget(), edit_->DayEdit());
    QVERIFY(edit_->Focused());
    QCOMPARE(edit_->DayEdit()->selectedText(), QStringLiteral("20"));
    QCOMPARE(edit_->DayEdit()->Color(), edit_->FocusedColor());
    QCOMPARE(edit_->YearEdit()->Color(), edit_->Color());
    // The value follows at the next read, with the time kept.
    QCOMPARE(edit_->DateTime(), CombineDateTime(*EncodeDate(2026, 11, 20), *EncodeTime(9, 5, 3)));
}

void DateEditCalendarTest::escapeChangesNothing() {
    Type(*edit_, QStringLiteral("令和"), QStringLiteral("8"), QStringLiteral("12"),
         QStringLiteral("20"));
    edit_->MonthEdit()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit_->MonthEdit());
    changes_.clear();
    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QAbstractItemView* grid = Grid(popup);
    // Moves the selection to 21 January 2027 first, so that a date written by mistake would show
    // in the year, month and day.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_PageDown);
    QTest::keyClick(grid, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(FieldTexts(*edit_).mid(0, 4), (QStringList{u"令和"_s, u"8"_s, u"12"_s, u"20"_s}));
    QVERIFY(changes_.isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), edit_->MonthEdit());
}

void DateEditCalendarTest::clickPicksFromOutsideTheControl() {
    QStringList entered;
    edit_->SetOnEnter([&entered](QWidget* sender) { entered << sender->objectName(); });
    edit_->SetGengo(false);
    Type(*edit_, QStringLiteral("西暦"), QStringLiteral("2026"), QStringLiteral("12"),
         QStringLiteral("20"));
    form_->before->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form_->before);
    changes_.clear();

    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QCOMPARE(popup->Caption(), QStringLiteral("2026年12月"));
    QAbstractItemView* grid = Grid(popup);
    // The cell of the 25th: find it by its text.
    QModelIndex cell;
    for (int row = 0; row < grid->model()->rowCount() && !cell.isValid(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QModelIndex index = grid->model()->index(row, column);
            // Row 0 holds the weekday names and the first weeks can hold days of the month before.
            // Starting at row 3 makes sure the 25 found belongs to December.
            if (row > 2 && index.data().toInt() == 25)
                cell = index;
        }
    }
    QVERIFY(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(FieldTexts(*edit_).mid(0, 4), (QStringList{u"西暦"_s, u"2026"_s, u"12"_s, u"25"_s}));
    QCOMPARE(changes_, QStringList{u"DayEdit"_s});
    QTRY_COMPARE(QApplication::focusWidget(), edit_->DayEdit());
    // The focus came from another widget, so the control reports being entered, once and under its
    // own name, not that of the day field.
    QCOMPARE(entered, QStringList{u"waDateEdit1"_s});
}

void DateEditCalendarTest::pickChangesTheEra() {
    Type(*edit_, QStringLiteral("令和"), QStringLiteral("1"), QStringLiteral("5"),
         QStringLiteral("1"));
    changes_.clear();
    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QAbstractItemView* grid = Grid(popup);
    // One day back from 1 May 2019 is 30 April, in 平成31年 (1988 + 31), so all four date fields get
    // a new text.
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(popup->Caption(), QStringLiteral("平成31年4月"));
    QTest::keyClick(grid, Qt::Key_Enter);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(FieldTexts(*edit_).mid(0, 4), (QStringList{u"平成"_s, u"31"_s, u"4"_s, u"30"_s}));
    // The order is part of the check: year, month and day report before the era. Key_Enter, the
    // keypad's key, picks just as Key_Return does in the other tests.
    QCOMPARE(changes_, (QStringList{u"YearEdit"_s, u"MonthEdit"_s, u"DayEdit"_s, u"GengoCombo"_s}));
}

// With 元年 on, the caption and the written year show era year 1 as 元.
void DateEditCalendarTest::gannen() {
    edit_->SetShowGannen(true);
    Type(*edit_, QStringLiteral("平成"), QStringLiteral("31"), QStringLiteral("4"),
         QStringLiteral("30"));
    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    QCOMPARE(popup->Caption(), QStringLiteral("平成31年4月"));
    QAbstractItemView* grid = Grid(popup);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(popup->Caption(), QStringLiteral("令和元年5月"));
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(FieldTexts(*edit_).mid(0, 4), (QStringList{u"令和"_s, u"元"_s, u"5"_s, u"1"_s}));
    // And the calendar opens on the day the fields name with 元.
    popup = Open();
    QVERIFY(popup);
    // 元 is read back as year 1 of 令和: 2018 + 1 = 2019.
    QCOMPARE(popup->Calendar()->selectedDate(), QDate(2019, 5, 1));
}

void DateEditCalendarTest::picture() {
    Type(*edit_, QStringLiteral("令和"), QStringLiteral("8"), QStringLiteral("5"),
         QStringLiteral("6"));
    TwaCalendarPopup* popup = Open();
    QVERIFY(popup);
    // mkpath also succeeds when the directory is already there. The test checks that the picture
    // can be written, not what it looks like. WA_SCREENSHOT_DIR must be a string literal, as it is
    // joined to the file name at compile time.
    QVERIFY(QDir().mkpath(QStringLiteral(WA_SCREENSHOT_DIR)));
    QVERIFY(popup->grab().save(QStringLiteral(WA_SCREENSHOT_DIR "/date_edit_calendar.png")));
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(DateEditCalendarTest)
#include "date_edit_calendar_test.moc"
