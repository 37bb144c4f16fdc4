// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A seeded random user of a demonstration form: keys (Tab, Enter, Delete, Down, Escape and
// more), digits and other characters, pastes of odd clipboard texts, clicks on switches,
// buttons and fields, the wheel; every dialog that comes up is answered at once, confirmed or
// cancelled. After each event the numeric fields of the control must hold digits only and no
// more of them than they take; a silent abort that reaches the application object fails the
// test (forms_test::Application, which WA_FORMS_TEST_MAIN installs).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <deque>
#include <random>

#include "forms_test_main.h"
#include "waFieldEdit.h"

namespace forms_test {

// Drives a form with pseudo-random input and reports a broken field rule as text. RunRandomEvents
// makes one object on the current row's seed and calls Step until enough events have run; Step
// sends one weighted action, lets queued work run and then scans the control's fields. The actions
// and the dialog answers draw from one engine, so any added or dropped draw changes the rest of
// the run. The event filter sits on the application while the object lives, because dialogs come
// up in the middle of an action.
class RandomUser : public QObject {
  public:
    RandomUser(QWidget& form, QWidget& control, unsigned seed)
        : form_(&form), control_(&control), engine_(seed) {
        // A filter on the application object also sees the events of dialogs created later, so
        // none has to be registered.
        qApp->installEventFilter(this);
    }
    ~RandomUser() override { qApp->removeEventFilter(this); }

    // One event and the checks after it; an empty text when they hold, else what broke, with
    // the last events that led there.
    QString Step() {
        if (!form_->isVisible())
            form_->show();
        // An open popup list is left alone, so that the next event can still go to it. A form that
        // does not become active within 200 ms is only noted in the log, and the event is sent all
        // the same.
        if (!form_->isActiveWindow() && !QApplication::activePopupWidget()) {
            form_->activateWindow();
            if (!QTest::qWaitForWindowActive(form_, 200))
                Log(QStringLiteral("the form stayed inactive"));
        }
        Act();
        // Posted events and due timers run here, so Check reads the fields after the delayed
        // reactions too.
        QCoreApplication::processEvents();
        // Counted before the check, so the first event is reported as event 1. A click that found
        // no widget counts as well.
        ++events_;
        return Check();
    }

    int Events() const { return events_; }
    int DialogsAnswered() const { return dialogs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                const bool confirm = Below(2) == 0;
                Log(confirm ? QStringLiteral("dialog confirmed")
                            : QStringLiteral("dialog cancelled"));
                ++dialogs_;
                // The answer waits for the event loop: given inside the Show event, it would come
                // before exec() has begun to wait. The timer is tied to the dialog and the
                // QPointer guards it again, so a dialog deleted meanwhile is not touched.
                QTimer::singleShot(0, dialog, [dialog = QPointer<QDialog>(dialog), confirm] {
                    if (dialog)
                        confirm ? dialog->accept() : dialog->reject();
                });
            }
        }
        // The event always goes on to its receiver; the filter only watches.
        return false;
    }

  private:
    // Draws from 0 to n - 1, both included, so n must be at least 1. The callers therefore test
    // for empty lists first. The standard does not fix the distribution's algorithm, so another
    // standard library can turn the same seed into another run.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    // Keeps the last 16 entries. Dialog answers and notes about an inactive form take places too,
    // so the trail can cover fewer than 16 events.
    void Log(const QString& what) {
        trail_.push_back(what);
        if (trail_.size() > 16)
            trail_.pop_front();
    }

    // Where keys go: an open list, else the focused widget, else the form.
    QWidget* KeyTarget() const {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        // The form remembers its focused child even while its window is inactive, when the
        // application has no focus widget.
        return form_->focusWidget() ? form_->focusWidget() : form_.data();
    }

    // Collected anew for each use, since an event can show, hide or delete widgets. The search
    // covers the whole form, not just the control under test.
    QList<QWidget*> Clickable() const {
        QList<QWidget*> widgets;
        for (QWidget* w : form_->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->width() <= 0)
                continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QLineEdit*>(w))
                widgets << w;
        }
        return widgets;
    }

    void Key() {
        static const Qt::Key keys[] = {
            Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Delete,
            Qt::Key_Backspace, Qt::Key_Down,    Qt::Key_Up,     Qt::Key_Escape, Qt::Key_Left,
            Qt::Key_Right,     Qt::Key_Home,    Qt::Key_End,    Qt::Key_F4,     Qt::Key_Space,
            Qt::Key_PageUp,    Qt::Key_PageDown};
        // Three of the six entries are NoModifier, so about half of the keys go out plain.
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier,  Qt::NoModifier,
                                                          Qt::NoModifier,  Qt::ShiftModifier,
                                                          Qt::AltModifier, Qt::ControlModifier};
        const Qt::Key key = keys[Below(std::size(keys))];
        const Qt::KeyboardModifiers modifier = modifiers[Below(std::size(modifiers))];
        QWidget* target = KeyTarget();
        // Logged before the key is sent: the key may open a dialog, whose own entry must come
        // after it. Key and modifier are in hexadecimal, Tab for example as 1000001.
        Log(QStringLiteral("key %1 modifiers %2 to %3")
                .arg(key, 0, 16)
                .arg(modifier.toInt(), 0, 16)
                .arg(target->objectName()));
        QTest::keyClick(target, key, modifier);
    }

    void Type() {
        static const char* const texts[] = {"1", "2", "0", "9", "12", "2013", "31",
                                            "a", "-", " ", "+", "Z",  "/",    "."};
        const char* text = texts[Below(std::size(texts))];
        // The target is chosen once, so all characters of "2013" go to the same widget even if the
        // focus moves on after the first ones.
        QWidget* target = KeyTarget();
        Log(QStringLiteral("type '%1' to %2").arg(QString::fromLatin1(text), target->objectName()));
        QTest::keyClicks(target, QString::fromLatin1(text));
    }

    void Paste() {
        static const char* const texts[] = {"12",   "2013",       "１２",  "12a",  " 7 ",
                                            "-1",   "999999",     "\t3\n", "平成", "",
                                            "0x1F", "4294967295", "1e3"};
        const QString text = QString::fromUtf8(texts[Below(std::size(texts))]);
        QApplication::clipboard()->setText(text);
        QWidget* target = KeyTarget();
        Log(QStringLiteral("paste '%1' into %2").arg(text, target->objectName()));
        // Any other target leaves only the clipboard changed; the step still counts as an event.
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->paste();
    }

    void Click() {
        const QList<QWidget*> widgets = Clickable();
        if (widgets.isEmpty())
            return;
        QWidget* w = widgets[Below(static_cast<int>(widgets.size()))];
        // Clickable rules out a zero width but not a zero height; the lower bound of 1 keeps Below
        // within its range.
        const QPoint at(Below(std::max(1, w->width())), Below(std::max(1, w->height())));
        Log(QStringLiteral("click %1 at %2,%3").arg(w->objectName()).arg(at.x()).arg(at.y()));
        QTest::mouseClick(w, Below(8) == 0 ? Qt::RightButton : Qt::LeftButton, {}, at);
    }

    void Wheel() {
        const QList<QWidget*> widgets = Clickable();
        // Half of the turns go where keys would go, the others to a random widget, or to the key
        // target when there is none.
        QWidget* w = Below(2) == 0 || widgets.isEmpty()
                         ? KeyTarget()
                         : widgets[Below(static_cast<int>(widgets.size()))];
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        // Qt counts wheel angles in eighths of a degree, so 120 is a usual notch of 15 degrees.
        const int delta = Below(2) == 0 ? 120 : -120;
        Log(QStringLiteral("wheel %1 on %2").arg(delta).arg(w->objectName()));
        QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    }

    // The limits are cumulative: 40 in 100 events are keys, 15 typing, 8 pastes, 27 clicks and 10
    // wheel turns. A pick of 57, for example, pastes.
    void Act() {
        const int pick = Below(100);
        if (pick < 40)
            Key();
        else if (pick < 55)
            Type();
        else if (pick < 63)
            Paste();
        else if (pick < 90)
            Click();
        else
            Wheel();
    }

    // An empty field passes. When several fields break a rule, the message names the last one
    // found.
    QString Check() {
        QString problem;
        for (const TwaFieldEdit* edit : control_->findChildren<TwaFieldEdit*>()) {
            const QString text = edit->text();
            for (QChar c : text) {
                // Compared with the ASCII digits themselves, so a pasted full-width １ counts as a
                // non-digit.
                if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                    problem = QStringLiteral("%1 holds the non-digit text '%2'")
                                  .arg(edit->objectName(), text);
            }
            if (text.size() > edit->MaxLength())
                problem = QStringLiteral("%1 holds '%2', longer than its %3 characters")
                              .arg(edit->objectName(), text)
                              .arg(edit->MaxLength());
        }
        if (problem.isEmpty())
            return problem;
        return QStringLiteral("event %1: %2; the last events: %3")
            .arg(events_)
            .arg(problem, QStringList(trail_.begin(), trail_.end()).join(QStringLiteral("; ")));
    }

    // Neither widget is owned; the pointers turn null if one is destroyed.
    QPointer<QWidget> form_;
    QPointer<QWidget> control_;
    std::mt19937 engine_;
    std::deque<QString> trail_;
    int events_ = 0;
    int dialogs_ = 0;
};

// The rows of a random-event test: the seeds it runs.
inline void AddSeedRows() {
    // The column's type must be exactly the one QFETCH names in RunRandomEvents, hence the u
    // suffix on the seeds.
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 20131227") << 20131227u;
    QTest::newRow("seed 4294") << 4294u;
}

// Shows form as the program does and lets a random user with the current row's seed give it
// events events, checking control after each.
inline void RunRandomEvents(QWidget& form, QWidget& control, int events) {
    QFETCH(unsigned, seed);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Made after the form is shown, so the filter does not see that first Show event.
    RandomUser user(form, control, seed);
    while (user.Events() < events) {
        const QString problem = user.Step();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Catches a failure recorded outside Step's text, such as an abort that reached the
        // application object.
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d events, %d dialogs answered", user.Events(), user.DialogsAnswered());
    // A run without a single dialog fails, so events must be large enough for one to come up.
    QVERIFY(user.DialogsAnswered() > 0);
}

}  // namespace forms_test
