// The focus part of a control on its own, over a plain widget with two line edits: which field
// a field's focus change enters and leaves, and when the control itself is entered and left as
// the application's focus moves (the same focus part serves any control with fields).
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "waFieldFocus.h"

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
    auto* control = new QWidget(&window);
    auto* first = new QLineEdit(control);
    auto* second = new QLineEdit(control);
    auto* outside = new QLineEdit(&window);
    auto focus = std::make_unique<TwaFieldFocus>(*control);
    focus->Start();
    QSignalSpy entered(focus.get(), &TwaFieldFocus::Entered);
    QSignalSpy left(focus.get(), &TwaFieldFocus::Left);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The window's first field may have taken the focus as it was shown.
    outside->setFocus();
    entered.clear();
    left.clear();
    first->setFocus();
    QCOMPARE(entered.count(), 1);
    QVERIFY(focus->Inside());
    // Moving between its own fields neither enters nor leaves the control.
    second->setFocus();
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);
    outside->setFocus();
    QCOMPARE(left.count(), 1);
    QVERIFY(!focus->Inside());

    // A control whose focus part goes while it holds the focus is forgotten: the next move
    // reaches nothing of it (the sanitized build reports a use after free otherwise).
    first->setFocus();
    QCOMPARE(entered.count(), 2);
    focus.reset();
    outside->setFocus();
    QCOMPARE(QApplication::focusWidget(), outside);
}

QTEST_MAIN(FieldFocusTest)
#include "field_focus_test.moc"
