// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The numeric field edit as a plain widget: with nothing connected it filters what the user
// types by itself; a receiver of its key signal handles the keys in its place and may hand
// them on, changed, to the edit's own handling; it tells of each change of its text once. The
// drop-downs of many controls with the same colours paint alike, with nothing left behind.
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <map>
#include <set>

#include "waChildColours.h"
#include "waDateEditLabel.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"

namespace {

// Fusion, recording the palettes it paints drop-downs with.
class PaletteRecordingStyle : public QProxyStyle {
  public:
    PaletteRecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_ComboBox)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    mutable std::set<qint64> keys;
};

}  // namespace

class FieldEditTest : public QObject {
    Q_OBJECT

  private slots:
    void typingAlone_data();
    void typingAlone();
    void keysGoToTheReceiverInstead();
    void changesAreToldOnce();
    void dropDownsOfOneColouringPaintAlike();
    void settingsTellTheirNewValue_data();
    void settingsTellTheirNewValue();
    void colourChangesAreTold();
};

void FieldEditTest::typingAlone_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::newRow("digits") << "" << 0 << "12" << 0 << 0 << "12";
    QTest::newRow("no room for a third") << "12" << 2 << "3" << 0 << 0 << "12";
    QTest::newRow("a letter") << "1" << 1 << "a" << 0 << 0 << "1";
    QTest::newRow("digits over 元") << QStringLiteral("元") << 1 << "2" << 0 << 0 << "2";
    QTest::newRow("backspace") << "12" << 2 << "" << int(Qt::Key_Backspace) << 0 << "1";
    QTest::newRow("erasing a word")
        << "12" << 2 << "" << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "12";
}

void FieldEditTest::typingAlone() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QWidget window;
    TwaFieldEdit edit(&window);
    edit.setText(before);
    edit.setCursorPosition(cursor);
    if (!typed.isEmpty())
        QTest::keyClicks(&edit, typed);
    if (key)
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.text(), after);
}

void FieldEditTest::keysGoToTheReceiverInstead() {
    QWidget window;
    TwaFieldEdit edit(&window);
    QList<int> seen;
    edit.SetControlKeys(true);
    // The receiver turns 1 into 7 and swallows 2.
    connect(&edit, &TwaFieldEdit::KeyPressed, &edit, [&](QKeyEvent* event) {
        seen.append(event->key());
        if (event->key() == Qt::Key_1) {
            QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
            edit.TypeKey(&seven);
        } else if (event->key() != Qt::Key_2) {
            edit.TypeKey(event);
        }
    });
    QTest::keyClicks(&edit, QStringLiteral("123"));
    QCOMPARE(seen, (QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_3}));
    QCOMPARE(edit.text(), QStringLiteral("73"));
}

void FieldEditTest::changesAreToldOnce() {
    QWidget window;
    TwaFieldEdit edit(&window);
    QSignalSpy changed(&edit, &TwaFieldEdit::Changed);
    QTest::keyClicks(&edit, QStringLiteral("1"));
    QCOMPARE(changed.count(), 1);
    // A refused letter leaves the text as it was: no change.
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QCOMPARE(changed.count(), 1);
    edit.setText(QStringLiteral("12"));
    QCOMPARE(changed.count(), 2);
    edit.setText(QStringLiteral("12"));
    QCOMPARE(changed.count(), 2);
}

// The style keeps pictures of a drop-down's frame and button under the palette's key: each
// drop-down painting with a key of its own would leave pictures in the program-wide cache for
// every control ever shown and destroyed.
void FieldEditTest::dropDownsOfOneColouringPaintAlike() {
    PaletteRecordingStyle style;
    for (int i = 0; i < 3; ++i) {
        QWidget control;
        auto* box = new TwaFieldCombo(&control);
        box->setStyle(&style);
        box->SetItems({QStringLiteral("令和"), QStringLiteral("平成")});
        box->SetIndexQuietly(i % 2);
        box->SetColor(Qt::white);
        SetFieldFontColor(box, Qt::black);
        box->resize(80, 24);
        box->grab();
    }
    QCOMPARE(style.keys.size(), std::size_t{1});
    // Another colouring is another palette.
    QWidget control;
    auto* box = new TwaFieldCombo(&control);
    box->setStyle(&style);
    box->SetColor(Qt::cyan);
    box->resize(80, 24);
    box->grab();
    QCOMPARE(style.keys.size(), std::size_t{2});
}

void FieldEditTest::settingsTellTheirNewValue_data() {
    QTest::addColumn<QString>("setting");
    for (const char* setting :
         {"edit wholeValueMenu", "edit controlKeys", "drop-down itemHeight", "drop-down locked",
          "drop-down guardsWheel", "drop-down controlKeys", "caption text", "caption waDate"})
        QTest::newRow(setting) << QString::fromLatin1(setting);
}

// Each setting written through its Qt-style writer tells the new value once, reads it back
// under both names, and tells nothing for a write of the same value.
void FieldEditTest::settingsTellTheirNewValue() {
    QFETCH(QString, setting);
    QWidget window;
    TwaFieldEdit edit(&window);
    TwaFieldCombo box(&window);
    TwaDateEditLabel label(&window);
    struct Setting {
        QObject* object;
        const char* signal;
        std::function<void()> write;
        std::function<QVariant()> read;
        std::function<QVariant()> readOldName;
        QVariant value;
    };
    const std::map<QString, Setting> settings{
        {QStringLiteral("edit wholeValueMenu"),
         {&edit, SIGNAL(wholeValueMenuChanged(bool)), [&] { edit.setWholeValueMenu(true); },
          [&] { return QVariant(edit.wholeValueMenu()); },
          [&] { return QVariant(edit.WholeValueMenu()); }, QVariant(true)}},
        {QStringLiteral("edit controlKeys"),
         {&edit, SIGNAL(controlKeysChanged(bool)), [&] { edit.setControlKeys(true); },
          [&] { return QVariant(edit.controlKeys()); },
          [&] { return QVariant(edit.ControlKeys()); }, QVariant(true)}},
        {QStringLiteral("drop-down itemHeight"),
         {&box, SIGNAL(itemHeightChanged(int)), [&] { box.setItemHeight(31); },
          [&] { return QVariant(box.itemHeight()); }, [&] { return QVariant(box.ItemHeight()); },
          QVariant(31)}},
        {QStringLiteral("drop-down locked"),
         {&box, SIGNAL(lockedChanged(bool)), [&] { box.setLocked(true); },
          [&] { return QVariant(box.locked()); }, [&] { return QVariant(box.Locked()); },
          QVariant(true)}},
        {QStringLiteral("drop-down guardsWheel"),
         {&box, SIGNAL(guardsWheelChanged(bool)), [&] { box.setGuardsWheel(true); },
          [&] { return QVariant(box.guardsWheel()); }, [&] { return QVariant(box.GuardsWheel()); },
          QVariant(true)}},
        {QStringLiteral("drop-down controlKeys"),
         {&box, SIGNAL(controlKeysChanged(bool)), [&] { box.setControlKeys(true); },
          [&] { return QVariant(box.controlKeys()); }, [&] { return QVariant(box.ControlKeys()); },
          QVariant(true)}},
        {QStringLiteral("caption text"),
         {&label, SIGNAL(textChanged(QString)), [&] { label.setText(QStringLiteral("年")); },
          [&] { return QVariant(label.text()); }, [&] { return QVariant(label.Text()); },
          QVariant(QStringLiteral("年"))}},
        {QStringLiteral("caption waDate"),
         {&label, SIGNAL(waDateChanged(QWidget*)), [&] { label.setWaDate(&window); },
          [&] { return QVariant::fromValue<QObject*>(label.waDate()); },
          [&] { return QVariant::fromValue<QObject*>(label.waDate()); },
          QVariant::fromValue<QObject*>(&window)}},
    };
    const Setting& s = settings.at(setting);
    QSignalSpy told(s.object, s.signal);
    QVERIFY(told.isValid());
    s.write();
    QCOMPARE(told.count(), 1);
    QCOMPARE(s.read(), s.value);
    QCOMPARE(s.readOldName(), s.value);
    if (told.first().first().canConvert<QObject*>() && s.value.canConvert<QObject*>())
        QCOMPARE(told.first().first().value<QObject*>(), s.value.value<QObject*>());
    else
        QCOMPARE(told.first().first(), s.value);
    s.write();
    QCOMPARE(told.count(), 1);
}

// What a field shows as its background is told as it changes, whichever way it changes: the
// colour shown with the focus, the colour written, and the palette written from outside.
void FieldEditTest::colourChangesAreTold() {
    QWidget window;
    TwaFieldEdit edit(&window);
    QSignalSpy told(&edit, &TwaFieldEdit::colorChanged);
    edit.ShowColor(Qt::cyan);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.last().first().value<QColor>(), QColor(Qt::cyan));
    edit.ShowColor(Qt::cyan);
    QCOMPARE(told.count(), 1);
    edit.setColor(Qt::yellow);
    QCOMPARE(edit.color(), QColor(Qt::yellow));
    QCOMPARE(told.last().first().value<QColor>(), QColor(Qt::yellow));
    const qsizetype afterWrite = told.count();
    edit.setColor(Qt::yellow);
    QCOMPARE(told.count(), afterWrite);

    TwaFieldCombo box(&window);
    TwaDateEditLabel label(&window);
    QSignalSpy boxTold(&box, &TwaFieldCombo::colorChanged);
    QSignalSpy labelTold(&label, &TwaDateEditLabel::colorChanged);
    SetFieldBackground(&box, Qt::green);
    label.setColor(Qt::gray);
    QCOMPARE(boxTold.count(), 1);
    QCOMPARE(boxTold.last().first().value<QColor>(), QColor(Qt::green));
    QCOMPARE(labelTold.count(), 1);
    QCOMPARE(label.color(), QColor(Qt::gray));
}

QTEST_MAIN(FieldEditTest)
#include "field_edit_test.moc"
