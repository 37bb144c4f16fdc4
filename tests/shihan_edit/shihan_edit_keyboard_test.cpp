// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Keys, focus, the mouse wheel and leaving the period control, with real events in a shown
// window: what the year field and the drop-downs take, Enter, Down and Delete, tab stops, the
// control's Focused flag, the wheel over drop-downs and the exit check.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>

#include "recording_message_sink.h"
#include "shihan_edit_form.h"
#include "wheel_turn.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace shihan_test;

// Builds and shows a fresh form in each test, sends it key, mouse or wheel events, and compares
// the focused widget, field texts, selected indexes and reported changes with what is expected. A
// function ending in _data supplies rows, and the test it is named after fetches them by column
// name, so the column names and types must agree in both. Starting selections are written with
// SetIndexQuietly, so the names an OnChange handler collects come from the events under test.
// Messages go to sink_, which is renewed around each run. Several results arrive later through the
// event loop, so those checks wait with QTRY_COMPARE instead of reading once.
Q_DECLARE_METATYPE(TwaShihanEdit::TwaYeardigitsSet)

namespace {

// Returns a name even when nothing has the focus, so a failed comparison prints "(none)" instead
// of crashing on a null widget.
QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// A character with no key of its own, as an input method or another layout delivers it.
void Type(QWidget* target, const QString& text) {
    // Both events are delivered synchronously and straight to the target, whatever has the focus.
    // The key code is Key_unknown, so a handler can recognise the input by its text alone.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &event);
    }
}

// The search is recursive, so it finds the fields inside the control as well as the form's own
// widgets. An unknown name gives null, and the callers use the result unchecked, so names in the
// data rows must match the object names exactly.
QWidget* Named(const ShihanEditForm& form, const QString& name) {
    return form.window.findChild<QWidget*>(name);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared; those ending in _data are called
// for their rows and do not count as tests.
class ShihanEditKeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each data row as well as before each plain test, so a count such as shown.size()
    // covers one row. The sink exists before the test body creates its form and outlives it,
    // because the form is local to that body.
    void init() { sink_ = std::make_unique<RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void yearCharacters_data();
    void yearCharacters();
    void dropDownCharacters();
    void enter_data();
    void enter();
    void downOpensTheClosedList();
    void eraInitialsSelectOnlyInTheEraDropDown();
    void deleteRaisesNoChange_data();
    void deleteRaisesNoChange();
    void mouseWheel_data();
    void mouseWheel();
    void setFocusPassesToAField_data();
    void setFocusPassesToAField();
    void tabStopOff();
    void exitCheck_data();
    void exitCheck();

  private:
    std::unique_ptr<RecordingMessageSink> sink_;
};

// Each row gives the digit setting, the text already in the field, one typed character and the
// text afterwards. A fifth digit after "2013" is dropped rather than replacing one, and the
// full-width digit is refused although it is a digit in Unicode.
void ShihanEditKeyboardTest::yearCharacters_data() {
    QTest::addColumn<TwaShihanEdit::TwaYeardigitsSet>("digits");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    const auto four = TwaShihanEdit::yddigit4;
    const auto two = TwaShihanEdit::yddigit2;
    QTest::newRow("digit") << four << "201"
                           << "3"
                           << "2013";
    QTest::newRow("fifth digit") << four << "2013"
                                 << "4"
                                 << "2013";
    QTest::newRow("third digit of two") << two << "13"
                                        << "5"
                                        << "13";
    QTest::newRow("letter") << four << "20"
                            << "a"
                            << "20";
    QTest::newRow("full-width digit") << four << "20"
                                      << "１"
                                      << "20";
    QTest::newRow("kana") << four << ""
                          << "ね"
                          << "";
    QTest::newRow("minus") << four << "20"
                           << "-"
                           << "20";
}

// Types one character at the end of a prepared text, then checks that Backspace still edits the
// field, so a filter that swallowed control keys would fail here too.
void ShihanEditKeyboardTest::yearCharacters() {
    QFETCH(TwaShihanEdit::TwaYeardigitsSet, digits);
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    ShihanEditForm form;
    // Set before the text, so the length limit is already in force when the character arrives.
    form.edit->SetYeardigit(digits);
    QVERIFY(form.Show());
    TwaFieldEdit* year = form.edit->YearEdit();
    year->setText(initial);
    year->setFocus();
    // Puts the cursor at the end and drops any selection. With the text still selected, a typed
    // digit would replace it, and "201" plus "3" would give "3".
    year->end(false);
    // An ASCII character can be sent as an ordinary key click. Anything from U+0080 up goes
    // through Type() as bare text. The typed column must hold at least one character, since at(0)
    // is read unconditionally.
    if (typed.at(0).unicode() < 0x80)
        QTest::keyClick(year, typed.at(0).toLatin1());
    else
        Type(year, typed);
    QCOMPARE(year->text(), expected);
    QTest::keyClick(year, Qt::Key_Backspace);
    // Backspace takes one character off, so "2013" becomes "201". The zero for an empty text
    // matters because chopped() is undefined for a count above the length.
    QCOMPARE(year->text(), expected.chopped(expected.isEmpty() ? 0 : 1));
}

// Sends the period drop-down characters and editing keys that must neither select, clear nor
// report anything.
void ShihanEditKeyboardTest::dropDownCharacters() {
    ShihanEditForm form;
    QStringList changes;
    form.edit->SetOnChange([&](QWidget* sender) { changes << sender->objectName(); });
    QVERIFY(form.Show());
    TwaFieldCombo* period = form.edit->ShihanCombo();
    period->setFocus();
    // A plain list would select an entry by its first character.
    Type(period, QStringLiteral("第"));
    // The digit has a real key code, unlike the character before it, so both routes into the
    // widget are tried.
    QTest::keyClick(period, Qt::Key_1);
    QCOMPARE(period->currentIndex(), -1);
    // Gives the next two keys a selection they could lose. Starting from -1, a wrongly handled
    // Backspace would go unnoticed.
    period->SetIndexQuietly(1);
    QTest::keyClick(period, Qt::Key_Backspace);
    QTest::keyClick(period, Qt::Key_Escape);
    QCOMPARE(period->currentIndex(), 1);
    QVERIFY(changes.isEmpty());
}

// The shift column reverses the direction. The era drop-down drops out of the chain when editGengo
// is false, which is why going back from the year then reaches "before".
void ShihanEditKeyboardTest::enter_data() {
    QTest::addColumn<bool>("editGengo");
    QTest::addColumn<bool>("enterNext");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("expected");

    QTest::newRow("era to year") << true << true << "GengoCombo" << false << "YearEdit";
    QTest::newRow("year to period") << true << true << "YearEdit" << false << "ShihanCombo";
    QTest::newRow("period leaves the control") << true << true << "ShihanCombo" << false << "after";
    QTest::newRow("Shift: period back to year")
        << true << true << "ShihanCombo" << true << "YearEdit";
    QTest::newRow("Shift: year back to era") << true << true << "YearEdit" << true << "GengoCombo";
    QTest::newRow("Shift without the era: year leaves backwards")
        << false << true << "YearEdit" << true << "before";
    QTest::newRow("EnterNext off") << true << false << "YearEdit" << false << "YearEdit";
}

// Presses Enter in one field and follows the focus to its destination, checking that it moves one
// step and leaves the year text alone.
void ShihanEditKeyboardTest::enter() {
    QFETCH(bool, editGengo);
    QFETCH(bool, enterNext);
    QFETCH(QString, from);
    QFETCH(bool, shift);
    QFETCH(QString, expected);
    ShihanEditForm form;
    form.edit->SetEditGengo(editGengo);
    form.edit->SetEnterNext(enterNext);
    QVERIFY(form.Show());
    form.edit->YearEdit()->setText(QStringLiteral("25"));
    QWidget* start = Named(form, from);
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
    // The move comes after the key event has been handled.
    QCOMPARE(FocusName(), from);
    // In the row with EnterNext off, expected equals from, so this wait succeeds at once and the
    // check after processEvents() is the one that would catch a late move.
    QTRY_COMPARE(FocusName(), expected);
    // Handles whatever is still queued, so a second move, for example from the year through the
    // period to "after", would show up in the next comparison.
    QCoreApplication::processEvents();
    QCOMPARE(FocusName(), expected);
    QCOMPARE(form.edit->YearEdit()->text(), QStringLiteral("25"));
}

// Down has two meanings: with the drop-down key on it opens the list and keeps the entry, with it
// off it steps to the next entry.
void ShihanEditKeyboardTest::downOpensTheClosedList() {
    ShihanEditForm form;
    QVERIFY(form.Show());
    TwaFieldCombo* period = form.edit->ShihanCombo();
    period->SetIndexQuietly(0);
    period->setFocus();
    QTest::keyClick(period, Qt::Key_Down);
    QVERIFY(period->ListOpen());
    // The list counts as open right after the key, but the popup may need the event loop before it
    // is visible, hence the wait.
    QTRY_VERIFY(period->view()->isVisible());
    QCOMPARE(period->currentIndex(), 0);
    // Sent to the view, because an open popup list is what receives the keys, not the combo box
    // below it.
    QTest::keyClick(period->view(), Qt::Key_Escape);
    QVERIFY(!period->ListOpen());

    form.edit->SetDropDownKey(false);
    QTest::keyClick(period, Qt::Key_Down);
    QVERIFY(!period->ListOpen());
    // The list stays closed and the index goes from 0 to 1, the usual behaviour of a closed combo
    // box.
    QCOMPARE(period->currentIndex(), 1);
}

// EraInitials works on the era drop-down as in the date-time control; the period drop-down
// takes no letters either way.
void ShihanEditKeyboardTest::eraInitialsSelectOnlyInTheEraDropDown() {
    ShihanEditForm form;
    QStringList changes;
    form.edit->SetOnChange([&](QWidget* sender) { changes << sender->objectName(); });
    QVERIFY(form.Show());
    TwaFieldCombo* era = form.edit->GengoCombo();
    TwaFieldCombo* period = form.edit->ShihanCombo();
    era->setFocus();
    // Pressed before the setting is switched on, to show that a letter does nothing by default.
    QTest::keyClick(era, Qt::Key_S);
    QCOMPARE(era->currentIndex(), -1);

    form.edit->SetEraInitials(true);
    QTest::keyClick(era, Qt::Key_S);
    QCOMPARE(era->currentText(), QStringLiteral("昭和"));
    // This selection comes from the user's key, so it is reported once, unlike the quiet writes
    // used elsewhere.
    QCOMPARE(changes, QStringList{u"GengoCombo"_s});
    period->setFocus();
    // The same kind of letters go to the period drop-down while the setting is still on. Neither
    // drop-down may change, and the count of reports must stay at one.
    for (char key : {'S', 'H', 'W'})
        QTest::keyClick(period, key);
    QCOMPARE(period->currentIndex(), -1);
    QCOMPARE(era->currentText(), QStringLiteral("昭和"));
    QCOMPARE(changes.size(), 1);
}

void ShihanEditKeyboardTest::deleteRaisesNoChange_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("period") << "ShihanCombo";
    QTest::newRow("era") << "GengoCombo";
}

// Delete clears the selection to index -1 without calling OnChange, and the focus stays in the
// field. The second press covers a drop-down that is already cleared.
void ShihanEditKeyboardTest::deleteRaisesNoChange() {
    QFETCH(QString, field);
    ShihanEditForm form;
    QStringList changes;
    form.edit->SetOnChange([&](QWidget* sender) { changes << sender->objectName(); });
    QVERIFY(form.Show());
    auto* box = qobject_cast<TwaFieldCombo*>(Named(form, field));
    // Written quietly, since a reported change here would already be in the list that must be
    // empty at the end.
    box->SetIndexQuietly(1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), QString());
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->currentIndex(), -1);
    QVERIFY(changes.isEmpty());
    QCOMPARE(FocusName(), field);
}

// The focus column names the widget with the focus, over the one under the pointer, and taken
// tells whether the turn stops at the control.
void ShihanEditKeyboardTest::mouseWheel_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("taken");

    // A focused drop-down, or any while a combo box is active, the control holds the turn; a
    // drop-down without the focus is never changed, the turn goes on to the window.
    QTest::newRow("over the focused period") << "ShihanCombo"
                                             << "ShihanCombo" << true;
    QTest::newRow("over the era, period focused") << "ShihanCombo"
                                                  << "GengoCombo" << true;
    QTest::newRow("over the period, a combo box outside focused") << "outside"
                                                                  << "ShihanCombo" << true;
    QTest::newRow("over the period, year focused") << "YearEdit"
                                                   << "ShihanCombo" << false;
    QTest::newRow("over the era, a line edit focused") << "before"
                                                       << "GengoCombo" << false;
}

void ShihanEditKeyboardTest::mouseWheel() {
    QFETCH(QString, focus);
    QFETCH(QString, over);
    QFETCH(bool, taken);
    ShihanEditForm form;
    // A plain combo box beside the control, owned by the form's window. It makes a combo box
    // active without giving the control the focus.
    auto* outside = new QComboBox(&form.window);
    outside->setObjectName(QStringLiteral("outside"));
    outside->addItems({QStringLiteral("a"), QStringLiteral("b")});
    outside->setGeometry(200, 5, 80, 25);
    QVERIFY(form.Show());
    // Index 1 has a neighbour on either side, so a turn in either direction would be visible if it
    // got through.
    form.edit->GengoCombo()->SetIndexQuietly(1);
    form.edit->ShihanCombo()->SetIndexQuietly(1);
    Named(form, focus)->setFocus();
    // Confirms the starting point: had setFocus() not worked, the rows expecting a refused turn
    // could pass for the wrong reason.
    QCOMPARE(FocusName(), focus);

    auto* box = qobject_cast<TwaFieldCombo*>(Named(form, over));
    QCOMPARE(wheel_test::Wheel(box), taken);
    // The index must stay at 1 in both cases; taking the turn means holding it, not stepping
    // through the list.
    QCOMPARE(box->currentIndex(), 1);

    // A turn handed up from the year field or the caption is taken by the control only while
    // a combo box is active; otherwise it goes on to the window.
    QCOMPARE(wheel_test::Wheel(form.edit), focus == u"ShihanCombo"_s || focus == u"outside"_s);
}

void ShihanEditKeyboardTest::setFocusPassesToAField_data() {
    QTest::addColumn<bool>("editGengo");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with the era") << true << true << "GengoCombo";
    QTest::newRow("without the era") << false << true << "YearEdit";
    QTest::newRow("disabled control") << true << false << "before";
}

// Gives the focus to the control itself and checks that it lands in the first editable field, the
// era if it is shown and otherwise the year.
void ShihanEditKeyboardTest::setFocusPassesToAField() {
    QFETCH(bool, editGengo);
    QFETCH(bool, enabled);
    QFETCH(QString, expected);
    ShihanEditForm form;
    form.edit->SetEditGengo(editGengo);
    form.edit->setEnabled(enabled);
    QVERIFY(form.Show());
    // Gives the focus a known place first. A disabled widget does not accept it, so in that row it
    // must still be here afterwards.
    form.before->setFocus();
    form.edit->setFocus();
    QCOMPARE(FocusName(), expected);
    QCOMPARE(form.edit->Focused(), enabled);
    // Leaving for a widget outside the control must clear Focused again.
    form.after->setFocus();
    QVERIFY(!form.edit->Focused());
}

// With the tab stop off, Tab jumps over the whole control, yet a user who clicks into it can still
// tab among its fields. The walk goes year, period, year, era and out to "before".
void ShihanEditKeyboardTest::tabStopOff() {
    ShihanEditForm form;
    form.edit->SetTabStop(false);
    QVERIFY(form.Show());
    form.before->setFocus();
    QTest::keyClick(form.before, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("after"));

    // Entered by the mouse, the fields are tab stops until the focus leaves; entering a field
    // does not set Focused.
    QTest::mouseClick(form.edit->YearEdit(), Qt::LeftButton);
    QCOMPARE(FocusName(), QStringLiteral("YearEdit"));
    QVERIFY(!form.edit->Focused());
    QTest::keyClick(form.edit->YearEdit(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("ShihanCombo"));
    // A real Shift+Tab arrives as Key_Backtab with the Shift modifier, so both are given.
    QTest::keyClick(form.edit->ShihanCombo(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("YearEdit"));
    QTest::keyClick(form.edit->YearEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("GengoCombo"));
    QTest::keyClick(form.edit->GengoCombo(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QStringLiteral("before"));
    // The fields were tab stops for a while, but the property itself must still read false.
    QVERIFY(!form.edit->TabStop());
    // Repeats the first step to prove that leaving the control made its fields untabbable again.
    QTest::keyClick(form.before, Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("after"));
}

// The focus column also decides the outcome: "YearEdit" stands for a failed check that brings the
// user back, "after" for one that lets the focus go.
void ShihanEditKeyboardTest::exitCheck_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("displayError");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("blank year") << "" << true << "空白の入力欄があります．　　"
                                << "YearEdit";
    QTest::newRow("blank year, no message") << "" << false << ""
                                            << "YearEdit";
    QTest::newRow("year 1872") << "1872" << true << "処理できない年度または暦年です．　　"
                               << "YearEdit";
    QTest::newRow("a good year") << "2013" << true << ""
                                 << "after";
}

// Clicks into the year, clicks on a widget outside, and then looks at the focus, the exit handler,
// the message and the tab stops.
void ShihanEditKeyboardTest::exitCheck() {
    QFETCH(QString, year);
    QFETCH(bool, displayError);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    ShihanEditForm form;
    form.edit->SetExitCheck(true);
    form.edit->SetDisplayError(displayError);
    // Makes the tab stops usable as evidence: with the property off, the fields have StrongFocus
    // only while the control counts as entered.
    form.edit->SetTabStop(false);
    QStringList log;
    form.edit->SetOnExit([&](QWidget* sender) { log << u"exit:"_s + sender->objectName(); });
    QVERIFY(form.Show());
    form.edit->GengoCombo()->SetIndexQuietly(0);
    form.edit->YearEdit()->setText(year);
    form.edit->ShihanCombo()->SetIndexQuietly(2);
    QTest::mouseClick(form.edit->YearEdit(), Qt::LeftButton);

    QTest::mouseClick(form.after, Qt::LeftButton);
    // The check runs once the focus change has been delivered.
    const bool failed = focus != u"after"_s;
    QTRY_COMPARE(FocusName(), focus);
    // Needs its own wait. In the passing row the focus is already on "after" when the click
    // returns, while the tab stops may not have been restored yet.
    QTRY_COMPARE(form.edit->ShihanCombo()->focusPolicy() == Qt::StrongFocus, failed);
    // The handler runs exactly once whether the check passes or fails; sending the focus back must
    // not add a second call.
    QCOMPARE(log, QStringList{u"exit:waShihanEdit1"_s});
    if (message.isEmpty()) {
        // A failure with messages switched off is silent, but the focus comparison above still
        // requires the return to the year.
        QVERIFY(sink_->shown.empty());
    } else {
        QCOMPARE(sink_->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(sink_->shown[0].caption), QString());
        QCOMPARE(QString::fromStdString(sink_->shown[0].text), message);
    }
    // A failed check keeps the control entered: Focused set by the report, the fields still
    // tab stops. A passed one restores the saved tab stops.
    QCOMPARE(form.edit->Focused(), failed);
    // A passed check rewrites the year in its era: 2013 comes back as 25, since 平成1年 is 1989 and
    // 2013 - 1988 = 25.
    if (!failed)
        QCOMPARE(form.edit->YearEdit()->text(), QStringLiteral("25"));
}

// Supplies main() with a QApplication, which widgets need. The .moc include has to follow because
// the class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(ShihanEditKeyboardTest)
#include "shihan_edit_keyboard_test.moc"
