// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Faults shown in place (InlineErrors) on both controls: for each fault validation reports, the
// same message and focus move as the message box of a control without it, but no box; the field
// at fault framed, with the message as its tooltip and as the accessible description a screen
// reader gets; and the mark gone once the fields form a value again.
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "recording_message_sink.h"
#include "waDateEdit.h"
#include "waShihanEdit.h"

using namespace Qt::StringLiterals;

namespace {

// A control, its fields filled by fill; answers what Validate found: the box text (empty: none)
// and the focused field's name.
struct Outcome {
    QString message;
    QString focused;
};

// The name makes runs in two windows comparable: the widgets differ, but the same field should
// carry the same name in both. Nothing focused and a focused widget without a name both give an
// empty string.
QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Asks the accessibility interface, not the widget's property, so the tests see what a screen
// reader would be told. A widget without an interface gives the same empty string as one without a
// description.
QString AccessibleDescription(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}

using Fill = std::function<void(TwaFieldHost&)>;

// The cast is unchecked, so this is for hosts that Run made with shihan false.
TwaDateEdit& Date(TwaFieldHost& host) {
    return static_cast<TwaDateEdit&>(host);
}

// The year counts within the era: 令和 8 is 2026, while 西暦 takes the year as written. The texts are
// set directly, so no key event and none of the key rules come into play.
void TypeDate(TwaDateEdit& edit, const QString& era, const QString& year, const QString& month,
              const QString& day) {
    edit.GengoCombo()->setCurrentIndex(edit.GengoCombo()->findText(era));
    edit.YearEdit()->setText(year);
    edit.MonthEdit()->setText(month);
    edit.DayEdit()->setText(day);
}

}  // namespace

// Qt Test handles column types through the meta-type system, which has to know Fill before the
// table uses it. The macro specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Fill)

class InlineErrorsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before and cleanup after every table row, so no message carries over to
    // the next. The sink is handed to nobody; it records while it exists and so must be there
    // before a control validates.
    void init() { sink_ = std::make_unique<wa::RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void markInsteadOfTheBox_data();
    void markInsteadOfTheBox();
    void offShowsTheBox();

  private:
    // A shown window with one control of the kind, filled, validated.
    Outcome Run(bool shihan, bool inlineErrors, const Fill& fill, QWidget& window,
                TwaFieldHost*& control);

    std::unique_ptr<wa::RecordingMessageSink> sink_;
};

// Both sides of a comparison come through here, so they differ in inlineErrors alone. The window
// owns the control, which leaves the pointer valid only as long as the caller's window. If the
// window does not become active, the outcome is empty and nothing has been validated.
Outcome InlineErrorsTest::Run(bool shihan, bool inlineErrors, const Fill& fill, QWidget& window,
                              TwaFieldHost*& control) {
    window.resize(700, 120);
    // A resting place for the focus outside the control; otherwise the field at fault might
    // already have it, and the move made by validation would not show. It has no name, so focus
    // left here reads as empty in the outcome.
    QWidget* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(0, 80, 20, 20);
    if (shihan)
        control = new TwaShihanEdit(&window);
    else
        control = new TwaDateEdit(&window);
    control->SetInlineErrors(inlineErrors);
    fill(*control);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    // Done after activation, because showing the window may itself have put the focus into a
    // field.
    other->setFocus();
    // Drops whatever filling or the focus change may have reported, so what is read below comes
    // from Validate.
    sink_->shown.clear();
    control->Validate();
    Outcome outcome;
    outcome.focused = FocusName();
    if (!sink_->shown.empty())
        outcome.message = QString::fromStdString(sink_->shown.back().text);
    return outcome;
}

// A fill starts from fields that form a value and then spoils one thing, so the row's fault is the
// only one there is to find.
void InlineErrorsTest::markInsteadOfTheBox_data() {
    QTest::addColumn<bool>("shihan");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("message");  // as the box shows it
    QTest::addColumn<Fill>("mend");        // makes the fields form a value again

    // Sets every date and time field, so it mends a date row whichever field was spoilt. Settings
    // made by the fill stay: 2026-12-31 lies inside the range of the last date row, and 1:02:03 is
    // good on the 12-hour clock as well.
    const Fill dateMend = [](TwaFieldHost& h) {
        TypeDate(Date(h), u"令和"_s, u"8"_s, u"12"_s, u"31"_s);
        Date(h).HourEdit()->setText(u"1"_s);
        Date(h).MinuteEdit()->setText(u"2"_s);
        Date(h).SecondEdit()->setText(u"3"_s);
    };
    // The style comes first so that the time fields are part of the control when they are filled;
    // dateMend relies on it having been set here.
    const auto timed = [](TwaFieldHost& h) {
        Date(h).SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
        TypeDate(Date(h), u"令和"_s, u"8"_s, u"12"_s, u"31"_s);
        Date(h).HourEdit()->setText(u"1"_s);
        Date(h).MinuteEdit()->setText(u"2"_s);
        Date(h).SecondEdit()->setText(u"3"_s);
    };
    QTest::newRow("date: every field empty") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        h.SetCanEmpty(false);
        h.SetEditEmpty();
    }) << u"入力欄が全て空白です．　　"_s << dateMend;
    // A partly filled value is a fault without SetCanEmpty(false), and has a message of its own.
    QTest::newRow("date: a blank field") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        Date(h).DayEdit()->clear();
    }) << u"空白の入力欄があります．　　"_s
                                         << dateMend;
    QTest::newRow("date: hour 24") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        Date(h).HourEdit()->setText(u"24"_s);
    }) << u"時刻の入力可能な値は23時59分59秒までです．　　"_s
                                   << dateMend;
    // On this clock the hours end at 11, so 12 is refused here though the 24-hour rows would take
    // it. The AM/PM choice is made so that the hour is the one thing wrong.
    QTest::newRow("date: hour 12 on the 12-hour clock") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        Date(h).SetEditAmpm(true);
        Date(h).AmpmCombo()->setCurrentIndex(0);
        Date(h).HourEdit()->setText(u"12"_s);
    }) << u"時刻の入力可能な値は11時59分59秒までです．　　"_s
                                                        << dateMend;
    QTest::newRow("date: minute 60") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        Date(h).MinuteEdit()->setText(u"60"_s);
    }) << u"時刻の入力可能な値は23時59分59秒までです．　　"_s
                                     << dateMend;
    // 2 and 30 each fit their fields; it is the date they form, 30 February 2026, that does not
    // exist.
    QTest::newRow("date: no such day") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        Date(h).MonthEdit()->setText(u"2"_s);
        Date(h).DayEdit()->setText(u"30"_s);
    }) << u"日付に変換できない値です.　　　"_s
                                       << dateMend;
    // One day before the earliest date, 1 January 1873.
    QTest::newRow("date: before 1873") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        TypeDate(Date(h), u"西暦"_s, u"1872"_s, u"12"_s, u"31"_s);
    }) << u"1873年1月1日(明治6年1月1日)より前の日付は処理できません．　　"_s
                                       << dateMend;
    // The empty message leaves the wording open: the test then asks for some message, the same in
    // both modes.
    QTest::newRow("date: beyond the era display") << false << Fill([timed](TwaFieldHost& h) {
        timed(h);
        TypeDate(Date(h), u"西暦"_s, u"2090"_s, u"1"_s, u"1"_s);
    }) << QString() << dateMend;
    // 令和11年1月1日 is 2029-01-01, one day past the end of the range.
    QTest::newRow("date: outside the range")
        << false << Fill([timed](TwaFieldHost& h) {
               timed(h);
               Date(h).setDateRange(QDate(1989, 1, 8), QDate(2028, 12, 31));
               TypeDate(Date(h), u"令和"_s, u"11"_s, u"1"_s, u"1"_s);
           })
        << u"1989年1月8日(平成1年1月8日)から2028年12月31日(令和10年12月31日)までの日付を入力"
           u"してください．　　"_s
        << dateMend;

    // Serves as the starting point and as the mend. The period rows all leave the year at
    // something other than 8, so the final setText is a real change; QLineEdit signals nothing
    // when the text stays the same.
    const auto period = [](TwaFieldHost& h) {
        auto& edit = static_cast<TwaShihanEdit&>(h);
        // The drop-downs first: an edit's new text is what tells the control.
        edit.GengoCombo()->setCurrentIndex(edit.GengoCombo()->findText(u"令和"_s));
        edit.ShihanCombo()->setCurrentIndex(0);
        edit.YearEdit()->setText(u"8"_s);
    };
    QTest::newRow("period: every field empty") << true << Fill([period](TwaFieldHost& h) {
        period(h);
        h.SetCanEmpty(false);
        h.SetEditEmpty();
    }) << u"入力欄が全て空白です．　　"_s << Fill(period);
    QTest::newRow("period: a blank year") << true << Fill([period](TwaFieldHost& h) {
        period(h);
        static_cast<TwaShihanEdit&>(h).YearEdit()->clear();
    }) << u"空白の入力欄があります．　　"_s
                                          << Fill(period);
    QTest::newRow("period: a year it cannot take") << true << Fill([period](TwaFieldHost& h) {
        period(h);
        auto& edit = static_cast<TwaShihanEdit&>(h);
        edit.GengoCombo()->setCurrentIndex(edit.GengoCombo()->findText(u"西暦"_s));
        edit.YearEdit()->setText(u"1800"_s);
    }) << u"処理できない年度または暦年です．　　"_s << Fill(period);
}

void InlineErrorsTest::markInsteadOfTheBox() {
    QFETCH(bool, shihan);
    QFETCH(Fill, fill);
    QFETCH(QString, message);
    QFETCH(Fill, mend);

    // What the box says, and where the focus goes, without InlineErrors.
    Outcome boxed;
    {
        // The inner block destroys this window and its control before the second one asks for
        // activation and focus.
        QWidget window;
        TwaFieldHost* control = nullptr;
        boxed = Run(shihan, false, fill, window, control);
    }
    // A run that never became active or found no fault has an empty message, and two empty
    // messages would compare equal further down.
    QVERIFY(!boxed.message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(boxed.message, message);

    QWidget window;
    TwaFieldHost* control = nullptr;
    Outcome marked = Run(shihan, true, fill, window, control);
    QVERIFY(sink_->shown.empty());
    QCOMPARE(marked.focused, boxed.focused);
    QCOMPARE(control->ErrorMessage(), boxed.message);
    // The focused widget stands for the field at fault. The parent check proves that the focus
    // moved, as the resting widget is a child of the window and not of the control.
    QWidget* field = QApplication::focusWidget();
    QVERIFY(field && field->parentWidget() == control);
    QCOMPARE(field->toolTip(), boxed.message);
    QCOMPARE(AccessibleDescription(field), boxed.message);
    auto* frame = control->findChild<QWidget*>(u"InlineErrorFrame"_s);
    QVERIFY(frame && frame->isVisible());
    QCOMPARE(frame->geometry(), field->geometry());
    // A read from C++ still ends in the abort, and still opens no box.
    QVERIFY(!wa::DropAbort([&] {
        if (shihan)
            static_cast<TwaShihanEdit*>(control)->FirstDate();
        else
            static_cast<TwaDateEdit*>(control)->DateTime();
    }));
    QVERIFY(sink_->shown.empty());

    // Created after the fault was marked, so it counts the clearing alone.
    QSignalSpy errors(control, &TwaFieldHost::errorChanged);
    // Several fields change one after another, yet one signal is expected, carrying the empty
    // text.
    mend(*control);
    QCOMPARE(control->ErrorMessage(), QString());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QString());
    // The frame is hidden and not deleted, so the pointer found earlier still serves.
    QVERIFY(frame->isHidden());
    QCOMPARE(field->toolTip(), QString());
    QCOMPARE(AccessibleDescription(field), QString());
    QVERIFY(control->Validate());
}

void InlineErrorsTest::offShowsTheBox() {
    QWidget window;
    TwaFieldHost* control = nullptr;
    // The temporary control is gone at the end of this statement, before Run puts its own into the
    // same window.
    QVERIFY(!TwaDateEdit(&window).InlineErrors());
    const Outcome boxed = Run(
        false, false, [](TwaFieldHost& h) { Date(h).YearEdit()->setText(u"1"_s); }, window,
        control);
    QCOMPARE(boxed.message, u"空白の入力欄があります．　　"_s);
    QCOMPARE(control->ErrorMessage(), QString());
    QVERIFY(!control->findChild<QWidget*>(u"InlineErrorFrame"_s));
    // Switched on, the next fault is marked and errorChanged tells it.
    QSignalSpy errors(control, &TwaFieldHost::errorChanged);
    control->SetInlineErrors(true);
    // The box from Run is still recorded and would fail the check for an empty sink.
    sink_->shown.clear();
    QVERIFY(!control->Validate());
    QVERIFY(sink_->shown.empty());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), u"空白の入力欄があります．　　"_s);
    // Off again: the mark goes with it.
    control->SetInlineErrors(false);
    // The fields are still at fault and nothing was validated again: switching off is enough to
    // clear the message and signal it.
    QCOMPARE(errors.size(), 2);
    QCOMPARE(control->ErrorMessage(), QString());
}

QTEST_MAIN(InlineErrorsTest)
#include "inline_errors_test.moc"
