// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period control as a Qt developer connects it: the period signal, the change signals of
// its own settings and the QDate accessors. The signals it shares with the date-time control
// come from the same host and are tested there.
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

#include "../shihan_edit/shihan_edit_form.h"
#include "abort.h"
#include "date_time.h"
#include "recording_message_sink.h"

using namespace shihan_test;

namespace {

// The result is dereferenced unchecked, so the three numbers must form a real date.
double Day(int y, int m, int d) {
    return *wa::EncodeDate(y, m, d);
}

using Period = std::pair<QDate, QDate>;

// The period signal carries two arguments, the first and the last day. Pairing them lets one
// comparison check both; the index must be below spy.count().
Period Told(const QSignalSpy& spy, int index) {
    return {spy.at(index).at(0).toDate(), spy.at(index).at(1).toDate()};
}

}  // namespace

// Each test function and each data row gets its own sink and form through init() and cleanup(), so
// the control starts out empty and the signal counts start from a known state.
class ShihanEditSignalsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        sink_ = std::make_unique<wa::RecordingMessageSink>();
        form_ = std::make_unique<ShihanEditForm>();
    }
    void cleanup() {
        form_.reset();
        sink_.reset();
    }

    void everyChangingSettingNotifies();
    void ownSettingsNotifyOnlyOnChange_data();
    void ownSettingsNotifyOnlyOnChange();
    void writesTellThePeriod();
    void typingTellsOnceTheFieldsValidate();
    void clearingTellsInvalidDays();
    void qdateAccessors();
    void designingNeitherValidatesNorReports();

  private:
    TwaShihanEdit& Edit() { return *form_->edit; }

    // Stands before form_ so that the form is destroyed first under implicit destruction too, the
    // order cleanup() uses.
    std::unique_ptr<wa::RecordingMessageSink> sink_;
    std::unique_ptr<ShihanEditForm> form_;
};

void ShihanEditSignalsTest::everyChangingSettingNotifies() {
    const QMetaObject* meta = Edit().metaObject();
    // Starts behind the properties inherited from QWidget. Pointer-typed children and constant
    // properties are passed over below, since neither changes.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (QByteArray(property.typeName()).endsWith('*') || property.isConstant())
            continue;
        QVERIFY2(property.hasNotifySignal(), property.name());
    }
    // A mapper given no property name reads and writes the first day of the period; qdateAccessors
    // checks that writing it back is harmless.
    QCOMPARE(meta->userProperty().name(), "firstDateValue");
}

void ShihanEditSignalsTest::ownSettingsNotifyOnlyOnChange_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("EditStyle") << QByteArray("EditStyle")
                               << QVariant::fromValue(TwaShihanEdit::NenHanki);
    QTest::newRow("EditGengo") << QByteArray("EditGengo") << QVariant(false);
    QTest::newRow("Yeardigit") << QByteArray("Yeardigit")
                               << QVariant::fromValue(TwaShihanEdit::yddigit2);
    // Date is a double, and a new control is empty, so the first write of this day is a change and
    // the second is not.
    QTest::newRow("Date") << QByteArray("Date") << QVariant(Day(2013, 2, 15));
}

void ShihanEditSignalsTest::ownSettingsNotifyOnlyOnChange() {
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    const QMetaProperty property =
        Edit().metaObject()->property(Edit().metaObject()->indexOfProperty(name));
    QSignalSpy spy(&Edit(), property.notifySignal());
    QVERIFY(property.write(&Edit(), value));
    QCOMPARE(spy.count(), 1);
    // The signal carries the value the property now reads.
    QCOMPARE(spy.at(0).size(), 1);
    QCOMPARE(spy.at(0).at(0), property.read(&Edit()));
    QVERIFY(property.write(&Edit(), value));
    QCOMPARE(spy.count(), 1);
}

void ShihanEditSignalsTest::writesTellThePeriod() {
    QSignalSpy period(&Edit(), &TwaShihanEdit::periodChanged);
    Edit().SetDate(Day(2013, 2, 15));
    QCOMPARE(period.count(), 1);
    QCOMPARE(Told(period, 0), Period(QDate(2013, 1, 1), QDate(2013, 3, 31)));
    // Another day of the same quarter is the same period.
    Edit().SetDate(Day(2013, 3, 1));
    QCOMPARE(period.count(), 1);
    QCOMPARE(Edit().FirstDate(), Day(2013, 1, 1));
    QCOMPARE(period.count(), 1);

    // A date without a period reports and is refused: neither Date nor the period changes.
    Edit().SetDisplayError(false);
    QSignalSpy date(&Edit(), &TwaShihanEdit::dateChanged);
    QVERIFY_THROWS_EXCEPTION(wa::EAbort, Edit().SetDate(-700000.0));
    QCOMPARE(date.count(), 0);
    QCOMPARE(period.count(), 1);
}

void ShihanEditSignalsTest::typingTellsOnceTheFieldsValidate() {
    QVERIFY(form_->Show());
    // With era display off, the year field takes Gregorian years such as 2020.
    Edit().SetGengo(false);
    Edit().SetDate(Day(2013, 4, 1));
    QSignalSpy period(&Edit(), &TwaShihanEdit::periodChanged);

    Edit().YearEdit()->setFocus();
    Edit().YearEdit()->selectAll();
    QTest::keyClicks(Edit().YearEdit(), QStringLiteral("2020"));
    // The digits pass through 2, 20 and 202, none of which is told; the full 2020 is, and it keeps
    // the quarter from April to June that was set before.
    QCOMPARE(period.count(), 1);
    QCOMPARE(Told(period, 0), Period(QDate(2020, 4, 1), QDate(2020, 6, 30)));
    QVERIFY(sink_->shown.empty());

    // The user's choice of the next quarter.
    Edit().SetDropDownKey(false);
    // With DropDownKey off, the Down key steps to the next entry, here July to September.
    Edit().ShihanCombo()->setFocus();
    QTest::keyClick(Edit().ShihanCombo(), Qt::Key_Down);
    QCOMPARE(period.count(), 2);
    QCOMPARE(Told(period, 1), Period(QDate(2020, 7, 1), QDate(2020, 9, 30)));
    // Delete leaves a blank period, which does not validate: nothing is told.
    QTest::keyClick(Edit().ShihanCombo(), Qt::Key_Delete);
    QCOMPARE(period.count(), 2);
}

void ShihanEditSignalsTest::clearingTellsInvalidDays() {
    Edit().SetDate(Day(2013, 4, 1));
    QSignalSpy period(&Edit(), &TwaShihanEdit::periodChanged);
    QSignalSpy empty(&Edit(), &TwaShihanEdit::isEmptyChanged);
    Edit().SetEditStyle(TwaShihanEdit::NenHanki);
    QCOMPARE(period.count(), 1);
    QCOMPARE(Told(period, 0), Period());
    QCOMPARE(empty.count(), 1);
    Edit().SetDate(Day(2013, 4, 1));
    QCOMPARE(Told(period, 1), Period(QDate(2013, 1, 1), QDate(2013, 6, 30)));
}

void ShihanEditSignalsTest::qdateAccessors() {
    QVERIFY(!Edit().firstDateValue().isValid());
    QVERIFY(!Edit().lastDateValue().isValid());
    QVERIFY(sink_->shown.empty());
    Edit().setFirstDateValue(QDate(2013, 12, 25));
    QCOMPARE(Edit().Date(), Day(2013, 12, 25));
    QCOMPARE(Edit().firstDateValue(), QDate(2013, 10, 1));
    QCOMPARE(Edit().lastDateValue(), QDate(2013, 12, 31));
    QCOMPARE(Edit().property("firstDateValue").toDate(), QDate(2013, 10, 1));
    // Writing the first day back keeps the period, as a mapper does.
    QVERIFY(Edit().setProperty("firstDateValue", Edit().firstDateValue()));
    QCOMPARE(Edit().ShihanStr(), QStringLiteral("第３四半期"));

    Edit().setFirstDateValue(QDate());
    QVERIFY(Edit().IsEmpty());
    QVERIFY(!Edit().firstDateValue().isValid());

    // A read of fields that do not validate gives the last period told (none here) instead of
    // aborting as FirstDate does.
    Edit().YearEdit()->setText(QStringLiteral("1850"));
    QVERIFY(!Edit().lastDateValue().isValid());
    QVERIFY(sink_->shown.empty());
}

void ShihanEditSignalsTest::designingNeitherValidatesNorReports() {
    Edit().SetDesigning(true);
    QSignalSpy period(&Edit(), &TwaShihanEdit::periodChanged);
    // Outside designing, this setting would make reading the emptied control a fault.
    Edit().SetCanEmpty(false);
    Edit().SetDate(Day(2013, 12, 25));
    QCOMPARE(Edit().ShihanCombo()->currentText(), QStringLiteral("第３四半期"));
    Edit().SetEditEmpty();
    // Reads of empty fields that CanEmpty refuses give what is stored, and nothing throws.
    Edit().FirstDate();
    QCOMPARE(Edit().ShihanStr(), QString());
    // The same value makes SetDate abort in writesTellThePeriod; while designing it must pass
    // without an exception or a box.
    Edit().SetDate(-700000.0);
    QVERIFY(sink_->shown.empty());
    // The write, the clearing and the refused date have all passed without a period signal.
    QCOMPARE(period.count(), 0);
}

QTEST_MAIN(ShihanEditSignalsTest)
#include "shihan_edit_signals_test.moc"
