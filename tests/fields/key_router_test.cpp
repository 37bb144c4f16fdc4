// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The key routing of the fields on its own, over a control that only records what the key
// rules ask of it: the characters a key types, the characters a field takes, what each key
// means in an edit and in a drop-down under the settings that decide it, and what the field
// itself still gets to see.
#include <QKeyEvent>
#include <QTest>

#include "waFieldCombo.h"
#include "waFieldEdit.h"
#include "waKeyRouter.h"

namespace {

class RecordingTarget final : public TwaKeyTarget {
  public:
    void FieldKeyDown(QWidget*, int& key, Qt::KeyboardModifiers) override {
        keysDown << key;
        key = rewriteTo.value_or(key);
    }
    void FieldKeyPress(QWidget*, QChar& key) override {
        if (key == swallow)
            key = QChar(0);
    }
    TwaKeyRules KeyRules() const override { return rules; }
    void CopyFrom(QWidget*) override { actions << QStringLiteral("copy"); }
    void PasteInto(QWidget*) override { actions << QStringLiteral("paste"); }
    void StepField(TwaFieldEdit*, int delta) override {
        actions << QStringLiteral("step %1").arg(delta);
    }
    void PostTab(QWidget*, bool backward) override {
        actions << (backward ? QStringLiteral("tab back") : QStringLiteral("tab"));
    }
    void FocusNextField(QWidget*, bool forward) override {
        actions << (forward ? QStringLiteral("next field") : QStringLiteral("previous field"));
    }
    void ClearChoice(TwaFieldCombo*) override { actions << QStringLiteral("clear"); }

    TwaKeyRules rules;
    std::optional<int> rewriteTo;
    QChar swallow;
    QList<int> keysDown;
    QStringList actions;
};

enum Rule { None = 0, ReadOnly = 1, SpinKeys = 2, EnterNext = 4, DropDownKey = 8, Whole = 16 };

TwaKeyRules RulesOf(int rules) {
    return TwaKeyRules{.readOnly = (rules & ReadOnly) != 0,
                       .spinKeys = (rules & SpinKeys) != 0,
                       .enterNext = (rules & EnterNext) != 0,
                       .dropDownKey = (rules & DropDownKey) != 0,
                       .copiesWholeValue = (rules & Whole) != 0};
}

}  // namespace

class KeyRouterTest : public QObject {
    Q_OBJECT

  private slots:
    void typedCharacters_data();
    void typedCharacters();
    void charactersAFieldTakes_data();
    void charactersAFieldTakes();
    void keyDownRules_data();
    void keyDownRules();
    void handlersRewriteTheKeyTheFieldGets();
};

void KeyRouterTest::typedCharacters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("a digit") << int(Qt::Key_5) << 0 << QStringLiteral("5") << QStringLiteral("5");
    QTest::newRow("text beats the key code")
        << int(Qt::Key_A) << 0 << QStringLiteral("ä") << QStringLiteral("ä");
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << QStringLiteral("a")
                            << QStringLiteral("\x01");
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << QString() << QStringLiteral("\x1a");
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << QString() << QStringLiteral("\n");
    QTest::newRow("Ctrl+digit") << int(Qt::Key_1) << ctrl << QStringLiteral("1") << QString();
    QTest::newRow("Alt+letter") << int(Qt::Key_A) << alt << QStringLiteral("a") << QString();
    QTest::newRow("AltGr") << int(Qt::Key_At) << (ctrl | alt) << QStringLiteral("@")
                           << QStringLiteral("@");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << QStringLiteral("\x7f") << QString();
    QTest::newRow("Enter without text")
        << int(Qt::Key_Return) << 0 << QString() << QStringLiteral("\r");
    QTest::newRow("Backspace without text")
        << int(Qt::Key_Backspace) << 0 << QString() << QStringLiteral("\b");
    QTest::newRow("Escape without text")
        << int(Qt::Key_Escape) << 0 << QString() << QStringLiteral("\x1b");
    QTest::newRow("Backtab without text")
        << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QString() << QStringLiteral("\t");
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << QString() << QString();
}

void KeyRouterTest::typedCharacters() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(TwaKeyRouter::TypedCharacters(event), typed);
}

void KeyRouterTest::charactersAFieldTakes_data() {
    QTest::addColumn<bool>("list");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("taken");
    QTest::addColumn<QChar>("refused");
    const QChar none(0);
    QTest::newRow("edit, digit") << false << QChar(u'7') << QChar(u'7') << none;
    QTest::newRow("edit, letter") << false << QChar(u'H') << none << none;
    QTest::newRow("edit, Backspace") << false << QChar(8) << QChar(8) << none;
    QTest::newRow("edit, Escape") << false << QChar(27) << QChar(27) << none;
    QTest::newRow("edit, Enter") << false << QChar(13) << none << none;
    QTest::newRow("drop-down, letter") << true << QChar(u'H') << none << QChar(u'H');
    QTest::newRow("drop-down, digit") << true << QChar(u'7') << none << QChar(u'7');
    QTest::newRow("drop-down, Backspace") << true << QChar(8) << QChar(8) << none;
    QTest::newRow("drop-down, Enter") << true << QChar(13) << none << none;
}

void KeyRouterTest::charactersAFieldTakes() {
    QFETCH(bool, list);
    QFETCH(QChar, typed);
    QFETCH(QChar, taken);
    QFETCH(QChar, refused);
    QWidget window;
    TwaFieldEdit edit(&window);
    TwaFieldCombo box(&window);
    QChar key = typed;
    const QChar left =
        TwaKeyRouter::FilterCharacter(list ? static_cast<QWidget*>(&box) : &edit, key);
    QCOMPARE(key, taken);
    QCOMPARE(left, refused);
}

void KeyRouterTest::keyDownRules_data() {
    QTest::addColumn<bool>("list");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("actions");
    // Whether the field itself still sees the key.
    QTest::addColumn<bool>("passed");
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const auto row = [](const char* name, bool list, int rules, int key, int modifiers,
                        const char* actions, bool passed) {
        QTest::newRow(name) << list << rules << key << modifiers << QString::fromUtf8(actions)
                            << passed;
    };
    row("copy of the whole value", false, Whole, Qt::Key_C, ctrl, "copy", false);
    row("copy in a read-only edit", false, ReadOnly, Qt::Key_C, ctrl, "copy", false);
    row("copy left to the edit", false, None, Qt::Key_C, ctrl, "", true);
    row("copy in a read-only drop-down", true, ReadOnly, Qt::Key_C, ctrl, "", true);
    row("Ctrl+Insert copies too", false, Whole, Qt::Key_Insert, ctrl, "copy", false);
    row("paste of the whole value", false, Whole, Qt::Key_V, ctrl, "paste", false);
    row("paste on a drop-down", true, Whole, Qt::Key_V, ctrl, "paste", false);
    row("paste left to the edit", false, None, Qt::Key_V, ctrl, "", true);
    row("Up steps", false, SpinKeys, Qt::Key_Up, 0, "step 1", false);
    row("Down steps", false, SpinKeys | DropDownKey, Qt::Key_Down, 0, "step -1", false);
    row("no step while read-only", false, SpinKeys | ReadOnly, Qt::Key_Up, 0, "", false);
    row("Ctrl+Up does not step", false, SpinKeys, Qt::Key_Up, ctrl, "", true);
    row("Up in a drop-down does not step", true, SpinKeys, Qt::Key_Up, 0, "", true);
    row("Up without spin keys", false, None, Qt::Key_Up, 0, "", true);
    row("Down consumed in an edit", false, DropDownKey, Qt::Key_Down, 0, "", false);
    row("Down without the drop-down key", false, None, Qt::Key_Down, 0, "", true);
    row("Enter moves on", false, EnterNext, Qt::Key_Return, 0, "tab", true);
    row("Shift+Enter moves back", true, EnterNext, Qt::Key_Enter, shift, "tab back", true);
    row("Enter stays", false, None, Qt::Key_Return, 0, "", true);
    row("Ctrl+Tab", false, None, Qt::Key_Tab, ctrl, "next field", true);
    row("Ctrl+Shift+Tab", true, None, Qt::Key_Backtab, ctrl | shift, "previous field", true);
    row("Delete clears a choice", true, None, Qt::Key_Delete, 0, "clear", true);
    row("Delete in a read-only drop-down", true, ReadOnly, Qt::Key_Delete, 0, "", true);
    row("Delete in an edit", false, None, Qt::Key_Delete, 0, "", true);
}

void KeyRouterTest::keyDownRules() {
    QFETCH(bool, list);
    QFETCH(int, rules);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, actions);
    QFETCH(bool, passed);
    QWidget window;
    TwaFieldEdit edit(&window);
    TwaFieldCombo box(&window);
    RecordingTarget target;
    target.rules = RulesOf(rules);
    const TwaKeyRouter router(target);
    int left = key;
    router.ApplyKeyDownRules(list ? static_cast<QWidget*>(&box) : &edit, left,
                             Qt::KeyboardModifiers(modifiers));
    QCOMPARE(target.actions.join(QStringLiteral(", ")), actions);
    QCOMPARE(left, passed ? key : 0);
}

void KeyRouterTest::handlersRewriteTheKeyTheFieldGets() {
    QWidget window;
    TwaFieldEdit edit(&window);
    RecordingTarget target;
    const TwaKeyRouter router(target);
    QStringList typed;
    QList<int> given;
    const auto typeChar = [&typed](QChar c) {
        typed << QString(c);
        return c != QChar(27);
    };
    const auto widgetKey = [&given](QKeyEvent* event) { given << event->key(); };

    // A character the key-press handler swallows is not typed; the rest is.
    target.swallow = QChar(u'2');
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    router.HandleFieldKey(&edit, &two, typeChar, widgetKey);
    QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    router.HandleFieldKey(&edit, &three, typeChar, widgetKey);
    QCOMPARE(typed, QStringList{QStringLiteral("3")});
    QVERIFY(three.isAccepted());

    // Escape is typed and then passed on to the parent.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    router.HandleFieldKey(&edit, &escape, typeChar, widgetKey);
    QVERIFY(!escape.isAccepted());

    // A key that types nothing reaches the field as the key-down handler rewrote it, or not at
    // all when it consumed it.
    target.rewriteTo = Qt::Key_End;
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    router.HandleFieldKey(&edit, &home, typeChar, widgetKey);
    target.rewriteTo = 0;
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    router.HandleFieldKey(&edit, &left, typeChar, widgetKey);
    QCOMPARE(given, QList<int>{Qt::Key_End});
    QVERIFY(left.isAccepted());

    // A read-only field takes no character, and still passes Escape on.
    target.rewriteTo.reset();
    target.rules.readOnly = true;
    typed.clear();
    QKeyEvent four(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    router.HandleFieldKey(&edit, &four, typeChar, widgetKey);
    QKeyEvent escapeAgain(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    router.HandleFieldKey(&edit, &escapeAgain, typeChar, widgetKey);
    QCOMPARE(typed, QStringList{QString(QChar(27))});
    QVERIFY(!escapeAgain.isAccepted());
}

QTEST_MAIN(KeyRouterTest)
#include "key_router_test.moc"
