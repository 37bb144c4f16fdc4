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

namespace {

class CountingTarget final : public TwaFocusTarget {
  public:
    void ControlEntered() override { ++entered; }
    void ControlLeft() override { ++left; }
    void ExitCheckDue() override { ++checks; }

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
    CountingTarget target;
    TwaFieldFocus focus(control, target);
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
    auto* control = new QWidget(&window);
    auto* first = new QLineEdit(control);
    auto* second = new QLineEdit(control);
    auto* outside = new QLineEdit(&window);
    CountingTarget target;
    auto focus = std::make_unique<TwaFieldFocus>(*control, target);
    focus->Start();
    const int& entered = target.entered;
    const int& left = target.left;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The window's first field may have taken the focus as it was shown.
    outside->setFocus();
    target = CountingTarget();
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
    QCOMPARE(target.checks, 0);
    QTRY_COMPARE(target.checks, 1);
    focus->QueueExitCheck();
    first->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(target.checks, 1);

    // A control whose focus part goes while it holds the focus is forgotten: the next move
    // reaches nothing of it (the sanitized build reports a use after free otherwise).
    outside->setFocus();
    first->setFocus();
    QCOMPARE(entered, 3);
    focus.reset();
    outside->setFocus();
    QCOMPARE(QApplication::focusWidget(), outside);
}

QTEST_MAIN(FieldFocusTest)
#include "field_focus_test.moc"
