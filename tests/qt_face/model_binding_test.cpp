// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Both controls bound to a model the two standard Qt ways a form edits records: a
// QDataWidgetMapper with submit() or AutoSubmit, through the USER property or a named one. And
// what those rely on: the FocusOut the control itself receives, editingFinished() and
// hasAcceptableInput().
#include <QApplication>
#include <QDataWidgetMapper>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

#include "../date_edit/date_edit_form.h"
#include "../shihan_edit/shihan_edit_form.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

namespace {

// Drives the date-time control and the period control through a QDataWidgetMapper and compares the
// model, the fields and the reported errors after each step. Every test starts from a newly built
// form and mapper over a model of three rows: column 0 holds date-times, column 1 plain dates, and
// row 2 is left without data to stand for NULL. A test adds its mapping first and then picks a
// row, which fills the control; edits go into the fields, and a submit or the loss of focus
// carries them back. The last tests leave the mapper unmapped and check the signals and properties
// of the date-time control alone.
const QDateTime kChristmas(QDate(2013, 12, 25), QTime(13, 14, 15));
// Month, day and time are single digits, so a test can also see that the month field shows "4" and
// not "04".
const QDateTime kSpring(QDate(2001, 4, 5), QTime(6, 7, 8));

// Counts the FocusOut events a widget receives itself.
class FocusOutCounter : public QObject {
  public:
    // An event filter on the control sees only events sent to that object, so focus changes among
    // its child fields are not counted unless the control itself gets a FocusOut.
    explicit FocusOutCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

  protected:
    // Returns false so that the event still reaches the control; swallowing it would change the
    // behaviour being measured.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            ++count;
        return false;
    }
};

// Clears nothing before typing and relies on the field to let the keys replace its text: "2014"
// typed over a shown 2013 must reach the model as 2014.
void Type(QWidget* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field, text);
}

// Sends the key to whichever widget has the focus now, so repeated calls walk on from field to
// field. With the Shift modifier Qt treats Key_Tab as a step backwards.
void PressTab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
}

}  // namespace

class ModelBindingTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test and every data row. The sink is made before the form, so that it
    // exists for the form's whole life.
    void init() {
        sink_ = std::make_unique<wa::RecordingMessageSink>();
        form_ = std::make_unique<wa::test::DateEditForm>();
        QVERIFY(form_->Show());
        // This style shows all six fields, year to second, which the field numbers and the Tab
        // counts further down depend on.
        Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
        // With the era off the year field holds Western years, so tests can write and expect texts
        // such as "2013".
        Edit().SetGengo(false);
        model_.clear();
        model_.setRowCount(3);
        // Row 2 gets no data in either column; the NULL tests need it to stay that way.
        model_.setColumnCount(2);
        model_.setData(model_.index(0, 0), kChristmas);
        model_.setData(model_.index(1, 0), kSpring);
        model_.setData(model_.index(0, 1), kChristmas.date());
        model_.setData(model_.index(1, 1), QDate(2020, 2, 29));
        mapper_ = std::make_unique<QDataWidgetMapper>();
        mapper_->setModel(&model_);
    }
    // Takes things down in reverse order: the mapper before the widgets it is mapped to, and the
    // sink last, so that it can still be read once the form is gone. The check makes it a
    // condition of every test that no message was shown: refused values and bad input may only be
    // reported through the error kinds.
    void cleanup() {
        mapper_.reset();
        form_.reset();
        QVERIFY(sink_->shown.empty());
        sink_.reset();
    }

    void submitOfBadInputKeepsTheRecord_data();
    void submitOfBadInputKeepsTheRecord();
    void rowsTheControlCannotShowAreRefused();
    void nullRowEmptiesTheControl();
    void dateColumnGetsADate();
    void periodColumnGetsItsFirstDay();
    void autoSubmitOnLeavingTheControl();
    void periodAutoSubmitOnLeavingTheControl();
    void controlItselfLosesTheFocusOnlyWhenLeft();
    void editingFinished_data();
    void editingFinished();
    void acceptableInput_data();
    void acceptableInput();

  private:
    TwaDateEdit& Edit() { return *form_->edit; }

    std::unique_ptr<wa::RecordingMessageSink> sink_;
    std::unique_ptr<wa::test::DateEditForm> form_;
    // Held by value and so shared by all tests, which is why init() clears it. It is declared
    // before the mapper, which keeps a plain pointer to it and is therefore destroyed first.
    QStandardItemModel model_;
    std::unique_ptr<QDataWidgetMapper> mapper_;
};

void ModelBindingTest::submitOfBadInputKeepsTheRecord_data() {
    QTest::addColumn<int>("field");  // 1 year … 6 second
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kinds");
    // Each row spoils one field of 2013-12-25 13:14:15 and names the single error expected, for
    // example month 13 as a date error and hour 25 as a time error.
    QTest::newRow("month 13") << 2 << u"13"_s << int(TwaDateEdit::derDateError);
    QTest::newRow("month empty") << 2 << QString() << int(TwaDateEdit::derMonthEmpty);
    QTest::newRow("year 1850") << 1 << u"1850"_s << int(TwaDateEdit::derBeforeBaseDate);
    QTest::newRow("hour 25") << 4 << u"25"_s << int(TwaDateEdit::derTimeError);
}

// Submits one spoiled field and checks both sides: the model keeps the old record, while the
// control keeps the bad text and reports the error.
void ModelBindingTest::submitOfBadInputKeepsTheRecord() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(int, kinds);
    // Manual submit leaves the explicit submit() below as the only thing that can write to the
    // model.
    mapper_->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    // No property is named, so the mapper uses the control's USER property, here the date-time
    // value.
    mapper_->addMapping(&Edit(), 0);
    mapper_->toFirst();
    QCOMPARE(Edit().dateTimeValue(), kChristmas);
    TwaFieldEdit* const fields[] = {Edit().YearEdit(), Edit().MonthEdit(),  Edit().DayEdit(),
                                    Edit().HourEdit(), Edit().MinuteEdit(), Edit().SecondEdit()};
    // The data counts fields from 1 and the array from 0, so month, field 2, is fields[1].
    fields[field - 1]->setText(text);
    // submit() returns true even though the record stays as it was, so its result does not tell a
    // caller that the input was bad; ErrorKinds() does.
    QVERIFY(mapper_->submit());
    QCOMPARE(model_.data(model_.index(0, 0)).toDateTime(), kChristmas);
    QCOMPARE(Edit().ErrorKinds(), kinds);
    QCOMPARE(fields[field - 1]->text(), text);

    // Reverting shows the record again, although the control holds that value already.
    mapper_->revert();
    QVERIFY(fields[field - 1]->text() != text);
    QVERIFY(Edit().hasAcceptableInput());
    QCOMPARE(Edit().dateTimeValue(), kChristmas);

    // The next row shows, the bad input gone.
    mapper_->toNext();
    QCOMPARE(Edit().dateTimeValue(), kSpring);
    QCOMPARE(Edit().MonthEdit()->text(), u"4"_s);
}

// Moves onto two values outside the control's range, the year 10000 and the year 1850. Both times
// the control must go on showing the Christmas value of row 0 and say why.
void ModelBindingTest::rowsTheControlCannotShowAreRefused() {
    model_.setData(model_.index(1, 0), QDateTime(QDate(10000, 1, 1), QTime(0, 0)));
    model_.setData(model_.index(2, 0), QDateTime(QDate(1850, 1, 1), QTime(0, 0)));
    mapper_->addMapping(&Edit(), 0);
    mapper_->toFirst();
    mapper_->toNext();
    QCOMPARE(Edit().ErrorKindFlags(),
             TwaDateEdit::TwaDateEditErrors(TwaDateEdit::derSetDateTimeError));
    QCOMPARE(Edit().YearEdit()->text(), u"2013"_s);
    mapper_->toNext();
    // The comparison is for equality, so the second refusal must replace the error of the first
    // and not be added to it.
    QCOMPARE(Edit().ErrorKindFlags(),
             TwaDateEdit::TwaDateEditErrors(TwaDateEdit::derBeforeBaseDate));
    QCOMPARE(Edit().dateTimeValue(), kChristmas);
}

void ModelBindingTest::nullRowEmptiesTheControl() {
    mapper_->addMapping(&Edit(), 0);
    // Row 1 is shown first so that the control has a value to lose when the NULL row comes.
    mapper_->setCurrentIndex(1);
    mapper_->setCurrentIndex(2);  // NULL
    QVERIFY(Edit().IsEmpty());
    QVERIFY(!Edit().dateTimeValue().isValid());
    QVERIFY(mapper_->submit());
    QVERIFY(!model_.data(model_.index(2, 0)).toDateTime().isValid());

    // A control that may not be empty keeps the row before, and says why.
    Edit().SetCanEmpty(false);
    mapper_->setCurrentIndex(1);
    mapper_->setCurrentIndex(2);
    QCOMPARE(Edit().ErrorKindFlags(), TwaDateEdit::TwaDateEditErrors(TwaDateEdit::derAllEmpty));
    QCOMPARE(Edit().dateTimeValue(), kSpring);
}

// Maps the control by property name, so that a column of plain dates is read and written as QDate.
void ModelBindingTest::dateColumnGetsADate() {
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDay);
    mapper_->addMapping(&Edit(), 1, "dateValue");
    mapper_->setCurrentIndex(1);
    QCOMPARE(Edit().DayEdit()->text(), u"29"_s);
    Edit().DayEdit()->setText(u"28"_s);
    QVERIFY(mapper_->submit());
    const QVariant stored = model_.data(model_.index(1, 1));
    // Comparing the type as well as the day catches a date-time written into the column, which
    // toDate() alone would hide.
    QCOMPARE(stored.metaType(), QMetaType::fromType<QDate>());
    QCOMPARE(stored.toDate(), QDate(2020, 2, 28));

    // In a style with the time, a day shows 0:00 and a NULL day empties the control.
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    mapper_->setCurrentIndex(0);
    QCOMPARE(Edit().HourEdit()->text(), u"0"_s);
    QCOMPARE(Edit().dateTimeValue(), kChristmas.date().startOfDay());
    mapper_->setCurrentIndex(2);
    QVERIFY(Edit().IsEmpty());
}

// The period control turns a date into its quarter and gives back that quarter's first day.
// 2020-02-29 shows as the fourth quarter, January to March, of the year that began in April 2019.
// With the year set to 2018 the same quarter starts on 2019-01-01, and this is what the model
// gets.
void ModelBindingTest::periodColumnGetsItsFirstDay() {
    shihan_test::ShihanEditForm form;
    QVERIFY(form.Show());
    mapper_->addMapping(form.edit, 1);
    mapper_->setCurrentIndex(1);
    QCOMPARE(form.edit->ShihanStr(), u"第４四半期"_s);
    form.edit->SetGengo(false);
    form.edit->YearEdit()->setText(u"2018"_s);
    QVERIFY(mapper_->submit());
    const QVariant stored = model_.data(model_.index(1, 1));
    QCOMPARE(stored.metaType(), QMetaType::fromType<QDate>());
    QCOMPARE(stored.toDate(), QDate(2019, 1, 1));

    // Fields that do not validate keep the record; a NULL row empties the control.
    form.edit->YearEdit()->setText(u"1850"_s);
    QVERIFY(mapper_->submit());
    QCOMPARE(model_.data(model_.index(1, 1)).toDate(), QDate(2019, 1, 1));
    mapper_->setCurrentIndex(2);
    QVERIFY(form.edit->IsEmpty());
}

// Never calls submit(): only the focus leaving the control may write to the model, so the model is
// read both before and after the Tab that leaves.
void ModelBindingTest::autoSubmitOnLeavingTheControl() {
    Edit().SetEditStyle(TwaDateEdit::desYearMonthDay);
    mapper_->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    mapper_->addMapping(&Edit(), 1, "dateValue");
    mapper_->addMapping(form_->after, 0);
    mapper_->toFirst();
    Type(Edit().YearEdit(), u"2014"_s);
    // Moving between the control's own fields commits nothing.
    PressTab();
    QCOMPARE(QApplication::focusWidget(), Edit().MonthEdit());
    PressTab();
    QCOMPARE(model_.data(model_.index(0, 1)).toDate(), kChristmas.date());
    // Tab out of the last field commits, as for the line edit beside it.
    PressTab();
    QCOMPARE(QApplication::focusWidget(), form_->after);
    QCOMPARE(model_.data(model_.index(0, 1)).toDate(), QDate(2014, 12, 25));

    // Leaving with input that does not validate commits nothing (typing "13" would commit the
    // January that "1" formed on the way, as dateTimeChanged told it).
    Type(Edit().MonthEdit(), u"0"_s);
    form_->before->setFocus(Qt::MouseFocusReason);
    QCOMPARE(model_.data(model_.index(0, 1)).toDate(), QDate(2014, 12, 25));
}

// The quarter list is the last stop, so the second Tab leaves. 2013-12-25 lies in the third
// quarter, October to December; with the year changed to 2014 the commit writes 2014-10-01.
void ModelBindingTest::periodAutoSubmitOnLeavingTheControl() {
    shihan_test::ShihanEditForm form;
    QVERIFY(form.Show());
    mapper_->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    mapper_->addMapping(form.edit, 1);
    form.edit->SetGengo(false);
    mapper_->toFirst();
    Type(form.edit->YearEdit(), u"2014"_s);
    PressTab();
    QCOMPARE(QApplication::focusWidget(), form.edit->ShihanCombo());
    QCOMPARE(model_.data(model_.index(0, 1)).toDate(), kChristmas.date());
    PressTab();
    QCOMPARE(QApplication::focusWidget(), form.after);
    QCOMPARE(model_.data(model_.index(0, 1)).toDate(), QDate(2014, 10, 1));
}

// The focus sits in child fields, and Qt sends FocusOut to those. The mapper's AutoSubmit watches
// the mapped widget, so the control has to receive one such event when it is left, and none for
// the moves year, month, year, second.
void ModelBindingTest::controlItselfLosesTheFocusOnlyWhenLeft() {
    FocusOutCounter control(&Edit());
    Type(Edit().YearEdit(), u"2014"_s);
    PressTab();
    PressTab(Qt::ShiftModifier);
    Edit().SecondEdit()->setFocus(Qt::MouseFocusReason);
    QCOMPARE(control.count, 0);
    form_->after->setFocus(Qt::MouseFocusReason);
    QCOMPARE(control.count, 1);
}

void ModelBindingTest::editingFinished_data() {
    QTest::addColumn<bool>("enterNext");
    QTest::addColumn<QByteArray>("steps");  // t Tab, e Enter, E Shift+Enter, 7 a digit, o out
    QTest::addColumn<int>("told");
    QTest::addColumn<bool>("inside");  // the focus is still inside at the end
    // Starting in the year, five Tabs reach the second and a sixth leaves the control. Enter in
    // the last field counts as finishing even when the focus stays; going out afterwards is told
    // again only if something changed in between, hence 1 for "Enter, then out unchanged" and 2
    // with a digit typed.
    QTest::newRow("between fields") << true << QByteArray("ttEt") << 0 << true;
    QTest::newRow("Enter between fields") << true << QByteArray("ee") << 0 << true;
    QTest::newRow("leaving by Tab") << true << QByteArray("tttttt") << 1 << false;
    QTest::newRow("leaving by a click") << true << QByteArray("7o") << 1 << false;
    QTest::newRow("Enter out of the last field") << true << QByteArray("ttttte") << 1 << false;
    QTest::newRow("Enter in the last field, staying") << false << QByteArray("ttttte") << 1 << true;
    QTest::newRow("Enter, then out unchanged") << false << QByteArray("ttttteo") << 1 << false;
    QTest::newRow("Enter, a change, then out") << false << QByteArray("ttttte7o") << 2 << false;
    QTest::newRow("Shift+Enter in the last field") << false << QByteArray("tttttE") << 0 << true;
}

void ModelBindingTest::editingFinished() {
    QFETCH(bool, enterNext);
    QFETCH(QByteArray, steps);
    QFETCH(int, told);
    QFETCH(bool, inside);
    Edit().SetEnterNext(enterNext);
    Edit().setDateTimeValue(kChristmas);
    // The spy starts after the value is set, so only what the steps cause is counted.
    QSignalSpy finished(&Edit(), &TwaDateEdit::editingFinished);
    Edit().YearEdit()->setFocus(Qt::MouseFocusReason);
    for (char step : steps) {
        // Looked up anew for each step, because the step before may have moved the focus.
        QWidget* focus = QApplication::focusWidget();
        switch (step) {
            case 't':
                PressTab();
                break;
            case 'e':
                QTest::keyClick(focus, Qt::Key_Return);
                break;
            case 'E':
                QTest::keyClick(focus, Qt::Key_Return, Qt::ShiftModifier);
                break;
            case '7':
                QTest::keyClick(focus, Qt::Key_7);
                break;
            case 'o':
                form_->before->setFocus(Qt::MouseFocusReason);
                break;
        }
        // Enter moves on once the key has been handled.
        QCoreApplication::processEvents();
    }
    QCOMPARE(finished.count(), told);
    QCOMPARE(Edit().isAncestorOf(QApplication::focusWidget()), inside);
}

void ModelBindingTest::acceptableInput_data() {
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<QString>("month");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("valid") << true << u"11"_s << false << true;
    QTest::newRow("month 13") << true << u"13"_s << false << false;
    QTest::newRow("month blank") << true << u" "_s << false << false;
    QTest::newRow("empty, may be") << true << QString() << true << true;
    QTest::newRow("empty, may not be") << false << QString() << true << false;
}

// Checks the answer, the property of the same name and the change signal together, first after
// spoiling the valid value and again after restoring one.
void ModelBindingTest::acceptableInput() {
    QFETCH(bool, canEmpty);
    QFETCH(QString, month);
    QFETCH(bool, empty);
    QFETCH(bool, acceptable);
    Edit().setDateTimeValue(kChristmas);
    // Set while the control holds a value, so that the starting state is acceptable in every row,
    // also where empty is not allowed.
    Edit().SetCanEmpty(canEmpty);
    QVERIFY(Edit().hasAcceptableInput());
    QSignalSpy changed(&Edit(), &TwaDateEdit::acceptableInputChanged);
    if (empty)
        Edit().SetEditEmpty();
    else
        Edit().MonthEdit()->setText(month);
    QCOMPARE(Edit().hasAcceptableInput(), acceptable);
    QCOMPARE(Edit().property("acceptableInput").toBool(), acceptable);
    // The signal is for a change of the answer, not for each edit: month 11 gives none, month 13
    // gives one, and the valid value set below brings it to two.
    QCOMPARE(changed.count(), acceptable ? 0 : 1);
    // Asking changes nothing: no report, no rewrite of the fields, no focus move.
    QCOMPARE(Edit().MonthEdit()->text(), empty ? QString() : month);
    QCOMPARE(Edit().ErrorKinds(), 0);
    // Back to a value that validates.
    Edit().setDateTimeValue(kSpring);
    QVERIFY(Edit().hasAcceptableInput());
    QCOMPARE(changed.count(), acceptable ? 0 : 2);
}

// Widgets need a QApplication, which this macro creates. It then runs the private slots in the
// order declared, with init() and cleanup() around each data row.
QTEST_MAIN(ModelBindingTest)
#include "model_binding_test.moc"
