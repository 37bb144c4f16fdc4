// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Checks both demonstration forms run alike: showing the form as the program does, the state
// of the switches at the first show, the place and text of each component, the keyboard order,
// what each switch writes, and the font button. The Check functions read the columns of the
// current data row that the matching Add functions declare.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "check_box.h"
#include "date_time.h"
#include "forms_test_main.h"
#include "panel.h"
#include "radio_group.h"
#include "recording_message_sink.h"
#include "speed_button.h"
#include "status_bar.h"

namespace forms_test {

// Records the message boxes, creates the form and shows it, as the program does.
template <class Form>
void ShowForm(std::unique_ptr<wa::RecordingMessageSink>& boxes, std::unique_ptr<Form>& form) {
    boxes = std::make_unique<wa::RecordingMessageSink>();
    form = std::make_unique<Form>();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// Closes the form, stops recording and lets the clock go.
template <class Form>
void CloseForm(std::unique_ptr<wa::RecordingMessageSink>& boxes, std::unique_ptr<Form>& form) {
    form.reset();
    boxes.reset();
    wa::PinClock(std::nullopt);
}

// Clicks a switch where a user would, on its indicator.
inline void ClickSwitch(QAbstractButton* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Columns name (a check box) and checked, with the rows of the switches both forms have.
inline void AddSharedFirstShowRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    QTest::newRow("ExitCheck") << "CheckBox1" << false;
    QTest::newRow("EnterNext") << "CheckBox2" << true;
    QTest::newRow("era display") << "CheckBox3" << true;
    QTest::newRow("error display") << "CheckBox4" << true;
    QTest::newRow("empty allowed") << "CheckBox5" << true;
    QTest::newRow("two-digit year") << "CheckBox6" << false;
    QTest::newRow("AutoSelect") << "CheckBox8" << true;
    QTest::newRow("era drop-down") << "CheckBox20" << true;
    QTest::newRow("元年") << "ShowGannenSwitch" << false;
    QTest::newRow("era initials") << "EraInitialsSwitch" << false;
    QTest::newRow("stepping keys") << "SpinKeysSwitch" << false;
    QTest::newRow("read-only") << "ReadOnlySwitch" << false;
    QTest::newRow("theme colours") << "ThemeColorsSwitch" << false;
}

// The box shows the state of its row and is enabled.
inline void CheckFirstShowSwitch(const QWidget* form) {
    QFETCH(QString, name);
    QFETCH(bool, checked);
    auto* box = form->findChild<wa::CheckBox*>(name);
    QVERIFY(box);
    QCOMPARE(box->isChecked(), checked);
    QVERIFY(box->isEnabled());
}

// A row of a component table: its name, its parent's name, its place and its text.
inline void ComponentRow(const char* name, const char* parent, QRect place, const char* text) {
    QTest::newRow(name) << Q(name) << Q(parent) << place << Q(text);
}

// Columns name, parent, place and text, with the rows of the components both forms place
// alike.
inline void AddSharedComponentRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    ComponentRow("Panel1", "Form1", {3, 70, 156, 22}, "");
    ComponentRow("Panel2", "Form1", {3, 93, 156, 22}, "");
    ComponentRow("SpeedButton3", "Form1", {27, 122, 105, 25}, "フォーカスセット");
    ComponentRow("SpeedButton4", "Form1", {27, 151, 105, 25}, "入力クリア");
    ComponentRow("CheckBox1", "Panel7", {1, 2, 100, 17}, "ExitCheck");
    ComponentRow("CheckBox2", "Panel7", {1, 25, 100, 17}, "EnterNext");
    ComponentRow("CheckBox3", "Panel7", {1, 48, 100, 17}, "和暦表示");
    ComponentRow("CheckBox4", "Panel7", {1, 72, 100, 17}, "エラー表示");
    ComponentRow("CheckBox5", "Panel7", {1, 95, 100, 17}, "空白許可");
    ComponentRow("CheckBox6", "Panel7", {1, 118, 100, 17}, "年2桁表示");
    ComponentRow("CheckBox20", "Panel7", {112, 1, 117, 17}, "元号選択");
}

// The component of the row sits in its parent at its place and shows its text (a button's
// text, a panel's caption, a radio group's title).
inline void CheckComponent(const QWidget* form) {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    auto* component = form->findChild<QWidget*>(name);
    QVERIFY(component);
    QCOMPARE(component->parentWidget()->objectName(), parent);
    QCOMPARE(component->geometry(), place);
    if (auto* button = qobject_cast<QAbstractButton*>(component))
        QCOMPARE(button->text(), text);
    else if (auto* panel = qobject_cast<wa::Panel*>(component))
        QCOMPARE(panel->Caption(), text);
    else if (auto* group = qobject_cast<QGroupBox*>(component))
        QCOMPARE(group->title(), text);
}

// The group of opt-in switches, GroupBox1 「拡張」, sits in free space of the form: inside its
// client area and clear of every other component on it, with its boxes inside its frame, one
// below the other, each wide enough for its caption and with a tooltip that explains it.
inline void CheckExtensionSwitchesInFreeSpace(QWidget* form) {
    auto* group = form->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(group);
    QCOMPARE(group->parentWidget(), form);
    QCOMPARE(group->title(), Q("拡張"));
    QVERIFY(form->rect().contains(group->geometry()));
    for (const QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != group && !other->isWindow())
            QVERIFY2(!other->geometry().intersects(group->geometry()),
                     qPrintable(other->objectName()));
    }
    const QList<wa::CheckBox*> switches = group->findChildren<wa::CheckBox*>();
    QVERIFY(!switches.isEmpty());
    int previousBottom = group->contentsRect().top() - 1;
    for (const wa::CheckBox* box : switches) {
        QVERIFY2(group->contentsRect().contains(box->geometry()), qPrintable(box->objectName()));
        QVERIFY2(box->geometry().top() > previousBottom, qPrintable(box->objectName()));
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->objectName()));
        QVERIFY2(box->toolTip().size() > box->text().size(), qPrintable(box->objectName()));
        previousBottom = box->geometry().bottom();
    }
}

// Tab reaches the widgets of order one after the other, and no speed button takes the focus.
inline void CheckTabOrder(QWidget* form, const QList<QWidget*>& order) {
    QList<QWidget*> chain;
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        chain.append(w);
    int previous = -1;
    for (QWidget* w : order) {
        const int at = static_cast<int>(chain.indexOf(w));
        QVERIFY2(at > previous, qPrintable(w->objectName()));
        previous = at;
    }
    for (wa::SpeedButton* button : form->findChildren<wa::SpeedButton*>())
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

// A row of a switch table: the box, the property it writes and the values written when it is
// checked and unchecked (enumerations as their numbers).
inline void SwitchRow(const char* name, const char* box, const char* property, QVariant whenChecked,
                      QVariant whenUnchecked) {
    QTest::newRow(name) << Q(box) << Q(property) << whenChecked << whenUnchecked;
}

// Columns box, property, whenChecked and whenUnchecked, with the rows of the switches both
// forms have; both controls number yddigit2 and yddigit4 alike.
inline void AddSharedSwitchRows(int yddigit2, int yddigit4) {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("whenChecked");
    QTest::addColumn<QVariant>("whenUnchecked");
    SwitchRow("ExitCheck", "CheckBox1", "ExitCheck", true, false);
    SwitchRow("EnterNext", "CheckBox2", "EnterNext", true, false);
    SwitchRow("era display", "CheckBox3", "Gengo", true, false);
    SwitchRow("error display", "CheckBox4", "DisplayError", true, false);
    SwitchRow("empty allowed", "CheckBox5", "CanEmpty", true, false);
    SwitchRow("two-digit year", "CheckBox6", "Yeardigit", yddigit2, yddigit4);
    SwitchRow("AutoSelect", "CheckBox8", "AutoSelect", true, false);
    SwitchRow("era drop-down", "CheckBox20", "EditGengo", true, false);
    SwitchRow("元年", "ShowGannenSwitch", "ShowGannen", true, false);
    SwitchRow("era initials", "EraInitialsSwitch", "EraInitials", true, false);
    SwitchRow("stepping keys", "SpinKeysSwitch", "SpinKeys", true, false);
    SwitchRow("read-only", "ReadOnlySwitch", "ReadOnly", true, false);
    SwitchRow("theme colours", "ThemeColorsSwitch", "ThemeColors", true, false);
}

// Two clicks on the box of the row, so that both states are written whatever it showed first;
// after each, control's property holds the value of the new state.
inline void CheckSwitchWrites(QWidget* form, const QObject* control) {
    QFETCH(QString, box);
    QFETCH(QString, property);
    QFETCH(QVariant, whenChecked);
    QFETCH(QVariant, whenUnchecked);
    auto* check = form->findChild<wa::CheckBox*>(box);
    QVERIFY(check);
    const QByteArray name = property.toLatin1();
    const auto read = [&] {
        const QVariant v = control->property(name.constData());
        return v.metaType().flags().testFlag(QMetaType::IsEnumeration) ? QVariant(v.toInt()) : v;
    };
    for (int round = 0; round < 2; ++round) {
        ClickSwitch(check);
        QCOMPARE(read(), check->isChecked() ? whenChecked : whenUnchecked);
    }
}

// Column answer (a FontAnswer): the font dialog cancelled, confirmed as it came up, and
// confirmed with another font.
inline void AddFontButtonRows() {
    QTest::addColumn<int>("answer");
    QTest::newRow("cancel") << int(FontAnswer::Cancel);
    QTest::newRow("confirm as shown") << int(FontAnswer::ConfirmAsShown);
    QTest::newRow("confirm another") << int(FontAnswer::ConfirmChosen);
}

// The font button offers control's font, in the family the control is drawn in; a confirmed
// choice of another font becomes its font, and it lays itself out anew, wider; a cancel, or a
// confirmation of the font as offered, changes nothing.
inline void CheckFontButton(QObject* context, QAbstractButton* button, QWidget* control) {
    QFETCH(int, answer);
    const QFont before = control->font();
    const QSize sizeBefore = control->size();
    QFont chosen(QStringLiteral("IPAGothic"));
    chosen.setPointSize(24);
    QFont shown;
    AnswerFontDialog(context, FontAnswer(answer), chosen, &shown);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QFontInfo(shown).family(), QFontInfo(before).family());
    QCOMPARE(QFontInfo(shown).pixelSize(), QFontInfo(before).pixelSize());
    if (FontAnswer(answer) == FontAnswer::ConfirmChosen) {
        QCOMPARE(control->font().pointSize(), 24);
        QVERIFY(control->width() > sizeBefore.width());
        QVERIFY(control->height() > sizeBefore.height());
    } else {
        QCOMPARE(control->font(), before);
        QCOMPARE(control->size(), sizeBefore);
    }
}

// Qt's own texts speak Japanese: the title and buttons of the font button's dialog, and the
// first entry of a field's context menu.
inline void CheckQtTextsAreJapanese(QObject* context, QAbstractButton* fontButton,
                                    QLineEdit* field) {
    QString title;
    QStringList buttons;
    QTimer::singleShot(0, context, [&title, &buttons] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << button->text();
        dialog->reject();
    });
    QTest::mouseClick(fontButton, Qt::LeftButton);
    QCOMPARE(title, Q("フォントの選択"));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{Q("OK"), Q("キャンセル")}));
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    QVERIFY2(menu->actions().first()->text().startsWith(Q("元に戻す")),
             qPrintable(menu->actions().first()->text()));
}

// The window as it first shows: caption, client size, a close box but no minimise or maximise
// box, the form font, empty readout panels and a status bar of two empty panels.
inline void CheckFirstShowFrame(const QWidget* form, const char* caption, QSize size) {
    QCOMPARE(form->windowTitle(), Q(caption));
    QCOMPARE(form->size(), size);
    QCOMPARE(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
             Qt::WindowFlags());
    QVERIFY(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(form->font().pixelSize(), 12);
    for (const char* name : {"Panel1", "Panel2"}) {
        auto* panel = form->findChild<wa::Panel*>(Q(name));
        QVERIFY(panel);
        QCOMPARE(panel->Caption(), QString());
    }
    auto* bar = form->findChild<wa::StatusBar*>(QStringLiteral("StatusBar1"));
    QVERIFY(bar);
    QCOMPARE(bar->PanelCount(), 2);
    QCOMPARE(bar->PanelText(0), QString());
    QCOMPARE(bar->PanelText(1), QString());
}

// Unchecking "元号選択" unchecks and greys out "和暦表示" and turns era display and the era
// drop-down off; checking it again brings all back.
inline void CheckEraSwitchCarriesEraDisplay(QWidget* form, const QObject* control) {
    auto* eraSwitch = form->findChild<wa::CheckBox*>(QStringLiteral("CheckBox20"));
    auto* eraDisplay = form->findChild<wa::CheckBox*>(QStringLiteral("CheckBox3"));
    QVERIFY(eraSwitch && eraDisplay);
    for (const bool on : {false, true}) {
        ClickSwitch(eraSwitch);
        QCOMPARE(eraDisplay->isChecked(), on);
        QCOMPARE(eraDisplay->isEnabled(), on);
        QCOMPARE(control->property("EditGengo").toBool(), on);
        QCOMPARE(control->property("Gengo").toBool(), on);
    }
}

// With a wrong input in the control and "和暦表示" checked or not: unchecking "元号選択" greys
// out an unchecked "和暦表示" without a message; checking it again checks "和暦表示", whose
// write of Gengo reports the input once more, and the abort leaves the box greyed out.
inline void CheckEraSwitchOnAWrongValue(QWidget* form, const QObject* control,
                                        const wa::RecordingMessageSink& boxes) {
    auto* eraSwitch = form->findChild<wa::CheckBox*>(QStringLiteral("CheckBox20"));
    auto* eraDisplay = form->findChild<wa::CheckBox*>(QStringLiteral("CheckBox3"));
    QVERIFY(eraSwitch && eraDisplay);
    const size_t before = boxes.shown.size();
    ClickSwitch(eraSwitch);
    QVERIFY(!eraDisplay->isChecked());
    QVERIFY(!eraDisplay->isEnabled());
    QCOMPARE(boxes.shown.size(), before);
    ClickSwitch(eraSwitch);
    QCOMPARE(boxes.shown.size(), before + 1);
    QVERIFY(eraDisplay->isChecked());
    QVERIFY(!eraDisplay->isEnabled());
    QVERIFY(control->property("Gengo").toBool());
    QVERIFY(control->property("EditGengo").toBool());
}

// Columns button, input (a field text that the test puts in the control), messages, focused
// (the control's field that ends with the focus) and cleared.
inline void AddFocusKeepingColumns() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("cleared");
}

inline void FocusKeepingRow(const char* name, const char* button, const char* input, int messages,
                            const char* focused, bool cleared) {
    QTest::newRow(name) << Q(button) << Q(input) << messages << Q(focused) << cleared;
}

// The row's button, clicked while the focus is in field with the exit check on, leaves the
// focus in the control: on the row's field, after the row's number of messages (none from an
// exit check); isEmpty tells whether the control shows no value.
inline void CheckButtonKeepsTheFocus(QWidget* form, QWidget* field,
                                     const wa::RecordingMessageSink& boxes,
                                     const std::function<bool()>& isEmpty) {
    QFETCH(QString, button);
    QFETCH(int, messages);
    QFETCH(QString, focused);
    QFETCH(bool, cleared);
    QWidget* control = field->parentWidget();
    QVERIFY(control->property("ExitCheck").toBool());
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::mouseClick(form->findChild<wa::SpeedButton*>(button), Qt::LeftButton);
    QCOMPARE(int(boxes.shown.size()), messages);
    QCOMPARE(QApplication::focusWidget()->parentWidget(), control);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(isEmpty(), cleared);
}

// "フォーカスセット", clicked while the focus is on a switch, puts it on first.
inline void CheckFocusButton(QWidget* form, QWidget* first) {
    auto* away = form->findChild<wa::CheckBox*>(QStringLiteral("CheckBox8"));
    auto* button = form->findChild<wa::SpeedButton*>(QStringLiteral("SpeedButton3"));
    QVERIFY(away && button);
    away->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), away);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), first);
}

// Made size, the form keeps the anchors: the control panel, its font button and the switch
// panel where given, the group of opt-in switches moving with the switch panel, the status bar
// along the bottom across the full width, and the button at the top left and the control where
// they were.
inline void CheckAnchorsOnResize(QWidget* form, QWidget* control, QSize size, QRect controlPanel,
                                 QRect fontButton, QRect switchPanel) {
    const auto place = [form](const char* name) {
        const QWidget* component = form->findChild<QWidget*>(Q(name));
        return component ? component->geometry() : QRect();
    };
    const QRect topLeft = place("SpeedButton1");
    const QRect controlPlace = control->geometry();
    const QRect switchBefore = place("Panel7");
    const QRect extensionsBefore = place("GroupBox1");
    form->resize(size);
    QTRY_COMPARE(place("Panel3"), controlPanel);
    QCOMPARE(place("SpeedButton6"), fontButton);
    QCOMPARE(place("Panel7"), switchPanel);
    QCOMPARE(place("GroupBox1").bottom() - switchPanel.bottom(),
             extensionsBefore.bottom() - switchBefore.bottom());
    QCOMPARE(place("GroupBox1").left(), extensionsBefore.left());
    QCOMPARE(place("StatusBar1"), QRect(0, size.height() - 25, size.width(), 25));
    auto* bar = form->findChild<wa::StatusBar*>(QStringLiteral("StatusBar1"));
    QCOMPARE(bar->PanelRect(1).right(), size.width() - 1);
    QCOMPARE(place("SpeedButton1"), topLeft);
    QCOMPARE(control->geometry(), controlPlace);
}

}  // namespace forms_test
