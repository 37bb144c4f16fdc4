// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The focus part of a control on its own, over a plain widget with two line edits: which field
// a field's focus change enters and leaves, and when the control itself is entered and left as
// the application's focus moves (the same focus part serves any control with fields).
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "waFieldFocus.h"
#include "waFocusTracker.h"

namespace {

// A control that counts what its focus part makes of the events it is sent.
class CountingControl final : public QWidget {
  public:
    explicit CountingControl(QWidget* parent) : QWidget(parent) {}

    bool event(QEvent* e) override {
        if (e->type() == TwaFocusChangeEvent::EventType()) {
            switch (focus->FocusChanged(static_cast<TwaFocusChangeEvent*>(e)->Now())) {
                case TwaFieldFocus::ControlMove::Entered:
                    ++entered;
                    break;
                case TwaFieldFocus::ControlMove::Left:
                    ++left;
                    break;
                case TwaFieldFocus::ControlMove::None:
                    break;
            }
            return true;
        }
        if (e->type() == TwaFieldFocus::ExitCheckEventType()) {
            if (focus->TakeExitCheck())
                ++checks;
            return true;
        }
        return QWidget::event(e);
    }

    std::unique_ptr<TwaFieldFocus> focus;
    int entered = 0;
    int left = 0;
    int checks = 0;
};

}  // namespace

class FieldFocusTest : public QObject {
    Q_OBJECT

  private slots:
    void fieldMoves();
    void controlEnteredAndLeft();
};

void FieldFocusTest::fieldMoves() {
    QWidget control;
    QLineEdit first(&control);
    QLineEdit second(&control);
    TwaFieldFocus focus(control);
    using Move = TwaFieldFocus::FieldMove;
    const auto same = [](Move a, Move b) { return a.left == b.left && a.entered == b.entered; };

    QVERIFY(same(focus.FieldFocusIn(&first, Qt::TabFocusReason), Move{nullptr, &first}));
    // The same field again, or its own list opening and closing, enters nothing.
    QVERIFY(same(focus.FieldFocusIn(&first, Qt::MouseFocusReason), Move{}));
    QVERIFY(same(focus.FieldFocusIn(&second, Qt::PopupFocusReason), Move{}));
    // A message box taking the focus with its window leaves the field entered ...
    QCOMPARE(focus.FieldFocusOut(&first, Qt::ActiveWindowFocusReason), nullptr);
    QCOMPARE(focus.FieldFocusOut(&first, Qt::PopupFocusReason), nullptr);
    // ... until the focus comes back to another field, which leaves it first.
    QVERIFY(same(focus.FieldFocusIn(&second, Qt::OtherFocusReason), Move{&first, &second}));
    QCOMPARE(focus.FieldFocusOut(&second, Qt::TabFocusReason), &second);
    QVERIFY(same(focus.FieldFocusIn(&first, Qt::TabFocusReason), Move{nullptr, &first}));
}

void FieldFocusTest::controlEnteredAndLeft() {
    QWidget window;
    auto* control = new CountingControl(&window);
    auto* first = new QLineEdit(control);
    auto* second = new QLineEdit(control);
    auto* outside = new QLineEdit(&window);
    control->focus = std::make_unique<TwaFieldFocus>(*control);
    TwaFieldFocus* focus = control->focus.get();
    focus->Start();
    const int& entered = control->entered;
    const int& left = control->left;
    const int& checks = control->checks;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The window's first field may have taken the focus as it was shown.
    outside->setFocus();
    control->entered = control->left = 0;
    first->setFocus();
    QCOMPARE(entered, 1);
    QVERIFY(focus->Inside());
    // Moving between its own fields neither enters nor leaves the control.
    second->setFocus();
    QCOMPARE(entered, 1);
    QCOMPARE(left, 0);
    outside->setFocus();
    QCOMPARE(left, 1);
    QVERIFY(!focus->Inside());

    // An exit check asked for twice is due once, after the change; none is due when the focus
    // is back inside first.
    focus->QueueExitCheck();
    focus->QueueExitCheck();
    QCOMPARE(checks, 0);
    QTRY_COMPARE(checks, 1);
    focus->QueueExitCheck();
    first->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(checks, 1);

    // A control whose focus part goes while it holds the focus is forgotten: the next move
    // reaches nothing of it (the sanitized build reports a use after free otherwise).
    outside->setFocus();
    first->setFocus();
    QCOMPARE(entered, 3);
    control->focus.reset();
    outside->setFocus();
    QCOMPARE(QApplication::focusWidget(), outside);
}

QTEST_MAIN(FieldFocusTest)
#include "field_focus_test.moc"
