// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The opt-in input aids of the date-time control in a shown window: whole values on the
// clipboard (PasteDate), the stepping keys (SpinKeys) and the read-only control (ReadOnly), each
// also with its property off.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

#include "abort.h"
#include "date_edit_form.h"
#include "recording_message_sink.h"
#include "waCalendarPopup.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

namespace {

// value() throws when no date or time can be made of the numbers, so a mistyped test value stops
// the test instead of giving a wrong expectation.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return CombineDateTime(EncodeDate(year, month, day).value(),
                           EncodeTime(hour, minute, second).value());
}

// Order: era, year, month, day, AM/PM, hour, minute, second. Fields the current style does not
// show are read too, so a change in one of those is noticed as well.
QStringList Texts(TwaDateEdit& edit) {
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(),
            edit.MonthEdit()->text(),         edit.DayEdit()->text(),
            edit.AmpmCombo()->currentText(),  edit.HourEdit()->text(),
            edit.MinuteEdit()->text(),        edit.SecondEdit()->text()};
}

// Opens the field's context menu and triggers its item named name ("Copy", "Paste"); false
// when the menu has no such item or it is disabled.
bool TriggerMenuItem(QWidget* field, const QString& name) {
    // The event is sent straight to the field, as the menu key would do it, so the pointer's
    // position plays no part.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &event);
    // The field opens its menu without waiting for a choice, so sendEvent has returned and the
    // menu is now the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
        // Menu texts carry a mnemonic and may carry a shortcut: "&Copy\tCtrl+C" is cut at the tab
        // to "&Copy" and loses its ampersand to become "Copy". The names are the untranslated
        // English ones.
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == name)
            found = action;
    }
    // Kept in a variable because triggering the item can change its state, and the result must
    // tell whether it was there to be used.
    const bool enabled = found && found->isEnabled();
    if (enabled)
        found->trigger();
    // The menu is closed whether or not the item was found; an open popup would take the input
    // meant for the next step.
    menu->close();
    return enabled;
}

// Pastes the clipboard into field the given way.
void Paste(QWidget* field, const QString& way) {
    // A way that is none of the three key names goes through the context menu, as "menu" does. A
    // failed QVERIFY here marks the test as failed but returns only from this helper, so the
    // caller still runs on to its own checks.
    if (way == u"Ctrl+V"_s)
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    else if (way == u"Shift+Insert"_s)
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    else if (way == u"keypad Shift+Insert"_s)
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier | Qt::KeypadModifier);
    else
        QVERIFY(TriggerMenuItem(field, QStringLiteral("Paste")));
}

// The menu branch requires an enabled Copy item. That is a check in itself, as the whole value
// must be on offer even with nothing selected.
void Copy(QWidget* field, const QString& way) {
    if (way == u"Ctrl+C"_s)
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    else if (way == u"Ctrl+Insert"_s)
        QTest::keyClick(field, Qt::Key_Insert, Qt::ControlModifier);
    else
        QVERIFY(TriggerMenuItem(field, QStringLiteral("Copy")));
}

// Finds a field by the object name that the change reports use too, such as "MonthEdit"; null when
// there is none.
QWidget* Child(TwaDateEdit& edit, const QString& name) {
    return edit.findChild<QWidget*>(name);
}

// Turns the wheel one notch down over the middle of the target. Qt counts in eighths of a degree,
// so a notch of 15 degrees is 15 × 8 = 120, negative towards the user.
void Wheel(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

}  // namespace

// Each test builds its own DateEditForm, sets the properties under test, shows the window and then
// acts through Paste(), Copy() or key events. Results are read from Texts(), the change handler,
// the clipboard and, where a message is expected, sink_. Values of DateTime() are compared after
// the field texts where those must be untouched, since reading can rewrite the fields.
class DateEditInputTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        sink_ = std::make_unique<RecordingMessageSink>();
        // The clipboard is shared by the whole process and beyond, so a text left by an earlier
        // test could otherwise pass for the result of a copy.
        QGuiApplication::clipboard()->clear();
    }
    // The form is a local of the test function and already gone here, so the sink outlives the
    // control.
    void cleanup() { sink_.reset(); }

    void defaults();
    void pasteFillsEveryField_data();
    void pasteFillsEveryField();
    void refusedOrBlockedPasteChangesNothing_data();
    void refusedOrBlockedPasteChangesNothing();
    void copyPutsTheWholeValue_data();
    void copyPutsTheWholeValue();
    void copyOfAFaultReportsIt();
    void copyAndPasteBetweenControls_data();
    void copyAndPasteBetweenControls();

    void spinKeys_data();
    void spinKeys();
    void spinKeysLeaveTheDropDowns();

    void readOnlyChangesNothing_data();
    void readOnlyChangesNothing();
    void readOnlyStillFocusesSelectsAndCopies();

  private:
    std::unique_ptr<RecordingMessageSink> sink_;
};

void DateEditInputTest::defaults() {
    DateEditForm form;
    QVERIFY(!form.edit->PasteDate());
    QVERIFY(!form.edit->SpinKeys());
    QVERIFY(!form.edit->ReadOnly());
    QVERIFY(!form.edit->YearEdit()->isReadOnly());
    for (const char* name : {"PasteDate", "SpinKeys", "ReadOnly"}) {
        // setProperty returns true only for a property declared in the class; for an unknown name
        // it would add a dynamic one and return false. This shows that all three can be set by
        // name.
        QVERIFY(form.edit->setProperty(name, true));
        QCOMPARE(form.edit->property(name).toBool(), true);
    }
    // ReadOnly was the last property set in the loop, and it has to reach the single fields.
    QVERIFY(form.edit->DayEdit()->isReadOnly());
}

void DateEditInputTest::pasteFillsEveryField_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("offered");

    // Full-width digits, an ideographic space and no seconds, so the seconds field has to be
    // filled without help from the text.
    const char* const fullWidth = "２０１３年１２月２７日　午後３時５分";
    for (const char* way : {"Ctrl+V", "Shift+Insert", "keypad Shift+Insert", "menu"})
        QTest::addRow("%s into the day", way) << way << "DayEdit" << fullWidth;
    // The era by its initial letter, in lower case: h25 is 1988 + 25 = 2013. The target is a
    // drop-down, where a paste would otherwise have no text field to go to.
    QTest::newRow("Ctrl+V into the era drop-down") << "Ctrl+V"
                                                   << "GengoCombo"
                                                   << "h25.12.27 午後3:05";
    // The 24-hour time has to be split over two fields: 15 becomes 午後 and 15 - 12 = 3.
    QTest::newRow("Shift+Insert into the AM/PM drop-down") << "Shift+Insert"
                                                           << "AmpmCombo"
                                                           << "20131227 15:05:00";
}

void DateEditInputTest::pasteFillsEveryField() {
    QFETCH(QString, way);
    QFETCH(QString, field);
    QFETCH(QString, offered);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    // Date, time and AM/PM together put all eight fields in play.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit.SetEditAmpm(true);
    edit.SetPasteDate(true);
    QVERIFY(form.Show());
    QStringList changes;
    edit.SetOnChange([&](QWidget* sender) { changes << sender->objectName(); });
    QWidget* target = Child(edit, field);
    target->setFocus();
    QGuiApplication::clipboard()->setText(offered);

    Paste(target, way);
    // The seconds read "0", not empty, although two of the three texts do not mention them.
    QCOMPARE(Texts(edit), (QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u"午後"_s, u"3"_s,
                                       u"5"_s, u"0"_s}));
    // Sorting drops the order of the reports but keeps duplicates, so the comparison still demands
    // exactly one report from each field.
    changes.sort();
    QCOMPARE(changes,
             (QStringList{u"AmpmCombo"_s, u"DayEdit"_s, u"GengoCombo"_s, u"HourEdit"_s,
                          u"MinuteEdit"_s, u"MonthEdit"_s, u"SecondEdit"_s, u"YearEdit"_s}));
    // The paste fills the other fields without moving the focus from the one it was made in.
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(edit.DateTime(), At(2013, 12, 27, 15, 5, 0));
}

void DateEditInputTest::refusedOrBlockedPasteChangesNothing_data() {
    QTest::addColumn<bool>("pasteDate");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("offered");

    // A valid date followed by another word: the whole text has to be a date, not just its start.
    QTest::newRow("not a date") << true << "Ctrl+V"
                                << "2013/12/27 頃";
    QTest::newRow("part of a date") << true << "menu"
                                    << "2013年12月";
    // 12 would be a fine month for the field under the cursor, yet with PasteDate on it is not
    // taken as plain text either.
    QTest::newRow("digits alone") << true << "Shift+Insert"
                                  << "12";
    // 平成 ended in its year 31, on 30 April 2019, so H32 names a year the era does not have.
    QTest::newRow("an era date outside its era") << true << "Ctrl+V"
                                                 << "H32.1.1";
    // With the property off, a date that would be accepted otherwise must not get into the month
    // field as ordinary text, by any of the three ways.
    QTest::newRow("off: Ctrl+V") << false << "Ctrl+V"
                                 << "2013/12/27";
    QTest::newRow("off: Shift+Insert") << false << "Shift+Insert"
                                       << "2013/12/27";
    QTest::newRow("off: menu") << false << "menu"
                               << "2013/12/27";
}

void DateEditInputTest::refusedOrBlockedPasteChangesNothing() {
    QFETCH(bool, pasteDate);
    QFETCH(QString, way);
    QFETCH(QString, offered);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetPasteDate(pasteDate);
    edit.SetDateTime(At(2000, 6, 15));
    QVERIFY(form.Show());
    int changes = 0;
    edit.SetOnChange([&](QWidget*) { ++changes; });
    edit.MonthEdit()->setFocus();
    // Leaves no selected text for an ordinary paste to replace.
    edit.MonthEdit()->deselect();
    QGuiApplication::clipboard()->setText(offered);
    const QStringList before = Texts(edit);

    Paste(edit.MonthEdit(), way);
    QCOMPARE(Texts(edit), before);
    QCOMPARE(changes, 0);
    // A refused paste must leave the clipboard as it was.
    QCOMPARE(QGuiApplication::clipboard()->text(), offered);
}

void DateEditInputTest::copyPutsTheWholeValue_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<QString>("copied");

    // The copied text follows the gengo setting: 平成25年 with it, 2013年 without. The numbers have no
    // leading zeros.
    QTest::newRow("Ctrl+C, era form") << "Ctrl+C"
                                      << "MonthEdit" << true << "平成25年12月27日 9時5分3秒";
    QTest::newRow("Ctrl+Insert, Western form") << "Ctrl+Insert"
                                               << "YearEdit" << false << "2013年12月27日 9時5分3秒";
    // A plain line edit disables Copy when nothing is selected, so this row needs the control's
    // own item.
    QTest::newRow("menu, with nothing selected")
        << "menu"
        << "SecondEdit" << true << "平成25年12月27日 9時5分3秒";
    QTest::newRow("Ctrl+C in the era drop-down")
        << "Ctrl+C"
        << "GengoCombo" << true << "平成25年12月27日 9時5分3秒";
}

void DateEditInputTest::copyPutsTheWholeValue() {
    QFETCH(QString, way);
    QFETCH(QString, field);
    QFETCH(bool, gengo);
    QFETCH(QString, copied);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit.SetPasteDate(true);
    edit.SetGengo(gengo);
    edit.SetDateTime(At(2013, 12, 27, 9, 5, 3));
    QVERIFY(form.Show());
    QWidget* target = Child(edit, field);
    target->setFocus();
    // Removes the selection made on entry, so that the copied text cannot come from it. For the
    // era drop-down the cast gives null and there is nothing to deselect.
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->deselect();

    Copy(target, way);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void DateEditInputTest::copyOfAFaultReportsIt() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetPasteDate(true);
    edit.SetDateTime(At(2013, 12, 27));
    QVERIFY(form.Show());
    // A marker text: still finding it afterwards shows that the copy wrote nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Month 13 is set from code and noticed when the copy reads the value.
    edit.MonthEdit()->setText(QStringLiteral("13"));
    edit.DayEdit()->setFocus();

    Copy(edit.DayEdit(), QStringLiteral("Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // ErrorKinds() is a set of bits, one for each kind of fault. The comparison allows the date
    // fault and no other.
    QCOMPARE(edit.ErrorKinds(), quint16(1u << derDateError));
    QCOMPARE(sink_->shown.size(), std::size_t(1));
    // The focus moves from the day to the year, the first number of the faulty date, not to the
    // month that holds the 13.
    QCOMPARE(QApplication::focusWidget(), edit.YearEdit());

    // An empty control copies nothing.
    edit.SetEditEmpty();
    // Copy() insists on an enabled menu item, so the item must be offered even for an empty
    // control; choosing it leaves the clipboard alone.
    Copy(edit.DayEdit(), QStringLiteral("menu"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void DateEditInputTest::copyAndPasteBetweenControls_data() {
    // The style travels as an int, which needs no metatype registration in this file, and is cast
    // back in the test.
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<TDateTime>("value");

    QTest::newRow("date, era form")
        << int(TwaDateEdit::desYearMonthDay) << true << false << At(1989, 1, 8);
    // The last second of 平成, just before midnight: 23 hours has to survive as 午後 11.
    QTest::newRow("date and time, Western, 12-hour clock")
        << int(TwaDateEdit::desYearMonthDayHMS) << false << true << At(2019, 4, 30, 23, 59, 59);
    // December 1926 belongs to 大正 and 昭和, so the month alone must lead back to the same value. A
    // control without a day field stands for the first of the month.
    QTest::newRow("year and month")
        << int(TwaDateEdit::desYearMonth) << true << false << At(1926, 12, 1);
    // A time without a date has 30 December 1899, day zero of TDateTime, as its date part.
    QTest::newRow("time") << int(TwaDateEdit::desHourMinuteSecond) << true << false
                          << At(1899, 12, 30, 12, 0, 1);
}

void DateEditInputTest::copyAndPasteBetweenControls() {
    QFETCH(int, style);
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(TDateTime, value);
    DateEditForm form;
    // The window owns this second control. It is created before Show() so that it appears together
    // with the window.
    auto* other = new TwaDateEdit(&form.window);
    other->move(5, 100);
    // Both controls need the same settings, as the copied text takes its form from the one and
    // must suit the fields of the other.
    for (TwaDateEdit* edit : {form.edit, other}) {
        edit->SetEditStyle(static_cast<TwaDateEdit::TwaDateEditStyle>(style));
        edit->SetGengo(gengo);
        edit->SetEditAmpm(ampm);
        edit->SetPasteDate(true);
    }
    form.edit->SetDateTime(value);
    QVERIFY(form.Show());

    // isVisible() is true only once the window is shown, so the field is chosen after Show(): the
    // hour where the style has one, otherwise the year.
    QTest::keyClick(
        form.edit->HourEdit()->isVisible() ? form.edit->HourEdit() : form.edit->YearEdit(),
        Qt::Key_C, Qt::ControlModifier);
    QWidget* target = other->HourEdit()->isVisible() ? other->HourEdit() : other->YearEdit();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(other->DateTime(), form.edit->DateTime());
    // The source is compared as well, through the line before: copying must not have altered it.
    QCOMPARE(other->DateTime(), value);
}

void DateEditInputTest::spinKeys_data() {
    QTest::addColumn<bool>("spinKeys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    // The month wraps from 12 to 1, and the single change shows that the year is not carried
    // along.
    QTest::newRow("month up") << true << "MonthEdit"
                              << "12" << up << "1" << 1;
    // The lower end wraps to the last day of the month in the fields: February 2018 has 28.
    QTest::newRow("day down from 1 in February") << true << "DayEdit"
                                                 << "1" << down << "28" << 1;
    QTest::newRow("hour down") << true << "HourEdit"
                               << "0" << down << "23" << 1;
    // 30 and 31 are 2018 and 2019 in 平成. The era reaches its year 31, so the step is allowed.
    QTest::newRow("era year up") << true << "YearEdit"
                                 << "30" << up << "31" << 1;
    // Unlike month, day and hour, the era year does not wrap. The step past the last year leaves
    // the text and reports nothing.
    QTest::newRow("era year at its era's end") << true << "YearEdit"
                                               << "31" << up << "31" << 0;
    // An empty field starts at the lowest value, not one above it.
    QTest::newRow("second up from empty") << true << "SecondEdit"
                                          << "" << up << "0" << 1;
    QTest::newRow("off: up") << false << "MonthEdit"
                             << "5" << up << "5" << 0;
    QTest::newRow("off: down") << false << "MonthEdit"
                               << "5" << down << "5" << 0;
}

void DateEditInputTest::spinKeys() {
    QFETCH(bool, spinKeys);
    QFETCH(QString, field);
    QFETCH(QString, initial);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(int, changes);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit.SetSpinKeys(spinKeys);
    edit.SetDateTime(At(2018, 2, 10, 9, 5, 3));
    QVERIFY(form.Show());
    auto* target = qobject_cast<TwaFieldEdit*>(Child(edit, field));
    // Written before the change handler is set, so the initial text is not counted as a change.
    target->setText(initial);
    target->setFocus();
    // With the selection removed, the selected text checked further down must come from the step
    // itself.
    target->deselect();
    int changed = 0;
    edit.SetOnChange([&](QWidget* sender) {
        // A step in one field must not change another, such as the year when the month wraps.
        QCOMPARE(sender, target);
        ++changed;
    });
    QStringList keysSeen;
    // The handler gets the key by reference, which lets it consume the key further down. Here it
    // just records it: the key must arrive once, with SpinKeys on or off.
    edit.SetOnKeyDown(
        [&](QWidget*, int& k, Qt::KeyboardModifiers) { keysSeen << QString::number(k); });

    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QCOMPARE(target->text(), expected);
    QCOMPARE(changed, changes);
    QCOMPARE(keysSeen, QStringList{QString::number(key)});
    QCOMPARE(QApplication::focusWidget(), target);
    if (spinKeys)
        QCOMPARE(target->selectedText(), expected);

    // A key-down handler that consumes the key stops the step.
    edit.SetOnKeyDown([](QWidget*, int& k, Qt::KeyboardModifiers) { k = 0; });
    // The text must still be the result of the first press. In the "month up" row an unconsumed
    // key would go on from 1 to 2.
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QCOMPARE(target->text(), expected);
}

void DateEditInputTest::spinKeysLeaveTheDropDowns() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetSpinKeys(true);
    edit.SetDateTime(At(2013, 12, 27));
    QVERIFY(form.Show());
    TwaFieldCombo* era = edit.GengoCombo();
    era->setFocus();
    // SpinKeys is about the number fields. In the era drop-down Up still chooses the entry above,
    // 令和 over 平成, and Down opens the list without changing the choice.
    QTest::keyClick(era, Qt::Key_Up);
    QCOMPARE(era->currentText(), QStringLiteral("令和"));
    QTest::keyClick(era, Qt::Key_Down);
    QVERIFY(era->ListOpen());
    QCOMPARE(era->currentText(), QStringLiteral("令和"));
    era->hidePopup();
}

void DateEditInputTest::readOnlyChangesNothing_data() {
    QTest::addColumn<QString>("action");

    // The row name is also the value that the test compares, so a new action needs both an entry
    // here and a branch there. A name without a branch ends up in the last one, which types an era
    // initial.
    for (const char* action :
         {"digit", "Backspace", "Delete", "Ctrl+V", "Shift+Insert", "menu paste", "drop",
          "Up in a field", "Delete on the era", "Down on the era", "Up on the era",
          "wheel on the era", "click on the era", "initial on the era", "calendar"})
        QTest::newRow(action) << action;
}

// With PasteDate, SpinKeys, EraInitials and CalendarButton on, so that those ways in are there
// to be blocked.
void DateEditInputTest::readOnlyChangesNothing() {
    QFETCH(QString, action);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetPasteDate(true);
    edit.SetSpinKeys(true);
    edit.SetEraInitials(true);
    edit.SetCalendarButton(true);
    edit.SetDropDownKey(action != u"Up on the era"_s);
    edit.SetDateTime(At(2013, 12, 27));
    edit.SetReadOnly(true);
    QVERIFY(form.Show());
    int changes = 0;
    edit.SetOnChange([&](QWidget*) { ++changes; });
    // A valid date, so that with PasteDate on it is ReadOnly that has to stop the paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("2020/1/1"));
    TwaFieldEdit* month = edit.MonthEdit();
    TwaFieldCombo* era = edit.GengoCombo();
    (action.contains(u"era"_s) ? static_cast<QWidget*>(era) : month)->setFocus();
    month->deselect();
    // The cursor goes behind the text so that Backspace has a character to remove; the Delete
    // branch moves it to the front for the same reason.
    month->end(false);
    const QStringList before = Texts(edit);

    if (action == u"digit"_s) {
        // The year field has room for more digits.
        edit.YearEdit()->setFocus();
        edit.YearEdit()->end(false);
        QTest::keyClick(edit.YearEdit(), Qt::Key_1, Qt::NoModifier);
    } else if (action == u"Backspace"_s) {
        QTest::keyClick(month, Qt::Key_Backspace);
    } else if (action == u"Delete"_s) {
        month->home(false);
        QTest::keyClick(month, Qt::Key_Delete);
    } else if (action == u"Ctrl+V"_s || action == u"Shift+Insert"_s) {
        Paste(month, action);
    } else if (action == u"menu paste"_s) {
        // The menu may open, but its Paste item must be missing or disabled.
        QVERIFY(!TriggerMenuItem(month, QStringLiteral("Paste")));
    } else if (action == u"drop"_s) {
        // The events keep just a pointer to the data, so it has to live until both are sent. The
        // enter event comes first, as in a real drag.
        QMimeData data;
        data.setText(QStringLiteral("1"));
        QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(month, &enter);
        QDropEvent drop(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(month, &drop);
    } else if (action == u"Up in a field"_s) {
        QTest::keyClick(month, Qt::Key_Up);
    } else if (action == u"Delete on the era"_s) {
        QTest::keyClick(era, Qt::Key_Delete);
    } else if (action == u"Down on the era"_s || action == u"Up on the era"_s) {
        QTest::keyClick(era, action.startsWith(u"Down"_s) ? Qt::Key_Down : Qt::Key_Up);
    } else if (action == u"wheel on the era"_s) {
        Wheel(era);
    } else if (action == u"click on the era"_s) {
        QTest::mouseClick(era, Qt::LeftButton);
    } else if (action == u"calendar"_s) {
        auto* button = edit.findChild<QToolButton*>(QStringLiteral("CalendarButton"));
        // The button stays visible in a read-only control; its click must open nothing.
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!edit.findChild<TwaCalendarPopup*>());
    } else {
        // S is the initial of 昭和, an era other than the one shown, so an accepted key would change
        // the text.
        QTest::keyClick(era, Qt::Key_S);
    }
    // Covers the click and the Down key, which would open the list before any text changed.
    QVERIFY(!era->ListOpen());
    QCOMPARE(Texts(edit), before);
    QCOMPARE(changes, 0);
    // Read last, because reading may rewrite the fields and so hide a difference in the texts.
    QCOMPARE(edit.DateTime(), At(2013, 12, 27));
}

void DateEditInputTest::readOnlyStillFocusesSelectsAndCopies() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetDateTime(At(2013, 12, 27));
    edit.SetReadOnly(true);
    // A colour of its own makes the fields without focus easy to tell from the one in the focus
    // colour.
    edit.SetColor(QColor(255, 255, 200));
    QVERIFY(form.Show());

    // Entering a field selects its text, in the focus colour; Enter moves on.
    edit.MonthEdit()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), edit.MonthEdit());
    QCOMPARE(edit.MonthEdit()->selectedText(), QStringLiteral("12"));
    QCOMPARE(edit.MonthEdit()->Color(), edit.FocusedColor());
    QCOMPARE(edit.YearEdit()->Color(), QColor(255, 255, 200));
    // Read-only is not disabled: the fields must still take the focus, and disabled ones could
    // not.
    QVERIFY(edit.isEnabled() && edit.YearEdit()->isEnabled() && edit.GengoCombo()->isEnabled());

    // Without PasteDate a copy takes the selection; with it, the whole value.
    QTest::keyClick(edit.MonthEdit(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    edit.SetPasteDate(true);
    QTest::keyClick(edit.MonthEdit(), Qt::Key_C, Qt::ControlModifier);
    // The month is still selected, but with PasteDate on the whole value takes precedence over the
    // selection.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("平成25年12月27日"));

    QTest::keyClick(edit.MonthEdit(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), edit.DayEdit());

    // Reading validates and rewrites the fields as usual; program code still writes them.
    edit.MonthEdit()->setText(QStringLiteral("05"));
    // The typed "05" counts as month 5, and the reading writes it back without the zero.
    QCOMPARE(edit.DateTime(), At(2013, 5, 27));
    QCOMPARE(edit.MonthEdit()->text(), QStringLiteral("5"));
    edit.MonthEdit()->setText(QStringLiteral("13"));
    edit.SetDisplayError(false);
    // Month 13 must make the reading abort in a read-only control too, which DropAbort answers
    // with false. The display of the error is switched off beforehand.
    QVERIFY(!wa::DropAbort([&] { edit.DateTime(); }));

    // Switched off again, the fields take keys.
    edit.SetReadOnly(false);
    edit.DayEdit()->setFocus();
    // With the whole text selected, the typed digit replaces 27 instead of being added to it.
    edit.DayEdit()->selectAll();
    QTest::keyClick(edit.DayEdit(), Qt::Key_3);
    QCOMPARE(edit.DayEdit()->text(), QStringLiteral("3"));
}

QTEST_MAIN(DateEditInputTest)
#include "date_edit_input_test.moc"
