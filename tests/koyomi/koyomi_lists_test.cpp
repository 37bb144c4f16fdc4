// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time form in a real X display, as the program builds it: the era and AM/PM lists
// opened, with the design font and with a much larger one from the font button, and the keys
// that leave an open list.
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "KoyomiUnit.h"
#include "check_box.h"
#include "form_checks.h"
#include "forms_test_main.h"
#include "list_checks.h"
#include "radio_group.h"
#include "recording_message_sink.h"
#include "waDateEdit.h"

using forms_test::Q;

class KoyomiListsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void openedListsShowWholeRows_data();
    void openedListsShowWholeRows();
    void keysLeavingAnOpenList_data();
    void keysLeavingAnOpenList();
    void downInAListOfNoChoice_data();
    void downInAListOfNoChoice();

  private:
    // Shows the date and the time fields with the AM/PM drop-down: the design has it on.
    void ChooseDateAndTime();

    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<TForm1> form;
    TwaDateEdit* edit = nullptr;
};

void KoyomiListsTest::init() {
    forms_test::ShowForm(boxes, form);
    edit = form->waDateEdit1;
}

void KoyomiListsTest::cleanup() {
    forms_test::CloseForm(boxes, form);
}

void KoyomiListsTest::ChooseDateAndTime() {
    QRadioButton* radio = form->RadioGroup1->Item(3);
    QCOMPARE(radio->text(), Q("年・月・日・時・分・秒"));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QCOMPARE(edit->EditStyle(), TwaDateEdit::desYearMonthDayHMS);
    QVERIFY(edit->EditAmpm());
}

void KoyomiListsTest::openedListsShowWholeRows_data() {
    forms_test::AddOpenedListColumns();
    QTest::newRow("era") << "GengoCombo" << false;
    QTest::newRow("AM/PM") << "AmpmCombo" << false;
    QTest::newRow("era, large font") << "GengoCombo" << true;
    QTest::newRow("AM/PM, large font") << "AmpmCombo" << true;
}

void KoyomiListsTest::openedListsShowWholeRows() {
    ChooseDateAndTime();
    forms_test::CheckOpenedList(this, form.get(), form->SpeedButton6, edit,
                                QStringLiteral("koyomi"));
}

void KoyomiListsTest::keysLeavingAnOpenList_data() {
    using forms_test::ListKeyRow;
    forms_test::AddListKeyColumns();
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // A plain Tab follows the form's order, as from the closed drop-down; the year's month
    // missing, leaving the control fails the exit check, which puts the focus on the month.
    ListKeyRow("Tab on the era list", "GengoCombo", Qt::Key_Tab, none, "YearEdit", 0);
    ListKeyRow("Shift+Tab on the era list", "GengoCombo", Qt::Key_Backtab, Qt::ShiftModifier,
               "MonthEdit", 1);
    ListKeyRow("Tab on the AM/PM list", "AmpmCombo", Qt::Key_Tab, none, "HourEdit", 0);
    ListKeyRow("Shift+Tab on the AM/PM list", "AmpmCombo", Qt::Key_Backtab, Qt::ShiftModifier,
               "DayEdit", 0);
    // Ctrl+Tab cycles through the control's fields, wrapping, without leaving it.
    ListKeyRow("Ctrl+Shift+Tab on the era list", "GengoCombo", Qt::Key_Backtab,
               Qt::ControlModifier | Qt::ShiftModifier, "SecondEdit", 0);
    ListKeyRow("Ctrl+Tab on the AM/PM list", "AmpmCombo", Qt::Key_Tab, Qt::ControlModifier,
               "HourEdit", 0);
}

void KoyomiListsTest::keysLeavingAnOpenList() {
    ChooseDateAndTime();
    forms_test::ClickSwitch(form->CheckBox1);
    QVERIFY(edit->ExitCheck());
    edit->YearEdit()->setText(QStringLiteral("2013"));
    forms_test::CheckKeyInAnOpenList(form.get(), edit, *boxes);
}

void KoyomiListsTest::downInAListOfNoChoice_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("era") << QStringLiteral("GengoCombo");
    QTest::newRow("AM/PM") << QStringLiteral("AmpmCombo");
}

void KoyomiListsTest::downInAListOfNoChoice() {
    ChooseDateAndTime();
    forms_test::CheckDownInAListOfNoChoice(edit);
}

WA_FORMS_TEST_MAIN(KoyomiListsTest)
#include "koyomi_lists_test.moc"
