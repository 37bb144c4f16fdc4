// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The stepping keys and the read-only period control in a shown window, each also with its
// property off.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "shihan_edit_form.h"

using namespace Qt::StringLiterals;

using shihan_test::ShihanEditForm;

namespace {

double At(int year, int month, int day) {
    return wa::EncodeDate(year, month, day).value();
}

// The order is era, year, period, and the expected lists of spinKeys_data() must follow it.
QStringList Texts(TwaShihanEdit& edit) {
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(),
            edit.ShihanCombo()->currentText()};
}

}  // namespace

// The tests share no state: each data row builds its own ShihanEditForm, so a changed property or
// date ends with its row.
class ShihanEditInputTest : public QObject {
    Q_OBJECT

  private slots:
    void spinKeys_data();
    void spinKeys();
    void readOnlyChangesNothing_data();
    void readOnlyChangesNothing();
};

void ShihanEditInputTest::spinKeys_data() {
    QTest::addColumn<bool>("spinKeys");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    // The test starts from 1 May 2013, which is year 25 of 平成 and in the April to June quarter. Up
    // makes the year 26; era and quarter must stay.
    QTest::newRow("era year up") << true << true << int(Qt::Key_Up)
                                 << QStringList{u"平成"_s, u"26"_s, u"第１四半期"_s};
    // With gengo off the same date shows the year 2013, so Down gives 2012.
    QTest::newRow("Western year down")
        << true << false << int(Qt::Key_Down) << QStringList{u"西暦"_s, u"2012"_s, u"第１四半期"_s};
    QTest::newRow("off") << false << true << int(Qt::Key_Up)
                         << QStringList{u"平成"_s, u"25"_s, u"第１四半期"_s};
}

void ShihanEditInputTest::spinKeys() {
    QFETCH(bool, spinKeys);
    QFETCH(bool, gengo);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetSpinKeys(spinKeys);
    edit.SetDate(At(2013, 5, 1));
    edit.SetGengo(gengo);
    QVERIFY(form.Show());
    int changes = 0;
    // Connected after the date and the era setting, so that only changes from here on are counted.
    edit.SetOnChange([&](QWidget*) { ++changes; });
    edit.YearEdit()->setFocus();

    QTest::keyClick(edit.YearEdit(), static_cast<Qt::Key>(key));
    QCOMPARE(Texts(edit), expected);
    // One step must fire OnChange exactly once. The count is compared before the drop-down below
    // is touched, since that part is not meant to be counted.
    QCOMPARE(changes, spinKeys ? 1 : 0);
    // The period drop-down keeps its own meaning of the keys: Up selects the item above.
    edit.ShihanCombo()->setCurrentIndex(1);
    edit.ShihanCombo()->setFocus();
    QTest::keyClick(edit.ShihanCombo(), Qt::Key_Up);
    QCOMPARE(edit.ShihanCombo()->currentIndex(), 0);
}

void ShihanEditInputTest::readOnlyChangesNothing_data() {
    QTest::addColumn<QString>("action");
    // Each string is both the row's name and what the test compares. A new action needs its own
    // branch there, or it runs as the wheel.
    for (const char* action : {"digit", "Up in the year", "Up on the period", "wheel on the period",
                               "click on the period", "Delete on the period"})
        QTest::newRow(action) << action;
}

void ShihanEditInputTest::readOnlyChangesNothing() {
    QFETCH(QString, action);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    // With the stepping keys on, only the read-only state can keep Up from changing the year.
    edit.SetSpinKeys(true);
    edit.SetDropDownKey(false);
    edit.SetDate(At(2013, 8, 1));
    edit.SetReadOnly(true);
    QVERIFY(form.Show());
    QVERIFY(edit.YearEdit()->isReadOnly());
    int changes = 0;
    edit.SetOnChange([&](QWidget*) { ++changes; });
    const QStringList before = Texts(edit);
    TwaFieldCombo* period = edit.ShihanCombo();

    if (action == u"digit"_s || action == u"Up in the year"_s) {
        edit.YearEdit()->setFocus();
        // Puts the cursor at the end with nothing selected, so an accepted digit would lengthen
        // the year.
        edit.YearEdit()->end(false);
        QTest::keyClick(edit.YearEdit(), action == u"digit"_s ? Qt::Key_1 : Qt::Key_Up);
    } else {
        period->setFocus();
        if (action == u"Up on the period"_s) {
            QTest::keyClick(period, Qt::Key_Up);
        } else if (action == u"Delete on the period"_s) {
            QTest::keyClick(period, Qt::Key_Delete);
        } else if (action == u"click on the period"_s) {
            QTest::mouseClick(period, Qt::LeftButton);
        } else {
            // An angle delta of 120 is one notch of a usual wheel.
            const QPointF at(period->width() / 2.0, period->height() / 2.0);
            QWheelEvent wheel(at, period->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(period, &wheel);
        }
    }
    QVERIFY(!period->ListOpen());
    QCOMPARE(Texts(edit), before);
    QCOMPARE(changes, 0);
    // 1 August 2013 lies in the July to September quarter, whose first day is 1 July.
    QCOMPARE(edit.FirstDate(), At(2013, 7, 1));
}

QTEST_MAIN(ShihanEditInputTest)
#include "shihan_edit_input_test.moc"
