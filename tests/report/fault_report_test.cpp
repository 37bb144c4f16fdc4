// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// How faults and the silent abort reach a host. A fault report with the program's real message
// box, answered by a timer as a user, a network event or a window manager would end it: closed
// with OK, or the box, the control or its whole window deleted while it is open. The report
// runs after the focus change that led to it, and nothing of a deleted control runs after it
// is gone. Validate() finds what a read finds, without the abort. A handler's abort during a
// call of the control ends that call once the fields show the whole value.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include "abort.h"
#include "date_time.h"
#include "recording_message_sink.h"
#include "waDateEdit.h"
#include "waMessageBox.h"
#include "waShihanEdit.h"

using namespace Qt::StringLiterals;

namespace {

QString FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// A window with a line edit, the control and another line edit, in that tab order, the control
// holding a wrong input: month 13 in the date-time control, a blank year in the period control.
struct ReportForm {
    explicit ReportForm(const QString& kind, bool wrongInput = true) : window(new QWidget) {
        window->resize(760, 200);
        auto* before = new QLineEdit(window);
        before->setObjectName(QStringLiteral("before"));
        before->setGeometry(5, 5, 100, 25);
        if (kind == u"date"_s) {
            auto* date = new TwaDateEdit(window);
            if (wrongInput) {
                date->GengoCombo()->SetIndexQuietly(0);
                date->YearEdit()->setText(QStringLiteral("2013"));
                date->MonthEdit()->setText(QStringLiteral("13"));
                date->DayEdit()->setText(QStringLiteral("1"));
            }
            read = [date] { date->DateTime(); };
            message = QStringLiteral("日付に変換できない値です.　　　");
            control = date;
        } else {
            auto* period = new TwaShihanEdit(window);
            if (wrongInput) {
                period->GengoCombo()->SetIndexQuietly(0);
                period->ShihanCombo()->SetIndexQuietly(1);
            }
            read = [period] { period->FirstDate(); };
            message = QStringLiteral("空白の入力欄があります．　　");
            control = period;
        }
        control->setObjectName(QStringLiteral("control"));
        control->move(5, 40);
        after = new QLineEdit(window);
        after->setObjectName(QStringLiteral("after"));
        after->setGeometry(5, 150, 100, 25);
    }
    ~ReportForm() { delete window.data(); }

    // Writes the fields: "name=text" for an edit, "name=#index" for a drop-down.
    void Enter(const QStringList& entries) {
        for (const QString& entry : entries) {
            const QString name = entry.section(u'=', 0, 0);
            const QString value = entry.section(u'=', 1);
            if (auto* box = control->findChild<TwaFieldCombo*>(name))
                box->SetIndexQuietly(value.mid(1).toInt());
            else
                control->findChild<QLineEdit*>(name)->setText(value);
        }
    }

    // The texts of the control's field edits and drop-downs, in their order.
    QStringList Texts() const {
        QStringList texts;
        for (QWidget* child : control->findChildren<QWidget*>()) {
            if (auto* box = qobject_cast<QComboBox*>(child))
                texts << box->currentText();
            else if (auto* edit = qobject_cast<QLineEdit*>(child))
                texts << edit->text();
        }
        return texts;
    }

    QString FocusName() const {
        QWidget* w = window->focusWidget();
        return w ? w->objectName() : QStringLiteral("(none)");
    }

    QPointer<QWidget> window;
    QPointer<TwaFieldHost> control;
    QPointer<QLineEdit> after;
    std::function<void()> read;
    QString message;
};

// Waits for the next message box and answers it with answer once it is up; log receives
// "box:" and its text.
void AnswerBox(QObject* context, QStringList& log, std::function<void(QMessageBox*)> answer) {
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, &log, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        log << u"box:"_s + box->text();
        answer(box);
    });
    poll->start(10);
}

}  // namespace

class FaultReportTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { previous_ = wa::SetMessageSink(&boxes_); }
    void cleanup() { wa::SetMessageSink(previous_); }

    void realBox_data();
    void realBox();
    void boxShowsItsWholeCaption_data();
    void boxShowsItsWholeCaption();
    void validateFindsWhatAReadFinds_data();
    void validateFindsWhatAReadFinds();
    void handlerAbortEndsTheCall_data();
    void handlerAbortEndsTheCall();

  private:
    TwaMessageBoxSink boxes_;
    wa::MessageSink* previous_ = nullptr;
};

void FaultReportTest::boxShowsItsWholeCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("the date form's")
        << QStringLiteral("元号選択式日付時刻入力コンポーネント　テスト");
    QTest::newRow("short") << QStringLiteral("日付");
    QTest::newRow("empty") << QString();
}

// The box is wide enough for its whole caption in a window manager's bold title with its
// buttons; an empty caption stays empty, though Qt would title the window with the program's
// name: the window gets a title that shows nothing.
void FaultReportTest::boxShowsItsWholeCaption() {
    QFETCH(QString, caption);
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList log;
    int width = 0;
    QString title;
    QString systemTitle;
    AnswerBox(this, log, [&](QMessageBox* box) {
        width = box->width();
        title = box->windowTitle();
        systemTitle = box->windowHandle()->title();
        box->button(QMessageBox::Ok)->click();
    });
    boxes_.ShowInformation(caption.toStdString(), "入力した値が正しくありません．");
    QCOMPARE(title, caption);
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(caption) + 4 * bar,
             qPrintable(QString::number(width)));
    if (caption.isEmpty()) {
        QVERIFY(!systemTitle.isEmpty());
        for (const QChar c : systemTitle)
            QCOMPARE(c.category(), QChar::Other_Format);
    } else {
        QCOMPARE(systemTitle, caption);
    }
}

void FaultReportTest::realBox_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("answer");
    for (const char* kind : {"date", "period"}) {
        for (const char* trigger : {"exit", "read"}) {
            for (const char* answer : {"ok", "box deleted", "control deleted", "window deleted"})
                QTest::addRow("%s, %s, %s", kind, trigger, answer) << kind << trigger << answer;
        }
    }
}

void FaultReportTest::realBox() {
    QFETCH(QString, kind);
    QFETCH(QString, trigger);
    QFETCH(QString, answer);
    auto form = std::make_unique<ReportForm>(kind);
    QStringList log;
    const QString expectedMessage = form->message;
    TwaFieldHost* control = form->control;
    control->SetExitCheck(true);
    control->SetOnExit([&log](QWidget*) { log << u"exit"_s; });
    control->SetOnEnter([&log](QWidget*) { log << u"enter"_s; });
    form->window->show();
    form->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form->window));
    control->findChild<QWidget*>(QStringLiteral("YearEdit"))->setFocus();
    log.clear();
    // Connected after the control: the focus change has reached every receiver before this.
    QObject receiver;
    connect(qApp, &QApplication::focusChanged, &receiver, [&log, &form](QWidget*, QWidget* now) {
        if (now && form && now->window() == form->window)
            log << u"focus:"_s + now->objectName();
    });

    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    AnswerBox(this, log, [&](QMessageBox* box) {
        caption = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        if (answer == u"ok"_s)
            box->button(QMessageBox::Ok)->click();
        else if (answer == u"box deleted"_s)
            delete box;
        else if (answer == u"control deleted"_s) {
            // The box stays until the user closes it.
            delete form->control.data();
            box->button(QMessageBox::Ok)->click();
        } else
            form.reset();
    });
    bool readAborted = false;
    if (trigger == u"exit"_s)
        form->after->setFocus();
    else
        readAborted = !wa::DropAbort([&] { form->read(); });
    QTRY_VERIFY(log.contains(u"box:"_s + expectedMessage));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(caption, kind == u"date"_s ? QStringLiteral("日付時刻入力") : QString());
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::Ok);
    if (trigger == u"read"_s)
        QVERIFY(readAborted);
    else
        // The box comes once the focus change has been delivered, not inside it.
        QCOMPARE(log.mid(0, 2), (QStringList{u"exit"_s, u"focus:after"_s}));

    if (answer == u"window deleted"_s) {
        QVERIFY(!form);
        return;
    }
    const QString shown = u"box:"_s + expectedMessage;
    if (answer == u"control deleted"_s) {
        QVERIFY(!form->control);
        QVERIFY(form->window);
        return;
    }
    // After the box, the focus goes back to the field at fault, which enters the control again
    // when the exit had left it.
    QTRY_COMPARE(FocusName(), QStringLiteral("YearEdit"));
    QVERIFY(form->control->Focused());
    if (trigger == u"exit"_s)
        QCOMPARE(log, (QStringList{u"exit"_s, u"focus:after"_s, shown, u"enter"_s,
                                   u"focus:YearEdit"_s}));
    else
        QCOMPARE(log, (QStringList{shown, u"focus:YearEdit"_s}));
}

void FaultReportTest::validateFindsWhatAReadFinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("displayError");
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("focus");

    const QStringList date{u"GengoCombo=#0"_s, u"YearEdit=2013"_s, u"MonthEdit=012"_s,
                           u"DayEdit=05"_s};
    QTest::newRow("date, good, leading zeros") << "date" << date << true << true << true << "";
    QTest::newRow("date, month 13")
        << "date"
        << QStringList{u"GengoCombo=#0"_s, u"YearEdit=2013"_s, u"MonthEdit=13"_s, u"DayEdit=1"_s}
        << true << true << false << "YearEdit";
    QTest::newRow("date, month and day blank, no box")
        << "date" << QStringList{u"GengoCombo=#0"_s, u"YearEdit=2013"_s} << false << true << false
        << "MonthEdit";
    QTest::newRow("date, empty allowed") << "date" << QStringList{} << true << true << true << "";
    QTest::newRow("date, empty refused")
        << "date" << QStringList{} << true << false << false << "GengoCombo";
    QTest::newRow("period, good") << "period"
                                  << QStringList{u"GengoCombo=#0"_s, u"YearEdit=2013"_s,
                                                 u"ShihanCombo=#1"_s}
                                  << true << true << true << "";
    QTest::newRow("period, year 1872")
        << "period" << QStringList{u"GengoCombo=#0"_s, u"YearEdit=1872"_s, u"ShihanCombo=#1"_s}
        << true << true << false << "YearEdit";
    QTest::newRow("period, blank year")
        << "period" << QStringList{u"GengoCombo=#0"_s, u"ShihanCombo=#1"_s} << true << true << false
        << "YearEdit";
}

// The same input, validated on one form and read on another: the answer, the error kinds, the
// box, the focus and the fields afterwards are the same.
void FaultReportTest::validateFindsWhatAReadFinds() {
    QFETCH(QString, kind);
    QFETCH(QStringList, entries);
    QFETCH(bool, displayError);
    QFETCH(bool, canEmpty);
    QFETCH(bool, valid);
    QFETCH(QString, focus);
    struct Outcome {
        bool succeeded;
        QVariant kinds;
        QStringList shown;
        QString focus;
        QStringList texts;
    };
    const auto run = [&](bool validate) {
        wa::RecordingMessageSink boxes;
        ReportForm form(kind, false);
        form.control->SetDisplayError(displayError);
        form.control->SetCanEmpty(canEmpty);
        form.Enter(entries);
        form.window->show();
        form.after->setFocus();
        const bool succeeded =
            validate ? form.control->Validate() : wa::DropAbort([&] { form.read(); });
        QStringList shown;
        for (const auto& box : boxes.shown)
            shown << QString::fromStdString(box.text);
        return Outcome{succeeded, form.control->property("ErrorKinds"), shown, form.FocusName(),
                       form.Texts()};
    };
    const Outcome validated = run(true);
    const Outcome read = run(false);
    QCOMPARE(validated.succeeded, valid);
    QCOMPARE(validated.focus, valid ? QStringLiteral("after") : focus);
    QCOMPARE(validated.shown.size(), valid || !displayError ? 0 : 1);
    QCOMPARE(validated.succeeded, read.succeeded);
    QCOMPARE(validated.kinds, read.kinds);
    QCOMPARE(validated.shown, read.shown);
    QCOMPARE(validated.focus, read.focus);
    QCOMPARE(validated.texts, read.texts);
    if (kind == u"date"_s && !valid)
        QVERIFY(validated.kinds.toUInt() != 0);
}

void FaultReportTest::handlerAbortEndsTheCall_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("aborts");
    QTest::addColumn<QStringList>("texts");
    const QStringList none{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s};
    QTest::newRow("date, SetDateTime")
        << "date"
        << "write" << true
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"25"_s, u""_s, u""_s, u""_s, u""_s};
    QTest::newRow("date, a read rewriting the fields")
        << "date"
        << "read" << true
        << QStringList{u"平成"_s, u"25"_s, u"12"_s, u"5"_s, u""_s, u""_s, u""_s, u""_s};
    QTest::newRow("date, SetEditEmpty") << "date"
                                        << "empty" << true << none;
    QTest::newRow("date, EditStyle") << "date"
                                     << "style" << false << none;
    QTest::newRow("period, SetDate")
        << "period"
        << "write" << true << QStringList{u"平成"_s, u"25"_s, u"第３四半期"_s};
    QTest::newRow("period, SetEditEmpty") << "period"
                                          << "empty" << true << QStringList{u""_s, u""_s, u""_s};
    QTest::newRow("period, EditStyle") << "period"
                                       << "style" << false << QStringList{u""_s, u""_s, u""_s};
}

// OnChange ends in the abort the first time the control's rewrite fires it: the rewrite still
// completes and the handler is not fired again. A value call then ends in the abort to its
// caller; a setting returns normally.
void FaultReportTest::handlerAbortEndsTheCall() {
    QFETCH(QString, kind);
    QFETCH(QString, call);
    QFETCH(bool, aborts);
    QFETCH(QStringList, texts);
    wa::RecordingMessageSink boxes;
    ReportForm form(kind, false);
    auto* date = qobject_cast<TwaDateEdit*>(form.control);
    auto* period = qobject_cast<TwaShihanEdit*>(form.control);
    const double christmas = *wa::EncodeDate(2013, 12, 25);
    if (call == u"read"_s)
        form.Enter({u"GengoCombo=#0"_s, u"YearEdit=2013"_s, u"MonthEdit=012"_s, u"DayEdit=05"_s});
    else if (call != u"write"_s)
        date ? date->SetDateTime(christmas) : period->SetDate(christmas);
    int fired = 0;
    form.control->SetOnChange([&fired](QWidget*) {
        ++fired;
        throw wa::EAbort();
    });
    const bool returned = wa::DropAbort([&] {
        if (call == u"write"_s)
            date ? date->SetDateTime(christmas) : period->SetDate(christmas);
        else if (call == u"read"_s)
            form.read();
        else if (call == u"empty"_s)
            form.control->SetEditEmpty();
        else if (date)
            date->SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
        else
            period->SetEditStyle(TwaShihanEdit::NendoHanki);
    });
    QCOMPARE(returned, !aborts);
    QCOMPARE(fired, 1);
    QCOMPARE(form.Texts(), texts);
    QVERIFY(boxes.shown.empty());

    // The control holds what the fields show.
    form.control->SetOnChange({});
    if (call == u"write"_s || call == u"read"_s)
        QCOMPARE(date ? date->DateTime() : period->FirstDate(),
                 date ? *wa::EncodeDate(2013, 12, call == u"read"_s ? 5 : 25)
                      : *wa::EncodeDate(2013, 10, 1));
    else
        QVERIFY(form.control->IsEmpty());
}

QTEST_MAIN(FaultReportTest)
#include "fault_report_test.moc"
