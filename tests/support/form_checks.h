// Checks both demonstration forms run alike: showing the form as the program does, the state
// of the switches at the first show, the place and text of each component, the keyboard order,
// what each switch writes, and the font button. The Check functions read the columns of the
// current data row that the matching Add functions declare.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

#include "check_box.h"
#include "date_time.h"
#include "forms_test_main.h"
#include "message_box.h"
#include "panel.h"
#include "radio_group.h"
#include "speed_button.h"

namespace forms_test {

// Records the message boxes, creates the form and shows it, as the program does.
template <class Form>
void ShowForm(std::unique_ptr<wa::RecordingMessageSink>& boxes, std::unique_ptr<Form>& form) {
    boxes = std::make_unique<wa::RecordingMessageSink>();
    form = std::make_unique<Form>();
    form->show();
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
    else if (auto* group = qobject_cast<wa::RadioGroup*>(component))
        QCOMPARE(group->title(), text);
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

// Column confirm: the font dialog cancelled and confirmed.
inline void AddFontButtonRows() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("cancel") << false;
    QTest::newRow("confirm") << true;
}

// The font button offers control's font; a confirmed choice becomes its font, and it lays
// itself out anew, wider; a cancel changes nothing.
inline void CheckFontButton(QObject* context, QAbstractButton* button, QWidget* control) {
    QFETCH(bool, confirm);
    const QFont before = control->font();
    const QSize sizeBefore = control->size();
    QFont chosen(QStringLiteral("IPAGothic"));
    chosen.setPointSize(24);
    AnswerFontDialog(context, confirm ? std::optional<QFont>(chosen) : std::nullopt);
    QTest::mouseClick(button, Qt::LeftButton);
    if (confirm) {
        QCOMPARE(control->font().pointSize(), 24);
        QVERIFY(control->width() > sizeBefore.width());
        QVERIFY(control->height() > sizeBefore.height());
    } else {
        QCOMPARE(control->font(), before);
        QCOMPARE(control->size(), sizeBefore);
    }
}

}  // namespace forms_test
