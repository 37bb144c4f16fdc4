// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The census that compares a program's form with its stock twin: what it reads of a tree and
// that every kind of change between two trees is reported.
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "widget_census.h"

namespace {

// A window holding a button, a framed caption, a spin box and a drop-down whose list is built.
std::unique_ptr<QWidget> Fixture() {
    auto form = std::make_unique<QWidget>();
    form->resize(200, 100);
    // The size is set in pixels, so the "10px" in the expected texts doesn't depend on the
    // screen's resolution. The children set no font of their own and inherit this one.
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(10);
    form->setFont(font);
    // The form owns its children, and they are read in the order they are made here: the window is
    // entry 0, the button 1, the caption 2, the spin box 3 and the drop-down 4. The expected texts
    // rely on those numbers.
    auto* button = new QToolButton(form.get());
    button->setObjectName(QStringLiteral("Button1"));
    button->setGeometry(1, 1, 10, 10);
    button->setText(QStringLiteral("A"));
    auto* panel = new QLabel(QStringLiteral("caption"), form.get());
    panel->setObjectName(QStringLiteral("Panel1"));
    // The frame is what makes the census call this label a panel; without it the same widget
    // counts as a label.
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // No geometry is set and the form is never shown, so this widget keeps Qt's default place for
    // a child, 0,0 100x30.
    new QSpinBox(form.get());
    auto* combo = new QComboBox(form.get());
    combo->addItems({QStringLiteral("x"), QStringLiteral("y")});
    // Qt makes the popup list on demand; this call forces it into the tree, so that the test can
    // prove it is left out.
    combo->view();
    return form;
}

// One value for each row of reportsEveryChange_data(), carried through the test table as an int.
enum class Change {
    None,
    Move,
    Text,
    Rename,
    Tooltip,
    Font,
    Condensed,
    Bold,
    Check,
    Unframe,
    Extra,
    Resize
};

// Expects a form fresh from Fixture(), since it finds the widgets by their original names and uses
// them unchecked.
void Apply(Change change, QWidget& form) {
    auto* button = form.findChild<QToolButton*>(QStringLiteral("Button1"));
    auto* panel = form.findChild<QLabel*>(QStringLiteral("Panel1"));
    switch (change) {
        case Change::None:
            break;
        case Change::Move:
            button->move(2, 1);
            break;
        case Change::Text:
            button->setText(QStringLiteral("B"));
            break;
        case Change::Rename:
            button->setObjectName(QStringLiteral("Button2"));
            break;
        case Change::Tooltip:
            button->setToolTip(QStringLiteral("tip"));
            break;
        case Change::Font: {
            // Starting from the button's current font leaves the size as the only difference.
            QFont larger = button->font();
            larger.setPixelSize(12);
            button->setFont(larger);
            break;
        }
        case Change::Condensed:
        case Change::Bold: {
            QFont face = button->font();
            if (change == Change::Condensed)
                face.setStretch(81);
            else
                face.setBold(true);
            button->setFont(face);
            break;
        }
        case Change::Check:
            // Qt ignores setChecked() on a button that is not checkable, so this has to come
            // first.
            button->setCheckable(true);
            button->setChecked(true);
            break;
        case Change::Unframe:
            panel->setFrameStyle(QFrame::NoFrame);
            break;
        case Change::Extra:
            // The parent is the panel, not the form, so the new button is at depth 2 and is read
            // straight after the panel, ahead of the spin box.
            new QToolButton(panel);
            break;
        case Change::Resize:
            form.resize(201, 100);
            break;
    }
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake. The tests share no state; each builds its own forms.
class WidgetCensusTest : public QObject {
    Q_OBJECT

  private slots:
    void readsWhatAFormShows();
    void replacedPartsCountAsTheirStockKinds();
    void reportsEveryChange_data();
    void reportsEveryChange();
};

void WidgetCensusTest::readsWhatAFormShows() {
    const auto form = Fixture();
    // An unnamed widget prints an empty name, which leaves the double space after its kind.
    const QList<census::Entry> tree = census::Census().Read(form.get());
    // The spin box's own line edit and the drop-down's list, a window of its own, are not read.
    QCOMPARE(census::Print(tree),
             QStringLiteral("window  (0,0 200x100) [Sans 10px]\n"
                            "  button Button1 (1,1 10x10) [Sans 10px] \"A\"\n"
                            "  panel Panel1 (0,0 100x30) [Sans 10px] \"caption\"\n"
                            "  spin box  (0,0 100x30) [Sans 10px]\n"
                            "  combo box  (0,0 100x30) [Sans 10px] \"x|y\"\n"));
}

void WidgetCensusTest::replacedPartsCountAsTheirStockKinds() {
    const auto form = Fixture();
    census::Reading reading;
    // A list of kinds makes one widget count as several entries, here two for Panel1, both with
    // its name and place but no font or text. An empty list leaves a widget read as usual.
    reading.parts = [](const QWidget* w) {
        return qobject_cast<const QLabel*>(w)
                   ? QStringList{QStringLiteral("combo box"), QStringLiteral("label")}
                   : QStringList();
    };
    // A null string keeps the widget's own text: the drop-down still prints "x|y".
    reading.text = [](const QWidget* w) {
        return qobject_cast<const QToolButton*>(w) ? QStringLiteral("painted") : QString();
    };
    const QList<census::Entry> tree = census::Census(reading).Read(form.get());
    QCOMPARE(census::Print(tree),
             QStringLiteral("window  (0,0 200x100) [Sans 10px]\n"
                            "  button Button1 (1,1 10x10) [Sans 10px] \"painted\"\n"
                            "  combo box Panel1 (0,0 100x30)\n"
                            "  label Panel1 (0,0 100x30)\n"
                            "  spin box  (0,0 100x30) [Sans 10px]\n"
                            "  combo box  (0,0 100x30) [Sans 10px] \"x|y\"\n"));
    // A part is compared by its kind alone: a twin's parts have names and places of their own.
    QList<census::Entry> twin = tree;
    // Entries 2 and 3 are the two parts of Panel1. Writing to the copy leaves tree as it was.
    twin[2].name = twin[3].name = QStringLiteral("EraCombo");
    twin[2].place = QRect(5, 5, 5, 5);
    QCOMPARE(census::Differences(tree, twin), QStringList());
    twin[3].kind = QStringLiteral("spin box");
    // The three are the count of labels (1 against 0), the count of spin boxes (1 against 2) and
    // the kind of entry 3.
    QCOMPARE(census::Differences(tree, twin).size(), 3);
}

void WidgetCensusTest::reportsEveryChange_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("same tree") << int(Change::None) << QStringList();
    QTest::newRow("moved") << int(Change::Move)
                           << QStringList{QStringLiteral("entry 1 (button Button1): at 1,1 10x10 "
                                                         "against 2,1 10x10")};
    QTest::newRow("other text") << int(Change::Text)
                                << QStringList{QStringLiteral(
                                       "entry 1 (button Button1): text \"A\" against \"B\"")};
    QTest::newRow("other name") << int(Change::Rename)
                                << QStringList{QStringLiteral(
                                       "entry 1 (button Button1): named Button1 against Button2")};
    // The difference is reported without quoting either tooltip.
    QTest::newRow("tooltip") << int(Change::Tooltip)
                             << QStringList{
                                    QStringLiteral("entry 1 (button Button1): another tooltip")};
    QTest::newRow("font") << int(Change::Font)
                          << QStringList{QStringLiteral(
                                 "entry 1 (button Button1): font Sans 10px against Sans 12px")};
    QTest::newRow("condensed") << int(Change::Condensed)
                               << QStringList{QStringLiteral("entry 1 (button Button1): font Sans "
                                                             "10px against Sans 10px stretch 81")};
    QTest::newRow("bold")
        << int(Change::Bold)
        << QStringList{
               QStringLiteral("entry 1 (button Button1): font Sans 10px against Sans 10px bold")};
    QTest::newRow("checked") << int(Change::Check)
                             << QStringList{QStringLiteral(
                                    "entry 1 (button Button1): unchecked against checked")};
    QTest::newRow("other kind") << int(Change::Unframe)
                                << QStringList{QStringLiteral("label: 0 against 1"),
                                               QStringLiteral("panel: 1 against 0"),
                                               QStringLiteral("entry 2 (panel Panel1): panel at "
                                                              "depth 1 against label at depth 1")};
    // Entries 4 and 5 are out of step too, but only the first mismatch of kind or depth is listed.
    QTest::newRow("one widget more")
        << int(Change::Extra)
        << QStringList{QStringLiteral("button: 1 against 2"),
                       QStringLiteral("entry 3 (spin box ): spin box at depth 1 against button at "
                                      "depth 2"),
                       QStringLiteral("5 widgets against 6")};
    QTest::newRow("window size") << int(Change::Resize)
                                 << QStringList{QStringLiteral(
                                        "entry 0 (window ): at 0,0 200x100 against 0,0 201x100")};
}

// The two forms are built separately and only the twin is changed, so the "same tree" row also
// shows that two fresh fixtures compare equal. The order of the lines counts too.
void WidgetCensusTest::reportsEveryChange() {
    QFETCH(int, change);
    QFETCH(QStringList, expected);
    const auto real = Fixture();
    const auto twin = Fixture();
    Apply(static_cast<Change>(change), *twin);
    const census::Census census;
    QCOMPARE(census::Differences(census.Read(real.get()), census.Read(twin.get())), expected);
}

// Creates the QApplication that widgets need before any test runs.
QTEST_MAIN(WidgetCensusTest)
#include "widget_census_test.moc"
