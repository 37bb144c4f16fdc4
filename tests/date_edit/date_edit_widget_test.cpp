// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time control as a widget: its children and when they are built, its defaults and
// property writers, the layout it applies, its size guard, colours and caption painting.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "date_edit_form.h"
#include "date_time.h"
#include "era_calendar.h"
#include "list_rows.h"
#include "recording_message_sink.h"
#include "waMessageBox.h"
#include "waReadingScope.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Examines the control as a composite of fields and captions: when its children come into being,
// where a layout puts them, and which font and colours they carry. Most tests write a property and
// then read the children back, often while the parent is not shown, which is why hidden state and
// geometry are used instead of visibility. The control must have a parent before its fields exist,
// and a change of style empties it, so values are written after both. A recording sink is
// installed around each test to catch messages that should not appear.
Q_DECLARE_METATYPE(TwaDateEdit::TwaDateEditStyle)

namespace {

// Both the creation order and the left-to-right order. It is compared with children(), and Shown()
// walks it, so the expected lists have to follow it.
const QStringList kChildNames = {
    u"GengoCombo"_s, u"YearEdit"_s,    u"YearLabel"_s,  u"MonthEdit"_s,  u"MonthLabel"_s,
    u"DayEdit"_s,    u"DayLabel"_s,    u"AmpmCombo"_s,  u"HourEdit"_s,   u"HourLabel"_s,
    u"MinuteEdit"_s, u"MinuteLabel"_s, u"SecondEdit"_s, u"SecondLabel"_s};

QStringList ChildNames(const QWidget& control) {
    QStringList names;
    // children() lists objects in the order they were added. Objects that are not widgets are
    // passed over.
    for (const QObject* child : control.children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    return names;
}

QWidget* Child(const TwaDateEdit& edit, const QString& name) {
    // Looks at direct children only, so widgets inside a drop-down cannot match. The result is
    // null when the name is unknown.
    return edit.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// The shown children, by name.
QStringList Shown(const TwaDateEdit& edit) {
    QStringList shown;
    for (const QString& name : kChildNames) {
        // isHidden() tells whether the child itself was hidden. isVisible() would be false for all
        // of them as long as the parent is not shown.
        if (!Child(edit, name)->isHidden())
            shown << name;
    }
    return shown;
}

// Joins a date and a time into one serial. Both encoders are dereferenced unchecked, so the
// arguments must be a real date and time.
double Moment(int y, int mo, int d, int h, int mi, int s) {
    return CombineDateTime(*EncodeDate(y, mo, d), *EncodeTime(h, mi, s));
}

// Includes the hidden fields: a field that the style does not show can still hold text, and
// several tests depend on that.
QStringList FieldTexts(const TwaDateEdit& edit) {
    return {edit.GengoCombo()->currentText(), edit.YearEdit()->text(),
            edit.MonthEdit()->text(),         edit.DayEdit()->text(),
            edit.AmpmCombo()->currentText(),  edit.HourEdit()->text(),
            edit.MinuteEdit()->text(),        edit.SecondEdit()->text()};
}

}  // namespace

class DateEditWidgetTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { sink_ = std::make_unique<RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void unparentedControlHasNoChildren();
    void firstParentBuildsChildren_data();
    void firstParentBuildsChildren();
    void defaults_data();
    void defaults();
    void reparentingKeepsChildrenAndSettings();
    void enumPropertiesByName();
    void badEnumWritesRefused_data();
    void badEnumWritesRefused();
    void styles_data();
    void styles();
    void hiddenFieldsReadAsFirst();
    void writersKeepOrClearTheValue();
    void captionWriteAlwaysLaysOut();
    void spaceWidth_data();
    void spaceWidth();
    void fontChangeRelaysOutWithoutClearing();
    void fontFaceReachesOnlyTheEdits();
    void fontFaceStaysThroughChangesAndBack();
    void openListFollowsTheFontAndItemHeight_data();
    void openListFollowsTheFontAndItemHeight();
    void listFirstOpenedAfterFontChanges_data();
    void listFirstOpenedAfterFontChanges();
    void sizeChangesOnlyThroughTheLayout();
    void enabledColours();
    void colourWrittenWhileDisabled();
    void relayoutKeepsTheStateColours_data();
    void relayoutKeepsTheStateColours();
    void coloursChangedWhileAFieldHasTheFocus_data();
    void coloursChangedWhileAFieldHasTheFocus();
    void hiddenFieldsTakeTheControlsPalette();
    void disabledAmpmDropDownLooksDisabled();
    void eraFaceShowsTheWholeName();
    void captionPaintsFramedCentredText();
    void readingStateDefersLayoutAndDisplay();
    void defaultMessageSinkInstalledOnlyWhenNone();

  private:
    // Made anew for each test and each row, so messages recorded by one are not counted in the
    // next.
    std::unique_ptr<RecordingMessageSink> sink_;
};

void DateEditWidgetTest::unparentedControlHasNoChildren() {
    TwaDateEdit edit;
    // Taken before any write, so that the end of the test can show that neither the writers nor
    // resize() changed it.
    const QSize size = edit.size();
    QVERIFY(!edit.Built());
    QVERIFY(!edit.GengoCombo());

    // Writing whatever reaches a child, and using the value, neither fails nor builds.
    edit.SetLabelYear(QStringLiteral("年度"));
    edit.SetTabStop(false);
    edit.SetColor(Qt::red);
    edit.SetDisableColor(Qt::blue);
    edit.SetDisableFontColor(Qt::green);
    edit.SetEditGengo(false);
    edit.SetEditAmpm(true);
    edit.SetYeardigit(TwaDateEdit::yddigit2);
    edit.SetGengo(false);
    edit.SetEditStyle(TwaDateEdit::desHour);
    edit.SetSpaceWidth(-3);
    edit.setEnabled(false);
    edit.setEnabled(true);
    edit.setFont(ControlFont(30));
    // The value can be written and read back without fields. What is read from the fields is empty
    // all the same: the year is 0 and IsEmpty() is true.
    edit.SetDateTime(1000.5);
    QCOMPARE(edit.DateTime(), 1000.5);
    QCOMPARE(edit.Year(), 0);
    QCOMPARE(edit.YearStr(), QString());
    QVERIFY(edit.IsEmpty());
    edit.SetEditEmpty();
    edit.resize(400, 100);

    QVERIFY(edit.findChildren<QWidget*>().isEmpty());
    QVERIFY(!edit.Built());
    QCOMPARE(edit.size(), size);
    QVERIFY(sink_->shown.empty());
}

void DateEditWidgetTest::firstParentBuildsChildren_data() {
    QTest::addColumn<bool>("atConstruction");
    QTest::newRow("parent given to the constructor") << true;
    QTest::newRow("parent set later") << false;
}

// Both ways of getting a parent must lead to the same children, in the same order, with the
// properties of the same names pointing at them.
void DateEditWidgetTest::firstParentBuildsChildren() {
    QFETCH(bool, atConstruction);
    QWidget parent;
    auto* edit = atConstruction ? new TwaDateEdit(&parent) : new TwaDateEdit;
    if (!atConstruction) {
        QVERIFY(!edit->Built());
        edit->setParent(&parent);
    }
    QVERIFY(edit->Built());
    QCOMPARE(ChildNames(*edit), kChildNames);
    // Each child can also be reached as a property of the control under its own object name.
    for (const QString& name : kChildNames)
        QCOMPARE(edit->property(name.toLatin1()).value<QObject*>(), Child(*edit, name));

    // The keyboard order of the fields is their creation order.
    QStringList focusOrder;
    QWidget* w = edit->GengoCombo();
    // The focus chain is a ring that also holds other widgets, so the walk ends after eight fields
    // or 40 steps. Captions and widgets inside the drop-downs are left out by focus policy and by
    // parent.
    for (int i = 0; i < 40 && focusOrder.size() < 8; ++i, w = w->nextInFocusChain()) {
        if (w->parentWidget() == edit && w->focusPolicy() != Qt::NoFocus)
            focusOrder << w->objectName();
    }
    QCOMPARE(focusOrder,
             (QStringList{u"GengoCombo"_s, u"YearEdit"_s, u"MonthEdit"_s, u"DayEdit"_s,
                          u"AmpmCombo"_s, u"HourEdit"_s, u"MinuteEdit"_s, u"SecondEdit"_s}));

    QStringList eras = {u"西暦"_s};
    for (const Era& era : EraTable()) {
        // The list already holds 西暦, so its size is one more than the number of eras added.
        // Testing with ">" therefore lets exactly kMaxEras eras in. An entry without a name ends
        // the table earlier.
        if (era.name.empty() || eras.size() > kMaxEras)
            break;
        eras << QString::fromStdString(era.name);
    }
    QStringList items;
    for (int i = 0; i < edit->GengoCombo()->count(); ++i)
        items << edit->GengoCombo()->itemText(i);
    QCOMPARE(items, eras);
    QCOMPARE(edit->AmpmCombo()->count(), 2);
    QCOMPARE(edit->AmpmCombo()->itemText(0), QStringLiteral("午前"));
    QCOMPARE(edit->AmpmCombo()->itemText(1), QStringLiteral("午後"));
    QCOMPARE(ShortDateFormat(), std::string("YYYY/MM/DD"));
    // Deleted while the parent is alive: a deleted child takes itself off its parent's list, so
    // the parent does not delete it a second time.
    delete edit;
}

void DateEditWidgetTest::defaults_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // Uses the property's name as the row's tag too, so a failure names the property at once.
    const auto row = [](const char* name, QVariant value) {
        QTest::newRow(name) << QString::fromLatin1(name) << value;
    };
    row("EditStyle", QVariant::fromValue(TwaDateEdit::desYearMonthDay));
    row("EditGengo", true);
    row("EditAmpm", false);
    row("LabelYear", QStringLiteral("年"));
    row("LabelMonth", QStringLiteral("月"));
    row("LabelDay", QStringLiteral("日"));
    row("LabelHour", QStringLiteral("時"));
    row("LabelMinute", QStringLiteral("分"));
    row("LabelSecond", QStringLiteral("秒"));
    row("SpaceWidth", 7);
    row("Yeardigit", QVariant::fromValue(TwaDateEdit::yddigit4));
    row("AutoSelect", true);
    row("CanEmpty", true);
    row("Gengo", true);
    row("DisableColor", QColor(128, 128, 128));
    row("DisableFontColor", QColor(Qt::white));
    row("DropDownKey", true);
    row("EnterNext", true);
    row("ExitCheck", false);
    row("DisplayError", true);
    row("FocusedColor", QColor(0, 255, 255));
    row("DialogCaption", QStringLiteral("日付時刻入力"));
    row("TabStop", true);
    row("Color", QColor(Qt::white));
    row("BaseDate", kBaseDate);
    // An empty control reads as the marker, not as 0, through both the date and the date-time
    // property.
    row("DateTime", kEmptyMarker);
    row("Date", kEmptyMarker);
    row("IsEmpty", true);
    row("ErrorKinds", QVariant::fromValue(quint16(0)));
    row("Focused", false);
}

void DateEditWidgetTest::defaults() {
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QWidget parent;
    TwaDateEdit edit(&parent);
    QCOMPARE(edit.property(property.toLatin1()), expected);
    // The control itself takes no focus; its fields do.
    QCOMPARE(edit.focusPolicy(), Qt::NoFocus);
}

void DateEditWidgetTest::reparentingKeepsChildrenAndSettings() {
    QWidget first;
    QWidget second;
    TwaDateEdit* edit = new TwaDateEdit(&first);
    edit->SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit->SetSpaceWidth(3);
    edit->SetLabelDay(QStringLiteral("日分"));
    edit->SetDisplayError(false);
    const double value = Moment(2013, 12, 27, 15, 4, 5);
    edit->SetDateTime(value);
    // The pointers are kept, not just the count, so children built a second time would be noticed.
    const QList<QWidget*> children = edit->findChildren<QWidget*>();
    const QSize size = edit->size();

    // Goes by way of no parent at all, the case where the children might be dropped. In between,
    // the test alone holds the control; the second parent owns it afterwards.
    edit->setParent(nullptr);
    QCOMPARE(edit->findChildren<QWidget*>(), children);
    edit->setParent(&second);
    QCOMPARE(edit->findChildren<QWidget*>(), children);
    QCOMPARE(edit->EditStyle(), TwaDateEdit::desYearMonthDayHMS);
    QCOMPARE(edit->SpaceWidth(), 3);
    QCOMPARE(edit->LabelDay(), QStringLiteral("日分"));
    QCOMPARE(edit->DayLabel()->Text(), QStringLiteral("日分"));
    QVERIFY(!edit->DisplayError());
    QCOMPARE(edit->size(), size);
    QCOMPARE(edit->DateTime(), value);
}

// The meta-object turns a member's name into its value, so enumerations can be set from text. The
// colour written the same way has to reach a field.
void DateEditWidgetTest::enumPropertiesByName() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    QVERIFY(edit.setProperty("EditStyle", QStringLiteral("desYearMonthDayHMS")));
    QCOMPARE(edit.EditStyle(), TwaDateEdit::desYearMonthDayHMS);
    QVERIFY(edit.setProperty("Yeardigit", QStringLiteral("yddigit2")));
    QCOMPARE(edit.Yeardigit(), TwaDateEdit::yddigit2);
    QVERIFY(edit.setProperty("Color", QColor(Qt::yellow)));
    QCOMPARE(edit.YearEdit()->Color(), QColor(Qt::yellow));
}

void DateEditWidgetTest::badEnumWritesRefused_data() {
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("style 9") << QByteArray("EditStyle") << QVariant(9);
    QTest::newRow("style -1") << QByteArray("EditStyle") << QVariant(-1);
    QTest::newRow("style INT_MAX") << QByteArray("EditStyle") << QVariant(INT_MAX);
    // This text cannot be turned into a number, so the row tries setProperty() and skips the typed
    // writer.
    QTest::newRow("style of no name") << QByteArray("EditStyle") << QVariant(u"desWeek"_s);
    QTest::newRow("digits 9") << QByteArray("Yeardigit") << QVariant(9);
    QTest::newRow("digits -1") << QByteArray("Yeardigit") << QVariant(-1);
    // A double is refused by setProperty(). toInt() still turns it into 2, and the typed writer
    // has to refuse that number as well.
    QTest::newRow("digits 2.0") << QByteArray("Yeardigit") << QVariant(2.0);
}

// A value outside the enumeration leaves the setting, the layout and the fields as they were,
// through setProperty and through the writer.
void DateEditWidgetTest::badEnumWritesRefused() {
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QWidget parent;
    TwaDateEdit edit(&parent);
    // Starts from a style and a value that differ from the defaults, so a refused write that reset
    // something would show.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHM);
    edit.SetDateTime(Moment(2013, 12, 27, 15, 4, 0));
    const QSize size = edit.size();
    const QStringList texts = FieldTexts(edit);
    const QVariant before = edit.property(property);

    QVERIFY(!edit.setProperty(property, value));
    QCOMPARE(edit.property(property), before);
    bool numeric = false;
    // "numeric" tells whether the value can also be cast and given to the typed writer, the second
    // route a bad number can take.
    const int number = value.toInt(&numeric);
    if (numeric && property == "EditStyle")
        QVERIFY(!edit.SetEditStyle(static_cast<TwaDateEdit::TwaDateEditStyle>(number)));
    else if (numeric)
        QVERIFY(!edit.SetYeardigit(static_cast<TwaDateEdit::TwaYeardigitSet>(number)));
    QCOMPARE(edit.property(property), before);
    QCOMPARE(edit.size(), size);
    QCOMPARE(FieldTexts(edit), texts);
    // Four digits is the setting from before; a bad digit count must not have changed the limit of
    // the field.
    QCOMPARE(edit.YearEdit()->MaxLength(), 4);

    // A member given as a number is written.
    QVERIFY(edit.setProperty("EditStyle", int(TwaDateEdit::desHour)));
    QCOMPARE(edit.EditStyle(), TwaDateEdit::desHour);
    QVERIFY(edit.setProperty("Yeardigit", int(TwaDateEdit::yddigit2)));
    QCOMPARE(edit.Yeardigit(), TwaDateEdit::yddigit2);
}

void DateEditWidgetTest::styles_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<QStringList>("shown");

    // The lists alternate edit and caption, so mid(0, 4) takes the first two fields with their
    // captions and mid(0, 2) the first one.
    const QStringList date = {u"YearEdit"_s,   u"YearLabel"_s, u"MonthEdit"_s,
                              u"MonthLabel"_s, u"DayEdit"_s,   u"DayLabel"_s};
    const QStringList hms = {u"HourEdit"_s,    u"HourLabel"_s,  u"MinuteEdit"_s,
                             u"MinuteLabel"_s, u"SecondEdit"_s, u"SecondLabel"_s};
    QTest::newRow("HMS, era, AM/PM")
        << TwaDateEdit::desYearMonthDayHMS << true << true
        << QStringList{u"GengoCombo"_s} + date + QStringList{u"AmpmCombo"_s} + hms;
    QTest::newRow("HM") << TwaDateEdit::desYearMonthDayHM << false << false << date + hms.mid(0, 4);
    QTest::newRow("H, AM/PM") << TwaDateEdit::desYearMonthDayH << false << true
                              << date + QStringList{u"AmpmCombo"_s, u"HourEdit"_s, u"HourLabel"_s};
    // AM/PM is switched on here, but a style without an hour does not show it. In the time styles
    // below, the era is left out in the same way.
    QTest::newRow("date, era") << TwaDateEdit::desYearMonthDay << true << true
                               << QStringList{u"GengoCombo"_s} + date;
    QTest::newRow("year and month") << TwaDateEdit::desYearMonth << true << false
                                    << QStringList{u"GengoCombo"_s} + date.mid(0, 4);
    QTest::newRow("year") << TwaDateEdit::desYear << false << true << date.mid(0, 2);
    QTest::newRow("time HMS, AM/PM")
        << TwaDateEdit::desHourMinuteSecond << true << true << QStringList{u"AmpmCombo"_s} + hms;
    QTest::newRow("time HM") << TwaDateEdit::desHourMinute << true << false << hms.mid(0, 4);
    QTest::newRow("time H") << TwaDateEdit::desHour << false << false << hms.mid(0, 2);
}

void DateEditWidgetTest::styles() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(QStringList, shown);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    // Start from the widest style so that every switch hides something.
    edit.SetEditAmpm(true);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit.SetEditGengo(gengo);
    edit.SetEditAmpm(ampm);
    edit.SetEditStyle(style);

    QCOMPARE(Shown(edit), shown);
    const QFontMetrics metrics(edit.font());
    // A row is the font's ascent and descent plus 8 pixels: with 14 and 3, for example, it is 25
    // pixels high.
    const int row = metrics.ascent() + metrics.descent() + 8;
    QCOMPARE(edit.RowHeight(), row);
    QCOMPARE(edit.height(), row);
    int right = 0;
    for (const QString& name : kChildNames) {
        const QWidget* child = Child(edit, name);
        if (child->isHidden()) {
            // A hidden child is also given no width, so that it takes up no room in the row.
            QCOMPARE(child->width(), 0);
            continue;
        }
        QCOMPARE(child->y(), 0);
        QCOMPARE(child->height(), row);
        // The control ends at the right edge of its furthest shown child, with nothing added after
        // it.
        right = std::max(right, child->geometry().right() + 1);
    }
    QCOMPARE(edit.width(), right);
    // Each shown caption ends where the next shown edit begins (no overlap on this system),
    // and the fields have the widths of their digits.
    const int digits2 = metrics.horizontalAdvance(QStringLiteral("00")) + 12;
    for (TwaFieldEdit* field : {edit.MonthEdit(), edit.HourEdit(), edit.SecondEdit()}) {
        if (!field->isHidden())
            QCOMPARE(field->width(), digits2);
    }
    if (!edit.YearEdit()->isHidden()) {
        QCOMPARE(edit.YearEdit()->width(), metrics.horizontalAdvance(QStringLiteral("0000")) + 12);
        QCOMPARE(edit.YearEdit()->MaxLength(), 4);
    }
}

// A month or day that the style hides holds "1", so that the shown fields still make up a whole
// date.
void DateEditWidgetTest::hiddenFieldsReadAsFirst() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.SetEditStyle(TwaDateEdit::desYear);
    QCOMPARE(edit.MonthEdit()->text(), QStringLiteral("1"));
    QCOMPARE(edit.DayEdit()->text(), QStringLiteral("1"));
    // Because of the hidden "1" texts the control does not count as empty, even though the year is
    // blank.
    QVERIFY(!edit.IsEmpty());
    edit.SetEditStyle(TwaDateEdit::desYearMonth);
    // The month is shown in this style and so loses its "1"; the day stays hidden and keeps it.
    QCOMPARE(edit.MonthEdit()->text(), QString());
    QCOMPARE(edit.DayEdit()->text(), QStringLiteral("1"));
    // A re-layout writes the "1" again after the host emptied the control.
    edit.SetEditEmpty();
    QCOMPARE(edit.DayEdit()->text(), QString());
    // The caption has the same text as before. The write still lays the control out, and that is
    // what fills in the day.
    edit.SetLabelYear(QStringLiteral("年"));
    QCOMPARE(edit.DayEdit()->text(), QStringLiteral("1"));

    // Item 0 is 西暦, so 2014 is read as a western year. Together with the hidden day this gives
    // 2014-03-01.
    edit.GengoCombo()->SetIndexQuietly(0);
    edit.YearEdit()->setText(QStringLiteral("2014"));
    edit.MonthEdit()->setText(QStringLiteral("3"));
    QCOMPARE(edit.DateTime(), *EncodeDate(2014, 3, 1));
}

// Follows one value, 2013-12-27 15:04:05, through the writers that only show it differently, and
// then through the one that throws it away.
void DateEditWidgetTest::writersKeepOrClearTheValue() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit.SetDateTime(Moment(2013, 12, 27, 15, 4, 5));
    // 2013 is 平成25年. Without AM/PM the hour is 15 and the drop-down is blank; with it the same
    // hour becomes 午後 3.
    QCOMPARE(FieldTexts(edit),
             (QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u""_s, u"15"_s, u"4"_s, u"5"_s}));

    edit.SetEditAmpm(true);
    QCOMPARE(FieldTexts(edit), (QStringList{u"平成"_s, u"25"_s, u"12"_s, u"27"_s, u"午後"_s, u"3"_s,
                                            u"4"_s, u"5"_s}));
    edit.SetEditGengo(false);
    // Hiding the era drop-down also turns Gengo off, and the year is shown again as 2013 instead
    // of 25.
    QVERIFY(!edit.Gengo());
    QCOMPARE(FieldTexts(edit), (QStringList{u"西暦"_s, u"2013"_s, u"12"_s, u"27"_s, u"午後"_s,
                                            u"3"_s, u"4"_s, u"5"_s}));
    edit.SetYeardigit(TwaDateEdit::yddigit2);
    // With two digits 2013 is shown as 13. The field's limit and its width shrink with it, down to
    // those of the month field.
    QCOMPARE(edit.YearEdit()->text(), QStringLiteral("13"));
    QCOMPARE(edit.YearEdit()->MaxLength(), 2);
    QCOMPARE(edit.YearEdit()->width(), edit.MonthEdit()->width());

    // The same style again changes nothing; a new one empties the control.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    QCOMPARE(edit.DayEdit()->text(), QStringLiteral("27"));
    edit.SetEditStyle(TwaDateEdit::desYearMonthDay);
    // The whole control is emptied, including the time fields that the new style hides.
    QCOMPARE(FieldTexts(edit),
             (QStringList{u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    QVERIFY(edit.IsEmpty());

    // Turning the era off does not validate, even when an empty control is refused.
    edit.SetEditGengo(true);
    // From here an empty control is an error when checked, and the control is empty at this point,
    // so a check during the next write would show up in the sink.
    edit.SetCanEmpty(false);
    edit.SetEditGengo(false);
    QVERIFY(sink_->shown.empty());
    QCOMPARE(edit.ErrorKinds(), quint16(0));
}

void DateEditWidgetTest::captionWriteAlwaysLaysOut() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    const QRect placed = edit.DayLabel()->geometry();
    // The caption is pushed out of place by hand. Writing the text it already has must put it
    // back, so the writer may not return early on an equal text.
    edit.DayLabel()->setGeometry(1, 1, 5, 5);
    edit.SetLabelDay(edit.LabelDay());
    QCOMPARE(edit.DayLabel()->geometry(), placed);

    const int width = edit.width();
    edit.SetLabelDay(QString());
    QCOMPARE(edit.DayLabel()->Text(), QString());
    // An empty caption still takes 8 pixels, and the control gets narrower by the rest: from 24
    // pixels, for example, by 16.
    QCOMPARE(edit.DayLabel()->width(), 8);
    QCOMPARE(edit.width(), width - placed.width() + 8);
}

// Zero or more is the gap between date and time in one row. A negative number puts the time in a
// second row, with that many pixels between the rows. Both are held to 10000.
void DateEditWidgetTest::spaceWidth_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("twoRows");
    QTest::newRow("gap 0") << TwaDateEdit::desYearMonthDayHMS << 0 << 0 << false;
    QTest::newRow("gap 12") << TwaDateEdit::desYearMonthDayH << 12 << 12 << false;
    QTest::newRow("-4: two rows") << TwaDateEdit::desYearMonthDayHM << -4 << -4 << true;
    // The number is stored as written, but a style with only a date or only a time has nothing to
    // put in a second row.
    QTest::newRow("-4 in a date style") << TwaDateEdit::desYearMonthDay << -4 << -4 << false;
    QTest::newRow("-4 in a time style") << TwaDateEdit::desHourMinute << -4 << -4 << false;
    QTest::newRow("largest gap") << TwaDateEdit::desYearMonthDayHMS << 10000 << 10000 << false;
    QTest::newRow("INT_MAX is the largest gap")
        << TwaDateEdit::desYearMonthDayHMS << INT_MAX << 10000 << false;
    // The row height minus INT_MIN does not fit in an int, so the limit of -10000 matters to the
    // layout's arithmetic as well.
    QTest::newRow("INT_MIN is the largest row gap")
        << TwaDateEdit::desYearMonthDayHMS << INT_MIN << -10000 << true;
    QTest::newRow("-10001 is the largest row gap")
        << TwaDateEdit::desYearMonthDayH << -10001 << -10000 << true;
}

void DateEditWidgetTest::spaceWidth() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(int, written);
    QFETCH(int, space);
    QFETCH(bool, twoRows);
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.SetEditStyle(style);
    edit.SetSpaceWidth(written);
    QCOMPARE(edit.SpaceWidth(), space);
    const int row = edit.RowHeight();
    const int dayEnd = edit.DayLabel()->geometry().right() + 1;
    const int timeEnd = edit.MinuteLabel()->isHidden() ? edit.HourLabel()->geometry().right() + 1
                                                       : edit.MinuteLabel()->geometry().right() + 1;
    if (twoRows) {
        // The gap is negative, so subtracting adds it: with -4 the height is two rows plus 4, and
        // the hour field starts at the left edge, 4 pixels below the first row.
        QCOMPARE(edit.height(), 2 * row - space);
        QCOMPARE(edit.HourEdit()->pos(), QPoint(0, row - space));
        QCOMPARE(edit.width(), std::max(dayEnd, timeEnd));
    } else {
        QCOMPARE(edit.height(), row);
        // Counts on the enumeration listing the styles with both a date and a time first, ending
        // with desYearMonthDayH. A style inserted among them affects this test.
        if (style <= TwaDateEdit::desYearMonthDayH)
            QCOMPARE(edit.HourEdit()->x(), dayEnd + space);
    }
}

void DateEditWidgetTest::fontChangeRelaysOutWithoutClearing() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    // The value is in place before the font changes. A new layout for a font must keep it, unlike
    // a layout for a new style.
    edit.SetDateTime(Moment(2013, 12, 27, 15, 4, 5));
    const QSize small = edit.size();

    edit.setFont(ControlFont(30));
    // Measured from an equal font made here, so the expected sizes do not come from the control
    // itself.
    const QFontMetrics metrics(ControlFont(30));
    const int row = metrics.ascent() + metrics.descent() + 8;
    QCOMPARE(edit.RowHeight(), row);
    QCOMPARE(edit.height(), row);
    QVERIFY(edit.width() > small.width());
    for (const QString& name : kChildNames) {
        const QWidget* child = Child(edit, name);
        if (!child->isHidden()) {
            QCOMPARE(child->height(), row);
            // The size reaches the captions and drop-downs as well as the edits.
            QCOMPARE(child->font().pixelSize(), 30);
        }
    }
    QCOMPARE(edit.SecondEdit()->width(), metrics.horizontalAdvance(QStringLiteral("00")) + 12);
    QCOMPARE(edit.DayEdit()->text(), QStringLiteral("27"));
    QCOMPARE(edit.SecondEdit()->text(), QStringLiteral("5"));
}

void DateEditWidgetTest::fontFaceReachesOnlyTheEdits() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    QFont face(QStringLiteral("IPAMincho"));
    // pixelSize() is -1 for a font whose size was given in points, and setPixelSize() needs a
    // positive number, so 16 stands in for that case.
    face.setPixelSize(edit.font().pixelSize() > 0 ? edit.font().pixelSize() : 16);
    face.setBold(true);
    // Captions and drop-downs keep the family they had before the write; only the edits take the
    // new face and its weight.
    const QString original = edit.YearLabel()->font().family();
    edit.setFont(face);

    QCOMPARE(edit.YearEdit()->font().family(), QStringLiteral("IPAMincho"));
    QVERIFY(edit.YearEdit()->font().bold());
    QCOMPARE(edit.GengoCombo()->font().family(), original);
    QCOMPARE(edit.YearLabel()->font().family(), original);
    QVERIFY(!edit.YearLabel()->font().bold());
    QCOMPARE(edit.YearLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Children that show the control's font follow it, and still the drop-downs and captions keep
// the face they were built in once the control's font has gone to another face and back to
// theirs, and then on to a third: never the face of a font they followed.
void DateEditWidgetTest::fontFaceStaysThroughChangesAndBack() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    // Kept as the measure for the drop-downs and captions at each later step, and used as the last
    // font in the sequence.
    const QFont built = edit.font();
    QFont mincho(QStringLiteral("IPAMincho"));
    mincho.setPixelSize(22);
    mincho.setBold(true);
    // The family the control was built in, at another size. After it, a child that had merely
    // copied the control's font could wrongly start to follow the next face.
    QFont back = built;
    back.setPixelSize(20);
    QFont gothic(QStringLiteral("IPAGothic"));
    gothic.setPixelSize(24);
    gothic.setItalic(true);
    for (const QFont& font : {mincho, back, gothic, built}) {
        edit.setFont(font);
        const QString step = font.toString();
        // The edits take the font whole, so it is compared as one, with family, size and style
        // together.
        for (QWidget* field : std::initializer_list<QWidget*>{edit.YearEdit(), edit.SecondEdit()})
            QVERIFY2(field->font() == font, qPrintable(step));
        for (QWidget* kept : std::initializer_list<QWidget*>{
                 edit.GengoCombo(), edit.AmpmCombo(), edit.YearLabel(), edit.SecondLabel()}) {
            QVERIFY2(kept->font().family() == built.family(), qPrintable(step));
            QVERIFY2(kept->font().pixelSize() == font.pixelSize() ||
                         kept->font().pointSizeF() == font.pointSizeF(),
                     qPrintable(step));
        }
        QVERIFY2(!edit.YearLabel()->font().bold() && !edit.YearLabel()->font().italic(),
                 qPrintable(step));
        // The drop-downs keep the weight they were built with, whatever it was, while the captions
        // are checked for being neither bold nor italic.
        QVERIFY2(edit.GengoCombo()->font().bold() == built.bold(), qPrintable(step));
    }
}

void DateEditWidgetTest::openListFollowsTheFontAndItemHeight_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("era") << "GengoCombo";
    QTest::newRow("AM/PM") << "AmpmCombo";
}

// A list opened once keeps its rows laid out; a font of the control set later, and an item
// height set later, lay them out again. The drop-downs keep the face they were built in, the
// window's, which is the control's.
void DateEditWidgetTest::openListFollowsTheFontAndItemHeight() {
    QFETCH(QString, list);
    QWidget window;
    // Set before the control is made, so that the control and its drop-downs are built in this
    // font.
    window.setFont(ControlFont(12));
    TwaDateEdit edit(&window);
    edit.SetEditAmpm(true);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* box = edit.findChild<TwaFieldCombo*>(list);
    // Opens the list, waits for it to be visible, checks its rows and closes it. A failed wait
    // returns from the lambda alone, so the test goes on with its next line, already marked as
    // failed.
    const auto openAndCheck = [box] {
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        list_test::CheckListRows(box);
        box->hidePopup();
    };
    openAndCheck();
    edit.setFont(ControlFont(40));
    // After the new layout the items are as tall as the inside of the closed drop-down: its height
    // less its frame.
    QCOMPARE(box->ItemHeight(), box->height() - box->FaceFrameHeight());
    openAndCheck();
    // Ten pixels more than the font asks for, so the rows must follow the written height and not
    // go back to the one from the layout.
    box->SetItemHeight(box->ItemHeight() + 10);
    openAndCheck();
}

void DateEditWidgetTest::listFirstOpenedAfterFontChanges_data() {
    openListFollowsTheFontAndItemHeight_data();
}

// A list that has never been open when the control's font changes still follows it: the
// drop-down's size hint takes the new font, and the list, first opened afterwards, shows the
// drop-down's font in rows of its item height.
void DateEditWidgetTest::listFirstOpenedAfterFontChanges() {
    QFETCH(QString, list);
    QWidget window;
    window.setFont(ControlFont(12));
    TwaDateEdit edit(&window);
    edit.SetEditAmpm(true);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    auto* box = edit.findChild<TwaFieldCombo*>(list);
    // The size hint is read once before the fonts change, so that a hint kept from the small font
    // would be noticed afterwards.
    const int smallHint = box->sizeHint().height();
    edit.setFont(ControlFont(40));
    // Two changes without opening the list in between; the list must come up in the second font,
    // 36, and not in the first.
    edit.setFont(ControlFont(36));
    QVERIFY(box->sizeHint().height() > smallHint);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(box->view()->font(), box->font());
    QCOMPARE(box->font().pixelSize(), 36);
    list_test::CheckListRows(box);
    box->hidePopup();
}

// The control's size is the result of its layout. Tries resize(), setGeometry(), a layout around
// it and size limits, none of which may change it.
void DateEditWidgetTest::sizeChangesOnlyThroughTheLayout() {
    QWidget parent;
    parent.resize(800, 400);
    TwaDateEdit edit(&parent);
    const QSize size = edit.size();
    edit.resize(500, 100);
    QCOMPARE(edit.size(), size);
    edit.setGeometry(30, 40, 10, 10);
    // The position is accepted while the size is turned down, so the control can still be moved.
    QCOMPARE(edit.geometry(), QRect(QPoint(30, 40), size));

    auto* column = new QVBoxLayout(&parent);
    column->addWidget(&edit);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    parent.resize(900, 600);
    // A layout passes on its parent's new size through posted events, so these have to run before
    // the size is compared.
    QCoreApplication::processEvents();
    QCOMPARE(edit.size(), size);
    // Taken out of the layout, so that the size limits that follow are tried on their own.
    column->removeWidget(&edit);

    // Size limits written from outside do not resize it either.
    edit.setMinimumSize(size.width() + 100, size.height() + 20);
    QCOMPARE(edit.size(), size);
    edit.setFixedWidth(50);
    QCOMPARE(edit.size(), size);
    edit.setMaximumSize(10, 10);
    QCOMPARE(edit.size(), size);

    // A size guard that also blocked the control's own layout would fail here: a wider style has
    // to widen it.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    QVERIFY(edit.width() > size.width());
}

void DateEditWidgetTest::enabledColours() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    // Until the first change of state the era drop-down keeps the platform's colour.
    QCOMPARE(edit.GengoCombo()->Color(), QComboBox().palette().color(QPalette::Base));
    // Remembered because the AM/PM drop-down takes neither the control's colour nor the disabled
    // one: it is compared with this after both changes of state.
    const QColor ampmDefault = edit.AmpmCombo()->Color();
    QCOMPARE(edit.YearEdit()->Color(), QColor(Qt::white));

    edit.SetColor(QColor(255, 255, 200));
    QCOMPARE(edit.GengoCombo()->Color(), QColor(255, 255, 200));
    edit.setEnabled(false);
    QVERIFY(!edit.GengoCombo()->isEnabled());
    QVERIFY(!edit.AmpmCombo()->isEnabled());
    for (QWidget* field :
         {static_cast<QWidget*>(edit.GengoCombo()), static_cast<QWidget*>(edit.YearEdit()),
          static_cast<QWidget*>(edit.SecondEdit())}) {
        // The disabled group is read by name, since that is the one the fields are painted from
        // while the control is disabled.
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Base), QColor(128, 128, 128));
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::white));
    }
    QCOMPARE(edit.AmpmCombo()->Color(), ampmDefault);
    // Captions keep their grey background when the control is disabled.
    QCOMPARE(edit.YearLabel()->Color(), QColor(228, 228, 228));

    edit.setEnabled(true);
    QVERIFY(edit.GengoCombo()->isEnabled());
    QVERIFY(edit.AmpmCombo()->isEnabled());
    QCOMPARE(edit.GengoCombo()->Color(), QColor(255, 255, 200));
    QCOMPARE(edit.DayEdit()->Color(), QColor(255, 255, 200));
    // Once enabled again, the text goes back to the control's own text colour instead of staying
    // white.
    QCOMPARE(edit.DayEdit()->palette().color(QPalette::Text),
             edit.palette().color(QPalette::WindowText));
    QCOMPARE(edit.AmpmCombo()->Color(), ampmDefault);
}

void DateEditWidgetTest::colourWrittenWhileDisabled() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.setEnabled(false);
    edit.SetColor(Qt::yellow);
    // The new background is remembered but not shown while the control is disabled. It appears
    // after the control is enabled again, while a new disabled colour shows at once.
    QCOMPARE(edit.MonthEdit()->Color(), QColor(128, 128, 128));
    edit.SetDisableColor(Qt::darkGray);
    QCOMPARE(edit.MonthEdit()->Color(), QColor(Qt::darkGray));
    edit.setEnabled(true);
    QCOMPARE(edit.MonthEdit()->Color(), QColor(Qt::yellow));
}

// Six rows: three changes that reach the fields, each with the control enabled and disabled.
void DateEditWidgetTest::relayoutKeepsTheStateColours_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("change");
    for (bool enabled : {true, false}) {
        for (const char* change : {"font", "caption", "text colour"}) {
            const QString name = QStringLiteral("%1, %2").arg(
                enabled ? u"enabled"_s : u"disabled"_s, QString::fromLatin1(change));
            QTest::newRow(qPrintable(name)) << enabled << QString::fromLatin1(change);
        }
    }
}

// A layout gives the fields the control's font, and the control's text colour is its
// palette's: the fields follow a new one, and a disabled control keeps its disabled colours.
void DateEditWidgetTest::relayoutKeepsTheStateColours() {
    QFETCH(bool, enabled);
    QFETCH(QString, change);
    QWidget parent;
    TwaDateEdit edit(&parent);
    const QColor colour(255, 255, 200);
    edit.SetColor(colour);
    edit.setEnabled(enabled);
    if (change == u"font"_s) {
        edit.setFont(ControlFont(30));
    } else if (change == u"caption"_s) {
        edit.SetLabelDay(QStringLiteral("日分"));
    } else {
        // Changes a copy of the control's palette and writes it back, so the other roles keep
        // their colours.
        QPalette palette = edit.palette();
        palette.setColor(QPalette::WindowText, Qt::darkBlue);
        edit.setPalette(palette);
    }
    // What the fields must show after the change: the control's text colour when enabled, its
    // disabled text colour otherwise.
    const QColor text =
        enabled ? edit.palette().color(QPalette::WindowText) : edit.DisableFontColor();
    for (QWidget* field :
         {static_cast<QWidget*>(edit.GengoCombo()), static_cast<QWidget*>(edit.YearEdit()),
          static_cast<QWidget*>(edit.DayEdit())}) {
        // Without a group, color() reads the widget's current one, so the same line checks the
        // enabled and the disabled colours.
        QCOMPARE(field->palette().color(QPalette::Text), text);
        QCOMPARE(field->palette().color(QPalette::Base), enabled ? colour : edit.DisableColor());
    }
    // The captions stay black, even in the rows where the control's own text turns dark blue.
    QCOMPARE(edit.DayLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));

    // A text colour changed while the control was disabled has to show as soon as it is enabled.
    edit.setEnabled(true);
    QCOMPARE(edit.DayEdit()->palette().color(QPalette::Text),
             edit.palette().color(QPalette::WindowText));
}

void DateEditWidgetTest::coloursChangedWhileAFieldHasTheFocus_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("text colour") << u"text colour"_s;
    QTest::newRow("background") << u"background"_s;
    QTest::newRow("highlight") << u"highlight"_s;
}

// The focus going back and forth gives a field its two backgrounds again and again; a colour
// the control changes while the field has the focus stays once the focus leaves and returns.
void DateEditWidgetTest::coloursChangedWhileAFieldHasTheFocus() {
    QFETCH(QString, change);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    QVERIFY(form.Show());
    TwaFieldEdit* year = edit.YearEdit();
    TwaFieldEdit* month = edit.MonthEdit();
    // Moves the focus before the change too, so that both fields have already swapped their
    // backgrounds and could be holding on to old colours.
    for (int i = 0; i < 2; ++i) {
        year->setFocus();
        month->setFocus();
    }
    year->setFocus();
    // The three expected colours start as they are now, and each branch replaces one of them. The
    // other two must come through the change untouched.
    QColor text = edit.palette().color(QPalette::WindowText);
    QColor background = edit.Color();
    QColor highlight = year->palette().color(QPalette::Highlight);
    if (change == u"text colour"_s) {
        text = Qt::darkBlue;
        QPalette palette = edit.palette();
        palette.setColor(QPalette::WindowText, text);
        edit.setPalette(palette);
    } else if (change == u"background"_s) {
        background = QColor(255, 255, 200);
        edit.SetColor(background);
    } else {
        highlight = Qt::darkGreen;
        QPalette palette = edit.palette();
        palette.setColor(QPalette::Highlight, highlight);
        edit.setPalette(palette);
    }
    for (int i = 0; i < 2; ++i) {
        for (TwaFieldEdit* focused : {month, year}) {
            focused->setFocus();
            for (TwaFieldEdit* field : {year, month}) {
                // The field with the focus shows the focus colour and the other the control's
                // background, while the text and highlight colours are the same in both.
                QCOMPARE(field->Color(), field == focused ? edit.FocusedColor() : background);
                QCOMPARE(field->palette().color(QPalette::Text), text);
                QCOMPARE(field->palette().color(QPalette::Highlight), highlight);
            }
        }
    }
}

// The AM/PM drop-down keeps its colours while disabled, but its button does not look enabled.
// A palette change of the control while the style hides fields reaches them too: the style that
// shows them shows them in the control's colours.
void DateEditWidgetTest::hiddenFieldsTakeTheControlsPalette() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.SetEditAmpm(true);
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    // The time fields exist and have been shown once, and are hidden now; the palette is written
    // in this state.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDay);
    QVERIFY(edit.HourEdit()->isHidden());
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Highlight, Qt::darkGreen);
    // The captions draw their frame in this role, so a caption that missed the change would come
    // up with the old frame.
    palette.setColor(QPalette::Dark, Qt::darkRed);
    edit.setPalette(palette);
    // No palette is written after this, so the colours checked below must have reached the fields
    // while they were hidden or as they were shown.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    QCOMPARE(edit.HourEdit()->palette().color(QPalette::Highlight), QColor(Qt::darkGreen));
    QCOMPARE(edit.AmpmCombo()->palette().color(QPalette::Highlight), QColor(Qt::darkGreen));
    QCOMPARE(edit.HourLabel()->palette().color(QPalette::Dark), QColor(Qt::darkRed));
    // The fields keep their own colours over it.
    QCOMPARE(edit.HourEdit()->Color(), edit.Color());
    QCOMPARE(edit.HourLabel()->Color(), QColor(228, 228, 228));
}

void DateEditWidgetTest::disabledAmpmDropDownLooksDisabled() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetEditAmpm(true);
    edit.SetEditStyle(TwaDateEdit::desHourMinute);
    QVERIFY(form.Show());
    TwaFieldCombo* ampm = edit.AmpmCombo();
    QStyleOptionComboBox option;
    option.initFrom(ampm);
    // The style tells where it draws the button. The rectangle is in widget coordinates and is
    // used below for image pixels, so it counts on one image pixel per widget pixel.
    const QRect button =
        ampm->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, ampm);
    QVERIFY(!button.isEmpty());
    // The darkest pixel of the button is its arrow.
    const auto darkest = [&] {
        const QImage image = ampm->grab().toImage();
        int gray = 255;
        for (int y = button.top(); y <= button.bottom(); ++y) {
            for (int x = button.left(); x <= button.right(); ++x)
                gray = std::min(gray, qGray(image.pixel(x, y)));
        }
        return gray;
    };
    const int enabled = darkest();
    edit.setEnabled(false);
    // A greyed arrow is lighter, so its darkest pixel has a higher level than before.
    QVERIFY2(darkest() > enabled, "the arrow of the disabled drop-down is as dark as when enabled");
}

// The era drop-down is as wide as four digits and its button; a two-kanji name as wide as that
// room keeps its last stroke on the closed face.
void DateEditWidgetTest::eraFaceShowsTheWholeName() {
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    const QString name = QString::fromStdString(wa::EraTable().front().name);
    TwaFieldCombo* era = edit.GengoCombo();
    // Item 0 is 西暦, so the first era of the table is item 1.
    era->setCurrentIndex(1);
    QCOMPARE(era->currentText(), name);
    // The last inked column of the name drawn alone, left at x 0.
    const auto lastInkedColumn = [](const QImage& image, int right) {
        for (int x = right; x >= 0; --x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 100)
                    return x;
            }
        }
        return -1;
    };
    // The same name in the same font on a plain sheet, 120 pixels wide so that nothing cuts it
    // off: this shows where its last stroke belongs.
    QImage alone(120, era->height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(era->font());
        painter.setPen(Qt::black);
        painter.drawText(alone.rect(), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    const int inked = lastInkedColumn(alone, alone.width() - 1);
    QVERIFY(inked > 0);
    QStyleOptionComboBox option;
    option.initFrom(era);
    const QRect face = era->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, era);
    const QRect button =
        era->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, era);
    // Left of the arrow, which sits in the middle of its button.
    const int beforeArrow = button.left() + button.width() / 4;
    // The name starts 2 pixels inside the edit area. If that begins at 3 and the last ink of the
    // lone name is at 30, the face must have ink at 35; a cut stroke would end sooner.
    QCOMPARE(lastInkedColumn(era->grab().toImage(), beforeArrow), face.left() + 2 + inked);
}

void DateEditWidgetTest::captionPaintsFramedCentredText() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    TwaDateEditLabel* caption = edit.MonthLabel();
    const QImage image = caption->grab().toImage();
    const QRgb frame = caption->palette().color(QPalette::Dark).rgb();
    const int w = image.width();
    const int h = image.height();
    // Three points on the outer edge and one just inside it: together they show a frame one pixel
    // thick around the grey background.
    QCOMPARE(image.pixelColor(0, 0).rgb(), frame);
    QCOMPARE(image.pixelColor(w - 1, h / 2).rgb(), frame);
    QCOMPARE(image.pixelColor(w / 2, h - 1).rgb(), frame);
    QCOMPARE(image.pixelColor(1, 1).rgb(), qRgb(228, 228, 228));
    // The text is dark, centred: dark pixels on both sides of the middle, none near the edges.
    int darkLeft = 0, darkRight = 0, darkEdge = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            if (qGray(image.pixel(x, y)) > 100)
                continue;
            if (x < 3 || x >= w - 3)
                ++darkEdge;
            else if (x < w / 2)
                ++darkLeft;
            else
                ++darkRight;
        }
    }
    QVERIFY(darkLeft > 5);
    QVERIFY(darkRight > 5);
    QCOMPARE(darkEdge, 0);

    // With no owner the caption paints its background only.
    TwaDateEditLabel alone;
    alone.resize(30, 20);
    alone.SetColor(QColor(228, 228, 228));
    alone.SetText(QStringLiteral("月"));
    const QImage plain = alone.grab().toImage();
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x)
            QCOMPARE(plain.pixelColor(x, y).rgb(), qRgb(228, 228, 228));
    }
}

void DateEditWidgetTest::readingStateDefersLayoutAndDisplay() {
    QWidget parent;
    TwaDateEdit edit(&parent);
    edit.SetDateTime(*EncodeDate(2013, 12, 27));
    {
        // The reading state lasts as long as this object, so the closing brace below ends it.
        TwaReadingScope reading(edit);
        QVERIFY(edit.Reading());
        edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
        // The style has been stored, but the layout has not run: the hour field is still hidden,
        // and the control was not emptied as it otherwise is for a new style.
        QVERIFY(edit.HourEdit()->isHidden());
        QCOMPARE(edit.DayEdit()->text(), QStringLiteral("27"));
        edit.SetEditGengo(false);
        // The era has been turned off, yet the year still shows 25 of 平成 instead of 2013, as the
        // display is not refreshed here.
        QCOMPARE(edit.YearEdit()->text(), QStringLiteral("25"));
        QCOMPARE(edit.DateTime(), 0.0);
        // A caption lays the control out for the stored style, still without clearing.
        edit.SetLabelYear(QStringLiteral("年"));
        QVERIFY(!edit.HourEdit()->isHidden());
        QCOMPARE(edit.DayEdit()->text(), QStringLiteral("27"));
        // Yeardigit shows the value also while reading.
        edit.SetYeardigit(TwaDateEdit::yddigit2);
        // 13 comes from 2013, so the date written before the scope is still held, although
        // DateTime() has just read as 0.
        QCOMPARE(edit.YearEdit()->text(), QStringLiteral("13"));
    }
    QVERIFY(!edit.Reading());
    // Once the scope has ended, a change of style empties the control again.
    edit.SetEditStyle(TwaDateEdit::desYearMonthDay);
    QVERIFY(edit.IsEmpty());
}

// A control brings its own message sink only when there is none. The first block shows that a sink
// already in place is left alone.
void DateEditWidgetTest::defaultMessageSinkInstalledOnlyWhenNone() {
    {
        QWidget parent;
        TwaDateEdit edit(&parent);
        QCOMPARE(CurrentMessageSink(), sink_.get());
    }
    // The recording sink takes itself out when destroyed. cleanup() resets the same pointer later,
    // which does nothing when it is already empty.
    sink_.reset();
    QCOMPARE(CurrentMessageSink(), nullptr);
    QWidget parent;
    TwaDateEdit edit(&parent);
    QVERIFY(dynamic_cast<TwaMessageBoxSink*>(CurrentMessageSink()));
    // Takes the installed default out again, so that it does not stay current after this test.
    SetMessageSink(nullptr);
}

QTEST_MAIN(DateEditWidgetTest)
#include "date_edit_widget_test.moc"
