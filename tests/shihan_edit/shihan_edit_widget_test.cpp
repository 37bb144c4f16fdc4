// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period control as a widget: its children and when they are built, its defaults, its
// row layout by style, era drop-down, year digits and font, the writers that keep or clear the
// value, the colours of the enabled and disabled states and of the drawn list entries.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <limits>
#include <memory>

#include "abort.h"
#include "date_time.h"
#include "era_calendar.h"
#include "recording_message_sink.h"
#include "shihan_edit_form.h"
#include "waReadingScope.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace shihan_test;

// Lets the style travel through the test data table, where values are held as QVariant.
Q_DECLARE_METATYPE(TwaShihanEdit::TwaShihanEditStyle)

namespace {

// In creation order, which ChildNames relies on. The same strings serve as object names and as
// names of the control's properties.
const QStringList kChildNames = {u"GengoCombo"_s, u"YearEdit"_s, u"YearLabel"_s, u"ShihanCombo"_s};

QStringList ChildNames(const QWidget& control) {
    QStringList names;
    for (const QObject* child : control.children()) {
        // children() also returns objects that are not widgets; those are left out.
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Era, year and period as they show.
QStringList FieldTexts(const TwaShihanEdit& edit) {
    // A cleared control reads as three empty strings, so one comparison covers all the fields.
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(),
            edit.ShihanCombo()->currentText()};
}

// The result is dereferenced unchecked, so the arguments must form a valid date.
double Day(int y, int m, int d) {
    return *EncodeDate(y, m, d);
}

// The widths the row is made of, measured in the control's font.
struct RowWidths {
    // The metrics are copied here, so an object made before a font change goes on measuring the
    // old font; make it afterwards.
    explicit RowWidths(const TwaShihanEdit& edit) : metrics(edit.font()) {}
    // Bare text width. The callers add the room around it: 28 for a drop-down, 12 for the year
    // field, 10 for the caption.
    int Text(const QString& text) const { return metrics.horizontalAdvance(text); }
    // An ascent of 14 and a descent of 4 give a row height of 26.
    int Height() const { return metrics.ascent() + metrics.descent() + 8; }
    QFontMetrics metrics;
};

// The shown children sit side by side from x = 0 without gaps, each as high as the control,
// which ends where the period drop-down ends.
void VerifyRow(const TwaShihanEdit& edit) {
    // A failed QCOMPARE returns from this helper only: the test is marked as failed, but the
    // caller runs on.
    const int height = RowWidths(edit).Height();
    QCOMPARE(edit.height(), height);
    int x = 0;
    for (const QWidget* child : {static_cast<const QWidget*>(edit.GengoCombo()),
                                 static_cast<const QWidget*>(edit.YearEdit()),
                                 static_cast<const QWidget*>(edit.YearLabel()),
                                 static_cast<const QWidget*>(edit.ShihanCombo())}) {
        // isHidden tells whether the child itself was hidden, so this works although the window
        // may not be on screen. A hidden child must have width 0 and leaves x where it is.
        if (child->isHidden()) {
            QCOMPARE(child->width(), 0);
            continue;
        }
        // With widths 70, 44, 40 and 120 the children start at 0, 70, 114 and 154 and the control
        // is 274 wide; with the era hidden they start at 0, 44 and 84 and it is 204 wide.
        QCOMPARE(child->geometry(), QRect(x, 0, child->width(), height));
        x += child->width();
    }
    QCOMPARE(edit.width(), x);
}

}  // namespace

// The tests build their own control, bare or in a ShihanEditForm, and share only the sink. As init
// runs before each data row, a check of sink_->shown sees just the messages of that row.
class ShihanEditWidgetTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { sink_ = std::make_unique<RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void unparentedControlHasNoChildren();
    void firstParentBuildsChildren_data();
    void firstParentBuildsChildren();
    void defaults_data();
    void defaults();
    void firstLayout_data();
    void firstLayout();
    void styles_data();
    void styles();
    void styleWrittenWhileReading();
    void editGengo();
    void yeardigit_data();
    void yeardigit();
    void badEnumWritesRefused_data();
    void badEnumWritesRefused();
    void refusedDateWriteKeepsTheValue_data();
    void refusedDateWriteKeepsTheValue();
    void largerFont();
    void enabledColours();
    void itemColours_data();
    void itemColours();

  private:
    std::unique_ptr<RecordingMessageSink> sink_;
};

// The fields are built on the first parent, not in the constructor. Until then the setters have to
// work without children, and the size must stay as it was.
void ShihanEditWidgetTest::unparentedControlHasNoChildren() {
    TwaShihanEdit edit;
    const QSize size = edit.size();
    QVERIFY(!edit.Built());
    QVERIFY(!edit.GengoCombo());

    // Whatever reaches a child, and the value, neither fails nor builds.
    edit.SetEditStyle(TwaShihanEdit::NenHanki);
    edit.SetEditGengo(false);
    edit.SetYeardigit(TwaShihanEdit::yddigit2);
    edit.SetGengo(false);
    edit.SetTabStop(false);
    edit.SetColor(Qt::red);
    edit.setEnabled(false);
    edit.setEnabled(true);
    edit.setFont(Gothic(30));
    edit.SetDate(Day(2013, 5, 10));
    // The date is stored although there is no field to show it: Date gives it back, while Year,
    // ShihanStr and IsEmpty answer as for an empty control.
    QCOMPARE(edit.Date(), Day(2013, 5, 10));
    QCOMPARE(edit.Year(), 0);
    QCOMPARE(edit.ShihanStr(), QString());
    // The answer for an empty control depends on the style: 1872-06-30 here with NenHanki,
    // 1872-09-30 with the default style in defaults_data.
    QCOMPARE(edit.FirstDate(), Day(1872, 6, 30));
    QVERIFY(edit.IsEmpty());
    edit.SetEditEmpty();

    // Searches the whole tree below the control, so a widget nested deeper would be found as well.
    QVERIFY(edit.findChildren<QWidget*>().isEmpty());
    QVERIFY(!edit.Built());
    QCOMPARE(edit.size(), size);
    QVERIFY(sink_->shown.empty());

    // The first parent sets the defaults again; a style stored before is kept.
    QWidget parent;
    edit.setParent(&parent);
    // EditGengo, Gengo and Yeardigit were all changed above and are back at their defaults, while
    // the style still decides the entries of the new list.
    QVERIFY(edit.EditGengo());
    QVERIFY(edit.Gengo());
    QCOMPARE(edit.Yeardigit(), TwaShihanEdit::yddigit4);
    QCOMPARE(edit.EditStyle(), TwaShihanEdit::NenHanki);
    QCOMPARE(Items(*edit.ShihanCombo()), (QStringList{u"上半期"_s, u"下半期"_s}));
    // parent is declared after edit and is destroyed first. It would delete edit, which lives on
    // the stack, so edit has to be detached before the end of the scope.
    edit.setParent(nullptr);
}

void ShihanEditWidgetTest::firstParentBuildsChildren_data() {
    QTest::addColumn<bool>("atConstruction");
    QTest::newRow("parent given to the constructor") << true;
    QTest::newRow("parent set later") << false;
}

// Both ways to a first parent must give the same children, so the two rows share all the checks
// below.
void ShihanEditWidgetTest::firstParentBuildsChildren() {
    QFETCH(bool, atConstruction);
    QWidget parent;
    // Declared after parent, the control is destroyed first and leaves its parent's child list, so
    // it is not deleted twice.
    std::unique_ptr<TwaShihanEdit> edit(atConstruction ? new TwaShihanEdit(&parent)
                                                       : new TwaShihanEdit);
    if (!atConstruction)
        edit->setParent(&parent);
    QVERIFY(edit->Built());
    QCOMPARE(ChildNames(*edit), kChildNames);
    for (const QString& name : kChildNames) {
        // The property and the search by name must give the same object. The search stays at
        // direct children, since a drop-down has inner widgets of its own.
        QCOMPARE(edit->property(name.toLatin1()).value<QObject*>(),
                 edit->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly));
    }

    // The keyboard order is the creation order; the caption never takes the focus.
    QStringList focusOrder;
    QWidget* w = edit->GengoCombo();
    // The focus chain is a ring, so the step limit ends the loop if a field is missing. Widgets
    // with another parent and those that take no focus are passed over.
    for (int i = 0; i < 20 && focusOrder.size() < 3; ++i, w = w->nextInFocusChain()) {
        if (w->parentWidget() == edit.get() && w->focusPolicy() != Qt::NoFocus)
            focusOrder << w->objectName();
    }
    QCOMPARE(focusOrder, (QStringList{u"GengoCombo"_s, u"YearEdit"_s, u"ShihanCombo"_s}));
    QCOMPARE(edit->YearLabel()->focusPolicy(), Qt::NoFocus);

    QStringList eras;
    for (const std::string& item : EraSelectionItems())
        eras << QString::fromStdString(item);
    // value(0) gives an empty string for an empty list, so a missing entry shows as a failed
    // comparison and not as an access out of range.
    QCOMPARE(Items(*edit->GengoCombo()).value(0), QStringLiteral("西暦"));
    QCOMPARE(Items(*edit->GengoCombo()), eras);
    QCOMPARE(Items(*edit->ShihanCombo()),
             (QStringList{u"第１四半期"_s, u"第２四半期"_s, u"第３四半期"_s, u"第４四半期"_s}));
    QCOMPARE(edit->YearLabel()->Text(), QStringLiteral("年度"));
    // The caption holds a pointer back to the control it belongs to.
    QCOMPARE(edit->YearLabel()->waDate(), edit.get());
    QCOMPARE(edit->YearLabel()->Color(), QColor(228, 228, 228));
    QCOMPARE(ShortDateFormat(), std::string("YYYY/MM/DD"));
}

void ShihanEditWidgetTest::defaults_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // The property name is used twice, as the row name in the test output and as the data that
    // defaults() looks up.
    const auto row = [](const char* name, QVariant value) {
        QTest::newRow(name) << QString::fromLatin1(name) << value;
    };
    // An enum needs fromValue, so that the variant holds the enum type the property returns.
    row("EditStyle", QVariant::fromValue(TwaShihanEdit::NendoShihanki));
    row("EditGengo", true);
    row("Yeardigit", QVariant::fromValue(TwaShihanEdit::yddigit4));
    row("Gengo", true);
    row("DisplayError", true);
    row("CanEmpty", true);
    row("AutoSelect", true);
    row("DisableColor", QColor(128, 128, 128));
    row("DisableFontColor", QColor(Qt::white));
    row("DropDownKey", true);
    row("EnterNext", true);
    row("ExitCheck", false);
    row("FocusedColor", QColor(0, 255, 255));
    row("TabStop", true);
    row("Color", QColor(Qt::white));
    row("Focused", false);
    row("BaseDate", kBaseDate);
    row("Date", kEmptyMarker);
    row("IsEmpty", true);
    // The readers validate the empty control, which is allowed.
    row("FirstDate", Day(1872, 9, 30));
    row("LastDate", Day(1872, 12, 30));
    row("GengoYear", 0);
    row("Year", 0);
    row("GengoStr", QString());
    row("GengoYearStr", QString());
    row("YearStr", QString());
    row("ShihanStr", QString());
}

// A new control is built for each property, so reading one cannot affect the next.
void ShihanEditWidgetTest::defaults() {
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QWidget parent;
    TwaShihanEdit edit(&parent);
    // An unknown name gives an invalid variant, so a property that was renamed or removed fails
    // here too.
    QCOMPARE(edit.property(property.toLatin1()), expected);
    // The control itself stays out of the focus order; its fields take the focus.
    QCOMPARE(edit.focusPolicy(), Qt::NoFocus);
    QVERIFY(sink_->shown.empty());
}

void ShihanEditWidgetTest::firstLayout_data() {
    QTest::addColumn<bool>("editGengo");
    QTest::newRow("with the era drop-down") << true;
    QTest::newRow("without it") << false;
}

void ShihanEditWidgetTest::firstLayout() {
    QFETCH(bool, editGengo);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    // Measured with the era drop-down still shown, which is the default, so the last check can
    // subtract its width.
    const int withEra = edit.width();
    edit.SetEditGengo(editGengo);

    VerifyRow(edit);
    const RowWidths w(edit);
    // Entry 0 is 西暦, so entry 1 is the era name the width is taken from. The entries remain
    // readable while the drop-down is hidden.
    const int era = w.Text(edit.GengoCombo()->itemText(1)) + 28;
    QCOMPARE(edit.GengoCombo()->isHidden(), !editGengo);
    if (editGengo)
        QCOMPARE(edit.GengoCombo()->width(), era);
    // The field is sized for four zeros, not for the text it holds.
    QCOMPARE(edit.YearEdit()->width(), w.Text(QStringLiteral("0000")) + 12);
    QCOMPARE(edit.YearEdit()->MaxLength(), 4);
    QCOMPARE(edit.YearLabel()->width(), w.Text(QStringLiteral("年度")) + 10);
    QCOMPARE(edit.ShihanCombo()->width(), w.Text(QStringLiteral("第２四半期")) + 28);
    // If the full row is 274 wide and the era 70, the row without the era is 204: the other fields
    // keep their widths.
    QCOMPARE(edit.width(), editGengo ? withEra : withEra - era);
}

void ShihanEditWidgetTest::styles_data() {
    QTest::addColumn<TwaShihanEdit::TwaShihanEditStyle>("style");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("caption");

    const QStringList quarters = {u"第１四半期"_s, u"第２四半期"_s, u"第３四半期"_s,
                                  u"第４四半期"_s};
    const QStringList halves = {u"上半期"_s, u"下半期"_s};
    // The fiscal quarters have no row, as the form starts in that style and styles() checks it
    // before the switch.
    QTest::newRow("calendar quarters") << TwaShihanEdit::NenShihanki << quarters << "年";
    QTest::newRow("fiscal half-years") << TwaShihanEdit::NendoHanki << halves << "年度";
    QTest::newRow("calendar half-years") << TwaShihanEdit::NenHanki << halves << "年";
}

void ShihanEditWidgetTest::styles() {
    QFETCH(TwaShihanEdit::TwaShihanEditStyle, style);
    QFETCH(QStringList, entries);
    QFETCH(QString, caption);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetDate(Day(2013, 5, 10));
    QCOMPARE(FieldTexts(edit), (QStringList{u"平成"_s, u"25"_s, u"第１四半期"_s}));
    // The same style again keeps the value.
    edit.SetEditStyle(TwaShihanEdit::NendoShihanki);
    // Writing the current style must not clear the fields, unlike the change to another style
    // below.
    QCOMPARE(FieldTexts(edit), (QStringList{u"平成"_s, u"25"_s, u"第１四半期"_s}));

    const QStringList before = Items(*edit.ShihanCombo());
    // The list's model tells of new items to whoever watches it.
    QSignalSpy inserted(edit.ShihanCombo()->model(), &QAbstractItemModel::rowsInserted);
    edit.SetEditStyle(style);
    QCOMPARE(FieldTexts(edit), (QStringList{u""_s, u""_s, u""_s}));
    QVERIFY(edit.IsEmpty());
    // Only the fields are cleared; Date still gives the value written before the change.
    QCOMPARE(edit.Date(), Day(2013, 5, 10));
    QCOMPARE(Items(*edit.ShihanCombo()), entries);
    // The calendar quarters have the same four entries as the fiscal ones, so new rows are
    // required only for the half-years.
    if (entries != before)
        QVERIFY(!inserted.isEmpty());
    QCOMPARE(edit.YearLabel()->Text(), caption);
    VerifyRow(edit);
    const RowWidths w(edit);
    QCOMPARE(edit.YearLabel()->width(), w.Text(caption) + 10);
    // The second entry sets the width, in the lists of four and of two alike.
    QCOMPARE(edit.ShihanCombo()->width(), w.Text(entries[1]) + 28);

    // The new style maps a date by its own periods.
    edit.SetDate(Day(2013, 2, 15));
    // A fiscal year starts in April, so 15 February 2013 is in the last period of fiscal 2012, but
    // in the first period of calendar 2013. This holds for quarters and half-years.
    const bool fiscal = caption == QStringLiteral("年度");
    QCOMPARE(edit.YearStr(), fiscal ? QStringLiteral("2012") : QStringLiteral("2013"));
    QCOMPARE(edit.ShihanStr(), fiscal ? entries.last() : entries.first());
}

void ShihanEditWidgetTest::styleWrittenWhileReading() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetDate(Day(2013, 5, 10));
    const int quarterWidth = edit.width();
    {
        // The inner block bounds the reading state, which ends with this object at the closing
        // brace.
        TwaReadingScope reading(edit);
        // Unlike the date-time control, a stored style lays out with clearing at once.
        edit.SetEditStyle(TwaShihanEdit::NenHanki);
        QVERIFY(edit.IsEmpty());
        QCOMPARE(Items(*edit.ShihanCombo()), (QStringList{u"上半期"_s, u"下半期"_s}));
        QCOMPARE(edit.YearLabel()->Text(), QStringLiteral("年"));
        // Both the period names and the caption of this style are shorter, so the row must shrink
        // at once, not only when reading ends.
        QVERIFY(edit.width() < quarterWidth);
        VerifyRow(edit);
        // A date written while reading is ignored.
        edit.SetDate(Day(2014, 8, 1));
        QVERIFY(edit.IsEmpty());
    }
    // The ignored write of 2014 is not caught up on after reading: the earlier date stands.
    QCOMPARE(edit.Date(), Day(2013, 5, 10));
}

void ShihanEditWidgetTest::editGengo() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetDate(Day(2013, 5, 10));
    const int withEra = edit.width();
    const int eraWidth = edit.GengoCombo()->width();

    edit.SetEditGengo(false);
    // Hiding the era drop-down also turns the era form off, so 平成 25 becomes 2013.
    QVERIFY(!edit.Gengo());
    QVERIFY(edit.GengoCombo()->isHidden());
    QCOMPARE(edit.YearEdit()->x(), 0);
    QCOMPARE(edit.width(), withEra - eraWidth);
    // Shown again in the Western form; the hidden era drop-down says so too.
    QCOMPARE(FieldTexts(edit), (QStringList{u"西暦"_s, u"2013"_s, u"第１四半期"_s}));

    edit.SetEditGengo(true);
    QVERIFY(!edit.GengoCombo()->isHidden());
    // The way back is not symmetric: showing the drop-down leaves the Western form on until
    // SetGengo(true) is called.
    QVERIFY(!edit.Gengo());
    QCOMPARE(edit.width(), withEra);
    QCOMPARE(FieldTexts(edit), (QStringList{u"西暦"_s, u"2013"_s, u"第１四半期"_s}));
    edit.SetGengo(true);
    QCOMPARE(FieldTexts(edit), (QStringList{u"平成"_s, u"25"_s, u"第１四半期"_s}));

    // While reading, or while empty, the fields are not touched.
    {
        // Here the drop-down is hidden without the values being shown again, so the era texts
        // stay, in contrast to the first part of the test.
        TwaReadingScope reading(edit);
        edit.SetEditGengo(false);
        QCOMPARE(FieldTexts(edit), (QStringList{u"平成"_s, u"25"_s, u"第１四半期"_s}));
    }
    edit.SetEditEmpty();
    // An empty control has no value to show again, so the layout change must neither fill the
    // fields nor report an error.
    edit.SetEditGengo(true);
    QVERIFY(edit.IsEmpty());
    QVERIFY(sink_->shown.empty());
}

void ShihanEditWidgetTest::yeardigit_data() {
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // 2013 is cut to its last two digits, while era year 25 already fits. The third column is what
    // gets typed before the change, nothing in the first three rows.
    QTest::newRow("Western value") << false << false << ""
                                   << "13";
    QTest::newRow("era value") << true << false << ""
                               << "25";
    QTest::newRow("empty control") << false << true << ""
                                   << "";
    // Nothing shows the value again, yet the field never holds more than it takes.
    QTest::newRow("four digits typed, not yet read") << false << true << "4294"
                                                     << "94";
}

void ShihanEditWidgetTest::yeardigit() {
    QFETCH(bool, gengo);
    QFETCH(bool, empty);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    // Set before the date, so the year is shown as 2013 or 25 from the start.
    edit.SetGengo(gengo);
    if (!empty)
        edit.SetDate(Day(2013, 5, 10));
    // Typing an empty string sends no key, so only the last row changes the field here.
    QTest::keyClicks(edit.YearEdit(), typed);
    const int width = edit.width();
    const int fourDigits = edit.YearEdit()->width();

    edit.SetYeardigit(TwaShihanEdit::yddigit2);
    const RowWidths w(edit);
    QCOMPARE(edit.YearEdit()->width(), w.Text(QStringLiteral("00")) + 12);
    QCOMPARE(edit.YearEdit()->MaxLength(), 2);
    // Only the year field changes its width: if it goes from 44 to 28, a row of 274 becomes 258.
    QCOMPARE(edit.width(), width - fourDigits + edit.YearEdit()->width());
    VerifyRow(edit);
    QCOMPARE(edit.YearEdit()->text(), shown);
    // The typed row is left out, as its digits are in the field but not yet read as a value.
    if (typed.isEmpty())
        QCOMPARE(edit.IsEmpty(), empty);

    edit.SetYeardigit(TwaShihanEdit::yddigit4);
    QCOMPARE(edit.YearEdit()->MaxLength(), 4);
    QCOMPARE(edit.width(), width);
    // The full year comes back from the stored value: the field held just 13, and 2013 shows
    // again.
    if (!empty)
        QCOMPARE(edit.YearEdit()->text(), gengo ? QStringLiteral("25") : QStringLiteral("2013"));
}

void ShihanEditWidgetTest::badEnumWritesRefused_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::newRow("style 4") << QByteArray("EditStyle") << 4;
    QTest::newRow("style INT_MIN") << QByteArray("EditStyle") << INT_MIN;
    // The numbers are raw enum values, not counts of digits, so 2 does not stand for the member
    // yddigit2.
    QTest::newRow("digits 2") << QByteArray("Yeardigit") << 2;
    QTest::newRow("digits INT_MAX") << QByteArray("Yeardigit") << INT_MAX;
}

// A value outside the enumeration leaves the setting, the layout and the fields as they were,
// through setProperty and through the writer.
void ShihanEditWidgetTest::badEnumWritesRefused() {
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    // A style other than the default and a filled control, so a refused write that fell back to a
    // default or cleared the fields would show.
    edit.SetEditStyle(TwaShihanEdit::NenHanki);
    edit.SetDate(Day(2013, 5, 10));
    const QSize size = edit.size();
    const QStringList texts = FieldTexts(edit);
    const QVariant before = edit.property(property);

    QVERIFY(!edit.setProperty(property, value));
    // Goes past the property system and calls the writer itself, which has to refuse the value on
    // its own.
    if (property == "EditStyle")
        QVERIFY(!edit.SetEditStyle(static_cast<TwaShihanEdit::TwaShihanEditStyle>(value)));
    else
        QVERIFY(!edit.SetYeardigit(static_cast<TwaShihanEdit::TwaYeardigitsSet>(value)));
    QCOMPARE(edit.property(property), before);
    QCOMPARE(edit.size(), size);
    QCOMPARE(FieldTexts(edit), texts);
    QCOMPARE(edit.YearEdit()->MaxLength(), 4);

    // A member given as a number is written.
    QVERIFY(edit.setProperty("EditStyle", int(TwaShihanEdit::NendoHanki)));
    QCOMPARE(edit.EditStyle(), TwaShihanEdit::NendoHanki);
    QVERIFY(edit.setProperty("Yeardigit", int(TwaShihanEdit::yddigit2)));
    QCOMPARE(edit.Yeardigit(), TwaShihanEdit::yddigit2);
}

void ShihanEditWidgetTest::refusedDateWriteKeepsTheValue_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    // Finite but far beyond any calendar date, so a test for NaN and infinity alone would let it
    // through.
    QTest::newRow("1e308") << 1e308;
    QTest::newRow("-1e308") << -1e308;
    // The first whole day out of range; 2958465 is 9999-12-31 itself.
    QTest::newRow("the day after 9999-12-31") << 2958466.0;
}

// A date without a period is reported and refused: Date, the period and the fields keep the
// value written before, and nothing tells of a change.
void ShihanEditWidgetTest::refusedDateWriteKeepsTheValue() {
    QFETCH(double, value);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetDate(Day(2013, 5, 10));
    const QStringList texts = FieldTexts(edit);
    // The spies are made after the first SetDate, so they count only what the refused write sends.
    QSignalSpy dateChanged(&edit, &TwaShihanEdit::dateChanged);
    QSignalSpy periodChanged(&edit, &TwaShihanEdit::periodChanged);

    // The refusal leaves SetDate as an EAbort, and the one message must have been reported by
    // then.
    QVERIFY_THROWS_EXCEPTION(EAbort, edit.SetDate(value));
    QCOMPARE(sink_->shown.size(), std::size_t(1));
    QCOMPARE(edit.Date(), Day(2013, 5, 10));
    QCOMPARE(edit.property("Date").toDouble(), Day(2013, 5, 10));
    QCOMPARE(FieldTexts(edit), texts);
    // 10 May 2013 is in the fiscal quarter that starts on 1 April, so this shows that the period
    // survived along with the date.
    QCOMPARE(edit.FirstDate(), Day(2013, 4, 1));
    QCOMPARE(dateChanged.count(), 0);
    QCOMPARE(periodChanged.count(), 0);
}

void ShihanEditWidgetTest::largerFont() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetDate(Day(2013, 5, 10));
    const QSize small = edit.size();
    // Filled in the order of kChildNames, so that index i names the same child in the comparison
    // below.
    QList<int> widths;
    for (const QString& name : kChildNames)
        widths << edit.findChild<QWidget*>(name)->width();

    edit.setFont(Gothic(32));
    QVERIFY(edit.height() > small.height());
    QVERIFY(edit.width() > small.width());
    for (int i = 0; i < kChildNames.size(); ++i)
        QVERIFY2(edit.findChild<QWidget*>(kChildNames[i])->width() > widths[i],
                 qPrintable(kChildNames[i]));
    VerifyRow(edit);
    // The children must take over the font: a control that only resized them would pass the width
    // checks above.
    QCOMPARE(edit.YearLabel()->font().pixelSize(), 32);
    QCOMPARE(edit.ShihanCombo()->font().pixelSize(), 32);
    QCOMPARE(FieldTexts(edit), (QStringList{u"平成"_s, u"25"_s, u"第１四半期"_s}));

    const QSize size = edit.size();
    // The size follows from the font and the contents, so a size given from outside has no effect.
    edit.resize(size.width() + 50, size.height() + 10);
    QCOMPARE(edit.size(), size);
}

void ShihanEditWidgetTest::enabledColours() {
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetColor(QColor(255, 255, 200));
    // The caption is left out because it keeps its own colours, which are checked separately.
    const QList<QWidget*> fields = {edit.GengoCombo(), edit.YearEdit(), edit.ShihanCombo()};

    edit.setEnabled(false);
    QVERIFY(!edit.GengoCombo()->isEnabled());
    QVERIFY(!edit.ShihanCombo()->isEnabled());
    for (QWidget* field : fields) {
        // These are the defaults of DisableColor and DisableFontColor. They are read from the
        // Disabled group, the one Qt paints a disabled widget with.
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Base), QColor(128, 128, 128));
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
    }
    // Disabling the control leaves the caption in its usual grey with black text.
    QCOMPARE(edit.YearLabel()->Color(), QColor(228, 228, 228));
    QCOMPARE(edit.YearLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));

    edit.setEnabled(true);
    QVERIFY(edit.GengoCombo()->isEnabled());
    QVERIFY(edit.ShihanCombo()->isEnabled());
    for (QWidget* field : fields) {
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 200));
        // Once enabled again, the fields take their text colour from the control's own palette,
        // not from DisableFontColor.
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text),
                 edit.palette().color(QPalette::WindowText));
    }
}

// FocusedColor fills an entry only if it is selected, AutoSelect is off and the colour is not
// white; otherwise a selected entry gets the palette's highlight. The closed face gets no fill.
void ShihanEditWidgetTest::itemColours_data() {
    QTest::addColumn<bool>("autoSelect");
    QTest::addColumn<QColor>("focused");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("face");
    QTest::addColumn<QString>("fill");

    // Differs from the default FocusedColor, so a setting that was not passed on would show.
    const QColor pink(255, 200, 200);
    QTest::newRow("no AutoSelect: selected entry") << false << pink << true << false << "focused";
    QTest::newRow("no AutoSelect: other entry") << false << pink << false << false << "color";
    QTest::newRow("no AutoSelect: closed face") << false << pink << true << true << "none";
    QTest::newRow("AutoSelect: selected entry") << true << pink << true << false << "highlight";
    QTest::newRow("AutoSelect: other entry") << true << pink << false << false << "color";
    QTest::newRow("white FocusedColor: selected entry")
        << false << QColor(Qt::white) << true << false << "highlight";
}

void ShihanEditWidgetTest::itemColours() {
    QFETCH(bool, autoSelect);
    QFETCH(QColor, focused);
    QFETCH(bool, selected);
    QFETCH(bool, face);
    QFETCH(QString, fill);
    ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.SetAutoSelect(autoSelect);
    edit.SetFocusedColor(focused);
    edit.SetColor(QColor(255, 255, 200));
    TwaFieldCombo* period = edit.ShihanCombo();
    // Gives the drop-down the control's Color directly, so the "color" rows do not depend on the
    // control having passed it on.
    period->SetColor(edit.Color());

    // Differs from the fills set here, so a pixel that was not painted can be told from a filled
    // one.
    const QColor underneath(10, 200, 10);
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(underneath);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        // Draws the third entry straight into the image, with no list opened, so the result does
        // not depend on a popup or on the focus.
        period->DrawItem(painter, 2, image.rect(), TwaComboItemState{selected, face});
    }
    const QMap<QString, QColor> expected = {
        {u"focused"_s, focused},
        {u"color"_s, edit.Color()},
        {u"highlight"_s, period->palette().color(QPalette::Highlight)},
        {u"none"_s, underneath}};
    // The fill shows left of the text, which starts 2 pixels in.
    QCOMPARE(image.pixelColor(1, 2), expected[fill]);
    // Near the opposite corner, so a fill that covers only part of the entry fails.
    QCOMPARE(image.pixelColor(118, 27), expected[fill]);
    // Counts the pixels along the middle row that differ from the fill, which are those of the
    // text. The closed face is counted against the untouched background, so its text must be drawn
    // too.
    int ink = 0;
    for (int x = 2; x < 118; ++x) {
        if (image.pixelColor(x, 15) != expected[fill])
            ++ink;
    }
    // A few stray pixels are not enough to pass as text.
    QVERIFY(ink > 5);
}

// Supplies main with a QApplication, which widgets need, and runs the private slots of the class.
QTEST_MAIN(ShihanEditWidgetTest)
#include "shihan_edit_widget_test.moc"
