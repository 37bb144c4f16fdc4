// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Keys, focus and leaving the date-time control, with real key events in a shown window: the
// character filter and the paste guard, Enter, Tab and Ctrl+Tab, the drop-down keys, tab stops,
// focus colours, the control's own events and the exit check.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "abort.h"
#include "date_edit_form.h"
#include "recording_message_sink.h"
#include "wheel_turn.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Drives a TwaDateEdit in a shown DateEditForm window with key, mouse, wheel, drop and
// input-method events, then compares text, selection, focus, colours and notifications. Qt Test
// calls init() before and cleanup() after each test row, so a row starts with an empty clipboard
// and a new message sink, and each test builds and shows its own form. A table-driven test pairs a
// _data slot, which fills named columns, with the slot that fetches them by the same names. Focus
// is read through FocusName(), notifications through EventLog and reported messages through sink_.
// The declaration here lets the style enum travel through such a column.
Q_DECLARE_METATYPE(TwaDateEdit::TwaDateEditStyle)

namespace {

// Sends a press and a release whose key code and text are chosen separately, so the two can
// disagree, as in Key_1 with a full-width digit. QTest::keyClick derives the text from the key and
// cannot do that. Delivery is synchronous, so the effect of the handlers can be checked on return,
// and the events go to the target whether or not it has the focus.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Gives the object name of the application's focus widget. The placeholder keeps "no focus at all"
// apart from a focused widget without a name, which gives an empty string.
QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Records the control's notifications as "event:sender".
struct EventLog {
    // The handlers hold the address of this log, so it has to stay where it was constructed: a
    // copy would not receive later notifications.
    explicit EventLog(TwaDateEdit& edit) {
        edit.SetOnChange(
            [this](QWidget* sender) { entries << u"change:"_s + sender->objectName(); });
        edit.SetOnClick([this](QWidget* sender) { entries << u"click:"_s + sender->objectName(); });
        edit.SetOnExit([this](QWidget* sender) { entries << u"exit:"_s + sender->objectName(); });
        edit.SetOnEnter([this](QWidget* sender) { entries << u"enter:"_s + sender->objectName(); });
    }
    // In the order of arrival. Tests clear it after their setup, so that the following comparison
    // covers only the action under test.
    QStringList entries;
};

}  // namespace

// Qt Test runs the private slots in the order of their declaration; init, cleanup and the slots
// ending in _data are called as helpers and do not count as tests.
class DateEditKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // A new sink for each row keeps the messages of one row out of the counts of the next.
        sink_ = std::make_unique<RecordingMessageSink>();
        // The clipboard is shared by the whole process, so text set by one paste row would
        // otherwise still be there in a later test.
        QGuiApplication::clipboard()->clear();
    }
    // Ends the old sink before init() makes the next one. Without this the assignment there would
    // construct the new sink while the previous one was still alive.
    void cleanup() { sink_.reset(); }

    void characterFilter_data();
    void characterFilter();
    void wordErasingKeysChangeNothing_data();
    void wordErasingKeysChangeNothing();
    void keyPressHandlerChangesTheCharacter();
    void pasteGuard_data();
    void pasteGuard();
    void enterMovesTheFocus_data();
    void enterMovesTheFocus();
    void ctrlTabCyclesWithinTheControl();
    void downOpensTheList();
    void downWithoutDropDownKeySelects();
    void lettersSelectNoItem();
    void eraInitialsSelectTheEra();
    void typedDigitsReplaceGannen();
    void deleteClearsTheSelection();
    void mouseWheel_data();
    void mouseWheel();
    void tabStopOff();
    void setFocusPassesToAField_data();
    void setFocusPassesToAField();
    void autoSelect_data();
    void autoSelect();
    void focusColours();
    void changeAndClickEvents();
    void exitCheck_data();
    void exitCheck();
    void exitCheckDroppedWhenTheFocusComesBack();
    void exitCheckLeavesTheNextControlConsistent();
    void windowDeactivationIsNoExit();
    void faultReportedWhileAnotherWindowIsActive();
    void focusLostWithinTheWindowIsAnExit_data();
    void focusLostWithinTheWindowIsAnExit();
    void destroyedWhileAFieldHasTheFocus_data();
    void destroyedWhileAFieldHasTheFocus();
    void handlerDeletingTheControlEndsTheFieldsNotice_data();
    void handlerDeletingTheControlEndsTheFieldsNotice();

  private:
    // Exists from init() to cleanup(), so a test body may read it at any point without a check.
    std::unique_ptr<RecordingMessageSink> sink_;
};

// A row holds a field, its text before the key, the key event and the text after it. Key and
// modifiers travel as int, hence the casts: QFETCH needs the exact type of the column.
void DateEditKeyboardTest::characterFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const int none = Qt::NoModifier;
    QTest::newRow("digit") << "MonthEdit"
                           << "" << int(Qt::Key_7) << none << "7"
                           << "7";
    QTest::newRow("keypad digit") << "MonthEdit"
                                  << "1" << int(Qt::Key_2) << int(Qt::KeypadModifier) << "2"
                                  << "12";
    QTest::newRow("letter") << "MonthEdit"
                            << "" << int(Qt::Key_A) << none << "a"
                            << "";
    QTest::newRow("slash") << "MonthEdit"
                           << "1" << int(Qt::Key_Slash) << none << "/"
                           << "1";
    QTest::newRow("space") << "MonthEdit"
                           << "1" << int(Qt::Key_Space) << none << " "
                           << "1";
    // The key code alone would pass as the digit 1; the empty result shows that the text of the
    // event decides.
    QTest::newRow("full-width digit with an ASCII key code") << "MonthEdit"
                                                             << "" << int(Qt::Key_1) << none << "１"
                                                             << "";
    QTest::newRow("kana") << "MonthEdit"
                          << "" << int(Qt::Key_unknown) << none << "あ"
                          << "";
    // The test puts "12" on the clipboard, which would fit this field. An empty result therefore
    // means that neither the control character nor a paste came through.
    QTest::newRow("Ctrl+V with text") << "MonthEdit"
                                      << "" << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
                                      << "";
    QTest::newRow("Ctrl+V without text") << "MonthEdit"
                                         << "" << int(Qt::Key_V) << int(Qt::ControlModifier) << ""
                                         << "";
    // The month field takes two characters, so a third digit is dropped and "12" stays.
    QTest::newRow("beyond the maximum length") << "MonthEdit"
                                               << "12" << int(Qt::Key_3) << none << "3"
                                               << "12";
    // The year takes four digits: 3 completes 201 to 2013, while in the next row a fifth digit
    // changes nothing.
    QTest::newRow("four-digit year") << "YearEdit"
                                     << "201" << int(Qt::Key_3) << none << "3"
                                     << "2013";
    QTest::newRow("fifth year digit") << "YearEdit"
                                      << "2013" << int(Qt::Key_4) << none << "4"
                                      << "2013";
    // Editing keys pass the digit filter although their text is no digit. The following row sends
    // the same key without any text, and it has to erase as well.
    QTest::newRow("backspace") << "MonthEdit"
                               << "12" << int(Qt::Key_Backspace) << none << "\b"
                               << "1";
    QTest::newRow("backspace without text") << "MonthEdit"
                                            << "12" << int(Qt::Key_Backspace) << none << ""
                                            << "1";
    QTest::newRow("enter types nothing") << "MonthEdit"
                                         << "1" << int(Qt::Key_Return) << none << "\r"
                                         << "1";
}

void DateEditKeyboardTest::characterFilter() {
    QFETCH(QString, field);
    QFETCH(QString, initial);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    DateEditForm form;
    // With EnterNext on, the Return row would also set off a focus move; here only the typing
    // counts.
    form.edit->SetEnterNext(false);
    QVERIFY(form.Show());
    // Digits that the filter would accept, so that a paste by Ctrl+V could not go unnoticed.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    auto* edit = form.edit->findChild<TwaFieldEdit*>(field);
    edit->setText(initial);
    edit->setFocus();
    // Entering a field may select its text or move the caret, so both are put right after
    // setFocus(). With the caret at the end, "1" and a typed 2 give "12", not "2" or "21".
    edit->deselect();
    edit->end(false);
    SendKey(edit, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(edit->text(), expected);
}

void DateEditKeyboardTest::wordErasingKeysChangeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // Erasing a word with the caret after the 1 would leave "2" here and "1" in the next row, so
    // an unchanged "12" proves that the key was refused.
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "12";
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "12";
    // The plain keys erase one character, as the field's own editing does.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "2";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "1";
}

// With the caret between the digits, the keys that erase a word leave the field as it was.
void DateEditKeyboardTest::wordErasingKeysChangeNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    DateEditForm form;
    QVERIFY(form.Show());
    TwaFieldEdit* month = form.edit->MonthEdit();
    month->setText(QStringLiteral("12"));
    month->setFocus();
    // Set after setFocus(), because entering the field moves the caret. From position 1 Backspace
    // takes the 1 and Delete takes the 2.
    month->setCursorPosition(1);
    QTest::keyClick(month, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(month->text(), expected);
}

// The handler receives the character by reference, and the filter judges what the handler leaves
// in it. A letter, a slash and a full-width digit thus all go in as an ASCII 1.
void DateEditKeyboardTest::keyPressHandlerChangesTheCharacter() {
    DateEditForm form;
    QStringList senders;
    form.edit->SetOnKeyPress([&](QWidget* sender, QChar& key) {
        senders << sender->objectName();
        key = QLatin1Char('1');
    });
    QVERIFY(form.Show());
    TwaFieldEdit* year = form.edit->YearEdit();
    year->setFocus();
    QTest::keyClick(year, Qt::Key_A);
    QTest::keyClick(year, Qt::Key_Slash);
    SendKey(year, Qt::Key_1, Qt::NoModifier, QStringLiteral("１"));
    QTest::keyClick(year, Qt::Key_X);
    QTest::keyClick(year, Qt::Key_Y);
    QCOMPARE(year->text(), QStringLiteral("1111"));
    // Five calls but four characters: the year is full after the fourth, so the handler runs
    // before the length limit refuses the fifth.
    QCOMPARE(senders, QStringList(5, QStringLiteral("YearEdit")));

    // In a drop-down the changed character is still refused.
    TwaFieldCombo* era = form.edit->GengoCombo();
    era->setFocus();
    QTest::keyClick(era, Qt::Key_A);
    QCOMPARE(era->currentIndex(), -1);
}

// Two rules are covered. Text with any character other than an ASCII digit is refused as a whole:
// "12/27" leaves the field empty instead of giving "12". Digits alone are cut at the maximum
// length: "123" gives "12".
void DateEditKeyboardTest::pasteGuard_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Shift+Insert digits") << "shift-insert"
                                         << ""
                                         << "12"
                                         << "12";
    QTest::newRow("Shift+Insert with a letter") << "shift-insert"
                                                << "1"
                                                << "2a"
                                                << "1";
    QTest::newRow("Shift+Insert too long") << "shift-insert"
                                           << ""
                                           << "123"
                                           << "12";
    QTest::newRow("menu paste full-width") << "menu"
                                           << ""
                                           << "１２"
                                           << "";
    QTest::newRow("menu paste digit") << "menu"
                                      << "1"
                                      << "7"
                                      << "17";
    QTest::newRow("menu paste date") << "menu"
                                     << ""
                                     << "12/27"
                                     << "";
    QTest::newRow("drop letters") << "drop"
                                  << ""
                                  << "ab"
                                  << "";
    QTest::newRow("drop digits") << "drop"
                                 << ""
                                 << "34"
                                 << "34";
    QTest::newRow("input method kana") << "input-method"
                                       << ""
                                       << "あ"
                                       << "";
    QTest::newRow("input method digits") << "input-method"
                                         << ""
                                         << "05"
                                         << "05";
}

// The "way" column selects how the text arrives. Each way inserts several characters at once, so a
// filter that looks at typed characters only would not be enough.
void DateEditKeyboardTest::pasteGuard() {
    QFETCH(QString, way);
    QFETCH(QString, initial);
    QFETCH(QString, offered);
    QFETCH(QString, expected);
    DateEditForm form;
    QVERIFY(form.Show());
    TwaFieldEdit* month = form.edit->MonthEdit();
    // The field does not ask for an input method. The input-method rows send the commit event
    // directly, to show that the text is checked even so.
    QVERIFY(!month->testAttribute(Qt::WA_InputMethodEnabled));
    month->setText(initial);
    month->setFocus();
    month->deselect();
    month->end(false);
    // Read by the Shift+Insert and menu rows only; a drop and a commit carry the text in their own
    // events.
    QGuiApplication::clipboard()->setText(offered);

    if (way == u"shift-insert"_s) {
        QTest::keyClick(month, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"menu"_s) {
        // The caller owns the menu that createStandardContextMenu() returns, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(month->createStandardContextMenu());
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // The action's text holds a mnemonic mark and may end in a shortcut, so the mark is
            // removed and only the beginning is compared.
            if (action->text().remove(u'&').startsWith(QStringLiteral("Paste")))
                paste = action;
        }
        QVERIFY(paste);
        // Paste is enabled in the row with refused text too: the guard acts when text is inserted,
        // not by disabling the action.
        QVERIFY(paste->isEnabled());
        paste->trigger();
    } else if (way == u"drop"_s) {
        QMimeData data;
        data.setText(offered);
        const QPoint at(month->width() - 4, month->height() / 2);
        // A drop follows a drag-enter event, so both are sent, in that order and at the same
        // point.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(month, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(month, &drop);
        // The drop is accepted for letters as well. Acceptance says nothing about the insertion,
        // which the comparison of the text at the end decides.
        QVERIFY(drop.isAccepted());
    } else {
        QInputMethodEvent commit;
        // A commit string reaches the field without a key event, so the filter for typed
        // characters never sees it.
        commit.setCommitString(offered);
        QApplication::sendEvent(month, &commit);
    }
    QCOMPARE(month->text(), expected);

    // Text written by program code is not limited.
    month->setText(QStringLiteral("a123"));
    // A letter and four characters, in a field that takes two digits from the user.
    QCOMPARE(month->text(), QStringLiteral("a123"));
}

// The rows follow the order era, year, month, day and then the next widget of the window; Shift
// walks it backwards.
void DateEditKeyboardTest::enterMovesTheFocus_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enterNext");
    QTest::addColumn<bool>("handlerConsumes");
    QTest::addColumn<QString>("expected");

    const int none = Qt::NoModifier;
    QTest::newRow("year to month") << "YearEdit" << none << true << false << "MonthEdit";
    QTest::newRow("Shift: year back to the era")
        << "YearEdit" << int(Qt::ShiftModifier) << true << false << "GengoCombo";
    QTest::newRow("era to year") << "GengoCombo" << none << true << false << "YearEdit";
    QTest::newRow("last field leaves the control") << "DayEdit" << none << true << false << "after";
    QTest::newRow("EnterNext off") << "YearEdit" << none << false << false << "YearEdit";
    // The handler sets the key to 0, so EnterNext is on and the focus still stays.
    QTest::newRow("OnKeyDown consumes Enter") << "YearEdit" << none << true << true << "YearEdit";
}

void DateEditKeyboardTest::enterMovesTheFocus() {
    QFETCH(QString, from);
    QFETCH(int, modifiers);
    QFETCH(bool, enterNext);
    QFETCH(bool, handlerConsumes);
    QFETCH(QString, expected);
    DateEditForm form;
    form.edit->SetEnterNext(enterNext);
    if (handlerConsumes) {
        // The key is passed by reference, and a handler that sets it to 0 keeps the control from
        // acting on it.
        form.edit->SetOnKeyDown([](QWidget*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return)
                key = 0;
        });
    }
    QVERIFY(form.Show());
    // Compared again at the end: Enter may move the focus but must not change the text, whether
    // the year is left, entered or not involved.
    form.edit->YearEdit()->setText(QStringLiteral("25"));
    QWidget* start = form.edit->findChild<QWidget*>(from);
    start->setFocus();
    QCOMPARE(FocusName(), from);
    QTest::keyClick(start, Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    // The move comes after the key event.
    QCOMPARE(FocusName(), from);
    QTRY_COMPARE(FocusName(), expected);
    // In rows that expect no move, the wait above succeeds at once. Handling the pending events
    // and comparing again catches a move that comes late, or a second one.
    QCoreApplication::processEvents();
    QCOMPARE(FocusName(), expected);
    QCOMPARE(form.edit->YearEdit()->text(), QStringLiteral("25"));
}

// Ctrl+Tab wraps from the day to the era, and with Shift back from the era to the day. These moves
// are compared without a wait, as they take place during the key event, unlike those of Enter.
void DateEditKeyboardTest::ctrlTabCyclesWithinTheControl() {
    DateEditForm form;
    QVERIFY(form.Show());
    form.edit->DayEdit()->setFocus();
    QTest::keyClick(form.edit->DayEdit(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(FocusName(), QStringLiteral("GengoCombo"));
    QTest::keyClick(form.edit->GengoCombo(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("DayEdit"));
    // Shift+Tab may arrive as Key_Tab with the Shift modifier or as Key_Backtab; both have to lead
    // backwards.
    SendKey(form.edit->DayEdit(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
            QString());
    QCOMPARE(FocusName(), QStringLiteral("MonthEdit"));
    // A plain Tab is the window's navigation.
    QTest::keyClick(form.edit->MonthEdit(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("DayEdit"));
    QTest::keyClick(form.edit->DayEdit(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("after"));
}

void DateEditKeyboardTest::downOpensTheList() {
    DateEditForm form;
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    TwaFieldCombo* era = form.edit->GengoCombo();
    era->setFocus();
    // Drops the entry for entering the control, so that the later comparison starts with the list.
    log.entries.clear();
    QTest::keyClick(era, Qt::Key_Down);
    QVERIFY(era->ListOpen());
    // The list counts as open at once, but its window may take some turns of the event loop to
    // appear.
    QTRY_VERIFY(era->view()->isVisible());
    QCOMPARE(era->Color(), form.edit->FocusedColor());
    // Opening the list chooses nothing, so there is still no current item.
    QCOMPARE(era->currentIndex(), -1);

    // In the open list the arrow moves the highlight; Enter takes it and moves on.
    era->view()->setCurrentIndex(era->model()->index(0, 0));
    QTest::keyClick(era->view(), Qt::Key_Down);
    QCOMPARE(era->view()->currentIndex().row(), 1);
    QTest::keyClick(era->view(), Qt::Key_Return);
    QVERIFY(!era->ListOpen());
    QCOMPARE(era->currentIndex(), 1);
    // One pair for the whole sequence: opening the list and moving the highlight notify no one,
    // only the choice made by Enter does.
    QCOMPARE(log.entries, (QStringList{u"click:GengoCombo"_s, u"change:GengoCombo"_s}));
    // The offscreen platform activates the closed list's window late, so the form's own focus
    // widget tells where the focus went.
    QTRY_COMPARE(form.window.focusWidget(), form.edit->YearEdit());

    // In an edit Down is consumed.
    TwaFieldEdit* year = form.edit->YearEdit();
    year->setText(QStringLiteral("25"));
    // From position 0 any movement of the caret to the end of "25" would show.
    year->setCursorPosition(0);
    QTest::keyClick(year, Qt::Key_Down);
    QCOMPARE(year->cursorPosition(), 0);
}

// With DropDownKey off, Down steps through the items of the closed drop-down, from -1 to 0 and
// then to 1. Each step counts as a choice by the user and gives a click followed by a change.
void DateEditKeyboardTest::downWithoutDropDownKeySelects() {
    DateEditForm form;
    form.edit->SetDropDownKey(false);
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    TwaFieldCombo* era = form.edit->GengoCombo();
    era->setFocus();
    log.entries.clear();
    QTest::keyClick(era, Qt::Key_Down);
    QVERIFY(!era->ListOpen());
    QCOMPARE(era->currentIndex(), 0);
    QTest::keyClick(era, Qt::Key_Down);
    QCOMPARE(era->currentIndex(), 1);
    QCOMPARE(log.entries, (QStringList{u"click:GengoCombo"_s, u"change:GengoCombo"_s,
                                       u"click:GengoCombo"_s, u"change:GengoCombo"_s}));
}

void DateEditKeyboardTest::lettersSelectNoItem() {
    DateEditForm form;
    QVERIFY(form.Show());
    TwaFieldCombo* era = form.edit->GengoCombo();
    // An item other than the first is needed, because the open list below starts with its
    // highlight on row 0, where a jump to item 0 would not show.
    const QString second = era->itemText(2);
    era->setFocus();
    // Typing the first character of an item selects it in a plain list.
    SendKey(era, Qt::Key_unknown, Qt::NoModifier, second.left(1));
    QCOMPARE(era->currentIndex(), -1);
    era->showPopup();
    QTRY_VERIFY(era->view()->isVisible());
    era->view()->setCurrentIndex(era->model()->index(0, 0));
    // In the open list the keys go to the view, so the letters have to be refused there as well as
    // in the closed drop-down.
    SendKey(era->view(), Qt::Key_unknown, Qt::NoModifier, second.left(1));
    QCOMPARE(era->view()->currentIndex().row(), 0);
    // Escape closes the list without taking row 0, which is highlighted at this point.
    QTest::keyClick(era->view(), Qt::Key_Escape);
    QVERIFY(!era->ListOpen());
    QCOMPARE(era->currentIndex(), -1);
}

// With EraInitials on, an era's initial (or W, or 西) on the closed drop-down is the user's
// choice of that era; in the open list it moves the highlight, which Enter takes. Off, the
// same keys select nothing.
void DateEditKeyboardTest::eraInitialsSelectTheEra() {
    DateEditForm form;
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    TwaFieldCombo* era = form.edit->GengoCombo();
    era->setFocus();
    log.entries.clear();
    // EraInitials has not been set yet, so this shows that the letters do nothing by default.
    QTest::keyClick(era, Qt::Key_H);
    QCOMPARE(era->currentIndex(), -1);

    form.edit->SetEraInitials(true);
    QTest::keyClick(era, Qt::Key_H);
    QCOMPARE(era->currentText(), QStringLiteral("平成"));
    QCOMPARE(log.entries, (QStringList{u"click:GengoCombo"_s, u"change:GengoCombo"_s}));
    // The same era again is no change; a letter no era has selects nothing.
    QTest::keyClick(era, Qt::Key_H, Qt::ShiftModifier);
    QTest::keyClick(era, Qt::Key_X);
    QCOMPARE(era->currentText(), QStringLiteral("平成"));
    QCOMPARE(log.entries.size(), 2);
    // The initial works with and without Shift: H was tried both ways above, and R is sent in
    // upper case here.
    QTest::keyClick(era, Qt::Key_R, Qt::ShiftModifier);
    QCOMPARE(era->currentText(), QStringLiteral("令和"));
    QTest::keyClick(era, Qt::Key_W);
    QCOMPARE(era->currentText(), QStringLiteral("西暦"));
    // A full-width small letter and a kanji, both with an unknown key code: the text of the event
    // selects the era, not the key.
    SendKey(era, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ｍ"));
    QCOMPARE(era->currentText(), QStringLiteral("明治"));
    SendKey(era, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("西"));
    QCOMPARE(era->currentText(), QStringLiteral("西暦"));

    log.entries.clear();
    QTest::keyClick(era, Qt::Key_Down);
    QTRY_VERIFY(era->view()->isVisible());
    QTest::keyClick(era->view(), Qt::Key_S);
    // The highlighted row is looked up in the model, since the drop-down's own text has to stay on
    // the old era until Enter.
    QCOMPARE(era->model()->index(era->view()->currentIndex().row(), 0).data().toString(),
             QStringLiteral("昭和"));
    QCOMPARE(era->currentText(), QStringLiteral("西暦"));
    QVERIFY(log.entries.isEmpty());
    QTest::keyClick(era->view(), Qt::Key_T);
    QTest::keyClick(era->view(), Qt::Key_Return);
    QVERIFY(!era->ListOpen());
    QCOMPARE(era->currentText(), QStringLiteral("大正"));
    // T moved the highlight and notified no one, so the single pair comes from Enter.
    QCOMPARE(log.entries, (QStringList{u"click:GengoCombo"_s, u"change:GengoCombo"_s}));
}

// A year field showing 元 still takes digits only; the first digit typed, wherever the caret
// is, takes the place of the 元, and Backspace erases it like any character.
void DateEditKeyboardTest::typedDigitsReplaceGannen() {
    DateEditForm form;
    form.edit->SetShowGannen(true);
    QVERIFY(form.Show());
    // 1 May 2019 is the first day of 令和, so the era year is 1, which ShowGannen displays as 元.
    form.edit->SetDate(*EncodeDate(2019, 5, 1));
    TwaFieldEdit* year = form.edit->YearEdit();
    QCOMPARE(year->text(), QStringLiteral("元"));
    year->setFocus();
    // Positions 0 and 1 are the two sides of the single character. On either side 2 gives "2" with
    // the caret behind it, so that the 5 then gives "25" and not "52".
    for (int caret : {0, 1}) {
        year->setText(QStringLiteral("元"));
        year->setCursorPosition(caret);
        QTest::keyClick(year, Qt::Key_2);
        QCOMPARE(year->text(), QStringLiteral("2"));
        QCOMPARE(year->cursorPosition(), 1);
        QTest::keyClick(year, Qt::Key_5);
        QCOMPARE(year->text(), QStringLiteral("25"));
    }
    year->setText(QStringLiteral("元"));
    year->end(false);
    // A refused letter must leave the 元 alone; only an accepted digit takes its place.
    QTest::keyClick(year, Qt::Key_A);
    QCOMPARE(year->text(), QStringLiteral("元"));
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(year->text(), QString());
    // A typed 1 is the same year as 元: the era year string is 元, and once it has been read the
    // field shows 元 too.
    QTest::keyClick(year, Qt::Key_1);
    QCOMPARE(form.edit->GengoYearStr(), QStringLiteral("元"));
    QCOMPARE(year->text(), QStringLiteral("元"));
}

void DateEditKeyboardTest::deleteClearsTheSelection() {
    DateEditForm form;
    form.edit->SetEditAmpm(true);
    // The AM/PM drop-down belongs to the time part, so the test uses a style with hours in
    // addition to EditAmpm.
    form.edit->SetEditStyle(TwaDateEdit::desHourMinute);
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    TwaFieldCombo* ampm = form.edit->AmpmCombo();
    ampm->SetIndexQuietly(1);
    QCOMPARE(ampm->currentText(), QStringLiteral("午後"));
    ampm->setFocus();
    log.entries.clear();
    QTest::keyClick(ampm, Qt::Key_Delete);
    QCOMPARE(ampm->currentIndex(), -1);
    // Clearing by Delete reports a change but no click, unlike the choice of an item.
    QCOMPARE(log.entries, QStringList{u"change:AmpmCombo"_s});
    // With nothing selected any more, a second Delete changes nothing and adds no entry.
    QTest::keyClick(ampm, Qt::Key_Delete);
    QCOMPARE(log.entries, QStringList{u"change:AmpmCombo"_s});
}

// Both drop-downs start at item 1, so an expected index of 2 means that the turn was taken and 1
// that it was not.
void DateEditKeyboardTest::mouseWheel_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("index");

    QTest::newRow("over the focused era") << "GengoCombo"
                                          << "GengoCombo" << 2;
    QTest::newRow("over the era, year focused") << "YearEdit"
                                                << "GengoCombo" << 1;
    QTest::newRow("over the AM/PM, era focused") << "GengoCombo"
                                                 << "AmpmCombo" << 1;
    QTest::newRow("over the era, a line edit outside focused") << "before"
                                                               << "GengoCombo" << 1;
}

// The focused drop-down follows the wheel; one without the focus keeps its item, and the turn
// goes on to the window.
void DateEditKeyboardTest::mouseWheel() {
    QFETCH(QString, focus);
    QFETCH(QString, over);
    QFETCH(int, index);
    DateEditForm form;
    form.edit->SetEditAmpm(true);
    form.edit->SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    QVERIFY(form.Show());
    // Item 1 of each, set without notification. A turn that wrongly reached the unfocused
    // drop-down could so be seen in its index.
    form.edit->GengoCombo()->SetIndexQuietly(1);
    form.edit->AmpmCombo()->SetIndexQuietly(1);
    // Looked up from the window, because "before" lies outside the control.
    form.window.findChild<QWidget*>(focus)->setFocus();
    QCOMPARE(FocusName(), focus);

    auto* box = form.edit->findChild<TwaFieldCombo*>(over);
    // The drop-down may take the turn only if it has the focus itself; the focus in another field
    // of the same control is not enough.
    QCOMPARE(wheel_test::Wheel(box), focus == over);
    QCOMPARE(box->currentIndex(), index);
}

// With TabStop off, Tab passes over the control. While a field has the focus the fields act as tab
// stops, so Tab goes from the month to the day, and leaving the control ends that.
void DateEditKeyboardTest::tabStopOff() {
    DateEditForm form;
    form.edit->SetTabStop(false);
    QVERIFY(form.Show());
    form.before->setFocus();
    QTest::keyClick(form.before, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("after"));

    // A click still enters a field when the control is no tab stop.
    QTest::mouseClick(form.edit->MonthEdit(), Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("MonthEdit"));
    QVERIFY(form.edit->Focused());
    QTest::keyClick(form.edit->MonthEdit(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("DayEdit"));
    QTest::keyClick(form.edit->DayEdit(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("after"));
    QVERIFY(!form.edit->Focused());
    QVERIFY(!form.edit->TabStop());
    // Going back from "after" skips the fields, which shows that they are really out of the tab
    // order again and not only that the property reads false.
    QTest::keyClick(form.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("before"));

    // With tab stops the fields are in the window's order.
    form.edit->SetTabStop(true);
    QTest::keyClick(form.before, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("GengoCombo"));
    // The fields take part in the tab order, not the control around them, which would otherwise be
    // an extra stop.
    QVERIFY(form.edit->focusPolicy() == Qt::NoFocus);
}

// Style, EditGengo and EditAmpm decide which field comes first and so receives the focus given to
// the control. The last column is the TabStop value expected after the focus has gone on to
// "after".
void DateEditKeyboardTest::setFocusPassesToAField_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("yearEnabled");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("afterTab");
    QTest::addColumn<bool>("tabStopAfterLeaving");
    QTest::newRow("time with AM/PM")
        << TwaDateEdit::desHourMinute << true << true << true << true << "AmpmCombo"
        << "HourEdit" << true;
    QTest::newRow("time") << TwaDateEdit::desHourMinute << true << false << true << true
                          << "HourEdit"
                          << "MinuteEdit" << true;
    QTest::newRow("date with era")
        << TwaDateEdit::desYearMonthDay << true << true << true << true << "GengoCombo"
        << "YearEdit" << true;
    QTest::newRow("date") << TwaDateEdit::desYearMonthDay << false << false << true << true
                          << "YearEdit"
                          << "MonthEdit" << true;
    // A disabled widget cannot take the focus, so it stays on "before", and Tab then goes past the
    // control to "after".
    QTest::newRow("disabled control")
        << TwaDateEdit::desYearMonthDay << true << false << false << true << "before"
        << "after" << true;
    // The control keeps the focus itself, and Tab does not move it on. No field was entered,
    // so no TabStop was saved: leaving restores the unset one, false.
    QTest::newRow("no field to take it")
        << TwaDateEdit::desYearMonthDay << false << false << true << false << "waDateEdit1"
        << "waDateEdit1" << false;
}

void DateEditKeyboardTest::setFocusPassesToAField() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(bool, enabled);
    QFETCH(bool, yearEnabled);
    QFETCH(QString, expected);
    QFETCH(QString, afterTab);
    QFETCH(bool, tabStopAfterLeaving);
    DateEditForm form;
    form.edit->SetEditStyle(style);
    form.edit->SetEditGengo(gengo);
    form.edit->SetEditAmpm(ampm);
    form.edit->setEnabled(enabled);
    form.edit->YearEdit()->setEnabled(yearEnabled);
    QVERIFY(form.Show());
    form.before->setFocus();
    form.edit->setFocus();
    QCOMPARE(FocusName(), expected);
    // True also in the row where the control keeps the focus itself because its first field is
    // disabled.
    QCOMPARE(form.edit->Focused(), enabled);
    // The focus widget differs from row to row, so the key goes to whichever one has it now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), afterTab);
    form.after->setFocus();
    QCOMPARE(form.edit->TabStop(), tabStopAfterLeaving);
}

// Both ways of entering are needed because QLineEdit on its own selects its text when entered by
// Tab but not when the program sets the focus. AutoSelect alone has to decide in either case.
void DateEditKeyboardTest::autoSelect_data() {
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<bool>("byTab");
    QTest::newRow("AutoSelect, by Tab") << true << true;
    QTest::newRow("AutoSelect, by program") << true << false;
    QTest::newRow("no AutoSelect, by Tab") << false << true;
    QTest::newRow("no AutoSelect, by program") << false << false;
}

void DateEditKeyboardTest::autoSelect() {
    QFETCH(bool, autoSelect);
    QFETCH(bool, byTab);
    DateEditForm form;
    form.edit->SetAutoSelect(autoSelect);
    QVERIFY(form.Show());
    TwaFieldEdit* month = form.edit->MonthEdit();
    month->setText(QStringLiteral("12"));
    form.edit->YearEdit()->setFocus();
    if (byTab)
        QTest::keyClick(form.edit->YearEdit(), Qt::Key_Tab);
    else
        month->setFocus();
    QCOMPARE(FocusName(), QStringLiteral("MonthEdit"));
    QCOMPARE(month->selectedText(), autoSelect ? QStringLiteral("12") : QString());
    if (!autoSelect)
        QCOMPARE(month->cursorPosition(), 0);

    // Entered again after the caret moved, the field is selected or its caret home again.
    for (int caret : {1, 2}) {
        // Moving the caret also removes the selection, so each round starts without one.
        // Afterwards the caret is at 2, the end of the selected "12", or at 0 without AutoSelect.
        month->setCursorPosition(caret);
        form.edit->YearEdit()->setFocus();
        if (byTab)
            QTest::keyClick(form.edit->YearEdit(), Qt::Key_Tab);
        else
            month->setFocus();
        QCOMPARE(month->selectedText(), autoSelect ? QStringLiteral("12") : QString());
        QCOMPARE(month->cursorPosition(), autoSelect ? 2 : 0);
    }
}

void DateEditKeyboardTest::focusColours() {
    DateEditForm form;
    // Two colours that differ clearly from each other, so that a field painted in the wrong one
    // cannot pass.
    form.edit->SetColor(QColor(250, 250, 210));
    form.edit->SetFocusedColor(Qt::cyan);
    form.edit->SetEditAmpm(true);
    form.edit->SetEditStyle(TwaDateEdit::desYearMonthDayH);
    QVERIFY(form.Show());
    TwaFieldEdit* day = form.edit->DayEdit();
    // What the empty field shows left of its caret.
    const auto shown = [day] {
        // Paints the field into an image, so the test sees the colour on screen and not only the
        // value of the property. The sample lies 4 pixels from the left edge at half the height.
        const QImage image = day->grab().toImage();
        return image.pixelColor(4, image.height() / 2);
    };
    day->setFocus();
    QCOMPARE(day->Color(), QColor(Qt::cyan));
    QCOMPARE(shown(), QColor(Qt::cyan));
    QTest::keyClick(day, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("AmpmCombo"));
    // The field goes back to Color as soon as it loses the focus, though the focus is still inside
    // the control.
    QCOMPARE(day->Color(), QColor(250, 250, 210));
    QCOMPARE(shown(), QColor(250, 250, 210));
    TwaFieldCombo* ampm = form.edit->AmpmCombo();
    QCOMPARE(ampm->Color(), QColor(Qt::cyan));
    QTest::keyClick(ampm, Qt::Key_Tab);
    // The AM/PM drop-down takes Color once it has had the focus.
    QCOMPARE(ampm->Color(), QColor(250, 250, 210));
}

void DateEditKeyboardTest::changeAndClickEvents() {
    DateEditForm form;
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    TwaFieldEdit* day = form.edit->DayEdit();
    QTest::mouseClick(day, Qt::LeftButton);
    QTest::keyClick(day, Qt::Key_5);
    QTest::keyClick(day, Qt::Key_A);
    // The control is entered before the click is reported. The 5 gives a change, while the refused
    // A leaves no entry.
    QCOMPARE(log.entries,
             (QStringList{u"enter:waDateEdit1"_s, u"click:DayEdit"_s, u"change:DayEdit"_s}));
    // Text the control writes is a change too; a selection it makes is not.
    log.entries.clear();
    // Only the day holds text at this point, so emptying all the fields gives a single change.
    form.edit->SetEditEmpty();
    QCOMPARE(log.entries, QStringList{u"change:DayEdit"_s});
    log.entries.clear();
    form.edit->GengoCombo()->SetIndexQuietly(2);
    QVERIFY(log.entries.isEmpty());
}

// The field that gets the focus back depends on the fault: a value that makes no date leads to the
// year, a blank field to that field itself. The messages are compared exactly, including the
// full-width spaces at their end.
void DateEditKeyboardTest::exitCheck_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<bool>("displayError");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("month 13") << "13" << true << "日付に変換できない値です.　　　"
                              << "YearEdit";
    // DisplayError suppresses the message only; the check still fails and the focus still comes
    // back.
    QTest::newRow("month 13, no message") << "13" << false << ""
                                          << "YearEdit";
    QTest::newRow("blank month") << "" << true << "空白の入力欄があります．　　"
                                 << "MonthEdit";
    QTest::newRow("a good date") << "12" << true << ""
                                 << "after";
}

void DateEditKeyboardTest::exitCheck() {
    QFETCH(QString, month);
    QFETCH(bool, displayError);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    DateEditForm form;
    form.edit->SetExitCheck(true);
    form.edit->SetDisplayError(displayError);
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    // With item 0, the year 2013, month 12 and day 27 pass as a date. The rows vary only the
    // month, so the month alone causes a failure.
    form.edit->GengoCombo()->SetIndexQuietly(0);
    form.edit->YearEdit()->setText(QStringLiteral("2013"));
    form.edit->MonthEdit()->setText(month);
    form.edit->DayEdit()->setText(QStringLiteral("27"));
    form.edit->DayEdit()->setFocus();
    log.entries.clear();

    QTest::mouseClick(form.after, Qt::LeftButton);
    // The check runs once the focus change has been delivered.
    const bool failed = focus != u"after"_s;
    QTRY_COMPARE(FocusName(), focus);
    QTRY_COMPARE(form.edit->Focused(), failed);
    // The exit is reported first in every row, before the result of the check is known. Only this
    // entry is compared, since a failed check enters the control again; value(0) gives an empty
    // string if nothing was logged.
    QCOMPARE(log.entries.value(0), QStringLiteral("exit:waDateEdit1"));
    if (message.isEmpty()) {
        QVERIFY(sink_->shown.empty());
    } else {
        // Exactly one message: bringing the focus back must not start a second report.
        QCOMPARE(sink_->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(sink_->shown[0].caption), QStringLiteral("日付時刻入力"));
        QCOMPARE(QString::fromStdString(sink_->shown[0].text), message);
    }
    // The kind of error is recorded for each failure, also when DisplayError is off.
    QCOMPARE(form.edit->ErrorKindSet().Empty(), !failed);
    if (!failed)
        QCOMPARE(form.edit->DayEdit()->text(), QStringLiteral("27"));
}

// The exit check waits until the focus change has been delivered; the focus back inside by then
// leaves nothing to check.
void DateEditKeyboardTest::exitCheckDroppedWhenTheFocusComesBack() {
    DateEditForm form;
    form.edit->SetExitCheck(true);
    // Makes the empty control fail its check, so that a check run by mistake would show a message.
    form.edit->SetCanEmpty(false);
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    form.edit->YearEdit()->setFocus();
    log.entries.clear();

    form.after->setFocus();
    // The focus is back before the event loop has run, so the check of the first exit is still
    // pending; processEvents() then gives it the chance to run.
    form.edit->MonthEdit()->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(sink_->shown.empty());
    QCOMPARE(FocusName(), QStringLiteral("MonthEdit"));
    // Both notifications are still sent at once; only the check waits.
    QCOMPARE(log.entries, (QStringList{u"exit:waDateEdit1"_s, u"enter:waDateEdit1"_s}));

    // The next exit is checked, once.
    form.after->setFocus();
    QTRY_COMPARE(FocusName(), QStringLiteral("GengoCombo"));
    // A single message, so the dropped check was not made up for later.
    QCOMPARE(sink_->shown.size(), std::size_t(1));
}

// The control the focus moves into sees that focus change before a failed exit check of the
// control left takes the focus back, and then its own exit.
void DateEditKeyboardTest::exitCheckLeavesTheNextControlConsistent() {
    DateEditForm form;
    // The window owns this second control and deletes it with its other children.
    auto* next = new TwaDateEdit(&form.window);
    next->setObjectName(QStringLiteral("next"));
    next->move(5, 90);
    form.edit->SetExitCheck(true);
    form.edit->SetCanEmpty(false);
    QStringList log;
    next->SetOnEnter([&log](QWidget*) { log << u"enter:next"_s; });
    next->SetOnExit([&log](QWidget*) { log << u"exit:next"_s; });
    QVERIFY(form.Show());
    form.edit->YearEdit()->setFocus();

    QTest::mouseClick(next->YearEdit(), Qt::LeftButton);
    QTRY_COMPARE(FocusName(), QStringLiteral("GengoCombo"));
    // Both controls name their fields alike, so the name GengoCombo does not tell which of them
    // has the focus.
    QVERIFY(form.edit->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(sink_->shown.size(), std::size_t(1));
    // The second control gets one complete pair: it is not left believing that it still has the
    // focus.
    QCOMPARE(log, (QStringList{u"enter:next"_s, u"exit:next"_s}));
    QVERIFY(!next->Focused());
}

void DateEditKeyboardTest::windowDeactivationIsNoExit() {
    DateEditForm form;
    form.edit->SetExitCheck(true);
    form.edit->SetCanEmpty(false);
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    form.edit->YearEdit()->setFocus();
    log.entries.clear();

    QWidget other;
    other.setObjectName(QStringLiteral("other"));
    // Gives the other window a widget that takes the focus when the window becomes active.
    auto* field = new QLineEdit(&other);
    field->setObjectName(QStringLiteral("otherField"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(FocusName(), QStringLiteral("otherField"));
    QVERIFY(log.entries.isEmpty());
    // The control still counts as focused while another window is active, though the application's
    // focus widget is elsewhere.
    QVERIFY(form.edit->Focused());

    form.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QCOMPARE(FocusName(), QStringLiteral("YearEdit"));
    QCOMPARE(form.edit->YearEdit()->Color(), form.edit->FocusedColor());
    // As no exit was reported, coming back reports no second entry either.
    QVERIFY(log.entries.isEmpty());

    // Leaving within the window is an exit: the empty control is refused.
    form.after->setFocus();
    // The exit is followed by an entry because the failed check puts the focus back into the
    // control.
    QTRY_COMPARE(log.entries, (QStringList{u"exit:waDateEdit1"_s, u"enter:waDateEdit1"_s}));
    QCOMPARE(sink_->shown.size(), std::size_t(1));
    QCOMPARE(FocusName(), QStringLiteral("GengoCombo"));
}

// A message box takes the activation: the field in use loses the focus with its window, and the
// report moves the focus to the field at fault. Once the window is active again only that field
// shows the focus colour.
void DateEditKeyboardTest::faultReportedWhileAnotherWindowIsActive() {
    DateEditForm form;
    form.edit->SetDisplayError(false);
    QVERIFY(form.Show());
    form.edit->GengoCombo()->setCurrentIndex(0);
    // Together the fields read 2013-13-1, which is no date; month 13 leads the focus to the year,
    // not to the month in use.
    form.edit->YearEdit()->setText(QStringLiteral("2013"));
    form.edit->MonthEdit()->setText(QStringLiteral("13"));
    form.edit->DayEdit()->setText(QStringLiteral("1"));
    form.edit->MonthEdit()->setFocus();
    QCOMPARE(form.edit->MonthEdit()->Color(), form.edit->FocusedColor());

    QWidget box;
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Runs while the other window is active, so the focus change it causes takes effect only when
    // the form is activated again. DropAbort() has to return false, as these values give no
    // DateTime().
    QVERIFY(!wa::DropAbort([&] { form.edit->DateTime(); }));

    form.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    QCOMPARE(FocusName(), QStringLiteral("YearEdit"));
    QCOMPARE(form.edit->YearEdit()->Color(), form.edit->FocusedColor());
    // The month had the focus colour when its window was deactivated and must not keep it, now
    // that the year has the focus.
    QCOMPARE(form.edit->MonthEdit()->Color(), form.edit->Color());
}

void DateEditKeyboardTest::focusLostWithinTheWindowIsAnExit_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the control disabled") << "disable";
    QTest::newRow("the focus cleared") << "clear";
}

// The focus going to no widget while the window stays active leaves the control as well.
void DateEditKeyboardTest::focusLostWithinTheWindowIsAnExit() {
    QFETCH(QString, how);
    DateEditForm form;
    // Entering turns the fields into tab stops for a while, so with TabStop off the end of the
    // test can tell whether the exit undid that.
    form.edit->SetTabStop(false);
    EventLog log(*form.edit);
    QVERIFY(form.Show());
    QTest::mouseClick(form.edit->MonthEdit(), Qt::LeftButton);
    QVERIFY(form.edit->Focused());
    log.entries.clear();

    if (how == u"disable"_s)
        form.edit->setEnabled(false);
    else
        form.edit->MonthEdit()->clearFocus();
    QCOMPARE(FocusName(), QStringLiteral("(none)"));
    QCOMPARE(log.entries, QStringList{u"exit:waDateEdit1"_s});
    QVERIFY(!form.edit->Focused());

    // The fields are no tab stops again, and no second exit follows.
    form.edit->setEnabled(true);
    form.before->setFocus();
    QTest::keyClick(form.before, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("after"));
    QCOMPARE(log.entries, QStringList{u"exit:waDateEdit1"_s});
}

void DateEditKeyboardTest::destroyedWhileAFieldHasTheFocus_data() {
    QTest::addColumn<bool>("wholeWindow");
    QTest::newRow("the control") << false;
    QTest::newRow("its window") << true;
}

// Deleting moves the focus while the control is half gone: none of that may reach it, and no
// exit check runs.
void DateEditKeyboardTest::destroyedWhileAFieldHasTheFocus() {
    QFETCH(bool, wholeWindow);
    auto form = std::make_unique<DateEditForm>();
    form->edit->SetExitCheck(true);
    // An empty control would now fail its check, so a check that ran during or after the deletion
    // would leave a message in the sink.
    form->edit->SetCanEmpty(false);
    QVERIFY(form->Show());
    form->edit->MonthEdit()->setFocus();
    QCOMPARE(FocusName(), QStringLiteral("MonthEdit"));
    // Deleting the window takes the control along. Deleting the control alone removes it from its
    // parent, so the form does not delete it a second time.
    if (wholeWindow)
        form.reset();
    else
        delete form->edit;
    // Gives a check that was still queued at the deletion the chance to run.
    QCoreApplication::processEvents();
    QVERIFY(sink_->shown.empty());
}

// The row that keeps the control is the counterpart: it shows that the signal does arrive when
// nothing is deleted.
void DateEditKeyboardTest::handlerDeletingTheControlEndsTheFieldsNotice_data() {
    QTest::addColumn<bool>("deletes");
    QTest::newRow("control kept") << false;
    QTest::newRow("control deleted") << true;
}

// The control hears of a click in a field before the field's own signal goes out: a click
// handler that deletes the control takes the field with it, which then tells no one else, and
// nothing of either is touched afterwards.
void DateEditKeyboardTest::handlerDeletingTheControlEndsTheFieldsNotice() {
    QFETCH(bool, deletes);
    DateEditForm form;
    QVERIFY(form.Show());
    // Becomes null when the control is deleted, whereas form.edit and the field pointer below
    // would keep their old values; after the click only this pointer is asked.
    QPointer<TwaDateEdit> control(form.edit);
    TwaFieldEdit* year = form.edit->YearEdit();
    year->setFocus();
    form.edit->SetOnClick([&](QWidget*) {
        if (deletes)
            delete control.data();
    });
    // Connected to the field itself. The spy outlives the field, so its count can still be read
    // when the field is gone.
    QSignalSpy clicked(year, &TwaFieldEdit::Clicked);
    QTest::mouseClick(year, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(control.isNull(), deletes);
    QCOMPARE(clicked.count(), deletes ? 0 : 1);
}

// Provides main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(DateEditKeyboardTest)
#include "date_edit_keyboard_test.moc"
