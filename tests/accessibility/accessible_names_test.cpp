// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What assistive technology finds in both controls: a group of the shown fields, each named by
// what it holds, the captions not among them, and names that follow caption and style changes.
#include <QAccessible>
#include <QTest>

#include <memory>

#include "../date_edit/date_edit_form.h"
#include "../shihan_edit/shihan_edit_form.h"
#include "recording_message_sink.h"

using namespace Qt::StringLiterals;

namespace {

// Each test builds a form holding one control, changes its style, captions or properties, and then
// reads the result back through QAccessible rather than from the widgets. Children flattens a
// control's accessible tree into a list of these role and name pairs, so one comparison checks the
// number, order, kind and naming of the fields together. The data functions supply the expected
// lists row by row. Two tests also switch accessibility on for the whole process, to cover names
// that must be right when a field is queried directly.
struct Node {
    QAccessible::Role role;
    QString name;
    // QCOMPARE on two lists goes through this element by element, so a field with the right name
    // but the wrong role, or in the wrong place, fails.
    friend bool operator==(const Node&, const Node&) = default;
};

// Qt creates the interface on the first query and caches it for the widget. The cache owns it, so
// callers must not delete the pointer or keep it beyond the widget's life.
QAccessibleInterface* Accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// A child whose parent or index does not lead back adds an extra entry, which makes the list
// longer than the expected one. A broken tree therefore fails the caller's ordinary comparison,
// with no separate check needed.
QList<Node> Children(QWidget* control) {
    QList<Node> nodes;
    QAccessibleInterface* group = Accessible(control);
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* child = group->child(i);
        nodes.append({child->role(), child->text(QAccessible::Name)});
        // The tree leads back to the control.
        if (child->parent()->object() != control || group->indexOfChild(child) != i)
            nodes.append({QAccessible::NoRole, QStringLiteral("broken link")});
    }
    return nodes;
}

const QAccessible::Role kCombo = QAccessible::ComboBox;
const QAccessible::Role kText = QAccessible::EditableText;

}  // namespace

// The data tables carry their lists through Qt's meta-type system. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Node>)

class AccessibleNamesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init and cleanup around every data row, so each row gets a fresh sink. The
    // forms are locals of the test functions and are gone before cleanup releases it.
    void init() { sink_ = std::make_unique<wa::RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }

    void dateFieldsByStyle_data();
    void dateFieldsByStyle();
    void dateCaptionChangesRenameTheField();
    void applicationNamesStay();
    void fieldsReachedDirectlyAreNamed();
    void captionChangesRenameWhileActive_data();
    void captionChangesRenameWhileActive();
    void periodFieldsByStyle_data();
    void periodFieldsByStyle();

  private:
    std::unique_ptr<wa::RecordingMessageSink> sink_;
};

void AccessibleNamesTest::dateFieldsByStyle_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<QList<Node>>("fields");
    QTest::addColumn<QString>("description");
    QTest::newRow("date") << int(TwaDateEdit::desYearMonthDay) << false
                          << QList<Node>{{kCombo, u"元号"_s},
                                         {kText, u"年"_s},
                                         {kText, u"月"_s},
                                         {kText, u"日"_s}}
                          << QStringLiteral("元号、年、月、日");
    // The morning/afternoon choice is a combo box and sits between the day and the hour, so the
    // order here is that of the fields on screen and not one grouped by role.
    QTest::newRow("all, 12-hour clock")
        << int(TwaDateEdit::desYearMonthDayHMS) << true
        << QList<Node>{{kCombo, u"元号"_s}, {kText, u"年"_s},        {kText, u"月"_s},
                       {kText, u"日"_s},    {kCombo, u"午前午後"_s}, {kText, u"時"_s},
                       {kText, u"分"_s},    {kText, u"秒"_s}}
        << QStringLiteral("元号、年、月、日、午前午後、時、分、秒");
    QTest::newRow("time") << int(TwaDateEdit::desHourMinute) << false
                          << QList<Node>{{kText, u"時"_s}, {kText, u"分"_s}}
                          << QStringLiteral("時、分");
}

void AccessibleNamesTest::dateFieldsByStyle() {
    QFETCH(int, style);
    QFETCH(bool, ampm);
    QFETCH(QList<Node>, fields);
    QFETCH(QString, description);
    wa::test::DateEditForm form;
    form.edit->SetEditStyle(static_cast<TwaDateEdit::TwaDateEditStyle>(style));
    form.edit->SetEditAmpm(ampm);
    QCOMPARE(Children(form.edit), fields);
    QAccessibleInterface* control = Accessible(form.edit);
    QCOMPARE(control->role(), QAccessible::Grouping);
    QCOMPARE(control->text(QAccessible::Name), QStringLiteral("日付時刻入力"));
    QCOMPARE(control->text(QAccessible::Description), description);
    // A field's value is what it shows.
    form.edit->SetDateTime(41633.5);
    // The time style has no era box, so its hour is child 0; in the other rows child 0 is the era
    // and child 1 the year. The value 41633.5 is noon on 25 December 2013, which gives hour 12, or
    // year 25 of the Heisei era.
    QAccessibleInterface* year = control->child(style == TwaDateEdit::desHourMinute ? 0 : 1);
    QCOMPARE(year->text(QAccessible::Value),
             style == TwaDateEdit::desHourMinute ? QStringLiteral("12") : QStringLiteral("25"));
}

void AccessibleNamesTest::dateCaptionChangesRenameTheField() {
    wa::test::DateEditForm form;
    form.edit->SetLabelMonth(QStringLiteral("ヶ月"));
    // Index 2 is the month, after the era at 0 and the year at 1.
    QCOMPARE(Children(form.edit).at(2), (Node{kText, u"ヶ月"_s}));
    QCOMPARE(Accessible(form.edit)->text(QAccessible::Description),
             QStringLiteral("元号、年、ヶ月、日"));
    // With no caption the field is still named by what it holds.
    form.edit->SetLabelMonth(QString());
    QCOMPARE(Children(form.edit).at(2), (Node{kText, u"月"_s}));
    form.edit->SetEditGengo(false);
    // Without era entry the combo box leaves the tree and the year moves up from index 1 to 0.
    QCOMPARE(Children(form.edit).first(), (Node{kText, u"年"_s}));
}

void AccessibleNamesTest::applicationNamesStay() {
    wa::test::DateEditForm form;
    form.edit->setAccessibleName(QStringLiteral("生年月日"));
    form.edit->setAccessibleDescription(QStringLiteral("生まれた日"));
    // A style change alters the set of fields, and with it the description the control makes for
    // itself. Making the change after the application has set its own texts shows that they are
    // not overwritten.
    form.edit->SetEditStyle(TwaDateEdit::desYearMonth);
    QCOMPARE(Accessible(form.edit)->text(QAccessible::Name), QStringLiteral("生年月日"));
    QCOMPARE(Accessible(form.edit)->text(QAccessible::Description), QStringLiteral("生まれた日"));
}

// A screen reader may reach a field without passing through its control, as it does when the
// field takes the focus: once assistive technology turns on, the fields of a control built
// before have their names.
void AccessibleNamesTest::fieldsReachedDirectlyAreNamed() {
    wa::test::DateEditForm form;
    form.edit->SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    form.edit->SetLabelMinute(QStringLiteral("分間"));
    // What the platform tells the application when a screen reader starts.
    QAccessible::setActive(true);
    QCOMPARE(Accessible(form.edit->MonthEdit())->text(QAccessible::Name), QStringLiteral("月"));
    QCOMPARE(Accessible(form.edit->MinuteEdit())->text(QAccessible::Name), QStringLiteral("分間"));
    QCOMPARE(Accessible(form.edit->GengoCombo())->text(QAccessible::Name), QStringLiteral("元号"));
}

// With a screen reader running, every caption change reaches the field's name at once, whether
// the field is read through its control or directly, and the control's description with it.
void AccessibleNamesTest::captionChangesRenameWhileActive_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("year") << u"年度"_s << false << u"年度"_s;
    QTest::newRow("year, shown first") << u"年度"_s << true << u"年度"_s;
    // The caption is 年分 just before this row empties it, so the row checks that the name falls
    // back to 年 and does not keep the earlier caption.
    QTest::newRow("emptied") << QString() << true << u"年"_s;
}

void AccessibleNamesTest::captionChangesRenameWhileActive() {
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(QString, name);
    wa::test::DateEditForm form;
    if (shown)
        QVERIFY(form.Show());
    // Accessibility goes on only after the form is built, and in some rows after it is shown, so
    // the names have to reach fields that already exist.
    QAccessible::setActive(true);
    QCOMPARE(Accessible(form.edit->YearEdit())->text(QAccessible::Name), u"年"_s);
    form.edit->SetLabelYear(u"年分"_s);
    QCOMPARE(Accessible(form.edit->YearEdit())->text(QAccessible::Name), u"年分"_s);
    form.edit->SetLabelYear(caption);
    QCOMPARE(Accessible(form.edit->YearEdit())->text(QAccessible::Name), name);
    QCOMPARE(Accessible(form.edit)->text(QAccessible::Description),
             u"元号、"_s + name + u"、月、日"_s);

    // This control is created while accessibility is already on, the opposite order to the date
    // form above. Its year is named 年度 in the starting style and 年 once the style counts calendar
    // years.
    shihan_test::ShihanEditForm period;
    QCOMPARE(Accessible(period.edit->YearEdit())->text(QAccessible::Name), u"年度"_s);
    period.edit->SetEditStyle(TwaShihanEdit::NenShihanki);
    QCOMPARE(Accessible(period.edit->YearEdit())->text(QAccessible::Name), u"年"_s);
    // The setting belongs to the process and outlives the forms, so it is turned off for the next
    // row to start from the same state.
    QAccessible::setActive(false);
}

void AccessibleNamesTest::periodFieldsByStyle_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("editGengo");
    QTest::addColumn<QList<Node>>("fields");
    QTest::newRow("fiscal quarters")
        << int(TwaShihanEdit::NendoShihanki) << true
        << QList<Node>{{kCombo, u"元号"_s}, {kText, u"年度"_s}, {kCombo, u"四半期"_s}};
    QTest::newRow("calendar halves")
        << int(TwaShihanEdit::NenHanki) << true
        << QList<Node>{{kCombo, u"元号"_s}, {kText, u"年"_s}, {kCombo, u"半期"_s}};
    // Only the era box disappears here; the year and the period keep their order.
    QTest::newRow("no era") << int(TwaShihanEdit::NenShihanki) << false
                            << QList<Node>{{kText, u"年"_s}, {kCombo, u"四半期"_s}};
}

void AccessibleNamesTest::periodFieldsByStyle() {
    QFETCH(int, style);
    QFETCH(bool, editGengo);
    QFETCH(QList<Node>, fields);
    shihan_test::ShihanEditForm form;
    form.edit->SetEditStyle(static_cast<TwaShihanEdit::TwaShihanEditStyle>(style));
    form.edit->SetEditGengo(editGengo);
    QCOMPARE(Children(form.edit), fields);
    QCOMPARE(Accessible(form.edit)->text(QAccessible::Name), QStringLiteral("期間入力"));
    QStringList names;
    for (const Node& node : fields)
        names << node.name;
    // The expected description is built from the row's own names, so a new row needs no separate
    // text: the first row gives 元号、年度、四半期.
    QCOMPARE(Accessible(form.edit)->text(QAccessible::Description), names.join(u'、'));
}

// The generated main runs the private slots as tests. The moc output is included below because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
