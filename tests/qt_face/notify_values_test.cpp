// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The notify signals of both controls and both delegates as Qt code binds them: each carries
// the value its property reads afterwards (the settings, the read-only state, the range and the
// value's Qt face), and the range's ends, shared by both controls, keep each control's rule.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <functional>
#include <memory>

#include "../date_edit/date_edit_form.h"
#include "../shihan_edit/shihan_edit_form.h"
#include "abort.h"
#include "date_time.h"
#include "recording_message_sink.h"
#include "waDateEditDelegate.h"
#include "waShihanEditDelegate.h"

using namespace Qt::StringLiterals;

namespace {

// Both controls on their own windows.
struct Controls {
    wa::test::DateEditForm date;
    shihan_test::ShihanEditForm period;
};

using Action = std::function<void(Controls&)>;

// Splits the moment into its day and clock time and joins them again through the wa encoders;
// milliseconds are dropped. The encoder results are dereferenced unchecked, so pass only valid
// days that wa::EncodeDate accepts. Qt turns a valid day with a null QTime into midnight, so such
// a moment encodes as 0:00:00.
double Serial(const QDateTime& when) {
    const QDate day = when.date();
    const QTime time = when.time();
    return wa::CombineDateTime(*wa::EncodeDate(day.year(), day.month(), day.day()),
                               *wa::EncodeTime(time.hour(), time.minute(), time.second()));
}

// The month, day, hour, minute and second all differ, so two parts that got swapped would show in
// a comparison.
const QDateTime kChristmas(QDate(2013, 12, 25), QTime(13, 14, 15));

}  // namespace

// Lets Action be a test data column and be fetched with QFETCH. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Action)

class NotifyValuesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before each data row, not just once per function, so every row starts from
    // fresh controls with nothing set. The sink is made first, so that it is in place while the
    // controls are built.
    void init() {
        sink_ = std::make_unique<wa::RecordingMessageSink>();
        controls_ = std::make_unique<Controls>();
    }
    // The reverse of init: the controls go while the sink still exists.
    void cleanup() {
        controls_.reset();
        sink_.reset();
    }

    void everyNotifySignalCarriesItsPropertysType_data();
    void everyNotifySignalCarriesItsPropertysType();
    void stateSignalsCarryTheValueRead_data();
    void stateSignalsCarryTheValueRead();
    void errorKindsTellOnlyTheirOwnBits();
    void eachRangeEndTellsItsOwnChange();
    void dayRangeWritersKeepEachControlsRule_data();
    void dayRangeWritersKeepEachControlsRule();

  private:
    // A name other than "date" gives the period control, so a misspelt name in a data row is not
    // noticed here. The casts give both branches of the conditional one common type.
    QWidget* Control(const QByteArray& name) {
        return name == "date" ? static_cast<QWidget*>(controls_->date.edit)
                              : static_cast<QWidget*>(controls_->period.edit);
    }

    // Declared before controls_, so that it is destroyed after them even when cleanup has not run.
    std::unique_ptr<wa::RecordingMessageSink> sink_;
    std::unique_ptr<Controls> controls_;
};

void NotifyValuesTest::everyNotifySignalCarriesItsPropertysType_data() {
    QTest::addColumn<QByteArray>("className");
    // The value's parts and serials, told by the signal of the whole value or range they are
    // part of, with that value.
    QTest::addColumn<QSet<QByteArray>>("toldWithTheWhole");
    // The signals accepted for the properties of the column before. A property listed there passes
    // when its notify signal is any one of these, and the type of its argument is not compared.
    QTest::addColumn<QSet<QByteArray>>("wholeSignals");
    QTest::newRow("date-time control")
        << QByteArray("TwaDateEdit")
        << QSet<QByteArray>{"DateTime",     "Date",      "GengoYear", "Year",    "Month",
                            "Day",          "Hour",      "Minute",    "Second",  "GengoStr",
                            "GengoYearStr", "YearStr",   "MonthStr",  "DayStr",  "AmpmStr",
                            "HourStr",      "MinuteStr", "SecondStr", "MinDate", "MaxDate"}
        << QSet<QByteArray>{"dateTimeChanged", "rangeChanged"};
    QTest::newRow("period control")
        << QByteArray("TwaShihanEdit")
        << QSet<QByteArray>{"FirstDate", "LastDate",     "GengoYear", "Year",
                            "GengoStr",  "GengoYearStr", "YearStr",   "ShihanStr"}
        << QSet<QByteArray>{"periodChanged"};
    // Both sets are empty for the delegates: each of their changeable properties must have a
    // signal that carries its own type.
    QTest::newRow("date-time delegate")
        << QByteArray("TwaDateEditDelegate") << QSet<QByteArray>() << QSet<QByteArray>();
    QTest::newRow("period delegate")
        << QByteArray("TwaShihanEditDelegate") << QSet<QByteArray>() << QSet<QByteArray>();
}

void NotifyValuesTest::everyNotifySignalCarriesItsPropertysType() {
    QFETCH(QByteArray, className);
    QFETCH(QSet<QByteArray>, toldWithTheWhole);
    QFETCH(QSet<QByteArray>, wholeSignals);
    // The last branch takes every name not matched before it, so a new row for another class needs
    // its own branch here.
    const QMetaObject* meta = className == "TwaDateEdit"     ? &TwaDateEdit::staticMetaObject
                              : className == "TwaShihanEdit" ? &TwaShihanEdit::staticMetaObject
                              : className == "TwaDateEditDelegate"
                                  ? &TwaDateEditDelegate::staticMetaObject
                                  : &TwaShihanEditDelegate::staticMetaObject;
    const bool widget = meta->inherits(&QWidget::staticMetaObject);
    // propertyCount() includes inherited properties, so the base's count is the index of the first
    // property added below that base. Properties of classes between the base and the tested class
    // are therefore checked too.
    const int first = widget ? QWidget::staticMetaObject.propertyCount()
                             : QStyledItemDelegate::staticMetaObject.propertyCount();
    int checked = 0;
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // The children never change, nor does the base date.
        if (QByteArray(property.typeName()).endsWith('*') || property.isConstant())
            continue;
        // Checked before notifySignal() is used, which would otherwise give an invalid method and
        // a misleading failure further down.
        QVERIFY2(property.hasNotifySignal(), property.name());
        const QMetaMethod notify = property.notifySignal();
        if (toldWithTheWhole.contains(property.name())) {
            QVERIFY2(wholeSignals.contains(notify.name()), property.name());
            continue;
        }
        // Guards the next check, which looks at parameter 0. Further parameters are allowed and
        // not looked at.
        QVERIFY2(notify.parameterCount() >= 1, property.name());
        // Only the type is compared, from the static meta-object and without an instance. That the
        // value is the right one is the matter of stateSignalsCarryTheValueRead.
        QVERIFY2(notify.parameterMetaType(0) == property.metaType(),
                 qPrintable(u"%1: %2 carries %3"_s.arg(
                     QString::fromLatin1(property.name()), QString::fromLatin1(notify.name()),
                     QString::fromLatin1(notify.parameterTypeName(0)))));
        ++checked;
    }
    // Without this the test would pass when the loop skipped every property, for example after a
    // wrong start index.
    QVERIFY(checked > 0);
}

void NotifyValuesTest::stateSignalsCarryTheValueRead_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<Action>("change");
    // Each row names one property and an action that must change it from what a fresh control
    // reads; an action that leaves the value as it was fails the row. The tag begins with the
    // control, as names such as IsEmpty occur in both.
    const auto row = [](const char* tag, const char* control, const char* name, Action change) {
        QTest::newRow(tag) << QByteArray(control) << QByteArray(name) << std::move(change);
    };
    const Action fillDate = [](Controls& c) { c.date.edit->SetDateTime(Serial(kChristmas)); };
    // Clearing the month alone is not enough: the read through DateTime() follows so that the
    // fault gets recorded. That read is expected not to succeed, hence the negated DropAbort.
    const Action faultDate = [](Controls& c) {
        c.date.edit->SetDisplayError(false);
        c.date.edit->SetDateTime(Serial(kChristmas));
        c.date.edit->MonthEdit()->clear();
        QVERIFY(!wa::DropAbort([&] { c.date.edit->DateTime(); }));
    };
    // One action serves the four end properties. The days differ from the ends of a fresh control,
    // and the maximum day stands for its last moment when it is read as maximumDateTime.
    const Action dateRange = [](Controls& c) {
        QVERIFY(c.date.edit->setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    };
    const Action fillPeriod = [](Controls& c) {
        QVERIFY(c.period.edit->setFirstDateValue(QDate(2024, 5, 1)));
    };
    const Action periodRange = [](Controls& c) {
        QVERIFY(c.period.edit->setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    };

    // The window is shown first because a widget in a hidden window cannot hold the keyboard
    // focus. The focus may arrive only through the event loop, which is why the test waits for the
    // signal.
    row("date Focused", "date", "Focused", [](Controls& c) {
        QVERIFY(c.date.Show());
        c.date.edit->YearEdit()->setFocus();
    });
    row("date IsEmpty", "date", "IsEmpty", fillDate);
    // Month 13 must leave the property false, so a fresh, empty control has to read true for the
    // row to see a change. The value is filled in first, so that the month is the only fault.
    row("date acceptableInput", "date", "acceptableInput", [](Controls& c) {
        c.date.edit->SetDateTime(Serial(kChristmas));
        c.date.edit->MonthEdit()->setText(u"13"_s);
    });
    row("date ErrorKinds", "date", "ErrorKinds", faultDate);
    row("date ErrorKindFlags", "date", "ErrorKindFlags", faultDate);
    row("date dateTimeValue", "date", "dateTimeValue", fillDate);
    row("date dateValue", "date", "dateValue", fillDate);
    row("date minimumDateTime", "date", "minimumDateTime", dateRange);
    row("date maximumDateTime", "date", "maximumDateTime", dateRange);
    row("date minimumDate", "date", "minimumDate", dateRange);
    row("date maximumDate", "date", "maximumDate", dateRange);
    // The policy written here and the one for the period control below must differ from the
    // control's initial policy, or there is no change to tell.
    row("date RangePolicy", "date", "RangePolicy",
        [](Controls& c) { QVERIFY(c.date.edit->setRangePolicy(TwaDateEdit::rpClamp)); });
    row("period IsEmpty", "period", "IsEmpty", fillPeriod);
    row("period acceptableInput", "period", "acceptableInput", [](Controls& c) {
        QVERIFY(c.period.edit->setFirstDateValue(QDate(2024, 5, 1)));
        c.period.edit->YearEdit()->clear();
    });
    row("period Date", "period", "Date",
        [](Controls& c) { c.period.edit->SetDate(Serial(kChristmas)); });
    row("period firstDateValue", "period", "firstDateValue", fillPeriod);
    row("period lastDateValue", "period", "lastDateValue", fillPeriod);
    row("period minimumDate", "period", "minimumDate", periodRange);
    row("period maximumDate", "period", "maximumDate", periodRange);
    row("period RangePolicy", "period", "RangePolicy",
        [](Controls& c) { QVERIFY(c.period.edit->setRangePolicy(TwaShihanEdit::rpClear)); });
}

void NotifyValuesTest::stateSignalsCarryTheValueRead() {
    QFETCH(QByteArray, control);
    QFETCH(QByteArray, name);
    QFETCH(Action, change);
    QWidget* edit = Control(control);
    // An unknown name gives index -1 and an invalid property, which the check below catches before
    // anything is read.
    const QMetaProperty property =
        edit->metaObject()->property(edit->metaObject()->indexOfProperty(name));
    QVERIFY(property.isValid());
    // Read before the spy is attached, so that a signal caused by this read would not be counted
    // as the action's.
    const QVariant before = property.read(edit);
    QSignalSpy spy(edit, property.notifySignal());
    change(*controls_);
    // Passes at once for signals sent directly and otherwise runs the event loop until one
    // arrives, as the focus row may need.
    QTRY_VERIFY(!spy.isEmpty());
    const QVariant after = property.read(edit);
    // Proves that the action changed the property; without it a signal carrying the old value
    // could pass the comparison below.
    QVERIFY(after != before);
    // An action may send the signal more than once on its way, so only the last one has to agree
    // with the value read.
    QCOMPARE(spy.last().at(0), after);
}

void NotifyValuesTest::errorKindsTellOnlyTheirOwnBits() {
    // derOutOfRange lies beyond ErrorKinds' sixteen bits: a fault of only that kind changes
    // ErrorKindFlags and tells it, while ErrorKinds stays 0 and tells nothing.
    TwaDateEdit& edit = *controls_->date.edit;
    edit.SetDisplayError(false);
    // Set before the spies are made, so their counts start with the refused value. 1980-01-01 lies
    // before this minimum but is an ordinary day otherwise, so the range is the only fault.
    QVERIFY(edit.setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31)));
    QSignalSpy kinds(&edit, &TwaDateEdit::errorKindsChanged);
    QSignalSpy flags(&edit, &TwaDateEdit::errorKindFlagsChanged);
    QVERIFY(!wa::DropAbort([&] { edit.SetDateTime(Serial(QDateTime(QDate(1980, 1, 1), {}))); }));
    QCOMPARE(edit.ErrorKindFlags(), TwaDateEdit::TwaDateEditErrors(TwaDateEdit::derOutOfRange));
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(edit.ErrorKinds(), quint16(0));
    QCOMPARE(kinds.count(), 0);
    QCOMPARE(flags.count(), 1);
    QCOMPARE(flags.at(0).at(0).value<TwaDateEdit::TwaDateEditErrors>(), edit.ErrorKindFlags());
}

void NotifyValuesTest::eachRangeEndTellsItsOwnChange() {
    TwaDateEdit& edit = *controls_->date.edit;
    QSignalSpy range(&edit, &TwaDateEdit::rangeChanged);
    QSignalSpy minimumMoment(&edit, &TwaDateEdit::minimumDateTimeChanged);
    QSignalSpy maximumMoment(&edit, &TwaDateEdit::maximumDateTimeChanged);
    QSignalSpy minimumDay(&edit, &TwaDateEdit::minimumDateChanged);
    QSignalSpy maximumDay(&edit, &TwaDateEdit::maximumDateChanged);
    // The order is: whole range, minimum moment, maximum moment, minimum day, maximum day. A list
    // is compared at once, so a signal too many fails as well as one missing.
    const auto counts = [&] {
        return QList<qsizetype>{range.count(), minimumMoment.count(), maximumMoment.count(),
                                minimumDay.count(), maximumDay.count()};
    };

    // The first minimum changes the range, the minimum moment and the minimum day, so the counts
    // become 1, 1, 0, 1, 0; both signals of the maximum stay silent.
    QVERIFY(edit.setMinimumDateTime(QDateTime(QDate(1989, 1, 8), QTime(0, 0))));
    QCOMPARE(counts(), QList<qsizetype>({1, 1, 0, 1, 0}));
    QCOMPARE(minimumDay.last().at(0).toDate(), QDate(1989, 1, 8));
    // Another moment of the same day is a new minimumDateTime, not a new minimumDate.
    QVERIFY(edit.setMinimumDateTime(QDateTime(QDate(1989, 1, 8), QTime(12, 0))));
    QCOMPARE(counts(), QList<qsizetype>({2, 2, 0, 1, 0}));
    QCOMPARE(minimumMoment.last().at(0).toDateTime(), QDateTime(QDate(1989, 1, 8), QTime(12, 0)));
    // The same range again tells nothing; a refused one neither.
    QVERIFY(edit.setMinimumDateTime(QDateTime(QDate(1989, 1, 8), QTime(12, 0))));
    // 1980 lies before the minimum of 1989, so the range would be reversed and the writer refuses
    // it.
    QVERIFY(!edit.setMaximumDate(QDate(1980, 1, 1)));
    QCOMPARE(counts(), QList<qsizetype>({2, 2, 0, 1, 0}));
    // Both ends at once tell each end that changed.
    QVERIFY(edit.setDateRange(QDate(1990, 1, 1), QDate(2000, 12, 31)));
    // Two ends changed in one call, yet rangeChanged went from 2 to 3 only: it is sent once per
    // change of the range, not once per end.
    QCOMPARE(counts(), QList<qsizetype>({3, 3, 1, 2, 1}));
    QCOMPARE(maximumDay.last().at(0).toDate(), QDate(2000, 12, 31));
    QCOMPARE(maximumMoment.last().at(0).toDateTime(), QDate(2000, 12, 31).endOfDay());
}

void NotifyValuesTest::dayRangeWritersKeepEachControlsRule_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<bool>("taken");
    // Also tells the test how many signals to expect: a row that ends on 1990-01-01, the starting
    // minimum, is one where nothing changed.
    QTest::addColumn<QDate>("minimumAfter");
    // Both start from the range 1990-01-01 … 2000-12-31.
    QTest::newRow("date-time: a day")
        << QByteArray("date") << QDate(1995, 6, 1) << true << QDate(1995, 6, 1);
    // For this control an invalid day is accepted and means no minimum; the property then reads
    // 1873-01-01. The period control refuses the same input and keeps its end.
    QTest::newRow("date-time: an invalid day removes the end")
        << QByteArray("date") << QDate() << true << QDate(1873, 1, 1);
    QTest::newRow("date-time: after the maximum")
        << QByteArray("date") << QDate(2001, 1, 1) << false << QDate(1990, 1, 1);
    QTest::newRow("period: a day")
        << QByteArray("period") << QDate(1995, 6, 1) << true << QDate(1995, 6, 1);
    QTest::newRow("period: an invalid day is refused")
        << QByteArray("period") << QDate() << false << QDate(1990, 1, 1);
    QTest::newRow("period: the control's first day removes the end")
        << QByteArray("period") << QDate(1873, 1, 1) << true << QDate(1873, 1, 1);
    QTest::newRow("period: after the maximum")
        << QByteArray("period") << QDate(2001, 1, 1) << false << QDate(1990, 1, 1);
}

void NotifyValuesTest::dayRangeWritersKeepEachControlsRule() {
    QFETCH(QByteArray, control);
    QFETCH(QDate, minimum);
    QFETCH(bool, taken);
    QFETCH(QDate, minimumAfter);
    // The writers are called through the base class both controls share, so this shows that the
    // rule of the actual control applies even when the caller knows only the base.
    auto* edit = qobject_cast<TwaEraFieldHost*>(Control(control));
    QVERIFY(edit);
    QVERIFY(edit->setDateRange(QDate(1990, 1, 1), QDate(2000, 12, 31)));
    // Attached after the starting range is set, so that this first change is not counted.
    QSignalSpy minimumDay(edit, &TwaEraFieldHost::minimumDateChanged);
    QCOMPARE(edit->setMinimumDate(minimum), taken);
    QCOMPARE(edit->minimumDate(), minimumAfter);
    QCOMPARE(edit->maximumDate(), QDate(2000, 12, 31));
    // The expected count follows from the row: 0 when the minimum is still 1990-01-01, otherwise
    // 1. For example, 1995-06-01 is taken and told once, while 2001-01-01 is refused and not told.
    QCOMPARE(minimumDay.count(), minimumAfter == QDate(1990, 1, 1) ? 0 : 1);
}

// The test class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(NotifyValuesTest)
#include "notify_values_test.moc"
