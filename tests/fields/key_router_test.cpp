// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The key rules of the fields on their own: the characters a key types, the characters a field
// takes, what each key means in an edit and in a drop-down under the settings that decide it,
// and whether the field itself still gets to see it.
#include <QKeyEvent>
#include <QTest>

#include "waFieldCombo.h"
#include "waFieldEdit.h"
#include "waKeyRouter.h"

namespace {

// What the control does for an action, in the words of the table below.
QString Described(const TwaKeyAction& action) {
    using Kind = TwaKeyAction::Kind;
    // There is no default, so a compiler that warns about unhandled enumerators points to a kind
    // added later. At run time such a kind ends in the question mark, which matches no row.
    switch (action.kind) {
        case Kind::None:
            // Empty for a key that is left to the field as well as for one consumed without
            // effect; the passed column tells the two apart.
            return {};
        case Kind::Copy:
            return QStringLiteral("copy");
        case Kind::Paste:
            return QStringLiteral("paste");
        case Kind::Step:
            return QStringLiteral("step %1").arg(action.delta);
        case Kind::MoveOn:
            // The direction is put into words for this kind and NextField alone, so a backward
            // flag on another kind would go unnoticed.
            return action.backward ? QStringLiteral("tab back") : QStringLiteral("tab");
        case Kind::NextField:
            return action.backward ? QStringLiteral("previous field")
                                   : QStringLiteral("next field");
        case Kind::OpenList:
            return QStringLiteral("open");
        case Kind::ClearChoice:
            return QStringLiteral("clear");
    }
    return QStringLiteral("?");
}

// One bit for each setting, so a row can combine them: SpinKeys | DropDownKey is 10. The enum is
// unscoped so that the result is a plain int, as the rules column needs.
enum Rule { None = 0, ReadOnly = 1, SpinKeys = 2, EnterNext = 4, DropDownKey = 8, Whole = 16 };

// Turns the bits back into the router's settings: 10 gives spinKeys and dropDownKey, with the
// other three false. Designated initializers must follow the order in which TwaKeyRules declares
// its members.
TwaKeyRules RulesOf(int rules) {
    return TwaKeyRules{.readOnly = (rules & ReadOnly) != 0,
                       .spinKeys = (rules & SpinKeys) != 0,
                       .enterNext = (rules & EnterNext) != 0,
                       .dropDownKey = (rules & DropDownKey) != 0,
                       .copiesWholeValue = (rules & Whole) != 0};
}

}  // namespace

// The router's functions are static and get all they need as arguments, so the tests call them
// directly, with no control, no shown window and no focus.
class KeyRouterTest : public QObject {
    Q_OBJECT

  private slots:
    void typedCharacters_data();
    void typedCharacters();
    void charactersAFieldTakes_data();
    void charactersAFieldTakes();
    void keyDownRules_data();
    void keyDownRules();
    void plainTabsCloseAnOpenList_data();
    void plainTabsCloseAnOpenList();
};

// The text column is what the key event carries, typed what the router should make of it. Keys and
// modifiers travel as int and are cast back in the test.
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
    // Ctrl with a letter types the letter's place in the alphabet: A gives 1 and Z gives 26, which
    // is 1a in hexadecimal. The two rows show that it makes no difference whether the event has
    // text.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << QStringLiteral("a")
                            << QStringLiteral("\x01");
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << QString() << QStringLiteral("\x1a");
    // Ctrl turns Enter into a line feed, where Enter alone types a carriage return.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << QString() << QStringLiteral("\n");
    // A digit has no control character, so nothing is typed even though the event carries a text.
    QTest::newRow("Ctrl+digit") << int(Qt::Key_1) << ctrl << QStringLiteral("1") << QString();
    QTest::newRow("Alt+letter") << int(Qt::Key_A) << alt << QStringLiteral("a") << QString();
    // AltGr can arrive as Ctrl and Alt together, as it does on Windows. The pair must therefore
    // let the text through, although either modifier alone suppresses it in the rows above.
    QTest::newRow("AltGr") << int(Qt::Key_At) << (ctrl | alt) << QStringLiteral("@")
                           << QStringLiteral("@");
    // The event does carry a character here, 127, but Delete must not count as typing one.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << QStringLiteral("\x7f") << QString();
    // From here to Backtab the event has no text, and the character has to come from the key code:
    // 13, 8, 27 and 9.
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

// The column taken is what the filter leaves in the key, refused is what it returns. Zero means no
// character in both.
void KeyRouterTest::charactersAFieldTakes_data() {
    QTest::addColumn<bool>("list");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("taken");
    QTest::addColumn<QChar>("refused");
    const QChar none(0);
    QTest::newRow("edit, digit") << false << QChar(u'7') << QChar(u'7') << none;
    // An edit drops a letter without handing it back, while a drop-down returns the letters and
    // digits it does not take, as the rows below show.
    QTest::newRow("edit, letter") << false << QChar(u'H') << none << none;
    QTest::newRow("edit, Backspace") << false << QChar(8) << QChar(8) << none;
    QTest::newRow("edit, Escape") << false << QChar(27) << QChar(27) << none;
    // Enter is neither taken nor handed back, in an edit or in a drop-down.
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
    // The filter changes its argument in place, so it gets a copy.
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
    // Column values must match the declared types exactly; passing through these parameters turns
    // the Qt::Key values into int and the texts into QString.
    const auto row = [](const char* name, bool list, int rules, int key, int modifiers,
                        const char* actions, bool passed) {
        QTest::newRow(name) << list << rules << key << modifiers << QString::fromUtf8(actions)
                            << passed;
    };
    row("copy of the whole value", false, Whole, Qt::Key_C, ctrl, "copy", false);
    // Being read-only is enough for an edit to copy the whole value, even without Whole. The same
    // setting on a drop-down, two rows down, leaves the key alone.
    row("copy in a read-only edit", false, ReadOnly, Qt::Key_C, ctrl, "copy", false);
    row("copy left to the edit", false, None, Qt::Key_C, ctrl, "", true);
    row("copy in a read-only drop-down", true, ReadOnly, Qt::Key_C, ctrl, "", true);
    row("Ctrl+Insert copies too", false, Whole, Qt::Key_Insert, ctrl, "copy", false);
    row("paste of the whole value", false, Whole, Qt::Key_V, ctrl, "paste", false);
    row("paste on a drop-down", true, Whole, Qt::Key_V, ctrl, "paste", false);
    row("paste left to the edit", false, None, Qt::Key_V, ctrl, "", true);
    row("Up steps", false, SpinKeys, Qt::Key_Up, 0, "step 1", false);
    // Stepping wins over the drop-down key: with both set, Down in an edit steps and is not just
    // swallowed.
    row("Down steps", false, SpinKeys | DropDownKey, Qt::Key_Down, 0, "step -1", false);
    // The key is consumed though nothing happens, so the field does not see it either.
    row("no step while read-only", false, SpinKeys | ReadOnly, Qt::Key_Up, 0, "", false);
    row("Ctrl+Up does not step", false, SpinKeys, Qt::Key_Up, ctrl, "", true);
    row("Up in a drop-down does not step", true, SpinKeys, Qt::Key_Up, 0, "", true);
    row("Up without spin keys", false, None, Qt::Key_Up, 0, "", true);
    // An edit has no list to open, but with this setting the key is still kept from it.
    row("Down consumed in an edit", false, DropDownKey, Qt::Key_Down, 0, "", false);
    row("Down without the drop-down key", false, None, Qt::Key_Down, 0, "", true);
    row("Down opens a drop-down", true, DropDownKey, Qt::Key_Down, 0, "open", false);
    // Unlike a step or a paste, moving on does not consume the key: the field still sees Enter.
    row("Enter moves on", false, EnterNext, Qt::Key_Return, 0, "tab", true);
    row("Shift+Enter moves back", true, EnterNext, Qt::Key_Enter, shift, "tab back", true);
    row("Enter stays", false, None, Qt::Key_Return, 0, "", true);
    row("Ctrl+Tab", false, None, Qt::Key_Tab, ctrl, "next field", true);
    // Qt reports Shift+Tab as Backtab, so going back has to work with that key code too. Neither
    // direction needs a setting.
    row("Ctrl+Shift+Tab", true, None, Qt::Key_Backtab, ctrl | shift, "previous field", true);
    // Clears the choice and still passes the key on; read-only, in the next row, stops the
    // clearing but not the passing.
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
    const TwaKeyAction action =
        TwaKeyRouter::KeyDown(list ? static_cast<QWidget*>(&box) : &edit, key,
                              Qt::KeyboardModifiers(modifiers), RulesOf(rules));
    QCOMPARE(Described(action), actions);
    // Compared apart from the action, since the same action text occurs with both answers.
    QCOMPARE(action.passes, passed);
}

void KeyRouterTest::plainTabsCloseAnOpenList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("backward");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << true << false;
    // Shift+Tab may come as Tab with Shift or as Backtab; both must close the list and go
    // backward.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << true << true;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true << true;
    // Ctrl+Tab moves between fields under the key-down rules, so it is not a plain tab and does
    // not close the list here.
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false << false;
    QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << int(Qt::AltModifier) << false << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << false << false;
}

void KeyRouterTest::plainTabsCloseAnOpenList() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, backward);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    // Starts as false, so a key that does not close the list must not leave it true.
    bool back = false;
    QCOMPARE(TwaKeyRouter::ListTab(event, back), closes);
    QCOMPARE(back, backward);
}

QTEST_MAIN(KeyRouterTest)
#include "key_router_test.moc"
