// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Layout arithmetic of the period control with fixed platform measurements: the widths of the
// four children, their chaining from the left without gaps, the row height, and what a layout
// leaves as it was.
#include <QStringList>
#include <QTest>

#include <map>

#include "shihan_edit_layout.h"

using namespace wa;

// Feeds LayoutShihanEdit() an input record and a table of fixed measurements, then compares the
// placements it returns with numbers worked out by hand. The tests need neither a window nor real
// fonts, so the results are the same on every platform. One test checks left edges and widths
// through a compact string, one the row height, and the last one full rectangles, including what
// is carried over from the previous placement.
Q_DECLARE_METATYPE(wa::TwaYeardigitsSet)

namespace {

// Widths by text, so that each expected number can be read off the table; a text the layout
// should not measure is 1000 pixels wide and shows in the result.
class TableMetrics : public LayoutMetrics {
  public:
    // Public and writable so that the row height test can change them; the other tests use 21 and
    // 1.
    int cellHeight = 21;
    int border = 1;

    int CellHeight() const override { return cellHeight; }
    int BorderUnit() const override { return border; }
    int TextWidth(std::string_view text) const override {
        // The keys are views of string literals, which live as long as the static map. Lookups
        // compare bytes, and toStdString() yields UTF-8, so these literals have to be compiled as
        // UTF-8 too.
        static const std::map<std::string_view, int> widths = {
            {"", 0},    {"0000", 44}, {"00", 22},          {"年度", 42},
            {"年", 21}, {"令和", 40}, {"第２四半期", 100}, {"下半期", 60},
        };
        const auto it = widths.find(text);
        return it == widths.end() ? 1000 : it->second;
    }
    // Fixed answers, so the expected numbers here apply to a themed platform of version 6 or
    // later.
    bool Themed() const override { return true; }
    bool Version6OrLater() const override { return true; }
};

// Indexed together with layout.children, so the order here must follow the children's order in the
// layout; a swap would label the wrong placement.
const char* const kChildNames[kShihanChildCount] = {"GengoCombo", "YearEdit", "YearLabel",
                                                    "ShihanCombo"};

// "name:left,width" for every shown child, in creation order.
QString Shown(const ShihanEditLayout& layout) {
    // Hidden children are left out, so a missing name in the string is how the rows test
    // visibility. Tops and heights are not included and are checked in the other tests.
    QStringList parts;
    for (int i = 0; i < kShihanChildCount; ++i) {
        const ChildPlacement& p = layout.children[i];
        if (p.visible)
            parts << QStringLiteral("%1:%2,%3")
                         .arg(QLatin1StringView(kChildNames[i]))
                         .arg(p.bounds.left)
                         .arg(p.bounds.width);
    }
    return parts.join(u' ');
}

}  // namespace

class ShihanEditLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void row_data();
    void row();
    void rowHeight_data();
    void rowHeight();
    void keepsTopsAndTheHiddenEraDropDown();
};

// In the first row the widths are 40 + 28 = 68, 44 + 12 = 56, 42 + 10 = 52 and 100 + 28 = 128.
// Each left edge is the sum of the widths before it, 0, 68, 124 and 176, and the total is 304.
// Without the era everything moves left by 68, giving 236.
void ShihanEditLayoutTest::row_data() {
    QTest::addColumn<bool>("editGengo");
    QTest::addColumn<TwaYeardigitsSet>("digits");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("eraEntry");
    QTest::addColumn<QString>("periodEntry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxLength");

    // Era 40 + 28, year 44 + 12 or 22 + 12, caption + 10, period entry + 28.
    QTest::newRow("fiscal quarters with the era")
        << true << yddigit4 << "年度"
        << "令和"
        << "第２四半期"
        << "GengoCombo:0,68 YearEdit:68,56 YearLabel:124,52 ShihanCombo:176,128" << 304 << 4;
    QTest::newRow("fiscal quarters without the era")
        << false << yddigit4 << "年度"
        << "令和"
        << "第２四半期"
        << "YearEdit:0,56 YearLabel:56,52 ShihanCombo:108,128" << 236 << 4;
    QTest::newRow("calendar half-years, two digits")
        << true << yddigit2 << "年"
        << "令和"
        << "下半期"
        << "GengoCombo:0,68 YearEdit:68,34 YearLabel:102,31 ShihanCombo:133,88" << 221 << 2;
    QTest::newRow("two digits without the era")
        << false << yddigit2 << "年度"
        << "令和"
        << "下半期"
        << "YearEdit:0,34 YearLabel:34,52 ShihanCombo:86,88" << 174 << 2;
    QTest::newRow("no era and no second period: the margins alone")
        << true << yddigit4 << "年"
        << ""
        << ""
        << "GengoCombo:0,28 YearEdit:28,56 YearLabel:84,31 ShihanCombo:115,28" << 143 << 4;
}

void ShihanEditLayoutTest::row() {
    QFETCH(bool, editGengo);
    QFETCH(TwaYeardigitsSet, digits);
    QFETCH(QString, caption);
    QFETCH(QString, eraEntry);
    QFETCH(QString, periodEntry);
    QFETCH(QString, shown);
    QFETCH(int, width);
    QFETCH(int, maxLength);
    // The previous placement keeps its defaults here; how old bounds are treated is tested
    // separately.
    ShihanEditLayoutInput input;
    input.editGengo = editGengo;
    input.yeardigit = digits;
    input.caption = caption.toStdString();
    input.eraEntry = eraEntry.toStdString();
    input.periodEntry = periodEntry.toStdString();
    const ShihanEditLayout layout = LayoutShihanEdit(input, TableMetrics());

    QCOMPARE(Shown(layout), shown);
    QCOMPARE(layout.width, width);
    QCOMPARE(layout.yearMaxLength, maxLength);
}

// The three rows agree with cell height plus eight borders: 21 + 8 = 29, 32 + 8 = 40 and 21 + 16 =
// 37.
void ShihanEditLayoutTest::rowHeight_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("height");
    QTest::newRow("21 px, border 1") << 21 << 1 << 29;
    QTest::newRow("32 px, border 1") << 32 << 1 << 40;
    QTest::newRow("21 px, border 2") << 21 << 2 << 37;
}

void ShihanEditLayoutTest::rowHeight() {
    QFETCH(int, cell);
    QFETCH(int, border);
    QFETCH(int, height);
    TableMetrics metrics;
    metrics.cellHeight = cell;
    metrics.border = border;
    // The height must not depend on whether the era is shown, so both cases run for each row.
    for (bool editGengo : {true, false}) {
        ShihanEditLayoutInput input;
        input.editGengo = editGengo;
        const ShihanEditLayout layout = LayoutShihanEdit(input, metrics);
        QCOMPARE(layout.rowHeight, height);
        QCOMPARE(layout.height, height);
        for (int i = 0; i < kShihanChildCount; ++i) {
            // A hidden child is skipped because its old height is kept rather than set to the row
            // height.
            if (layout.children[i].visible)
                QCOMPARE(layout.children[i].bounds.height, height);
        }
    }
}

// Runs the layout twice from the same previous bounds, with and without the era, to show which of
// the old values survive.
void ShihanEditLayoutTest::keepsTopsAndTheHiddenEraDropDown() {
    ShihanEditLayoutInput input;
    // Only the era text is set. The expected widths 56, 52 and 128 therefore also pin the input's
    // defaults: four digits, the caption 年度 and the entry 第２四半期.
    input.eraEntry = "令和";
    // The values are left, top, width and height. The tops 3, 4, 6 and 2 all differ, so one child
    // taking another's top would be noticed.
    input.previous = {Bounds{5, 3, 90, 17}, Bounds{200, 4, 9, 9}, Bounds{0, 6, 1, 1},
                      Bounds{7, 2, 3, 3}};
    const ShihanEditLayout shown = LayoutShihanEdit(input, TableMetrics());
    // The era drop-down keeps its left edge; the year field still starts at its width.
    QCOMPARE(shown.children[ChildId(ShihanChild::GengoCombo)].bounds, (Bounds{5, 3, 68, 29}));
    // The old left edge of 200 is replaced by 68, the era's width alone; adding the era's own left
    // edge of 5 would give 73.
    QCOMPARE(shown.children[ChildId(ShihanChild::YearEdit)].bounds, (Bounds{68, 4, 56, 29}));
    QCOMPARE(shown.children[ChildId(ShihanChild::YearLabel)].bounds, (Bounds{124, 6, 52, 29}));
    QCOMPARE(shown.children[ChildId(ShihanChild::ShihanCombo)].bounds, (Bounds{176, 2, 128, 29}));

    input.editGengo = false;
    const ShihanEditLayout hidden = LayoutShihanEdit(input, TableMetrics());
    QVERIFY(!hidden.children[ChildId(ShihanChild::GengoCombo)].visible);
    // Hiding sets the width to 0 and leaves the rest, so the height is the old 17 and not the row
    // height of 29.
    QCOMPARE(hidden.children[ChildId(ShihanChild::GengoCombo)].bounds, (Bounds{5, 3, 0, 17}));
    QCOMPARE(hidden.children[ChildId(ShihanChild::YearEdit)].bounds, (Bounds{0, 4, 56, 29}));
}

// No application object is created, as nothing here needs an event loop or widgets.
QTEST_APPLESS_MAIN(ShihanEditLayoutTest)
#include "shihan_edit_layout_test.moc"
