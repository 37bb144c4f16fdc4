// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time control as a Qt developer connects it: the signals beside the handler events,
// the change signals of its settings, the value signals and the Qt-typed value accessors.
#include <QDataWidgetMapper>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>

#include "../date_edit/date_edit_form.h"
#include "abort.h"
#include "date_time.h"
#include "recording_message_sink.h"
#include "waReadingScope.h"

using namespace Qt::StringLiterals;

using namespace wa::test;

namespace {

// Month, day, hour, minute and second all differ, so a part that lands in the wrong field fails a
// comparison. With era display on, the year shows as 25, the same number as the day.
const QDateTime kChristmas(QDate(2013, 12, 25), QTime(13, 14, 15));

// Both encoders return a value that is dereferenced unchecked, so the argument must hold a valid
// date and time. Milliseconds are dropped, and an expected value that carried them would not
// match.
double Moment(const QDateTime& when) {
    const auto day = wa::EncodeDate(when.date().year(), when.date().month(), when.date().day());
    const auto time =
        wa::EncodeTime(when.time().hour(), when.time().minute(), when.time().second());
    return wa::CombineDateTime(*day, *time);
}

// The value a signal carried, for comparing with what was expected.
QDateTime Told(const QSignalSpy& spy, int index) {
    // The index must be below spy.count(). The tests here compare the count first, and a failed
    // QCOMPARE leaves the test function before this access.
    return spy.at(index).at(0).toDateTime();
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and for a data-driven test
// around each row. Settings and faults left by one test or row therefore do not reach the next,
// and expected signal counts can start from a newly built control. A slot ending in _data supplies
// the rows for the slot with the same name without the ending.
class DateEditSignalsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        // The sink comes first and goes last, so that it is in place for a message raised while
        // the form is being built or torn down.
        sink_ = std::make_unique<wa::RecordingMessageSink>();
        form_ = std::make_unique<DateEditForm>();
    }
    void cleanup() {
        form_.reset();
        sink_.reset();
    }

    void everyChangingSettingNotifies();
    void settingWritesNotifyOnlyOnChange_data();
    void settingWritesNotifyOnlyOnChange();
    void noEditGengoAlsoTellsGengo();

    void handlerEventsAndSignalsAtTheSameMoment();
    void keySignalsCarryTheKeyAsTheHandlerLeftIt();
    void enteringAndLeavingTheControl();

    void writesTellTheNewValue();
    void typingTellsOnceTheFieldsValidate();
    void faultsTellNoValueButTheErrorKinds();
    void clearingTellsAnInvalidValue();
    void nothingIsToldWhileReading();
    void designingNeitherValidatesNorReports();

    void qtTypedAccessors();
    void qtWritesFollowTheWriteRules();
    void errorKindsAsQtFlags();
    void mapperFindsTheUserProperty();

  private:
    TwaDateEdit& Edit() { return *form_->edit; }

    // Declared before form_ so that implicit destruction, which runs in reverse order, also
    // removes the form before the sink.
    std::unique_ptr<wa::RecordingMessageSink> sink_;
    std::unique_ptr<DateEditForm> form_;
};

void DateEditSignalsTest::everyChangingSettingNotifies() {
    // Every writable property, and every read-only one except the children and the base date,
    // changes at some time and must say so.
    const QMetaObject* meta = Edit().metaObject();
    // propertyCount() includes inherited properties, so this is the index of the first property
    // declared below QWidget. Starting at 0 would fail on QWidget's own properties, several of
    // which have no notify signal.
    const int first = QWidget::staticMetaObject.propertyCount();
    for (int i = first; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Child widgets are exposed as pointers, so a type name ending in an asterisk marks them.
        // The base date is passed over through isConstant() instead.
        const bool child = QByteArray(property.typeName()).endsWith('*');
        if (child || property.isConstant())
            continue;
        QVERIFY2(property.hasNotifySignal(), property.name());
    }
    // The user property is the one a QDataWidgetMapper picks when it is given no property name;
    // mapperFindsTheUserProperty relies on it.
    QCOMPARE(meta->userProperty().name(), "dateTimeValue");
}

void DateEditSignalsTest::settingWritesNotifyOnlyOnChange_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    const auto row = [](const char* name, QVariant value) {
        QTest::newRow(name) << QByteArray(name) << std::move(value);
    };
    row("EditStyle", QVariant::fromValue(TwaDateEdit::desYearMonthDayHMS));
    row("EditGengo", false);
    row("EditAmpm", true);
    row("LabelYear", QStringLiteral("ねん"));
    row("LabelSecond", QStringLiteral("s"));
    row("SpaceWidth", -5);
    row("Yeardigit", QVariant::fromValue(TwaDateEdit::yddigit2));
    row("DialogCaption", QStringLiteral("入力"));
    row("AutoSelect", false);
    row("DisableColor", QColor(Qt::red));
    row("DisableFontColor", QColor(Qt::black));
    row("DropDownKey", false);
    row("EnterNext", false);
    row("ExitCheck", true);
    row("FocusedColor", QColor(Qt::yellow));
    row("TabStop", false);
    row("Color", QColor(Qt::green));
    row("CanEmpty", false);
    row("Gengo", false);
    row("DisplayError", false);
    row("ShowGannen", true);
    row("PasteDate", true);
    row("CalendarButton", true);
    row("SpinKeys", true);
    row("ReadOnly", true);
    row("ThemeColors", true);
    row("EraInitials", true);
}

void DateEditSignalsTest::settingWritesNotifyOnlyOnChange() {
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    const QMetaProperty property =
        Edit().metaObject()->property(Edit().metaObject()->indexOfProperty(name));
    QVERIFY(property.isValid());
    QSignalSpy spy(&Edit(), property.notifySignal());
    QVERIFY(property.write(&Edit(), value));
    QCOMPARE(spy.count(), 1);
    // The signal carries the value the property now reads.
    QCOMPARE(spy.at(0).size(), 1);
    QCOMPARE(spy.at(0).at(0), property.read(&Edit()));
    QVERIFY(property.write(&Edit(), value));
    QCOMPARE(spy.count(), 1);
}

void DateEditSignalsTest::noEditGengoAlsoTellsGengo() {
    QSignalSpy gengo(&Edit(), &TwaDateEdit::gengoChanged);
    Edit().SetEditGengo(false);
    QCOMPARE(gengo.count(), 1);
    QVERIFY(!Edit().Gengo());
    // Gengo cannot come back while EditGengo is off: nothing changed, nothing told.
    Edit().SetGengo(true);
    QCOMPARE(gengo.count(), 1);
}

void DateEditSignalsTest::handlerEventsAndSignalsAtTheSameMoment() {
    QVERIFY(form_->Show());
    QStringList order;
    // The handler is given the field the event came from, not the control, so the log reads
    // MonthEdit. Handlers and signals write into one list, which lets a single comparison check
    // that each handler runs before its signal.
    Edit().SetOnChange([&](QWidget* sender) { order << u"OnChange "_s + sender->objectName(); });
    Edit().SetOnClick([&](QWidget* sender) { order << u"OnClick "_s + sender->objectName(); });
    connect(&Edit(), &TwaDateEdit::changed, this, [&] { order << u"changed"_s; });
    connect(&Edit(), &TwaDateEdit::clicked, this, [&] { order << u"clicked"_s; });
    QSignalSpy changed(&Edit(), &TwaDateEdit::changed);

    QTest::mouseClick(Edit().MonthEdit(), Qt::LeftButton);
    QTest::keyClick(Edit().MonthEdit(), Qt::Key_1);
    QCOMPARE(order, QStringList({u"OnClick MonthEdit"_s, u"clicked"_s, u"OnChange MonthEdit"_s,
                                 u"changed"_s}));

    // Delete on a drop-down that shows an item is a change of its own.
    Edit().SetDateTime(Moment(kChristmas));
    // Drops what the typing and the write above emitted, so the count below belongs to the Delete
    // key alone.
    changed.clear();
    Edit().GengoCombo()->setFocus();
    QTest::keyClick(Edit().GengoCombo(), Qt::Key_Delete);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Edit().GengoCombo()->currentIndex(), -1);
}

void DateEditSignalsTest::keySignalsCarryTheKeyAsTheHandlerLeftIt() {
    QVERIFY(form_->Show());
    // The key is passed by reference, and the handler's edit decides what happens next: 1 is
    // replaced by 5, and 2 becomes the null character, which consumes it.
    Edit().SetOnKeyPress([](QWidget*, QChar& key) {
        if (key == QLatin1Char('1'))
            key = QLatin1Char('5');
        else if (key == QLatin1Char('2'))
            key = QChar(0);
    });
    // For key-down, 0 is the value that consumes the key.
    Edit().SetOnKeyDown([](QWidget*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Left)
            key = 0;
    });
    QSignalSpy pressed(&Edit(), &TwaDateEdit::keyPressed);
    QSignalSpy down(&Edit(), &TwaDateEdit::keyDown);
    Edit().DayEdit()->setFocus();

    QTest::keyClick(Edit().DayEdit(), Qt::Key_1);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<QWidget*>(), Edit().DayEdit());
    QCOMPARE(pressed.at(0).at(1).value<QChar>(), QLatin1Char('5'));
    QCOMPARE(down.count(), 1);
    // The key-down signal still carries Key_1 although the field receives 5: the replacement is
    // made in the key-press handler, and the key-down handler left this key alone.
    QCOMPARE(down.at(0).at(1).toInt(), int(Qt::Key_1));
    QCOMPARE(Edit().DayEdit()->text(), QStringLiteral("5"));

    // A key the handler consumed is not told.
    QTest::keyClick(Edit().DayEdit(), Qt::Key_2);
    QCOMPARE(pressed.count(), 1);
    // Key 2 passed the key-down handler untouched and was told there; it was consumed only at the
    // key press. Hence this count rises while the other stays at 1.
    QCOMPARE(down.count(), 2);
    QTest::keyClick(Edit().DayEdit(), Qt::Key_Left);
    QCOMPARE(down.count(), 2);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(Edit().DayEdit()->text(), QStringLiteral("5"));
}

void DateEditSignalsTest::enteringAndLeavingTheControl() {
    QVERIFY(form_->Show());
    QStringList order;
    Edit().SetOnEnter([&](QWidget*) { order << u"OnEnter"_s; });
    Edit().SetOnExit([&](QWidget*) { order << u"OnExit"_s; });
    connect(&Edit(), &TwaDateEdit::entered, this, [&] { order << u"entered"_s; });
    connect(&Edit(), &TwaDateEdit::exited, this, [&] { order << u"exited"_s; });
    QSignalSpy focused(&Edit(), &TwaDateEdit::focusedChanged);

    form_->before->setFocus();
    QTest::keyClick(form_->before, Qt::Key_Tab);
    QTRY_VERIFY(Edit().isAncestorOf(QApplication::focusWidget()));
    // Moving between the fields is no entering.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(Edit().isAncestorOf(QApplication::focusWidget()));
    form_->after->setFocus();
    QTRY_COMPARE(order, QStringList({u"OnEnter"_s, u"entered"_s, u"OnExit"_s, u"exited"_s}));
    QCOMPARE(focused.count(), 2);
    QVERIFY(!Edit().Focused());
}

void DateEditSignalsTest::writesTellTheNewValue() {
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    QSignalSpy dateTime(&Edit(), &TwaDateEdit::dateTimeChanged);
    QSignalSpy date(&Edit(), &TwaDateEdit::dateChanged);
    QSignalSpy empty(&Edit(), &TwaDateEdit::isEmptyChanged);

    Edit().SetDateTime(Moment(kChristmas));
    QCOMPARE(dateTime.count(), 1);
    QCOMPARE(Told(dateTime, 0), kChristmas);
    QCOMPARE(date.count(), 1);
    QCOMPARE(date.at(0).at(0).toDate(), kChristmas.date());
    QCOMPARE(empty.count(), 1);

    // The same value again, and a read that shows it again, change nothing.
    Edit().SetDateTime(Moment(kChristmas));
    QCOMPARE(Edit().DateTime(), Moment(kChristmas));
    QCOMPARE(dateTime.count(), 1);

    // Another time on the same day is no new date.
    const QDateTime later(kChristmas.date(), QTime(20, 0, 1));
    Edit().SetDateTime(Moment(later));
    QCOMPARE(dateTime.count(), 2);
    QCOMPARE(Told(dateTime, 1), later);
    QCOMPARE(date.count(), 1);
}

void DateEditSignalsTest::typingTellsOnceTheFieldsValidate() {
    QVERIFY(form_->Show());
    Edit().SetGengo(false);
    // A QDateTime built from a valid date and an invalid QTime takes midnight, so Moment() reads 0
    // hours, and the expected value below is built the same way.
    Edit().SetDateTime(Moment(QDateTime(kChristmas.date(), QTime())));
    QSignalSpy dateTime(&Edit(), &TwaDateEdit::dateTimeChanged);

    // Entering the year selects it; the first three digits give years before 1873.
    QTest::mouseClick(Edit().YearEdit(), Qt::LeftButton);
    Edit().YearEdit()->selectAll();
    QTest::keyClicks(Edit().YearEdit(), QStringLiteral("2014"));
    QCOMPARE(dateTime.count(), 1);
    QCOMPARE(Told(dateTime, 0), QDateTime(QDate(2014, 12, 25), QTime()));
    // Nothing was validated visibly: the fields are as typed, no box, no fault recorded.
    QVERIFY(sink_->shown.empty());
    QCOMPARE(Edit().ErrorKinds(), quint16(0));

    // Month 1, then 13, which is no date, then back to 12 by erasing the 3.
    Edit().MonthEdit()->setFocus();
    Edit().MonthEdit()->selectAll();
    QTest::keyClicks(Edit().MonthEdit(), QStringLiteral("13"));
    QCOMPARE(dateTime.count(), 2);
    QCOMPARE(Told(dateTime, 1).date(), QDate(2014, 1, 25));
    // Backspace leaves 1 in the field, which is 25 January 2014 again. That was the last value
    // told, since 13 gave none, so nothing is sent; only the 2 that makes 12 brings the third
    // signal.
    QTest::keyClick(Edit().MonthEdit(), Qt::Key_Backspace);
    QTest::keyClick(Edit().MonthEdit(), Qt::Key_2);
    QCOMPARE(dateTime.count(), 3);
    QCOMPARE(Told(dateTime, 2).date(), QDate(2014, 12, 25));

    // Choosing the era from the list reads the year in that era.
    Edit().GengoCombo()->setFocus();
    // With DropDownKey off, the Down key moves the selection in the combo box, which ends at index
    // 1.
    Edit().SetDropDownKey(false);
    QTest::keyClick(Edit().GengoCombo(), Qt::Key_Down);
    QCOMPARE(Edit().GengoCombo()->currentIndex(), 1);
    QCOMPARE(dateTime.count(), 4);
    // The year field still holds 2014, now read as a year of era 1. The expected Gregorian year
    // comes from the library's own conversion with the same text and digit setting.
    QCOMPARE(Told(dateTime, 3).date(),
             QDate(wa::GregorianYearOf(1, "2014", wa::yddigit4, 0), 12, 25));
}

void DateEditSignalsTest::faultsTellNoValueButTheErrorKinds() {
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    Edit().SetDisplayError(false);
    Edit().SetDateTime(Moment(kChristmas));
    QSignalSpy dateTime(&Edit(), &TwaDateEdit::dateTimeChanged);
    QSignalSpy kinds(&Edit(), &TwaDateEdit::errorKindFlagsChanged);

    Edit().MonthEdit()->clear();
    Edit().HourEdit()->setText(QStringLiteral("25"));
    QCOMPARE(dateTime.count(), 0);
    QVERIFY_THROWS_EXCEPTION(wa::EAbort, Edit().DateTime());
    QCOMPARE(kinds.count(), 1);
    QCOMPARE(dateTime.count(), 0);
    // Validate() finds the same fault, records nothing new and tells nothing.
    QVERIFY(!Edit().Validate());
    QCOMPARE(kinds.count(), 1);
    QCOMPARE(dateTime.count(), 0);
    // The next success clears the kinds and tells the value the fields now hold.
    Edit().MonthEdit()->setText(QStringLiteral("11"));
    Edit().HourEdit()->setText(QStringLiteral("5"));
    QCOMPARE(dateTime.count(), 1);
    QCOMPARE(Told(dateTime, 0), QDateTime(QDate(2013, 11, 25), QTime(5, 14, 15)));
    QCOMPARE(Edit().DateTime(), Moment(Told(dateTime, 0)));
    QCOMPARE(kinds.count(), 2);
    QCOMPARE(dateTime.count(), 1);
}

void DateEditSignalsTest::clearingTellsAnInvalidValue() {
    Edit().SetDateTime(Moment(kChristmas));
    QSignalSpy dateTime(&Edit(), &TwaDateEdit::dateTimeChanged);
    QSignalSpy date(&Edit(), &TwaDateEdit::dateChanged);
    QSignalSpy empty(&Edit(), &TwaDateEdit::isEmptyChanged);
    Edit().SetEditEmpty();
    QCOMPARE(dateTime.count(), 1);
    QVERIFY(!Told(dateTime, 0).isValid());
    QCOMPARE(date.count(), 1);
    QVERIFY(!date.at(0).at(0).toDate().isValid());
    QCOMPARE(empty.count(), 1);
    QVERIFY(Edit().IsEmpty());

    // A change of style empties the control too.
    Edit().SetDateTime(Moment(kChristmas));
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHM);
    QCOMPARE(dateTime.count(), 3);
    QVERIFY(!Told(dateTime, 2).isValid());
}

void DateEditSignalsTest::nothingIsToldWhileReading() {
    QSignalSpy dateTime(&Edit(), &TwaDateEdit::dateTimeChanged);
    QSignalSpy space(&Edit(), &TwaDateEdit::spaceWidthChanged);
    {
        TwaReadingScope reading(Edit());
        Edit().SetSpaceWidth(3);
        Edit().YearEdit()->setText(QStringLiteral("2013"));
        Edit().MonthEdit()->setText(QStringLiteral("5"));
        Edit().DayEdit()->setText(QStringLiteral("6"));
        QCOMPARE(dateTime.count(), 0);
    }
    // The settings say what they became; the end of reading tells the value found.
    QCOMPARE(space.count(), 1);
    QCOMPARE(dateTime.count(), 1);
    QCOMPARE(Told(dateTime, 0), QDateTime(QDate(2013, 5, 6), QTime(0, 0)));
}

void DateEditSignalsTest::designingNeitherValidatesNorReports() {
    QVERIFY(form_->Show());
    form_->after->setFocus();
    Edit().SetDesigning(true);
    QSignalSpy dateTime(&Edit(), &TwaDateEdit::dateTimeChanged);
    QSignalSpy style(&Edit(), &TwaDateEdit::editStyleChanged);
    Edit().SetCanEmpty(false);
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    Edit().SetDateTime(Moment(kChristmas));
    // Writes store and show.
    QCOMPARE(Edit().YearEdit()->text(), QStringLiteral("25"));
    QCOMPARE(style.count(), 1);
    // No read validates, even of empty fields that CanEmpty refuses; nothing throws.
    Edit().SetEditEmpty();
    QCOMPARE(Edit().DateTime(), 0.0);
    QCOMPARE(Edit().Year(), 0);
    Edit().SetGengo(false);
    Edit().SetDateTime(std::nan(""));
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDay);
    Edit().SetDateTime(std::nan(""));
    QVERIFY(sink_->shown.empty());
    QCOMPARE(QApplication::focusWidget(), form_->after);
    QCOMPARE(dateTime.count(), 0);
}

void DateEditSignalsTest::qtTypedAccessors() {
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    QVERIFY(!Edit().dateTimeValue().isValid());
    QVERIFY(!Edit().dateValue().isValid());

    Edit().setDateTimeValue(kChristmas);
    QCOMPARE(Edit().DateTime(), Moment(kChristmas));
    QCOMPARE(Edit().dateTimeValue(), kChristmas);
    QCOMPARE(Edit().dateValue(), kChristmas.date());
    QCOMPARE(Edit().property("dateTimeValue").toDateTime(), kChristmas);

    // The same moment given in another zone is taken in local time.
    const QDateTime elsewhere = kChristmas.toOffsetFromUtc(9 * 3600);
    Edit().setDateTimeValue(elsewhere.addSecs(60));
    QCOMPARE(Edit().dateTimeValue(), kChristmas.addSecs(60));

    // Before 1900 the serial counts back from 1899-12-30.
    const QDateTime meiji(QDate(1873, 1, 1), QTime(6, 0));
    Edit().setDateTimeValue(meiji);
    QCOMPARE(Edit().dateTimeValue(), meiji);

    // A time style reads as that time on 1899-12-30.
    Edit().SetEditStyle(TwaDateEdit::desHourMinute);
    Edit().setDateTimeValue(kChristmas);
    // The hidden second field still counts, as in DateTime.
    QCOMPARE(Edit().dateTimeValue(), QDateTime(QDate(1899, 12, 30), QTime(13, 14, 15)));

    // An invalid QDateTime empties the control.
    Edit().setDateTimeValue(QDateTime());
    QVERIFY(Edit().IsEmpty());
    QVERIFY(!Edit().dateTimeValue().isValid());
}

void DateEditSignalsTest::qtWritesFollowTheWriteRules() {
    // A date with no serial day the control can store is refused with the kind a double's
    // write records, and without the abort or a box.
    QVERIFY(!Edit().setDateTimeValue(QDateTime(QDate(10000, 1, 1), QTime(1, 0))));
    QCOMPARE(Edit().ErrorKindFlags(),
             TwaDateEdit::TwaDateEditErrors(TwaDateEdit::derSetDateTimeError));
    // A read of fields that do not validate records the fault as DateTime does, and gives the
    // last value told (none here) instead of aborting.
    Edit().YearEdit()->setText(QStringLiteral("1800"));
    Edit().MonthEdit()->setText(QStringLiteral("1"));
    Edit().DayEdit()->setText(QStringLiteral("1"));
    QVERIFY(!Edit().dateValue().isValid());
    QVERIFY(Edit().ErrorKindFlags().testFlag(TwaDateEdit::derBeforeBaseDate));
    QVERIFY(sink_->shown.empty());
}

void DateEditSignalsTest::errorKindsAsQtFlags() {
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    Edit().SetDisplayError(false);
    Edit().SetDateTime(Moment(kChristmas));
    Edit().MonthEdit()->clear();
    Edit().HourEdit()->clear();
    QVERIFY_THROWS_EXCEPTION(wa::EAbort, Edit().DateTime());

    const TwaDateEdit::TwaDateEditErrors flags = Edit().ErrorKindFlags();
    // One read reports both blank fields, so validation does not stop at the first fault.
    QCOMPARE(flags, TwaDateEdit::derMonthEmpty | TwaDateEdit::derHourEmpty);
    QCOMPARE(quint16(flags.toInt()), Edit().ErrorKinds());
    // The two enumerations share names but not values: in wa the constant is a bit number, in
    // TwaDateEdit it is the mask with that bit set.
    QCOMPARE(Edit().ErrorKinds() & TwaDateEdit::derMonthEmpty, 1 << wa::derMonthEmpty);
    const QMetaEnum meta = QMetaEnum::fromType<TwaDateEdit::TwaDateEditErrors>();
    QVERIFY(meta.isFlag());
    QCOMPARE(meta.valueToKeys(flags.toInt()), QByteArray("derMonthEmpty|derHourEmpty"));
    QCOMPARE(Edit().property("ErrorKindFlags").value<TwaDateEdit::TwaDateEditErrors>(), flags);
}

void DateEditSignalsTest::mapperFindsTheUserProperty() {
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), kChristmas);
    model.setData(model.index(1, 0), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    // No property name is given, so the mapper falls back to the control's user property,
    // dateTimeValue.
    mapper.addMapping(&Edit(), 0);
    mapper.toFirst();
    QCOMPARE(Edit().dateTimeValue(), kChristmas);
    mapper.toNext();
    // The second row's year 2001 is year 13 of Heisei (2001 - 1988).
    QCOMPARE(Edit().YearEdit()->text(), QStringLiteral("13"));

    Edit().DayEdit()->setText(QStringLiteral("9"));
    // Submitting reads the property and stores it in the mapper's current row, here row 1. Month,
    // year and time must survive the edit of the day alone.
    QVERIFY(mapper.submit());
    QCOMPARE(model.data(model.index(1, 0)).toDateTime(),
             QDateTime(QDate(2001, 2, 9), QTime(4, 5, 6)));
}

// Supplies main() with a QApplication. The moc output has to be included after it because the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(DateEditSignalsTest)
#include "date_edit_signals_test.moc"
