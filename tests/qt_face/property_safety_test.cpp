// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Every property of both controls read and written through the meta-object system, as uic,
// QUiLoader, item delegates and QDataWidgetMapper do, while the fields hold input that does not
// validate and with values the controls cannot take: nothing throws, no message box opens, the
// focus stays, a read leaves the fields as typed, and a refused write keeps the value.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

#include "../date_edit/date_edit_form.h"
#include "../shihan_edit/shihan_edit_form.h"
#include "date_time.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

namespace {

const QDateTime kChristmas(QDate(2013, 12, 25), QTime(13, 14, 15));

// What the fields show: every edit's text and every drop-down's selection.
QStringList Shown(const QWidget& control) {
    // Line edits are searched at any depth, drop-downs only among the direct children. The object
    // name in front of each entry shows in a failure which field changed, and a drop-down without
    // a selection appears as -1.
    QStringList shown;
    for (const QLineEdit* edit : control.findChildren<QLineEdit*>())
        shown << edit->objectName() + u'=' + edit->text();
    for (const QComboBox* box : control.findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        shown << box->objectName() + u'=' + QString::number(box->currentIndex());
    return shown;
}

// Values no property of the controls takes as they are, or takes only in part.
QList<QVariant> HostileValues() {
    // These are mixed on purpose: a null variant, days after 9999 and before 1873, invalid dates,
    // and wrong or extreme types. Some properties can convert some of them, such as 42 for a
    // number, so the caller has to ask whether the write went through.
    return {QVariant(),
            QVariant(QDateTime(QDate(10000, 1, 1), QTime(0, 0))),
            QVariant(QDateTime()),
            QVariant(QDate(10000, 1, 1)),
            QVariant(QDate()),
            QVariant(QDateTime(QDate(1850, 5, 1), QTime(12, 0))),
            QVariant(u"abc"_s),
            QVariant(42),
            QVariant(std::nan("")),
            QVariant(-1.0e300)};
}

// The properties the controls add to QWidget's.
QList<QMetaProperty> OwnProperties(const QObject& control) {
    // Starts at QWidget's own count, since inherited properties come first. The properties are
    // taken from the actual class of the object, including those of classes between it and
    // QWidget.
    QList<QMetaProperty> own;
    const QMetaObject* meta = control.metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        own << meta->property(i);
    return own;
}

}  // namespace

class PropertySafetyTest : public QObject {
    Q_OBJECT

  private slots:
    // A new sink for each data row, so an empty shown list means that this row opened no message.
    void init() { sink_ = std::make_unique<wa::RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void dateEditProperties_data();
    void dateEditProperties();
    void shihanEditProperties_data();
    void shihanEditProperties();
    void dateEditRefusedWrites_data();
    void dateEditRefusedWrites();
    void shihanEditRefusedWrites_data();
    void shihanEditRefusedWrites();

  private:
    // Reads every property of control once set up, then writes every writable one with every
    // hostile value, each on a control set up afresh; focus is the widget holding the focus.
    void CheckEveryProperty(QWidget& control, const std::function<void()>& setUp,
                            const QWidget* focus);
    std::unique_ptr<wa::RecordingMessageSink> sink_;
};

void PropertySafetyTest::CheckEveryProperty(QWidget& control, const std::function<void()>& setUp,
                                            const QWidget* focus) {
    // The property marked USER, the one that item delegates and QDataWidgetMapper use by default;
    // it stands for the control's value in the checks below.
    const QByteArray user = control.metaObject()->userProperty().name();
    // Run after each single access, so a failure names the property that caused it. QVERIFY2 in
    // this lambda or in setUp leaves only the lambda: the loop goes on, but the failure stays
    // recorded.
    const auto quiet = [&](const QMetaProperty& property, const char* what) {
        const QByteArray where = QByteArray(what) + ' ' + property.name();
        QVERIFY2(sink_->shown.empty(), where.constData());
        QVERIFY2(QApplication::focusWidget() == focus, where.constData());
    };

    setUp();
    // All the reads share this one set-up. A read that changed a field is found by the comparison
    // straight after it, so no later property gets the blame.
    const QStringList typed = Shown(control);
    for (const QMetaProperty& property : OwnProperties(control)) {
        // The catch turns an exception into a failure that names the property; left alone, it
        // would escape to Qt Test without that name.
        try {
            property.read(&control);
        } catch (...) {
            QFAIL(qPrintable(u"reading "_s + QLatin1StringView(property.name()) + u" threw"_s));
        }
        quiet(property, "reading");
        QVERIFY2(Shown(control) == typed, property.name());
    }

    for (const QMetaProperty& property : OwnProperties(control)) {
        if (!property.isWritable())
            continue;
        for (const QVariant& value : HostileValues()) {
            // Needed for each value and not just for each property, since a write that succeeded
            // may have changed the style, the range or the value itself.
            setUp();
            const QStringList before = Shown(control);
            // Taken after the snapshot of the fields. With faulty input in the fields this gives
            // the value last told, so a refused write must keep that as well as the typed text.
            const QVariant held = control.property(user);
            bool written = false;
            try {
                written = property.write(&control, value);
            } catch (...) {
                QFAIL(qPrintable(u"writing "_s + QLatin1StringView(property.name()) + u" threw"_s));
            }
            quiet(property, "writing");
            // False means that Qt could not convert the value to the property's type. A writer
            // that was called and refused still counts as written, so that case is left to the two
            // RefusedWrites tests.
            if (!written) {
                QVERIFY2(Shown(control) == before, property.name());
                QVERIFY2(control.property(user) == held, property.name());
            }
        }
    }
}

void PropertySafetyTest::dateEditProperties_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("canEmpty");
    // A row has three texts for the date style or six with the time. The last texts may be left
    // out, but the order is fixed, since the test assigns them by position.
    QTest::addColumn<QStringList>("texts");  // year, month, day, hour, minute, second
    QTest::addColumn<QDateTime>("read");
    QTest::addColumn<int>("kinds");
    const int ymd = TwaDateEdit::desYearMonthDay;
    const int hms = TwaDateEdit::desYearMonthDayHMS;
    // What the date-only rows with a fault should read: the value from before the typing,
    // 2013-12-25, with its time cut to the start of the day by that style.
    const QDateTime day = kChristmas.date().startOfDay();
    QTest::newRow("valid") << ymd << true << QStringList{u"2014"_s, u"1"_s, u"2"_s}
                           << QDate(2014, 1, 2).startOfDay() << 0;
    // No step of the typing makes a valid date: 2013 is already there, 13 is no month, and the day
    // 1 does not cure it. So the value last told stays 2013-12-25.
    QTest::newRow("month 13") << ymd << true << QStringList{u"2013"_s, u"13"_s, u"1"_s} << day
                              << int(TwaDateEdit::derDateError);
    // Typed field by field, the month makes 2013-02-25 first, which is told.
    QTest::newRow("2/30") << ymd << true << QStringList{u"2013"_s, u"2"_s, u"30"_s}
                          << QDate(2013, 2, 25).startOfDay() << int(TwaDateEdit::derDateError);
    QTest::newRow("month empty") << ymd << true << QStringList{u"2013"_s, u""_s, u"1"_s} << day
                                 << int(TwaDateEdit::derMonthEmpty);
    QTest::newRow("before 1873") << ymd << true << QStringList{u"1850"_s, u"1"_s, u"1"_s} << day
                                 << int(TwaDateEdit::derBeforeBaseDate);
    QTest::newRow("all empty, CanEmpty off")
        << ymd << false << QStringList{u""_s, u""_s, u""_s} << day << int(TwaDateEdit::derAllEmpty);
    // The hour is typed before the minute and second, so the time is invalid from that step on and
    // the old 13:14:15 is kept whole.
    QTest::newRow("hour 24") << hms << true
                             << QStringList{u"2013"_s, u"12"_s, u"25"_s, u"24"_s, u"0"_s, u"0"_s}
                             << kChristmas << int(TwaDateEdit::derTimeError);
    // The hour 1 makes 1:14:15 and the minute 2 makes 1:02:15, both valid and told. The second 60
    // is then refused, so the value read is 1:02:15, with the old second 15.
    QTest::newRow("second 60") << hms << true
                               << QStringList{u"2013"_s, u"12"_s, u"25"_s, u"1"_s, u"2"_s, u"60"_s}
                               << QDateTime(kChristmas.date(), QTime(1, 2, 15))
                               << int(TwaDateEdit::derTimeError);
}

void PropertySafetyTest::dateEditProperties() {
    QFETCH(int, style);
    QFETCH(bool, canEmpty);
    QFETCH(QStringList, texts);
    QFETCH(QDateTime, read);
    QFETCH(int, kinds);
    wa::test::DateEditForm form;
    QVERIFY(form.Show());
    // The focus is parked on a widget outside the control, so a property access that pulls the
    // focus into a field is noticed.
    form.after->setFocus();
    TwaDateEdit& edit = *form.edit;
    // The order has to match that of the texts column.
    TwaFieldEdit* const fields[] = {edit.YearEdit(), edit.MonthEdit(),  edit.DayEdit(),
                                    edit.HourEdit(), edit.MinuteEdit(), edit.SecondEdit()};
    // Puts back each setting a hostile write can have changed before it types the row's input. The
    // order matters: CanEmpty is on while the control is reset and gets the row's value only once
    // kChristmas is in, and the texts come last, so that the faulty input stands on a known valid
    // value.
    const auto setUp = [&] {
        edit.SetEditEmpty();
        edit.SetCanEmpty(true);
        edit.SetEditStyle(static_cast<TwaDateEdit::TwaDateEditStyle>(style));
        edit.SetEditGengo(true);
        edit.SetEditAmpm(false);
        edit.SetGengo(false);
        // A hostile write may have set a range or a policy for values outside it.
        edit.setDateTimeRange(QDateTime(), QDateTime());
        edit.SetRangePolicy(TwaDateEdit::rpReport);
        edit.SetInlineErrors(false);
        edit.SetYeardigit(TwaDateEdit::yddigit4);
        edit.SetDisplayError(true);
        edit.SetDesigning(false);
        QVERIFY(edit.setDateTimeValue(kChristmas));
        edit.SetCanEmpty(canEmpty);
        // The fields are set one at a time, as a user would fill them, so a valid state on the way
        // becomes the value last told. Rows with three texts leave the time fields alone.
        for (int i = 0; i < texts.size(); ++i)
            fields[i]->setText(texts[i]);
        // The joined text is empty only when every text is. The era selection has to go too,
        // because a selected era would leave something in the control and the input would not be
        // wholly empty.
        if (texts.join(QString()).isEmpty())
            edit.GengoCombo()->setCurrentIndex(-1);
    };
    CheckEveryProperty(edit, setUp, form.after);
    // A failed check in the helper returns from the helper only, so the test has to ask before it
    // goes on.
    if (QTest::currentTestFailed())
        return;

    // What the value properties give: the typed value, or the last one told with the fault
    // recorded, and the parts of the same.
    setUp();
    // Read first, since this read records the fault that ErrorKinds gives on the next line.
    QCOMPARE(edit.property("dateTimeValue").toDateTime(), read);
    QCOMPARE(edit.property("ErrorKinds").toInt(), kinds);
    QCOMPARE(edit.property("dateValue").toDate(), read.date());
    QCOMPARE(edit.property("Year").toInt(), read.date().year());
    QCOMPARE(edit.property("DayStr").toString(), QString::number(read.date().day()));
    // Input is acceptable exactly in the rows that expect no fault, so the column needs no partner
    // of its own.
    QCOMPARE(edit.property("acceptableInput").toBool(), kinds == 0);
    QCOMPARE(edit.ErrorKinds(), kinds);
}

void PropertySafetyTest::shihanEditProperties_data() {
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("first");
    // The first day of the quarter that holds 2013-12-25, the value every row is given before its
    // input is typed.
    const QDate told(2013, 10, 1);
    // The year 2014 first combines with the quarter already selected, then index 0 selects the
    // first quarter of the fiscal year, which starts on 2014-04-01.
    QTest::newRow("valid") << true << u"2014"_s << 0 << QDate(2014, 4, 1);
    QTest::newRow("period empty") << true << u"2013"_s << -1 << told;
    // The faulty rows select index 1, not the quarter already set. The year is typed first and
    // stays faulty, so this selection cannot make a new valid period either.
    QTest::newRow("year empty") << true << QString() << 1 << told;
    QTest::newRow("before 1873") << true << u"1850"_s << 1 << told;
    QTest::newRow("year 0") << true << u"0"_s << 1 << told;
    QTest::newRow("all empty, CanEmpty off") << false << QString() << -1 << told;
}

void PropertySafetyTest::shihanEditProperties() {
    QFETCH(bool, canEmpty);
    QFETCH(QString, year);
    QFETCH(int, period);
    QFETCH(QDate, first);
    shihan_test::ShihanEditForm form;
    QVERIFY(form.Show());
    form.after->setFocus();
    TwaShihanEdit& edit = *form.edit;
    // The same idea as for the date-time control: settings back first, then a valid period, then
    // the row's input. The range is widened with real days here, where the other control is given
    // two invalid moments.
    const auto setUp = [&] {
        edit.SetEditEmpty();
        edit.SetCanEmpty(true);
        edit.SetEditStyle(TwaShihanEdit::NendoShihanki);
        edit.SetEditGengo(true);
        edit.SetGengo(false);
        // A hostile write may have set a range or a policy for periods outside it.
        edit.setDateRange(QDate(1873, 1, 1), QDate(9999, 12, 31));
        edit.SetRangePolicy(TwaShihanEdit::rpReport);
        edit.SetInlineErrors(false);
        edit.SetYeardigit(TwaShihanEdit::yddigit4);
        edit.SetDisplayError(true);
        edit.SetDesigning(false);
        QVERIFY(edit.setFirstDateValue(QDate(2013, 12, 25)));
        edit.SetCanEmpty(canEmpty);
        edit.YearEdit()->setText(year);
        edit.ShihanCombo()->setCurrentIndex(period);
        // Only a row with neither year nor quarter drops the era as well; in the other faulty rows
        // the era stays selected.
        if (year.isEmpty() && period < 0)
            edit.GengoCombo()->setCurrentIndex(-1);
    };
    CheckEveryProperty(edit, setUp, form.after);
    if (QTest::currentTestFailed())
        return;

    setUp();
    QCOMPARE(edit.property("firstDateValue").toDate(), first);
    // A quarter ends one day before the next one begins: from 2014-04-01, three months on is
    // 2014-07-01, and one day back is 2014-06-30.
    QCOMPARE(edit.property("lastDateValue").toDate(), first.addMonths(3).addDays(-1));
    // Year is the fiscal year, which begins in April, so going back three months gives it:
    // 2014-04-01 becomes 2014-01-01, and 2013-10-01 becomes 2013-07-01. A quarter from January on
    // would give the year before.
    QCOMPARE(edit.property("Year").toInt(), first.addMonths(-3).year());
    // The faulty rows all fall back to 2013-10-01, so this date marks them. A new valid row must
    // not use that quarter, or it would be expected to be unacceptable.
    QCOMPARE(edit.property("acceptableInput").toBool(), first != QDate(2013, 10, 1));
}

void PropertySafetyTest::dateEditRefusedWrites_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<int>("yeardigit");
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    // The fault that ErrorKinds must hold right after the write; 0 marks the rows where no writer
    // runs.
    QTest::addColumn<int>("kinds");
    const int ymd = TwaDateEdit::desYearMonthDay;
    const int hms = TwaDateEdit::desYearMonthDayHMS;
    const int d4 = TwaDateEdit::yddigit4;
    const auto row = [&](const char* name, int style, bool gengo, int digits, bool canEmpty,
                         const char* property, QVariant value, int kinds) {
        QTest::newRow(name) << style << gengo << digits << canEmpty << QByteArray(property)
                            << std::move(value) << kinds;
    };
    const int setError = TwaDateEdit::derSetDateTimeError;
    row("10000-01-01", ymd, true, d4, true, "dateTimeValue",
        QDateTime(QDate(10000, 1, 1), QTime(0, 0)), setError);
    row("10000-01-01 with time", hms, true, d4, true, "dateTimeValue",
        QDateTime(QDate(10000, 1, 1), QTime(1, 0)), setError);
    row("QDate 10000-01-01", ymd, true, d4, true, "dateValue", QDate(10000, 1, 1), setError);
    row("1850", ymd, true, d4, true, "dateTimeValue", QDateTime(QDate(1850, 5, 1), QTime(0, 0)),
        int(TwaDateEdit::derBeforeBaseDate));
    // The day just before the first one the control takes, 1873-01-01, so an error of one day in
    // the limit would be found.
    row("QDate 1872-12-31", ymd, true, d4, true, "dateValue", QDate(1872, 12, 31),
        int(TwaDateEdit::derBeforeBaseDate));
    row("2090 in era form", ymd, true, d4, true, "dateValue", QDate(2090, 1, 1),
        int(TwaDateEdit::derChangeGengo));
    // The control holds 2013, and with two-digit years the field has no place for a century. 1985
    // could be shown only as 85, so it is refused rather than shown ambiguously.
    row("two digits of another century", ymd, false, TwaDateEdit::yddigit2, true, "dateValue",
        QDate(1985, 6, 15), setError);
    // An invalid moment asks for an empty control. With CanEmpty off that is refused as all empty,
    // not as a bad date. The two null rows below must end the same way.
    row("invalid, CanEmpty off", ymd, true, d4, false, "dateTimeValue", QDateTime(),
        int(TwaDateEdit::derAllEmpty));
    row("null, CanEmpty off", ymd, true, d4, false, "dateTimeValue", QVariant(),
        int(TwaDateEdit::derAllEmpty));
    row("null QDate, CanEmpty off", ymd, true, d4, false, "dateValue", QVariant(),
        int(TwaDateEdit::derAllEmpty));
    row("NaN", ymd, true, d4, true, "DateTime", std::nan(""), setError);
    row("infinite", ymd, true, d4, true, "Date", HUGE_VAL, setError);
    // Qt finds no conversion from this type, or from the text in the next two rows, so it gives up
    // before calling the writer. No fault is recorded, hence the 0.
    row("a number for a date", ymd, true, d4, true, "dateTimeValue", 42, 0);
    row("a text for a date", ymd, true, d4, true, "dateValue", u"abc"_s, 0);
    row("a text for a number", ymd, true, d4, true, "DateTime", u"abc"_s, 0);
}

void PropertySafetyTest::dateEditRefusedWrites() {
    QFETCH(int, style);
    QFETCH(bool, gengo);
    QFETCH(int, yeardigit);
    QFETCH(bool, canEmpty);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(int, kinds);
    wa::test::DateEditForm form;
    QVERIFY(form.Show());
    form.after->setFocus();
    TwaDateEdit& edit = *form.edit;
    edit.SetEditStyle(static_cast<TwaDateEdit::TwaDateEditStyle>(style));
    edit.SetGengo(gengo);
    edit.SetYeardigit(static_cast<TwaDateEdit::TwaYeardigitSet>(yeardigit));
    // Set while CanEmpty still has its initial state; the row's value follows on the next line.
    QVERIFY(edit.setDateTimeValue(kChristmas));
    edit.SetCanEmpty(canEmpty);
    // Taken from the control and not from kChristmas, because a date-only style does not give the
    // time back.
    const QDateTime held = edit.dateTimeValue();
    const QStringList shown = Shown(edit);
    // Attached after the valid value is in, so the expected count is 0.
    QSignalSpy told(&edit, &TwaDateEdit::dateTimeChanged);

    // Qt answers true for a writer it could call, whatever the writer answers.
    edit.setProperty(property, value);
    // Until the next read or write, which the read of the value below is.
    QCOMPARE(edit.ErrorKinds(), kinds);
    QCOMPARE(edit.dateTimeValue(), held);
    QCOMPARE(Shown(edit), shown);
    // A refused value must not be told: a bound model would otherwise store a change that never
    // happened.
    QCOMPARE(told.count(), 0);
    QVERIFY(sink_->shown.empty());
    QCOMPARE(QApplication::focusWidget(), form.after);
    // The writers themselves answer the refusal.
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        QVERIFY(!edit.setDateTimeValue(value.toDateTime()));
    // Each check runs only for rows whose value has exactly that type. Null variants, numbers and
    // texts given for dates match none of them, as there is no direct call to make.
    if (value.metaType() == QMetaType::fromType<QDate>())
        QVERIFY(!edit.setDateValue(value.toDate()));
    if (value.metaType() == QMetaType::fromType<double>())
        QVERIFY(!edit.setDateTime(value.toDouble()));
    // Repeated because the direct calls above were a second attempt to write, which must leave the
    // value alone too.
    QCOMPARE(edit.dateTimeValue(), held);
}

void PropertySafetyTest::shihanEditRefusedWrites_data() {
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<int>("yeardigit");
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    const int d4 = TwaShihanEdit::yddigit4;
    const auto row = [](const char* name, bool gengo, int digits, bool canEmpty,
                        const char* property, QVariant value) {
        QTest::newRow(name) << gengo << digits << canEmpty << QByteArray(property)
                            << std::move(value);
    };
    row("10000-01-01", true, d4, true, "firstDateValue", QDate(10000, 1, 1));
    row("1850", true, d4, true, "firstDateValue", QDate(1850, 5, 1));
    // The day itself is after 1873-01-01, but the fiscal year begins in April, so 1873-03-31
    // belongs to fiscal 1872 and is refused.
    row("fiscal 1872", true, d4, true, "firstDateValue", QDate(1873, 3, 31));
    row("2090 in era form", true, d4, true, "firstDateValue", QDate(2090, 5, 1));
    row("two digits of another century", false, TwaShihanEdit::yddigit2, true, "firstDateValue",
        QDate(1985, 6, 15));
    row("invalid, CanEmpty off", true, d4, false, "firstDateValue", QDate());
    // Must end like the invalid QDate above it: with CanEmpty off, neither may empty the control.
    row("null, CanEmpty off", true, d4, false, "firstDateValue", QVariant());
    row("Date before year 1", true, d4, true, "Date", -700000.0);
    row("Date NaN", true, d4, true, "Date", std::nan(""));
    row("a text for a date", true, d4, true, "firstDateValue", u"abc"_s);
}

void PropertySafetyTest::shihanEditRefusedWrites() {
    QFETCH(bool, gengo);
    QFETCH(int, yeardigit);
    QFETCH(bool, canEmpty);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    shihan_test::ShihanEditForm form;
    QVERIFY(form.Show());
    form.after->setFocus();
    TwaShihanEdit& edit = *form.edit;
    edit.SetGengo(gengo);
    edit.SetYeardigit(static_cast<TwaShihanEdit::TwaYeardigitsSet>(yeardigit));
    // Any day of a quarter selects it: 2013-12-25 gives the period from 2013-10-01 to 2013-12-31
    // that is checked below.
    QVERIFY(edit.setFirstDateValue(QDate(2013, 12, 25)));
    edit.SetCanEmpty(canEmpty);
    const QStringList shown = Shown(edit);
    QSignalSpy told(&edit, &TwaShihanEdit::periodChanged);

    edit.setProperty(property, value);
    QCOMPARE(edit.firstDateValue(), QDate(2013, 10, 1));
    QCOMPARE(edit.lastDateValue(), QDate(2013, 12, 31));
    QCOMPARE(Shown(edit), shown);
    // Date keeps the very day that was given, while firstDateValue gives the start of its quarter.
    // A refused write that only reset this day within the same quarter would be seen here and
    // nowhere above.
    QCOMPARE(edit.Date(), wa::EncodeDate(2013, 12, 25).value());
    QCOMPARE(told.count(), 0);
    QVERIFY(sink_->shown.empty());
    QCOMPARE(QApplication::focusWidget(), form.after);
    if (value.metaType() == QMetaType::fromType<QDate>())
        QVERIFY(!edit.setFirstDateValue(value.toDate()));
    // This covers the rows that write Date. Here the writer's own answer is checked, since
    // setProperty does not pass it on.
    if (value.metaType() == QMetaType::fromType<double>())
        QVERIFY(!edit.setDate(value.toDouble()));
    QCOMPARE(edit.firstDateValue(), QDate(2013, 10, 1));
}

QTEST_MAIN(PropertySafetyTest)
#include "property_safety_test.moc"
