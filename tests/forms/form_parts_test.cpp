// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The parts both programs build their forms from: switches whose code changes run their
// handlers, a drop-down whose code writes do not, buttons that keep the focus where it is,
// anchors, panels, the status bar, the font dialog, the main form and the application's net.
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "abort.h"
#include "anchors.h"
#include "application.h"
#include "check_box.h"
#include "combo_box.h"
#include "extension_switches.h"
#include "font_dialog.h"
#include "font_picture.h"
#include "forms_test_main.h"
#include "main_form.h"
#include "panel.h"
#include "radio_group.h"
#include "speed_button.h"
#include "status_bar.h"

namespace {

using forms_test::Q;

// A form that records its first-show calls and where the window stood at that moment.
class ProbeForm : public wa::MainForm {
  public:
    // The line edits are created in this order, so `first` leads the tab order; mainFormFirstShow
    // relies on that when it expects the focus there. Both are children of the form, which deletes
    // them.
    ProbeForm() : wa::MainForm(QStringLiteral("probe"), QSize(300, 200)) {
        first = new QLineEdit(this);
        first->setGeometry(10, 10, 100, 20);
        second = new QLineEdit(this);
        second->setGeometry(10, 40, 100, 20);
    }
    int shows = 0;
    // Starts at true, the failing value, so that a FormShow that did not run cannot pass for one
    // that ran before the window was visible.
    bool platformWindowVisibleAtShow = true;
    QLineEdit* first;
    QLineEdit* second;

  protected:
    // windowHandle() is null as long as the form has no platform window; the check in front of
    // isVisible() turns that case into false, which counts as not visible yet.
    void FormShow(QObject*) override {
        ++shows;
        platformWindowVisibleAtShow = windowHandle() && windowHandle()->isVisible();
    }
};

// An object whose event handling ends in the silent abort, as a handler that forgot to catch it.
class AbortingObject : public QObject {
  public:
    // Throws straight out of the event handling for a User event, so the abort arrives in whatever
    // delivered the event. Other events keep QObject's handling.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw wa::EAbort();
        return QObject::event(e);
    }
};

// A control with properties of every kind an opt-in switch row may name.
class SwitchedControl : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool First READ First WRITE SetFirst)
    Q_PROPERTY(bool Second READ Second WRITE SetSecond)
    Q_PROPERTY(int Number READ Number WRITE SetNumber)
    Q_PROPERTY(bool Fixed READ Fixed)

  public:
    bool First() const { return first; }
    void SetFirst(bool value) {
        first = value;
        ++writes;
    }
    bool Second() const { return second; }
    void SetSecond(bool value) {
        second = value;
        ++writes;
    }
    int Number() const { return 0; }
    // Number can be written but is an int, and Fixed is a bool without a WRITE function; each
    // fails one half of the condition for getting a box. The call is still counted, so a stray
    // write to Number shows up in `writes`.
    void SetNumber(int) { ++writes; }
    bool Fixed() const { return true; }

    // The fields are public so that a test can change a property's value behind the setter's back,
    // without adding to `writes`.
    bool first = false;
    bool second = false;
    // Counts setter calls, including those that write the value already held; that is how the
    // tests tell "not written" from "written with the same value".
    int writes = 0;
};

// First and Second are the two usable rows, with the three unusable ones between them, so that
// skipping rows and keeping the order are tested together. First has to stay in front: one test
// builds a group from a span of that single row and expects it to yield a box.
constexpr wa::ExtensionSwitch kSwitchRows[] = {
    {"First", "一番", "一番目"}, {"Number", "数", "数値"},     {"Fixed", "固定", "読むだけ"},
    {"Missing", "無し", "無い"}, {"Second", "二番", "二番目"},
};

// grab() renders the widget together with its children, even when it has not been shown, so the
// painting tests need no visible window.
QImage Picture(QWidget& w) {
    return w.grab().toImage();
}

}  // namespace

// Qt Test runs the private slots as test functions; a slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once for each row.
class FormPartsTest : public QObject {
    Q_OBJECT

  private slots:
    void checkBoxCodeChangesRunTheHandler_data();
    void checkBoxCodeChangesRunTheHandler();
    void checkBoxUserClickRunsTheHandlerWithTheNewState();
    void checkBoxAbortReachesTheCodeThatSetIt();
    void checkBoxAbortFromUserClickIsDropped();

    void extensionSwitchesOnlyForWritableBools();
    void extensionSwitchesWriteAndShowTheirProperty();
    void extensionSwitchOfAGoneControlWritesNothing();

    void radioGroupSelection_data();
    void radioGroupSelection();
    void radioGroupUserPicks();
    void radioGroupAbortReachesTheCodeThatSelected();
    void radioGroupKeepsItsItemsWhole();

    void comboBoxCodeTextRunsNoHandler();
    void comboBoxEveryUserEditRunsTheHandler();

    void speedButtonLeavesTheFocusWhereItWas();

    void anchorsFollowTheParent_data();
    void anchorsFollowTheParent();
    void anchorsChainThroughNestedParents();
    void anchoredControlThatMovesOrResizesItself();

    void panelBevels_data();
    void panelBevels();
    void panelPaintsItsColourOnlyWhenAsked();
    void panelKeepsItsCaptionWhole_data();
    void panelKeepsItsCaptionWhole();

    void statusBarLastPanelReachesTheRightEdge();
    void statusBarUsesTheApplicationFont();

    void fontDialogCancelChangesNothing();
    void fontDialogConfirmTakesTheChosenFont();
    void fontPictureSize();
    void fontPictureSharpAtEveryScale_data();
    void fontPictureSharpAtEveryScale();

    void formFontIsAJapaneseGothic();
    void mainFormFirstShow();
    void applicationDropsAnAbortReachingIt();
};

// The handler is tied to a change of state, not to the write: writing the state the box already
// has gives 0 calls.
void FormPartsTest::checkBoxCodeChangesRunTheHandler_data() {
    QTest::addColumn<bool>("initial");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("calls");
    QTest::newRow("check") << false << true << 1;
    QTest::newRow("uncheck") << true << false << 1;
    QTest::newRow("checked again") << true << true << 0;
    QTest::newRow("unchecked again") << false << false << 0;
}

void FormPartsTest::checkBoxCodeChangesRunTheHandler() {
    QFETCH(bool, initial);
    QFETCH(bool, written);
    QFETCH(int, calls);
    wa::CheckBox box(QStringLiteral("box"));
    // The starting state is set before the handler is attached, so it cannot add to `seen`.
    box.setChecked(initial);
    int seen = 0;
    QObject* sender = nullptr;
    // Starts as the opposite of the expected state, so the later comparison holds only if the
    // handler really read the box, and read it after the change.
    bool stateSeen = !written;
    box.SetOnClick([&](QObject* s) {
        ++seen;
        sender = s;
        stateSeen = box.isChecked();
    });
    box.SetState(written);
    QCOMPARE(box.isChecked(), written);
    QCOMPARE(seen, calls);
    if (calls) {
        QCOMPARE(sender, &box);
        QCOMPARE(stateSeen, written);
    }
}

void FormPartsTest::checkBoxUserClickRunsTheHandlerWithTheNewState() {
    QWidget host;
    auto* box = new wa::CheckBox(QStringLiteral("box"), &host);
    box->setGeometry(0, 0, 100, 17);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QList<bool> states;
    box->SetOnClick([&](QObject*) { states.append(box->isChecked()); });
    // The point lies at the left end of the 100 x 17 box, about half way down, where the indicator
    // is drawn. Two clicks and then the space key toggle the box three times from unchecked, which
    // gives true, false, true.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 8));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(states, (QList<bool>{true, false, true}));
}

// One handler setting another box from code: the abort of the second handler must end the
// first one too, with both boxes keeping their new states.
void FormPartsTest::checkBoxAbortReachesTheCodeThatSetIt() {
    wa::CheckBox outer(QStringLiteral("outer"));
    wa::CheckBox inner(QStringLiteral("inner"));
    bool outerFinished = false;
    inner.SetOnClick([](QObject*) { throw wa::EAbort(); });
    outer.SetOnClick([&](QObject*) {
        inner.SetState(true);
        outerFinished = true;
    });
    // The path is outer.SetState, outer's handler, inner.SetState, inner's handler, and the throw
    // goes back the same way. DropAbort stops it at the end and answers false for a call that was
    // aborted. `outerFinished` stays false because the abort left the outer handler before its
    // last line.
    QVERIFY(!wa::DropAbort([&] { outer.SetState(true); }));
    QVERIFY(!outerFinished);
    QVERIFY(outer.isChecked());
    QVERIFY(inner.isChecked());
}

void FormPartsTest::checkBoxAbortFromUserClickIsDropped() {
    wa::CheckBox box(QStringLiteral("box"));
    int calls = 0;
    box.SetOnClick([&](QObject*) {
        ++calls;
        throw wa::EAbort();
    });
    // click() takes the user's path, not SetState's: the abort has to end inside the box, since
    // nothing here would catch it. The box stays checked although its handler was cut short.
    box.click();
    QCOMPARE(calls, 1);
    QVERIFY(box.isChecked());
}

// Rows naming a property that is not a writable bool get no box; the others keep their order
// and the group grows by one row for each.
void FormPartsTest::extensionSwitchesOnlyForWritableBools() {
    // The form is declared before the groups built on it. Locals are destroyed in reverse order,
    // so the groups on the stack go first; the other way round the form would still count them
    // among its children and delete them.
    QWidget form;
    SwitchedControl control;
    wa::ExtensionSwitches all(&form, QPoint(10, 20), 120, &control, kSwitchRows);
    QCOMPARE(all.objectName(), Q("GroupBox1"));
    QCOMPARE(all.title(), Q("拡張"));
    QCOMPARE(all.pos(), QPoint(10, 20));
    QCOMPARE(all.width(), 120);
    const QList<wa::CheckBox*> boxes = all.findChildren<wa::CheckBox*>();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0], all.Switch("First"));
    QCOMPARE(boxes[0]->objectName(), Q("FirstSwitch"));
    QCOMPARE(boxes[0]->text(), Q("一番"));
    QCOMPARE(boxes[0]->toolTip(), Q("一番目"));
    QCOMPARE(boxes[1], all.Switch("Second"));
    QCOMPARE(boxes[1]->text(), Q("二番"));
    QCOMPARE(boxes[1]->toolTip(), Q("二番目"));
    QVERIFY(boxes[1]->y() > boxes[0]->geometry().bottom());
    // Number is no bool, Fixed cannot be written and Missing is not a property at all. Switch()
    // answers null for a row without a box, so callers have to check its result.
    for (const char* none : {"Number", "Fixed", "Missing"})
        QVERIFY(!all.Switch(none));

    // One box against two: the heights differ by exactly one row pitch, so the three rows without
    // a box take up no room. The write count afterwards shows that building a group leaves the
    // control's properties alone.
    wa::ExtensionSwitches one(&form, QPoint(0, 0), 120, &control, std::span(kSwitchRows, 1));
    QCOMPARE(all.height() - one.height(), wa::ExtensionSwitches::kRowPitch);
    QCOMPARE(control.writes, 0);
}

// A click writes the box's state; showing the properties checks the boxes of those set and
// writes only where a box changed.
void FormPartsTest::extensionSwitchesWriteAndShowTheirProperty() {
    QWidget form;
    SwitchedControl control;
    wa::ExtensionSwitches group(&form, QPoint(0, 0), 120, &control, kSwitchRows);
    wa::CheckBox* first = group.Switch("First");
    first->click();
    QVERIFY(control.first);
    first->click();
    QVERIFY(!control.first);

    // Setting the field directly leaves the Second box unchecked while the property is already
    // true, the difference ShowProperties has to even out. The count is cleared because the two
    // clicks above have written twice.
    control.second = true;
    control.writes = 0;
    group.ShowProperties();
    QVERIFY(group.Switch("Second")->isChecked());
    QVERIFY(!first->isChecked());
    // The one write comes from the Second box: being checked from code runs its handler, which
    // writes true back to the property. First already agreed with its box and so writes nothing,
    // and neither box changes on the second call, so the count stays at 1.
    QCOMPARE(control.writes, 1);
    QVERIFY(control.second);
    group.ShowProperties();
    QCOMPARE(control.writes, 1);
}

void FormPartsTest::extensionSwitchOfAGoneControlWritesNothing() {
    QWidget form;
    // Held by a pointer so that the control can be destroyed while the group still lives; as a
    // plain local it would outlast the group or not be there to build it on.
    auto control = std::make_unique<SwitchedControl>();
    wa::ExtensionSwitches group(&form, QPoint(0, 0), 120, control.get(), kSwitchRows);
    control.reset();
    // The click still toggles the box, but there is nothing left to write to. ShowProperties then
    // has no property to read and must leave the box as the click set it, rather than uncheck it.
    group.Switch("First")->click();
    group.ShowProperties();
    QVERIFY(group.Switch("First")->isChecked());
}

void FormPartsTest::radioGroupSelection_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("calls");
    // The group has four items, so 0 to 3 select one and -1 means none. Anything outside, such as
    // 4 or -2, ends as -1 as well. Only a move to a real, different item runs the handler;
    // clearing the selection does not.
    QTest::newRow("first pick") << -1 << 2 << 2 << 1;
    QTest::newRow("another item") << 0 << 3 << 3 << 1;
    QTest::newRow("same item") << 1 << 1 << 1 << 0;
    QTest::newRow("none") << 1 << -1 << -1 << 0;
    QTest::newRow("past the last") << 1 << 4 << -1 << 0;
    QTest::newRow("below none") << 1 << -2 << -1 << 0;
}

void FormPartsTest::radioGroupSelection() {
    QFETCH(int, initial);
    QFETCH(int, written);
    QFETCH(int, expected);
    QFETCH(int, calls);
    wa::RadioGroup group(QStringLiteral("group"));
    group.SetItems(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Set before the handler is attached, so that only the write under test is recorded.
    group.SetItemIndex(initial);
    QList<int> seen;
    group.SetOnClick([&](QObject* s) {
        QCOMPARE(s, &group);
        seen.append(group.ItemIndex());
    });
    group.SetItemIndex(written);
    QCOMPARE(group.ItemIndex(), expected);
    QCOMPARE(seen.size(), calls);
    if (calls)
        QCOMPARE(seen.front(), expected);
    // With an expected index of -1 no `i` matches, so the loop then requires every button to be
    // unchecked. This ties the group's index to what its buttons show.
    for (int i = 0; i < group.ItemCount(); ++i)
        QCOMPARE(group.Item(i)->isChecked(), i == expected);
}

void FormPartsTest::radioGroupUserPicks() {
    wa::RadioGroup group(QStringLiteral("group"));
    group.resize(139, 120);
    group.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    group.SetItemIndex(0);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QList<int> seen;
    group.SetOnClick([&](QObject*) { seen.append(group.ItemIndex()); });
    // On the round indicator, at the left end of the item, half way down.
    const QPoint indicator(6, group.Item(2)->height() / 2);
    // The first click picks item 2 and the second finds it already picked, so it must not run the
    // handler again. The Up key then moves the choice to item 1, which makes the record 2, 1
    // rather than 2, 2, 1.
    QTest::mouseClick(group.Item(2), Qt::LeftButton, {}, indicator);
    QTest::mouseClick(group.Item(2), Qt::LeftButton, {}, indicator);
    group.Item(2)->setFocus();
    QTest::keyClick(group.Item(2), Qt::Key_Up);
    QCOMPARE(seen, (QList<int>{2, 1}));
    QCOMPARE(group.ItemIndex(), 1);
}

void FormPartsTest::radioGroupAbortReachesTheCodeThatSelected() {
    wa::RadioGroup group(QStringLiteral("group"));
    group.SetItems({QStringLiteral("a"), QStringLiteral("b")});
    group.SetOnClick([](QObject*) { throw wa::EAbort(); });
    // A selection made from code passes the abort on to its caller, with the new index already in
    // place.
    QVERIFY(!wa::DropAbort([&] { group.SetItemIndex(1); }));
    QCOMPARE(group.ItemIndex(), 1);
    // A user's click on an item is different: the abort must not leave click(), yet the selection
    // still moves to item 0.
    group.Item(0)->click();
    QCOMPARE(group.ItemIndex(), 0);
}

// An item wider than its row is drawn condensed, whole; one that fits keeps the group's font,
// also after the group's font changes.
void FormPartsTest::radioGroupKeepsItsItemsWhole() {
    wa::RadioGroup group(Q("表示コントロール"));
    group.setFont(wa::FormFont(12));
    group.setGeometry(0, 0, 137, 160);
    group.SetItems({Q("年・月・日"), Q("年・月・日・時・分・秒")});
    // The width left for an item's text: the item's own width less the round indicator and the gap
    // after it, both asked from the style because they differ between styles.
    const auto textRoom = [&](const QRadioButton* item) {
        return item->width() - item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
               item->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    };
    // The second pass changes the font after the items exist, so the condensed font must be worked
    // out again and not kept from the first pass.
    for (const QFont& font : {wa::FormFont(12), wa::FormFont(16)}) {
        group.setFont(font);
        const QRadioButton* narrow = group.Item(0);
        const QRadioButton* wide = group.Item(1);
        QCOMPARE(narrow->font(), group.font());
        // Proves first that the text does not fit in the group's font, otherwise the next check
        // would say nothing. Family and pixel size must stay the same, so the text has to be
        // narrowed and not shrunk.
        QVERIFY(QFontMetrics(group.font()).horizontalAdvance(wide->text()) > textRoom(wide));
        QVERIFY(QFontMetrics(wide->font()).horizontalAdvance(wide->text()) <= textRoom(wide));
        QCOMPARE(wide->font().family(), group.font().family());
        QCOMPARE(wide->font().pixelSize(), group.font().pixelSize());
    }
}

void FormPartsTest::comboBoxCodeTextRunsNoHandler() {
    wa::ComboBox box;
    box.SetItems({QStringLiteral("年"), QStringLiteral("年分")});
    int calls = 0;
    box.SetOnChange([&](QObject*) { ++calls; });
    // Filling the list selects nothing, unlike a plain QComboBox, which makes its first item
    // current when items are added to an empty list.
    QCOMPARE(box.Text(), QString());
    QCOMPARE(box.currentIndex(), -1);
    // The text is not one of the items, and replacing the items must leave it standing. None of
    // these writes may reach the handler.
    box.SetText(QStringLiteral("年度"));
    box.SetItems({QStringLiteral("月")});
    QCOMPARE(box.Text(), QStringLiteral("年度"));
    QCOMPARE(calls, 0);
}

void FormPartsTest::comboBoxEveryUserEditRunsTheHandler() {
    wa::ComboBox box;
    box.SetItems({QStringLiteral("年"), QStringLiteral("年分"), QStringLiteral("年度")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    QStringList texts;
    box.SetOnChange([&](QObject* s) {
        QCOMPARE(s, &box);
        texts.append(box.Text());
    });
    // Typing text that starts like an item must not be completed into that item.
    QTest::keyClicks(&box, QStringLiteral("ab"));
    // The two Backspaces take "ab" to "a" and then to an empty text, and each step is reported,
    // the empty one too. Down then picks the first item from there, so five keys give five
    // entries.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(texts, (QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("a"),
                                 QString(), QStringLiteral("年")}));
    // Return must not add an item to the list, so the count stays at three.
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.count(), 3);
}

void FormPartsTest::speedButtonLeavesTheFocusWhereItWas() {
    QWidget host;
    host.resize(200, 100);
    auto* edit = new QLineEdit(&host);
    edit->setGeometry(0, 0, 100, 20);
    auto* button = new wa::SpeedButton(QStringLiteral("押す"), &host);
    button->setGeometry(0, 40, 100, 25);
    int clicks = 0;
    button->SetOnClick([&](QObject* s) {
        QCOMPARE(s, button);
        ++clicks;
        // The abort also shows that a click on this button drops it: nothing in the test would
        // catch it, and the checks after the click still have to run.
        throw wa::EAbort();
    });
    host.show();
    // Waits for the window to be active and not merely exposed, because a widget gets the keyboard
    // focus only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    QVERIFY(edit->hasFocus());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void FormPartsTest::anchorsFollowTheParent_data() {
    QTest::addColumn<int>("anchors");
    QTest::addColumn<QSize>("newParent");
    QTest::addColumn<QRect>("expected");
    // The flags are kept as plain ints so that they can be combined in a table column; the test
    // turns them back with Anchors::fromInt.
    const int l = int(wa::Anchor::Left), t = int(wa::Anchor::Top), r = int(wa::Anchor::Right),
              b = int(wa::Anchor::Bottom);
    // The control starts at 20, 30, 100 x 40 in a 400 x 300 parent: 280 to the right edge and
    // 230 to the bottom.
    QTest::newRow("left top") << (l | t) << QSize(500, 400) << QRect(20, 30, 100, 40);
    // With both opposite edges anchored the size takes up the change: the parent grows by 100 each
    // way, so 100 x 40 becomes 200 x 140.
    QTest::newRow("all four grow") << (l | t | r | b) << QSize(500, 400) << QRect(20, 30, 200, 140);
    QTest::newRow("all four shrink") << (l | t | r | b) << QSize(350, 280) << QRect(20, 30, 50, 20);
    // The width would be 250 - 20 - 280 = -50 and the height 200 - 30 - 230 = -60; both stop at
    // zero, and the left and top distances are still kept.
    QTest::newRow("all four below zero")
        << (l | t | r | b) << QSize(250, 200) << QRect(20, 30, 0, 0);
    // With only the far edges anchored the control moves and keeps its size: x is 500 - 280 - 100
    // = 120 and y is 350 - 230 - 40 = 80.
    QTest::newRow("right bottom") << (r | b) << QSize(500, 350) << QRect(120, 80, 100, 40);
    // A position, unlike a size, may go below zero: 200 - 230 - 40 = -70 puts the control above
    // the parent's top edge.
    QTest::newRow("left bottom") << (l | b) << QSize(300, 200) << QRect(20, -70, 100, 40);
    QTest::newRow("left right top") << (l | r | t) << QSize(450, 300) << QRect(20, 30, 150, 40);
    // Centre at 70 of 400 and at 50 of 300: the same shares of 800 and 600.
    QTest::newRow("neither") << 0 << QSize(800, 600) << QRect(90, 80, 100, 40);
}

void FormPartsTest::anchorsFollowTheParent() {
    QFETCH(int, anchors);
    QFETCH(QSize, newParent);
    QFETCH(QRect, expected);
    QWidget parent;
    parent.resize(400, 300);
    auto* control = new QWidget(&parent);
    control->setGeometry(20, 30, 100, 40);
    wa::SetAnchors(control, wa::Anchors::fromInt(anchors));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(newParent);
    QTRY_COMPARE(control->geometry(), expected);
    // Going back must restore the first bounds exactly, even after the size was held at zero.
    // Distances measured again at that point would be wrong: the right one would be 250 - 20 - 0 =
    // 230 instead of 280, and the width would come back as 150. So a change made by the anchoring
    // must not count as the control's own.
    parent.resize(400, 300);
    QTRY_COMPARE(control->geometry(), QRect(20, 30, 100, 40));
}

void FormPartsTest::anchorsChainThroughNestedParents() {
    QWidget form;
    form.resize(400, 300);
    auto* panel = new QWidget(&form);
    panel->setGeometry(10, 10, 300, 100);
    auto* corner = new QWidget(panel);
    corner->setGeometry(270, 70, 23, 22);
    wa::SetAnchors(panel,
                   wa::Anchor::Left | wa::Anchor::Top | wa::Anchor::Right | wa::Anchor::Bottom);
    wa::SetAnchors(corner, wa::Anchor::Right | wa::Anchor::Bottom);
    // The resize comes before the form is shown. Qt holds the resize event of a hidden widget back
    // until the show, so the anchors have to catch up then.
    form.resize(450, 320);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The form's extra 50 x 20 goes to the panel's size, and the panel's growth in turn moves the
    // corner from 270, 70 to 320, 90 with its size unchanged.
    QTRY_COMPARE(panel->geometry(), QRect(10, 10, 350, 120));
    QCOMPARE(corner->geometry(), QRect(320, 90, 23, 22));
}

// A control that changes its own bounds (a control laying itself out again, a program moving
// it) keeps its new distances to the edges it is anchored to.
void FormPartsTest::anchoredControlThatMovesOrResizesItself() {
    QWidget parent;
    parent.resize(400, 300);
    auto* control = new QWidget(&parent);
    control->setGeometry(20, 30, 100, 40);
    wa::SetAnchors(control, wa::Anchor::Right | wa::Anchor::Bottom);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    control->setGeometry(40, 50, 150, 40);  // 210 to the right edge, 210 to the bottom
    // The new distances give x = 500 - 210 - 150 = 140 and y = 350 - 210 - 40 = 100. The distances
    // from before the move, 280 and 230, would have given 70 and 80.
    parent.resize(500, 350);
    QTRY_COMPARE(control->geometry(), QRect(140, 100, 150, 40));
}

void FormPartsTest::panelBevels_data() {
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    // The pixels at the top-left corner, one inside it, at the bottom-right corner and one
    // inside that, as palette roles (-1: the panel's own fill).
    QTest::addColumn<QList<int>>("roles");
    const int dark = QPalette::Dark, light = QPalette::Light, fill = -1;
    // A lowered bevel is dark at the top left and light at the bottom right, a raised one the
    // reverse. Each is one pixel wide, so the outer bevel shows in the corner pixels and the inner
    // one in the pixels next to them.
    QTest::newRow("raised inside lowered") << int(wa::Bevel::Lowered) << int(wa::Bevel::Raised)
                                           << QList<int>{dark, light, light, dark};
    // Space draws nothing but still takes its pixel, which pushes the lowered bevel one pixel
    // inwards.
    QTest::newRow("lowered inside space")
        << int(wa::Bevel::Space) << int(wa::Bevel::Lowered) << QList<int>{fill, dark, fill, light};
    QTest::newRow("space inside lowered")
        << int(wa::Bevel::Lowered) << int(wa::Bevel::Space) << QList<int>{dark, fill, light, fill};
    QTest::newRow("raised alone") << int(wa::Bevel::Raised) << int(wa::Bevel::None)
                                  << QList<int>{light, fill, dark, fill};
    QTest::newRow("none") << int(wa::Bevel::None) << int(wa::Bevel::None)
                          << QList<int>{fill, fill, fill, fill};
}

void FormPartsTest::panelBevels() {
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(QList<int>, roles);
    wa::Panel panel;
    panel.resize(40, 20);
    panel.SetColor(QColor(192, 192, 192));
    // Without this the panel would not paint its own colour, and the fill pixels could not be
    // compared with it.
    panel.SetParentBackground(false);
    panel.SetBevelOuter(static_cast<wa::Bevel>(outer));
    panel.SetBevelInner(static_cast<wa::Bevel>(inner));
    const QImage image = Picture(panel);
    // In the same order as the `roles` column; for a panel of 40 x 20 the last pixel is 39, 19.
    const QPoint points[] = {{0, 0}, {1, 1}, {39, 19}, {38, 18}};
    for (int i = 0; i < 4; ++i) {
        const QColor expected = roles[i] < 0 ? QColor(192, 192, 192)
                                             : panel.palette().color(QPalette::ColorRole(roles[i]));
        QCOMPARE(image.pixelColor(points[i]).rgb(), expected.rgb());
    }
}

void FormPartsTest::panelPaintsItsColourOnlyWhenAsked() {
    QWidget parent;
    parent.resize(60, 40);
    parent.setAutoFillBackground(true);
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(10, 200, 10));
    parent.setPalette(p);
    auto* panel = new wa::Panel(&parent);
    panel->setGeometry(0, 0, 60, 40);
    panel->SetBevelOuter(wa::Bevel::None);
    panel->SetColor(QColor(192, 192, 192));
    // The panel already has a colour here, yet the parent's green shows through: SetColor alone
    // does not make it paint. Turning the parent background off does, and the colour set earlier
    // is then used.
    QCOMPARE(Picture(parent).pixelColor(30, 20), QColor(10, 200, 10));
    panel->SetParentBackground(false);
    QCOMPARE(Picture(parent).pixelColor(30, 20), QColor(192, 192, 192));
}

void FormPartsTest::panelKeepsItsCaptionWhole_data() {
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("condensed");
    const int lowered = int(wa::Bevel::Lowered), raised = int(wa::Bevel::Raised),
              none = int(wa::Bevel::None);
    // The room is the panel's width of 156 less one pixel for each bevel on each side: 156 - 2 - 2
    // = 152. Without bevels all 156 pixels are left.
    QTest::newRow("fits") << lowered << raised << Q(" ( 通常年齢 )  1歳 11ヶ月") << 152 << false;
    QTest::newRow("too wide") << lowered << raised << Q("　最終日　　2013年12月31日　　　") << 152
                              << true;
    QTest::newRow("too wide without bevels")
        << none << none << Q("　最終日　　2013年12月31日　　　") << 156 << true;
}

// A caption wider than the room inside the bevels is drawn condensed, so that its end is not
// cut off; one that fits is drawn in the panel's own font.
void FormPartsTest::panelKeepsItsCaptionWhole() {
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(QString, caption);
    QFETCH(int, room);
    QFETCH(bool, condensed);
    wa::Panel panel;
    panel.setFont(wa::FormFont(12));
    panel.resize(156, 22);
    panel.SetBevelOuter(static_cast<wa::Bevel>(outer));
    panel.SetBevelInner(static_cast<wa::Bevel>(inner));
    panel.SetCaption(caption);
    QCOMPARE(panel.CaptionRect().width(), room);
    const QFont drawn = panel.CaptionFont();
    QVERIFY(QFontMetrics(drawn).horizontalAdvance(caption) <= room);
    // The font may differ from the panel's only when the caption is too wide. Family and pixel
    // size are checked separately, so that a smaller font cannot pass for a condensed one.
    QCOMPARE(drawn == panel.font(), !condensed);
    QCOMPARE(drawn.family(), panel.font().family());
    QCOMPARE(drawn.pixelSize(), 12);
}

void FormPartsTest::statusBarLastPanelReachesTheRightEdge() {
    wa::StatusBar bar;
    bar.resize(748, 25);
    // The last width is not used as given: the second panel starts at 50 and runs to the edge, 748
    // - 50 = 698 wide, and 850 after the bar grows to 900.
    bar.SetPanelWidths({50, 50});
    QCOMPARE(bar.PanelCount(), 2);
    QCOMPARE(bar.PanelRect(0), QRect(0, 0, 50, 25));
    QCOMPARE(bar.PanelRect(1), QRect(50, 0, 698, 25));
    bar.resize(900, 25);
    QCOMPARE(bar.PanelRect(1), QRect(50, 0, 850, 25));
    // Index 2 is past the last panel. Asking for its rectangle or text gives an empty one, and
    // writing its text does nothing.
    QCOMPARE(bar.PanelRect(2), QRect());
    bar.SetPanelText(1, QStringLiteral("  2013年"));
    bar.SetPanelText(2, QStringLiteral("nowhere"));
    QCOMPARE(bar.PanelText(1), QStringLiteral("  2013年"));
    QCOMPARE(bar.PanelText(0), QString());
    QCOMPARE(bar.PanelText(2), QString());
}

void FormPartsTest::statusBarUsesTheApplicationFont() {
    QWidget form;
    // A child widget normally takes over its parent's font; the bar must keep the application's
    // instead, so the form gets a size that would stand out.
    form.setFont(wa::FormFont(30));
    auto* bar = new wa::StatusBar(&form);
    QCOMPARE(bar->font().family(), QApplication::font().family());
    QVERIFY(bar->font().pixelSize() != 30);
}

void FormPartsTest::fontDialogCancelChangesNothing() {
    QWidget owner;
    wa::FontDialog dialog(&owner);
    dialog.SetFont(wa::FormFont(12));
    bool seen = false;
    // Execute() does not return until the dialog is closed, so the answer has to be queued
    // beforehand. The timer fires once the dialog's own event loop runs, when the dialog is the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        seen = box != nullptr;
        if (box) {
            // Another font is picked before the dialog is rejected, so that a choice leaking out
            // in spite of the cancel would be noticed.
            box->setCurrentFont(QFont(QStringLiteral("IPAGothic"), 30));
            box->reject();
        }
    });
    QVERIFY(!dialog.Execute());
    // Execute() would also answer false if no dialog had come up; `seen` rules that out.
    QVERIFY(seen);
    QCOMPARE(dialog.Font(), wa::FormFont(12));
}

void FormPartsTest::fontDialogConfirmTakesTheChosenFont() {
    QWidget owner;
    wa::FontDialog dialog(&owner);
    dialog.SetFont(wa::FormFont(12));
    QFont chosen;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            box->setCurrentFont(QFont(QStringLiteral("IPAGothic"), 30));
            // Read back from the dialog rather than assumed, because the dialog may settle on
            // another family where the requested one is not installed.
            chosen = box->currentFont();
            box->accept();
        }
    });
    QVERIFY(dialog.Execute());
    QCOMPARE(dialog.Font().family(), chosen.family());
    QCOMPARE(dialog.Font().pointSize(), 30);
}

void FormPartsTest::fontPictureSize() {
    const QImage picture = wa::FontPicture().toImage();
    QCOMPARE(picture.size(), QSize(22, 20));
    // The window's page is white and its corners outside the frame are see-through.
    QCOMPARE(picture.pixelColor(10, 10).alpha(), 255);
    QCOMPARE(picture.pixelColor(21, 0).alpha(), 0);
}

void FormPartsTest::fontPictureSharpAtEveryScale_data() {
    QTest::addColumn<double>("ratio");
    // The fractional ratios are the hard cases, because there a design pixel does not cover a
    // whole number of device pixels.
    for (double ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

// Drawn for a screen of any ratio, the picture has its device pixels and only the colours of
// the design: nothing blurred between them. The icon draws the same for that screen.
void FormPartsTest::fontPictureSharpAtEveryScale() {
    QFETCH(double, ratio);
    const QImage picture = wa::FontPicture(ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    // The size is rounded to whole device pixels: at 1.25 the design's 22 x 20 becomes 27.5 x 25,
    // which gives 28 x 25.
    QCOMPARE(picture.size(), (QSizeF(22, 20) * ratio).toSize());
    QCOMPARE(picture.devicePixelRatio(), ratio);
    // The 0 stands for a see-through pixel; the other entries are fully opaque.
    const QList<QRgb> design = {0u,
                                QColor(Qt::white).rgba(),
                                QColor(0, 0, 128).rgba(),
                                QColor(64, 64, 64).rgba(),
                                QColor(128, 0, 0).rgba(),
                                QColor(0, 0, 0).rgba(),
                                QColor(0, 112, 0).rgba()};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // A pixel with zero alpha counts as see-through whatever its colour bits hold. Any
            // other must match a design colour exactly, alpha included, so a half-transparent edge
            // pixel fails. The message names its position and value.
            QVERIFY2(design.contains(qAlpha(pixel) == 0 ? 0u : pixel),
                     qPrintable(QStringLiteral("%1,%2: #%3").arg(x).arg(y).arg(pixel, 8, 16)));
        }
    // The icon is asked for the logical size and the ratio separately. It is converted to the same
    // format as the picture, since images of different formats do not compare equal.
    const QImage icon = wa::FontIcon()
                            .pixmap(QSize(22, 20), ratio)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon, picture);
}

void FormPartsTest::formFontIsAJapaneseGothic() {
    // QFontInfo describes the font really in use, which may differ from the one requested, so a
    // silent substitution shows up here.
    const QFontInfo info(wa::FormFont(12));
    QCOMPARE(info.pixelSize(), 12);
    // The exact family can be demanded only where it is installed; elsewhere any family that
    // covers Japanese will do.
    if (QFontDatabase::families().contains(QStringLiteral("VL Gothic")))
        QCOMPARE(info.family(), QStringLiteral("VL Gothic"));
    QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Japanese),
             qPrintable(info.family()));
}

void FormPartsTest::mainFormFirstShow() {
    ProbeForm form;
    QCOMPARE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
             Qt::WindowFlags());
    QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.shows, 1);
    // FormShow has to run before the platform window becomes visible, so that what it changes on
    // the form is in place when the user first sees it.
    QVERIFY(!form.platformWindowVisibleAtShow);
    QCOMPARE(form.size(), QSize(300, 200));
    QTRY_VERIFY(form.first->hasFocus());
    const QRect screen = form.screen()->availableGeometry();
    const QPoint offCentre = form.frameGeometry().center() - screen.center();
    // The whole frame is centred, not just the client area, on the part of the screen left free
    // for windows. One pixel is allowed each way because halving an odd size rounds.
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // Showing the form again after hiding it must not count as a first show, so FormShow stays at
    // one call.
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.shows, 1);
}

// The programs' own net, called past the tests' one, which fails the test instead.
void FormPartsTest::applicationDropsAnAbortReachingIt() {
    AbortingObject target;
    QEvent event(QEvent::User);
    auto* application = static_cast<wa::Application*>(QCoreApplication::instance());
    // Naming the class in the call bypasses virtual dispatch, so wa::Application's own notify
    // runs. The target throws while handling the event; notify must catch that and answer false,
    // as for an event nobody handled.
    QVERIFY(!application->wa::Application::notify(&target, &event));
}

WA_FORMS_TEST_MAIN(FormPartsTest)
#include "form_parts_test.moc"
