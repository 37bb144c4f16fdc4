// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period form in a real X display, as the program builds it: the era and period lists
// opened, with the design font and with a much larger one from the font button, and the keys
// that leave an open list.
#include <QTest>
#include <memory>

#include "KibetsuUnit.h"
#include "check_box.h"
#include "form_checks.h"
#include "forms_test_main.h"
#include "list_checks.h"
#include "recording_message_sink.h"
#include "waShihanEdit.h"

class KibetsuListsTest : public QObject {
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
    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<TForm1> form;
    TwaShihanEdit* edit = nullptr;
};

void KibetsuListsTest::init() {
    forms_test::ShowForm(boxes, form);
    edit = form->waShihanEdit1;
}

void KibetsuListsTest::cleanup() {
    forms_test::CloseForm(boxes, form);
}

void KibetsuListsTest::openedListsShowWholeRows_data() {
    forms_test::AddOpenedListColumns();
    QTest::newRow("era") << "GengoCombo" << false;
    QTest::newRow("period") << "ShihanCombo" << false;
    QTest::newRow("era, large font") << "GengoCombo" << true;
    QTest::newRow("period, large font") << "ShihanCombo" << true;
}

void KibetsuListsTest::openedListsShowWholeRows() {
    forms_test::CheckOpenedList(this, form.get(), form->SpeedButton6, edit,
                                QStringLiteral("kibetsu"));
}

void KibetsuListsTest::keysLeavingAnOpenList_data() {
    using forms_test::ListKeyRow;
    forms_test::AddListKeyColumns();
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // A plain Tab follows the form's order, as from the closed drop-down; with an era but no
    // year, leaving the control fails the exit check, which puts the focus on the year.
    ListKeyRow("Tab on the era list", "GengoCombo", Qt::Key_Tab, none, "YearEdit", 0);
    ListKeyRow("Shift+Tab on the period list", "ShihanCombo", Qt::Key_Backtab, Qt::ShiftModifier,
               "YearEdit", 0);
    ListKeyRow("Tab on the period list", "ShihanCombo", Qt::Key_Tab, none, "YearEdit", 1);
    // Ctrl+Tab cycles through the control's fields, wrapping, without leaving it.
    ListKeyRow("Ctrl+Tab on the period list", "ShihanCombo", Qt::Key_Tab, Qt::ControlModifier,
               "GengoCombo", 0);
}

void KibetsuListsTest::keysLeavingAnOpenList() {
    forms_test::ClickSwitch(form->CheckBox1);
    QVERIFY(edit->ExitCheck());
    edit->GengoCombo()->SetIndexQuietly(1);
    forms_test::CheckKeyInAnOpenList(form.get(), edit, *boxes);
}

void KibetsuListsTest::downInAListOfNoChoice_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("era") << QStringLiteral("GengoCombo");
    QTest::newRow("period") << QStringLiteral("ShihanCombo");
}

void KibetsuListsTest::downInAListOfNoChoice() {
    forms_test::CheckDownInAListOfNoChoice(edit);
}

WA_FORMS_TEST_MAIN(KibetsuListsTest)
#include "kibetsu_lists_test.moc"
