// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The range of the date-time control (MinDate, MaxDate, RangePolicy) in a shown window: every
// policy for a value formed by typing, pasting, stepping and writing, one day inside, at and one
// day outside each end (the minimum across the start of 平成), the era drop-down's items, and
// the writers' refusals.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

#include "date_edit_form.h"
#include "date_time.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Checks what a date control limited to 1989-01-08 through 2028-12-31 does with dates beyond those
// ends. Each test builds its own form, limits the control and then drives it by keys, clipboard,
// steps or writers. The outcome is read back from the field texts, the error flags, the change
// signals and a recording sink that takes the place of message boxes. The table for formed values
// runs the same inputs through five policies, so its expected texts are worked out per policy
// before the rows are added. A range has to be set before a value is written, since the policy is
// applied at the write.
Q_DECLARE_METATYPE(TwaDateEdit::TwaRangePolicy)

namespace {

// Gives the serial of midnight on that day. The result of EncodeDate is unwrapped without a check,
// so callers pass real calendar dates.
TDateTime At(int year, int month, int day) {
    return EncodeDate(year, month, day).value();
}

// The order is era, year, month, day. The expected lists in the table and the indices in Show()
// use the same order, so a change here has to be made there too.
QStringList Texts(TwaDateEdit& edit) {
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(), edit.MonthEdit()->text(),
            edit.DayEdit()->text()};
}

// 平成元年1月8日 to 令和10年12月31日, shown in era form.
void Limit(TwaDateEdit& edit) {
    // A failed QVERIFY in a helper returns from the helper alone: the test is marked as failed but
    // its remaining lines still run.
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
}

// Puts texts straight into the fields, without key presses. The list needs four entries, and the
// era has to be the exact text of an item, as findText() gives -1 for a text it does not find.
void Show(TwaDateEdit& edit, const QStringList& texts) {
    edit.GengoCombo()->setCurrentIndex(edit.GengoCombo()->findText(texts[0]));
    edit.YearEdit()->setText(texts[1]);
    edit.MonthEdit()->setText(texts[2]);
    edit.DayEdit()->setText(texts[3]);
}

}  // namespace

class DateEditRangeTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test function and, in a table-driven test, before each row. A fresh sink
    // lets the counts of messages start at zero, and clearing the clipboard keeps one row's text
    // out of the next.
    void init() {
        sink_ = std::make_unique<RecordingMessageSink>();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { sink_.reset(); }

    void defaults();
    void writersRefuse();
    void formedValue_data();
    void formedValue();
    void stepStops();
    void writeFollowsThePolicy();
    void eraItemsMeetTheRange();
    void rangeSurvivesStyleChanges();

  private:
    std::unique_ptr<RecordingMessageSink> sink_;
};

// The range before anyone sets one. The lower end is read through both the Qt getter and the
// serial getter, which have to agree.
void DateEditRangeTest::defaults() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    QCOMPARE(edit.RangePolicy(), TwaDateEdit::rpReport);
    QCOMPARE(edit.minimumDate(), QDate(1873, 1, 1));
    // The upper end is a moment, not just a day: it is the last millisecond of 9999-12-31, so
    // times during that last day are still inside.
    QCOMPARE(edit.maximumDateTime(), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
    QCOMPARE(edit.MinDate(), At(1873, 1, 1));
    // Every era is offered.
    auto* model = qobject_cast<QStandardItemModel*>(edit.GengoCombo()->model());
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(model->item(row)->isEnabled());
}

void DateEditRangeTest::writersRefuse() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    // The spy is made before Limit(), so the one accepted write is counted. The refused writes
    // that follow must leave the count at 1.
    QSignalSpy changed(&edit, &TwaDateEdit::rangeChanged);
    Limit(edit);
    QCOMPARE(changed.size(), 1);
    // A minimum after the maximum, either way round, and an end without a date.
    QVERIFY(!edit.SetMinDate(At(2029, 1, 1)));
    // 1989-01-07 is one day before the minimum, so accepting it as the maximum would turn the
    // range round.
    QVERIFY(!edit.setMaximumDate(QDate(1989, 1, 7)));
    QVERIFY(!edit.setDateRange(QDate(2000, 1, 2), QDate(2000, 1, 1)));
    // NaN as a serial is refused. That differs from an invalid QDateTime, which further down is
    // accepted and removes the end.
    QVERIFY(!edit.SetMaxDate(std::nan("")));
    QCOMPARE(edit.minimumDate(), QDate(1989, 1, 8));
    QCOMPARE(edit.maximumDate(), QDate(2028, 12, 31));
    QCOMPARE(changed.size(), 1);
    // The signal tells the new ends.
    QCOMPARE(changed.at(0).at(0).toDateTime(), edit.minimumDateTime());
    QCOMPARE(changed.at(0).at(1).toDateTime(), edit.maximumDateTime());
    // A cast can put a number into the enumeration that names no policy, so the writer has to
    // check the value and keep the old policy.
    QVERIFY(!edit.SetRangePolicy(static_cast<TwaDateEdit::TwaRangePolicy>(9)));
    QCOMPARE(edit.RangePolicy(), TwaDateEdit::rpReport);
    // An invalid end removes that end.
    QVERIFY(edit.setMinimumDateTime(QDateTime()));
    // Removing the minimum brings back the default lower end of 1873-01-01.
    QCOMPARE(edit.minimumDate(), QDate(1873, 1, 1));
}

// Adds six rows for each of the five policies, 30 in all. A row fills either "typed" or "pasted"
// and leaves the other empty; formedValue() picks its route by whether "pasted" is empty.
void DateEditRangeTest::formedValue_data() {
    QTest::addColumn<TwaDateEdit::TwaRangePolicy>("policy");
    QTest::addColumn<QStringList>("start");  // era, year, month, day shown before
    QTest::addColumn<QString>("field");      // typed into, or pasted into
    QTest::addColumn<QString>("typed");      // keys typed over the field's text
    QTest::addColumn<QString>("pasted");     // or the text pasted
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("valid");  // Validate() afterwards

    // Day 18 differs from the days typed over it, 9, 8 and 7, so a policy that brings the old text
    // back can be told from one that clamps to 8.
    const QStringList minStart{u"平成"_s, u"1"_s, u"1"_s, u"18"_s};
    const QStringList maxStart{u"令和"_s, u"10"_s, u"12"_s, u"31"_s};
    // 平成12年6月15日 is 2000-06-15, the value formedValue() writes before the window is shown. The
    // paste rows start from it, so it is also what a refused paste must leave.
    const QStringList written{u"平成"_s, u"12"_s, u"6"_s, u"15"_s};
    const QStringList atMin{u"平成"_s, u"1"_s, u"1"_s, u"8"_s};
    const QStringList empty{u""_s, u""_s, u""_s, u""_s};
    const std::pair<TwaDateEdit::TwaRangePolicy, const char*> policies[] = {
        {TwaDateEdit::rpReport, "report"},
        {TwaDateEdit::rpClamp, "clamp"},
        {TwaDateEdit::rpRestore, "restore"},
        {TwaDateEdit::rpClear, "clear"},
        {TwaDateEdit::rpRefuse, "refuse"}};
    for (const auto& [policy, name] : policies) {
        // Inside and at the ends every policy takes the value.
        QTest::addRow("%s, typing one day inside the minimum", name)
            << policy << minStart << "DayEdit"
            << "9" << QString() << QStringList{u"平成"_s, u"1"_s, u"1"_s, u"9"_s} << true;
        QTest::addRow("%s, typing the minimum", name) << policy << minStart << "DayEdit"
                                                      << "8" << QString() << atMin << true;
        QTest::addRow("%s, pasting the maximum", name)
            << policy << written << "MonthEdit" << QString() << "2028/12/31" << maxStart << true;

        // One day before the minimum, in the era before: 平成1年1月7日 is 昭和64年1月7日.
        QStringList typedOut{u"平成"_s, u"1"_s, u"1"_s, u"7"_s};
        // These starting values already fit rpRestore and rpRefuse: a rejected paste leaves the
        // written date, and the control stays valid. The switch changes just what differs for a
        // policy.
        QStringList pastedOut = written;
        bool valid = true;
        switch (policy) {
            case TwaDateEdit::rpReport:
                valid = false;
                // Under rpReport the outside date stays visible. A pasted date is shown in its own
                // era, 昭和64年, while a typed day leaves the era field at 平成.
                pastedOut = {u"昭和"_s, u"64"_s, u"1"_s, u"7"_s};
                break;
            case TwaDateEdit::rpClamp:
                // Both routes end at the nearer end of the range, 平成1年1月8日.
                typedOut = pastedOut = atMin;
                break;
            case TwaDateEdit::rpRestore:
                // Typing "7" over the selected "18" is undone to 18, the day shown before the key.
                typedOut = minStart;
                break;
            case TwaDateEdit::rpClear:
                typedOut = pastedOut = empty;
                break;
            case TwaDateEdit::rpRefuse:
                typedOut = minStart;
                break;
        }
        QTest::addRow("%s, typing one day before the minimum", name)
            << policy << minStart << "DayEdit"
            << "7" << QString() << typedOut << valid;
        QTest::addRow("%s, pasting one day before the minimum", name)
            << policy << written << "DayEdit" << QString() << "1989/1/7" << pastedOut << valid;

        // A year after the maximum, typed digit by digit: "1" forms 令和1年12月31日 on the way.
        QStringList yearOut{u"令和"_s, u"11"_s, u"12"_s, u"31"_s};
        // The start is 令和10年12月31日, which is 2028-12-31. The first "1" replaces the selected "10"
        // and forms 2019-12-31, which is inside. The second makes 令和11年, 2029-12-31, which is
        // outside, so the policy acts on the second key.
        switch (policy) {
            case TwaDateEdit::rpClamp:
                yearOut = maxStart;
                break;
            case TwaDateEdit::rpRestore:
            case TwaDateEdit::rpRefuse:
                // The text that comes back is the last accepted one, year 1 from the first key,
                // and not the year 10 the row started with.
                yearOut = {u"令和"_s, u"1"_s, u"12"_s, u"31"_s};
                break;
            case TwaDateEdit::rpClear:
                yearOut = empty;
                break;
            // rpReport comes here: the typed year 11 stays in the field, and "valid" was already
            // set to false by the first switch.
            default:
                break;
        }
        QTest::addRow("%s, typing a year after the maximum", name)
            << policy << maxStart << "YearEdit"
            << "11" << QString() << yearOut << valid;
    }
}

void DateEditRangeTest::formedValue() {
    QFETCH(TwaDateEdit::TwaRangePolicy, policy);
    QFETCH(QStringList, start);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QStringList, after);
    QFETCH(bool, valid);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    // Turned on so that Ctrl+V in a single field can fill the era, year, month and day together.
    edit.SetPasteDate(true);
    Limit(edit);
    QVERIFY(edit.SetRangePolicy(policy));
    // Written after the range and the policy, with a date inside the range, so the control starts
    // from an accepted value in each row.
    edit.SetDateTime(At(2000, 6, 15));
    QVERIFY(form.Show());
    if (pasted.isEmpty())
        Show(edit, start);
    // Connected after the start texts are in place, so just the changes caused by the keys or the
    // paste are recorded.
    QSignalSpy told(&edit, &TwaDateEdit::dateTimeChanged);
    auto* target = edit.findChild<TwaFieldEdit*>(field);
    target->setFocus();
    // With the old text selected, the first typed key replaces it instead of being added to it.
    target->selectAll();

    if (pasted.isEmpty()) {
        QTest::keyClicks(target, typed);
    } else {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(Texts(edit), after);
    // No value outside the range is ever told, and typing opens no box.
    for (const QList<QVariant>& signal : told) {
        // An invalid QDateTime carries no date and so passes. A valid one has to lie within both
        // ends, which also covers the moments between two typed digits.
        const QDateTime value = signal.at(0).toDateTime();
        QVERIFY(!value.isValid() ||
                (value.date() >= QDate(1989, 1, 8) && value.date() <= QDate(2028, 12, 31)));
    }
    // Has to stand before Validate(), which is what opens the message in the rpReport rows.
    QVERIFY(sink_->shown.empty());
    QCOMPARE(edit.Validate(), valid);
    QCOMPARE(bool(edit.ErrorKindFlags() & TwaDateEdit::derOutOfRange), !valid);
    if (!valid) {
        QCOMPARE(sink_->shown.size(), size_t(1));
        QCOMPARE(QString::fromStdString(sink_->shown[0].text),
                 u"1989年1月8日(平成1年1月8日)から2028年12月31日(令和10年12月31日)までの日付を入"
                 u"力してください．　　"_s);
        // After the report the focus is in the year field, even in the rows that typed into or
        // pasted into the day field.
        QCOMPARE(QApplication::focusWidget(), edit.YearEdit());
    }
}

// A step that would leave the range is not taken. From day 9 the first Down reaches the minimum,
// day 8, and the second changes nothing.
void DateEditRangeTest::stepStops() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetSpinKeys(true);
    Limit(edit);
    edit.SetDateTime(At(1989, 1, 9));
    QVERIFY(form.Show());
    edit.DayEdit()->setFocus();
    QTest::keyClick(edit.DayEdit(), Qt::Key_Down);
    QCOMPARE(edit.DayEdit()->text(), u"8"_s);
    QTest::keyClick(edit.DayEdit(), Qt::Key_Down);
    QCOMPARE(edit.DayEdit()->text(), u"8"_s);
    edit.SetDateTime(At(2028, 6, 30));
    edit.YearEdit()->setFocus();
    QTest::keyClick(edit.YearEdit(), Qt::Key_Up);
    // One year up from 2028-06-30 is 2029-06-30, past the maximum. The step is dropped whole: it
    // does not move the date on to 2028-12-31.
    QCOMPARE(Texts(edit), (QStringList{u"令和"_s, u"10"_s, u"6"_s, u"30"_s}));
    QVERIFY(edit.Validate());
}

void DateEditRangeTest::writeFollowsThePolicy() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    Limit(edit);
    edit.SetDateTime(At(2000, 6, 15));
    // Reported, refused, the value kept, whether by the serial writer or by Qt's.
    QVERIFY(!wa::DropAbort([&] { edit.SetDateTime(At(2029, 1, 1)); }));
    QCOMPARE(edit.ErrorKindFlags(), TwaDateEdit::TwaDateEditErrors(TwaDateEdit::derOutOfRange));
    QCOMPARE(sink_->shown.size(), size_t(1));
    QCOMPARE(edit.dateValue(), QDate(2000, 6, 15));
    QVERIFY(edit.SetRangePolicy(TwaDateEdit::rpClamp));
    // 1900 lies before the range, so clamping gives the minimum, 1989-01-08.
    edit.SetDateTime(At(1900, 1, 1));
    QCOMPARE(edit.dateValue(), QDate(1989, 1, 8));
    QVERIFY(edit.SetRangePolicy(TwaDateEdit::rpClear));
    edit.SetDateTime(At(2100, 1, 1));
    QVERIFY(edit.IsEmpty());
    // The count is still the one message from rpReport: clamping and clearing change the value
    // without telling the user.
    QCOMPARE(sink_->shown.size(), size_t(1));
}

void DateEditRangeTest::eraItemsMeetTheRange() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    Limit(edit);
    auto* model = qobject_cast<QStandardItemModel*>(edit.GengoCombo()->model());
    auto* list = qobject_cast<QListView*>(edit.GengoCombo()->view());
    QStringList offered;
    for (int row = 0; row < model->rowCount(); ++row) {
        // An era out of the range is both disabled in the model and hidden in the list; one
        // without the other fails here.
        QCOMPARE(model->item(row)->isEnabled(), !list->isRowHidden(row));
        if (model->item(row)->isEnabled())
            offered << model->item(row)->text();
    }
    // 昭和 ended on 1989-01-07, a day before the minimum, so it drops out. 西暦 stays beside the two
    // eras that meet the range.
    QCOMPARE(offered, (QStringList{u"西暦"_s, u"令和"_s, u"平成"_s}));
    // Once the minimum is the last day of 昭和, 昭和 is offered again.
    QVERIFY(edit.setMinimumDate(QDate(1989, 1, 7)));
    QVERIFY(model->item(edit.GengoCombo()->findText(u"昭和"_s))->isEnabled());
    // The new minimum reaches back by one day only, while 大正 ended in 1926 and remains out of the
    // range.
    QVERIFY(!model->item(edit.GengoCombo()->findText(u"大正"_s))->isEnabled());
}

void DateEditRangeTest::rangeSurvivesStyleChanges() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    Limit(edit);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDay);
    QCOMPARE(edit.minimumDate(), QDate(1989, 1, 8));
    QCOMPARE(edit.maximumDate(), QDate(2028, 12, 31));
    // Shows that the range is still enforced after the style changes, and not merely still stored:
    // the day before the minimum is refused.
    QVERIFY(!wa::DropAbort([&] { edit.SetDateTime(At(1989, 1, 7)); }));
}

QTEST_MAIN(DateEditRangeTest)
#include "date_edit_range_test.moc"
