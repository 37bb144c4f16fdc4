// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time form in a real X display, where the focus leaves a field for a dialog and comes
// back: the focus colour goes with the focus; the wheel over the form's own drop-downs changes
// nothing while they are unfocused; the switches take a click anywhere inside their designed box.
#include <QFontDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "KoyomiUnit.h"
#include "check_box.h"
#include "combo_box.h"
#include "form_checks.h"
#include "forms_test_main.h"
#include "radio_group.h"
#include "recording_message_sink.h"
#include "speed_button.h"
#include "waDateEdit.h"
#include "waFieldCombo.h"
#include "wheel_turn.h"

using forms_test::Q;

class KoyomiFocusTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void focusColourLeavesAfterTheFontDialog_data();
    void focusColourLeavesAfterTheFontDialog();
    void wheelOverTheLabelBoxes_data();
    void wheelOverTheLabelBoxes();
    void switchesTakeAClickAnywhereInside_data();
    void switchesTakeAClickAnywhereInside();

  private:
    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<TForm1> form;
    TwaDateEdit* edit = nullptr;
};

void KoyomiFocusTest::init() {
    forms_test::ShowForm(boxes, form);
    edit = form->waDateEdit1;
}

void KoyomiFocusTest::cleanup() {
    forms_test::CloseForm(boxes, form);
}

void KoyomiFocusTest::focusColourLeavesAfterTheFontDialog_data() {
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("inactive");
    QTest::newRow("without a dialog") << false << false;
    QTest::newRow("font dialog closed with Esc") << true << false;
    // Without a window manager the window that a dialog leaves stays inactive until the click
    // that gives it the focus activates it again.
    QTest::newRow("clicked while inactive") << false << true;
    QTest::newRow("font dialog, clicked while inactive") << true << true;
}

// フォーカスセット puts the focus on the era drop-down, aqua; the font button's dialog takes it
// and Esc gives it back; a click on a radio item takes it away, and the drop-down is white again.
void KoyomiFocusTest::focusColourLeavesAfterTheFontDialog() {
    QFETCH(bool, dialog);
    QFETCH(bool, inactive);
    TwaFieldCombo* era = edit->GengoCombo();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    QTRY_VERIFY(era->hasFocus());
    QCOMPARE(era->Color(), QColor(0, 255, 255));
    if (dialog) {
        bool shown = false;
        QTimer::singleShot(0, this, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            shown = qobject_cast<QFontDialog*>(modal) != nullptr;
            if (modal)
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
        QVERIFY(shown);
        QTRY_VERIFY(QApplication::activeWindow() == form.get());
        QTRY_VERIFY(era->hasFocus());
        QCOMPARE(era->Color(), QColor(0, 255, 255));
    }
    QWidget other;
    if (inactive) {
        other.setGeometry(900, 600, 100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QRadioButton* radio = form->RadioGroup1->Item(1);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    if (inactive) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    QTRY_VERIFY(radio->hasFocus());
    QTRY_COMPARE(era->Color(), QColor(Qt::white));
}

void KoyomiFocusTest::wheelOverTheLabelBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("year") << "ComboBox1";
    QTest::newRow("month") << "ComboBox2";
    QTest::newRow("day") << "ComboBox3";
}

// With the focus on a check box, a notch over a label box changes neither the box nor the
// control's caption, and the focus stays; once the box has the focus, the wheel picks items.
void KoyomiFocusTest::wheelOverTheLabelBoxes() {
    QFETCH(QString, box);
    auto* combo = form->findChild<wa::ComboBox*>(box);
    QVERIFY(combo);
    const QString text = combo->Text();
    const int index = combo->currentIndex();
    const QString caption = edit->LabelYear() + edit->LabelMonth() + edit->LabelDay();
    form->CheckBox1->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(form->CheckBox1->hasFocus());
    wheel_test::PlatformWheel(combo);
    QCOMPARE(combo->Text(), text);
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(edit->LabelYear() + edit->LabelMonth() + edit->LabelDay(), caption);
    QVERIFY(form->CheckBox1->hasFocus());
    combo->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    wheel_test::PlatformWheel(combo);
    QVERIFY(combo->currentIndex() != index);
}

void KoyomiFocusTest::switchesTakeAClickAnywhereInside_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::newRow("ExitCheck") << "CheckBox1" << 100;
    QTest::newRow("和暦表示") << "CheckBox3" << 100;
    QTest::newRow("年2桁表示") << "CheckBox6" << 100;
    QTest::newRow("日付時刻上下") << "CheckBox7" << 103;
    QTest::newRow("AutoSelect") << "CheckBox8" << 103;
    QTest::newRow("元号選択") << "CheckBox20" << 117;
    QTest::newRow("午前午後選択") << "CheckBox21" << 108;
}

// Each switch has its designed box, 17 high, and a click near its right end, past the text,
// switches it as a click on the indicator does.
void KoyomiFocusTest::switchesTakeAClickAnywhereInside() {
    QFETCH(QString, name);
    QFETCH(int, width);
    auto* box = form->findChild<wa::CheckBox*>(name);
    QVERIFY(box);
    QCOMPARE(box->size(), QSize(width, 17));
    const bool checked = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(width - 2, 8));
    QCOMPARE(box->isChecked(), !checked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(width - 2, 1));
    QCOMPARE(box->isChecked(), checked);
}

WA_FORMS_TEST_MAIN(KoyomiFocusTest)
#include "koyomi_focus_test.moc"
