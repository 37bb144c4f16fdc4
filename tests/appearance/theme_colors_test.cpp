// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The colour arithmetic (WCAG contrast, the text colour that reads, the shade of a tint that
// reads) and the opt-in ThemeColors of both controls: the palette's colours, followed at run
// time, written colours winning, the designed colours back when it is switched off.
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

#include "waColorContrast.h"
#include "waDateEdit.h"
#include "waDateEditLabel.h"
#include "waFieldEdit.h"
#include "waFieldPalette.h"
#include "waShihanEdit.h"

// Tests colour choice at two levels: the free functions get plain colours with no widget involved,
// then live date and period controls are driven through setPalette and their properties. Results
// of the second kind are read both from the control's own colour properties and from a field or
// caption inside it, so a value that is stored but not passed on to the children fails. Each row
// builds its own window and control and sets the palette on that control, so rows share no state.
// Inside a row the order of steps matters, because signal counts add up and a written colour stays
// in force.
class ThemeColorsTest : public QObject {
    Q_OBJECT

  private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableText_data();
    void readableText();
    void readableTint_data();
    void readableTint();

    void textReadsOnTheFieldFirst_data();
    void textReadsOnTheFieldFirst();
    void followsPalette_data();
    void followsPalette();
    // Qt Test finds a test's rows by the name with _data added, so this forwarder runs the test
    // once for each control, as followsPalette does.
    void designedColoursStayWhenOff_data() { followsPalette_data(); }
    void designedColoursStayWhenOff();
};

// Ratios run from 1 to 21. Each is (lighter + 0.05) / (darker + 0.05) of the relative luminances,
// so black and white give 1.05 / 0.05 = 21 in either order.
void ThemeColorsTest::contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(36, 36, 36) << QColor(36, 36, 36) << 1.0;
    // Gray 128 has a luminance of about 0.216, so white on it gives 1.05 / 0.266 = 3.95: enough
    // for a bar of 3, too little for 4.5.
    QTest::newRow("designed disabled white on gray")
        << QColor(Qt::white) << QColor(128, 128, 128) << 3.95;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("dark palette text on a white field")
        << QColor(243, 243, 243) << QColor(Qt::white) << 1.11;
}

void ThemeColorsTest::contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The table holds rounded ratios, hence the tolerance: red on white is really about 3.998 and
    // passes as 4.0.
    QVERIFY2(qAbs(wa::ContrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(wa::ContrastRatio(a, b))));
}

// A text colour that meets the bar on every given background must come back unchanged; otherwise
// black or white is expected in its place.
void ThemeColorsTest::readableText_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("second");  // another background, or invalid
    QTest::addColumn<double>("bar");
    QTest::addColumn<QColor>("expected");
    const QColor none;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor aqua(0, 255, 255);
    QTest::newRow("designed black on white stays") << black << white << none << 4.5 << black;
    QTest::newRow("white on white: black") << white << white << none << 4.5 << black;
    QTest::newRow("light grey on white: black")
        << QColor(243, 243, 243) << white << none << 4.5 << black;
    // Black on this base reaches only about 1.35, white about 15.5.
    QTest::newRow("black on a dark base: white")
        << black << QColor(36, 36, 36) << none << 4.5 << white;
    QTest::newRow("designed white on gray stays at the disabled bar")
        << white << QColor(128, 128, 128) << none << 3.0 << white;
    // The same pair as in the row above, with only the bar raised: 3.95 is now too low, and black
    // gives about 5.3 on this gray.
    QTest::newRow("white on gray fails the ordinary bar")
        << white << QColor(128, 128, 128) << none << 4.5 << black;
    QTest::newRow("white on white and aqua: black") << white << white << aqua << 4.5 << black;
    // Red gives about 4.0 on both backgrounds. Neither replacement reads on both, so the worse of
    // its two ratios decides: black has 21 and 1.3, white has 1 and 16, and 1.3 beats 1.
    QTest::newRow("red reads on neither of white and navy: the better of black and white")
        << QColor(Qt::red) << white << QColor(0, 0, 128) << 4.5 << black;
}

void ThemeColorsTest::readableText() {
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(QColor, second);
    QFETCH(double, bar);
    QFETCH(QColor, expected);
    // A default-constructed QColor is invalid, which is how a row says that it has just one
    // background; the list then holds that one alone.
    const QColor chosen = second.isValid() ? wa::ReadableText(text, {background, second}, bar)
                                           : wa::ReadableText(text, {background}, bar);
    QCOMPARE(chosen, expected);
}

void ThemeColorsTest::readableTint_data() {
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::newRow("blue on white stays") << QColor(Qt::blue) << QColor(Qt::white) << true;
    QTest::newRow("blue on a dark page lightens")
        << QColor(Qt::blue) << QColor(36, 36, 36) << false;
    QTest::newRow("red on white darkens") << QColor(Qt::red) << QColor(Qt::white) << false;
    QTest::newRow("red on black stays") << QColor(Qt::red) << QColor(Qt::black) << true;
    QTest::newRow("blue on black lightens") << QColor(Qt::blue) << QColor(Qt::black) << false;
    QTest::newRow("grey on mid grey") << QColor(150, 150, 150) << QColor(128, 128, 128) << false;
}

// The shade reads and keeps the tint's hue: the strongest channel stays the strongest.
void ThemeColorsTest::readableTint() {
    QFETCH(QColor, tint);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor shade = wa::ReadableTint(tint, background);
    // The shade may be held in another colour model than RGB, and QColor's equality also compares
    // the model, so the checks convert with toRgb first.
    QVERIFY2(wa::ContrastRatio(shade.toRgb(), background) >= wa::kTextContrast,
             qPrintable(shade.name()));
    QCOMPARE(shade.toRgb() == tint.toRgb(), kept);
    // A grey has three equal channels and so no hue to keep; the grey row is held to the contrast
    // and kept checks alone.
    if (tint.red() != tint.green() || tint.green() != tint.blue()) {
        // Gives 0, 1 or 2 for red, green or blue, with a tie going to the earlier channel. Pure
        // blue fails both comparisons and gives 2.
        const auto strongest = [](const QColor& c) {
            const int r = c.red(), g = c.green(), b = c.blue();
            return r >= g && r >= b ? 0 : g >= b ? 1 : 2;
        };
        QCOMPARE(strongest(shade.toRgb()), strongest(tint));
    }
}

namespace {

// Any name other than "date" builds the period control. The control has both a parent and a
// unique_ptr, which works because callers declare the window first: the pointer is destroyed
// before it, and the control then leaves its parent's child list.
std::unique_ptr<QWidget> Control(const QString& which, QWidget* window) {
    Q_UNUSED(window);
    if (which == u"date")
        return std::make_unique<TwaDateEdit>(window);
    return std::make_unique<TwaShihanEdit>(window);
}

// Reads by name because the tests hold a plain QWidget pointer for both classes. A missing
// property yields an invalid colour, which fails the comparison.
QColor Property(const QWidget* control, const char* name) {
    return control->property(name).value<QColor>();
}

}  // namespace

void ThemeColorsTest::followsPalette_data() {
    QTest::addColumn<QString>("which");
    QTest::newRow("date-time control") << QStringLiteral("date");
    QTest::newRow("period control") << QStringLiteral("period");
}

void ThemeColorsTest::followsPalette() {
    QFETCH(QString, which);
    QWidget window;
    std::unique_ptr<QWidget> owned = Control(which, &window);
    QWidget* control = owned.get();
    // An unknown name gives index -1 and an invalid QMetaProperty, so a missing ThemeColors fails
    // at the next check.
    const QMetaProperty property =
        control->metaObject()->property(control->metaObject()->indexOfProperty("ThemeColors"));
    QVERIFY(property.isWritable() && property.hasNotifySignal());
    // The signals belong to the derived classes, so the spies are connected by signature text
    // through the QWidget pointer.
    QSignalSpy themed(control, SIGNAL(themeColorsChanged(bool)));
    QSignalSpy colour(control, SIGNAL(colorChanged(QColor)));
    auto* edit = control->findChild<TwaFieldEdit*>();
    auto* caption = control->findChild<TwaDateEditLabel*>();
    QVERIFY(edit && caption);

    // setColor without a group writes all three groups, so the Disabled colours must come after
    // the general ones or they would be overwritten.
    QPalette dark = control->palette();
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    dark.setColor(QPalette::Text, QColor(243, 243, 243));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(243, 243, 243));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    control->setPalette(dark);
    QVERIFY(control->setProperty("ThemeColors", true));
    QCOMPARE(themed.count(), 1);
    // The spy has counted since before setPalette, so this covers the palette and the switch
    // together: Color may change once in all.
    QCOMPARE(colour.count(), 1);
    QCOMPARE(Property(control, "Color"), QColor(36, 36, 36));
    QCOMPARE(Property(control, "FocusedColor"), QColor(42, 130, 218));
    QCOMPARE(Property(control, "DisableColor"), QColor(45, 45, 45));
    QCOMPARE(Property(control, "DisableFontColor"), QColor(127, 127, 127));
    QCOMPARE(edit->Color(), QColor(36, 36, 36));
    QCOMPARE(FieldFontColor(edit), QColor(243, 243, 243));
    QCOMPARE(caption->Color(), QColor(53, 53, 53));
    QCOMPARE(FieldFontColor(caption), QColor(243, 243, 243));
    // Writing the same value again changes nothing.
    QVERIFY(control->setProperty("ThemeColors", true));
    QCOMPARE(themed.count(), 1);

    // A new palette at run time: the fields follow it.
    QPalette other = dark;
    // Only the active and inactive groups change. The Disabled base stays at 45, which the
    // disabled check below relies on.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        other.setColor(group, QPalette::Base, QColor(0, 0, 64));
    control->setPalette(other);
    QCOMPARE(Property(control, "Color"), QColor(0, 0, 64));
    QCOMPARE(edit->Color(), QColor(0, 0, 64));
    QCOMPARE(colour.count(), 2);
    control->setEnabled(false);
    QCOMPARE(edit->Color(), QColor(45, 45, 45));
    // Enabled again, since the following checks read the field's ordinary colour and not the
    // disabled one.
    control->setEnabled(true);

    // A written colour wins, also over the next palette.
    control->setProperty("Color", QColor(255, 255, 200));
    // This palette's Base is 36,36,36, so a control still following it would lose the written
    // yellow here.
    control->setPalette(dark);
    QCOMPARE(Property(control, "Color"), QColor(255, 255, 200));
    QCOMPARE(edit->Color(), QColor(255, 255, 200));
    // Its text reads on it, whatever the palette's text colour.
    QCOMPARE(FieldFontColor(edit), QColor(Qt::black));
}

// The text keeps reading on the field's own colour before the focus colour: white on navy
// stays white though it would not read on aqua, and the palette's white on a white field
// becomes black, which reads on aqua too.
void ThemeColorsTest::textReadsOnTheFieldFirst_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("white on navy") << QColor(0, 0, 128) << QColor(Qt::white) << QColor(Qt::white);
    // White on white has a ratio of 1, so it is replaced. Black then has 21 on the field and about
    // 16.7 on aqua.
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::black);
}

void ThemeColorsTest::textReadsOnTheFieldFirst() {
    QFETCH(QColor, color);
    QFETCH(QColor, text);
    QFETCH(QColor, shown);
    QWidget window;
    TwaDateEdit edit(&window);
    QPalette colours = edit.palette();
    colours.setColor(QPalette::WindowText, text);
    edit.setPalette(colours);
    // ThemeColors is left off in this test: the field's background comes from this call, while the
    // palette supplies just the text colour.
    edit.SetColor(color);
    QCOMPARE(edit.YearEdit()->Color(), color);
    QCOMPARE(FieldFontColor(edit.YearEdit()), shown);
}

void ThemeColorsTest::designedColoursStayWhenOff() {
    QFETCH(QString, which);
    QWidget window;
    std::unique_ptr<QWidget> owned = Control(which, &window);
    QWidget* control = owned.get();
    auto* edit = control->findChild<TwaFieldEdit*>();
    auto* caption = control->findChild<TwaDateEditLabel*>();
    QPalette dark = control->palette();
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Button, Qt::black);
    control->setPalette(dark);
    control->setProperty("ThemeColors", true);
    // Shows that the black palette really took effect; without this step the checks after
    // switching off would also pass for a control that ignores ThemeColors.
    QCOMPARE(edit->Color(), QColor(Qt::black));
    control->setProperty("ThemeColors", false);
    // The palette is still black at this point, so white here can't have come from it.
    QCOMPARE(Property(control, "Color"), QColor(Qt::white));
    QCOMPARE(Property(control, "FocusedColor"), QColor(0, 255, 255));
    QCOMPARE(Property(control, "DisableColor"), QColor(128, 128, 128));
    QCOMPARE(Property(control, "DisableFontColor"), QColor(Qt::white));
    QCOMPARE(edit->Color(), QColor(Qt::white));
    QCOMPARE(caption->Color(), QColor(228, 228, 228));
    QCOMPARE(FieldFontColor(caption), QColor(Qt::black));
    // The designed colours, unwritten, may be written with their own values without pinning
    // them: the palette's show again when switched on.
    control->setProperty("Color", QColor(Qt::white));
    control->setProperty("ThemeColors", true);
    // Base is black and the value just written was white, so the two outcomes can't be confused. A
    // differing colour, as the yellow in followsPalette, would have stayed.
    QCOMPARE(Property(control, "Color"), control->palette().color(QPalette::Base));
}

// Creates a QApplication, which the widgets in these tests need before the first one is built.
QTEST_MAIN(ThemeColorsTest)
#include "theme_colors_test.moc"
