// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The range of the period control in a shown window: a period is inside when one of its days
// is; every policy for a period formed by typing the year and by a write, one period inside and
// one outside each end of 平成元年1月8日 … 令和10年12月31日 (fiscal quarters), the year's steps
// stopping at the ends, the era drop-down's items and the writers' refusals.
#include <QApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

#include "abort.h"
#include "date_time.h"
#include "recording_message_sink.h"
#include "shihan_edit_form.h"

using namespace Qt::StringLiterals;

using namespace shihan_test;

// Sets a date range on the control, brings a period in by fields, keys or SetDate(), and checks
// what is shown, told or reported. The tests share one range, 1989-01-08 to 2028-12-31, and
// kMessage is the text for exactly those dates, so the two must change together. Quarters are
// counted from 0 in a year that starts in April, which puts quarter 3 in January to March of the
// following calendar year. The range is set before any period is entered, and Validate() comes
// after the fields are checked because it may itself show a message.
Q_DECLARE_METATYPE(TwaShihanEdit::TwaRangePolicy)

namespace {

// In the order era, year, period, which the expected lists in the typed-year rows follow.
QStringList Texts(TwaShihanEdit& edit) {
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(),
            edit.ShihanCombo()->currentText()};
}

// Uses the ordinary setters rather than the quiet ones. The year goes in last and completes the
// period. An era that is not in the list makes findText() return -1 and so clears the selection.
void Show(TwaShihanEdit& edit, const QString& era, int quarter, const QString& year) {
    edit.GengoCombo()->setCurrentIndex(edit.GengoCombo()->findText(era));
    edit.ShihanCombo()->setCurrentIndex(quarter);
    edit.YearEdit()->setText(year);
}

// Compared as a whole, including the full-width spaces at its end.
const QString kMessage =
    u"1989年1月8日(平成1年1月8日)から2028年12月31日(令和10年12月31日)までの日付を入力してくだ"
    u"さい．　　"_s;

}  // namespace

class ShihanEditRangeTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { sink_ = std::make_unique<wa::RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void writersRefuse();
    void periodsAtTheEnds_data();
    void periodsAtTheEnds();
    void typedYear_data();
    void typedYear();
    void writeFollowsThePolicy();
    void stepStops();
    void eraItemsMeetTheRange();

  private:
    std::unique_ptr<wa::RecordingMessageSink> sink_;
};

// Checks the default range and policy first, then that a refused writer returns false, changes
// nothing and sends no signal.
void ShihanEditRangeTest::writersRefuse() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    QCOMPARE(edit.minimumDate(), QDate(1873, 1, 1));
    QCOMPARE(edit.maximumDate(), QDate(9999, 12, 31));
    QCOMPARE(edit.RangePolicy(), TwaShihanEdit::rpReport);
    // Created before the accepted write, so the single signal counted below belongs to
    // setDateRange() and the refused calls added none.
    QSignalSpy changed(&edit, &TwaShihanEdit::rangeChanged);
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    // This minimum lies after the current maximum of 2028-12-31. It is refused; the maximum is not
    // pushed along.
    QVERIFY(!edit.setMinimumDate(QDate(2029, 1, 1)));
    QVERIFY(!edit.setMaximumDate(QDate()));
    // No policy has the value 7, so this tests that a cast integer is checked before it is stored.
    QVERIFY(!edit.SetRangePolicy(static_cast<TwaShihanEdit::TwaRangePolicy>(7)));
    QCOMPARE(edit.minimumDate(), QDate(1989, 1, 8));
    QCOMPARE(edit.maximumDate(), QDate(2028, 12, 31));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(1989, 1, 8));
    QCOMPARE(changed.at(0).at(1).toDate(), QDate(2028, 12, 31));
    // The range stays through a new style.
    edit.SetEditStyle(TwaShihanEdit::NenHanki);
    QCOMPARE(edit.maximumDate(), QDate(2028, 12, 31));
}

// One period on each side of both ends. 昭和63年 is fiscal 1988, so its quarter 3 is January to March
// 1989 and holds January 8, although it begins before the minimum.
void ShihanEditRangeTest::periodsAtTheEnds_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("quarter");
    QTest::addColumn<bool>("inside");
    QTest::newRow("1988-10 to 12: before") << "西暦"
                                           << "1988" << 2 << false;
    QTest::newRow("1989-01 to 03: holds the minimum") << "昭和"
                                                      << "63" << 3 << true;
    QTest::newRow("2028-10 to 12: holds the maximum") << "令和"
                                                      << "10" << 2 << true;
    QTest::newRow("2029-01 to 03: after") << "令和"
                                          << "10" << 3 << false;
}

// The policy stays at the default rpReport, so a period outside remains in the fields until
// Validate() reports it and puts the focus in the year.
void ShihanEditRangeTest::periodsAtTheEnds() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(int, quarter);
    QFETCH(bool, inside);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    QVERIFY(form.Show());
    Show(edit, era, quarter, year);
    QCOMPARE(edit.Validate(), inside);
    if (!inside) {
        QCOMPARE(QString::fromStdString(sink_->shown.back().text), kMessage);
        QCOMPARE(QApplication::focusWidget(), edit.YearEdit());
    }
}

void ShihanEditRangeTest::typedYear_data() {
    QTest::addColumn<TwaShihanEdit::TwaRangePolicy>("policy");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("valid");
    // Typing "10" over 令和9年度第４四半期 forms 2029-01 to 03 at its second digit; restoring
    // brings back the period told last, refusing the text before that digit.
    QTest::newRow("report") << TwaShihanEdit::rpReport
                            << QStringList{u"令和"_s, u"10"_s, u"第４四半期"_s} << false;
    // The nearest period inside is October to December 2028, which holds the maximum, so the year
    // typed stays and the quarter moves from fourth to third.
    QTest::newRow("clamp") << TwaShihanEdit::rpClamp
                           << QStringList{u"令和"_s, u"10"_s, u"第３四半期"_s} << true;
    QTest::newRow("restore") << TwaShihanEdit::rpRestore
                             << QStringList{u"令和"_s, u"9"_s, u"第４四半期"_s} << true;
    QTest::newRow("clear") << TwaShihanEdit::rpClear << QStringList{u""_s, u""_s, u""_s} << true;
    QTest::newRow("refuse") << TwaShihanEdit::rpRefuse
                            << QStringList{u"令和"_s, u"1"_s, u"第４四半期"_s} << true;
}

// Types a two-digit year key by key. After "1" the period is January to March 2020, which is
// inside; the "0" takes it to January to March 2029, which is outside.
void ShihanEditRangeTest::typedYear() {
    QFETCH(TwaShihanEdit::TwaRangePolicy, policy);
    QFETCH(QStringList, after);
    QFETCH(bool, valid);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    QVERIFY(edit.SetRangePolicy(policy));
    QVERIFY(form.Show());
    Show(edit, u"令和"_s, 3, u"9"_s);
    // Attached after the starting period is in place, so the signals collected come from typing.
    QSignalSpy told(&edit, &TwaShihanEdit::periodChanged);
    edit.YearEdit()->setFocus();
    // Selects the old "9" so that the first key replaces it; otherwise the text would become "91".
    edit.YearEdit()->selectAll();
    QTest::keyClicks(edit.YearEdit(), u"10"_s);
    QCOMPARE(Texts(edit), after);
    for (const QList<QVariant>& signal : told) {
        // The second argument is the period's last date. Under no policy may the period in early
        // 2029 be told, while an invalid date, meaning no period, is accepted.
        const QDate last = signal.at(1).toDate();
        QVERIFY(!last.isValid() || last <= QDate(2029, 1, 1));
    }
    // Typing must not raise a message, even under rpReport. This has to precede Validate(), which
    // does report.
    QVERIFY(sink_->shown.empty());
    QCOMPARE(edit.Validate(), valid);
}

// Writes dates under three policies in turn, each starting from the value the one before left
// behind.
void ShihanEditRangeTest::writeFollowsThePolicy() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    QVERIFY(form.Show());
    edit.SetDate(*wa::EncodeDate(2000, 6, 1));
    // The write is aborted under rpReport, which DropAbort() absorbs and returns as false. The
    // earlier period, starting 2000-04-01, must survive.
    QVERIFY(!wa::DropAbort([&] { edit.SetDate(*wa::EncodeDate(2029, 2, 1)); }));
    QCOMPARE(QString::fromStdString(sink_->shown.back().text), kMessage);
    QCOMPARE(edit.firstDateValue(), QDate(2000, 4, 1));
    // The period holding the minimum is inside, although its first day is not.
    edit.SetDate(*wa::EncodeDate(1989, 1, 2));
    QCOMPARE(edit.firstDateValue(), QDate(1989, 1, 1));
    QVERIFY(edit.SetRangePolicy(TwaShihanEdit::rpClamp));
    edit.SetDate(*wa::EncodeDate(2040, 1, 1));
    // 2040 is brought back to the last period that meets the range, which starts on 2028-10-01.
    QCOMPARE(edit.firstDateValue(), QDate(2028, 10, 1));
    QVERIFY(edit.SetRangePolicy(TwaShihanEdit::rpRefuse));
    // Not wrapped in DropAbort(), since refusing under this policy is quiet: the value simply
    // stays.
    edit.SetDate(*wa::EncodeDate(1900, 1, 1));
    QCOMPARE(edit.firstDateValue(), QDate(2028, 10, 1));
}

// From 令和9年 in quarter 3, a step up would give January to March 2029, so the year stays at 9. In
// quarter 2 the same step gives October to December 2028, which holds the maximum, and is allowed.
void ShihanEditRangeTest::stepStops() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetSpinKeys(true);
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    QVERIFY(form.Show());
    Show(edit, u"令和"_s, 3, u"9"_s);
    edit.YearEdit()->setFocus();
    QTest::keyClick(edit.YearEdit(), Qt::Key_Up);
    QCOMPARE(edit.YearEdit()->text(), u"9"_s);
    edit.ShihanCombo()->setCurrentIndex(2);
    QTest::keyClick(edit.YearEdit(), Qt::Key_Up);
    QCOMPARE(edit.YearEdit()->text(), u"10"_s);
    QVERIFY(edit.Validate());
}

// 昭和 ended on 1989-01-07, one day before the minimum, so its item is disabled. It can still be
// selected from code, as the test of the ends does, because setCurrentIndex() does not look at the
// enabled flag.
void ShihanEditRangeTest::eraItemsMeetTheRange() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    auto* model = qobject_cast<QStandardItemModel*>(edit.GengoCombo()->model());
    QStringList offered;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row)->isEnabled())
            offered << model->item(row)->text();
    }
    QCOMPARE(offered, (QStringList{u"西暦"_s, u"令和"_s, u"平成"_s}));
}

QTEST_MAIN(ShihanEditRangeTest)
#include "shihan_edit_range_test.moc"
