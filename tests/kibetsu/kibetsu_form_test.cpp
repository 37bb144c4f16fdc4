// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The main form of the period demonstration, shown as the program shows it: its first-show
// states, its components, every switch, the style radio items, the today, focus, clear and
// period readout buttons with their panel texts, the error paths through the silent abort, the
// font dialog and the anchors.
#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <optional>

#include "KibetsuUnit.h"
#include "check_box.h"
#include "date_time.h"
#include "font_dialog.h"
#include "form_checks.h"
#include "forms_test_main.h"
#include "panel.h"
#include "radio_group.h"
#include "recording_message_sink.h"
#include "waShihanEdit.h"

namespace {

using forms_test::ClickSwitch;
using forms_test::PinnedClock;
using forms_test::Q;
using forms_test::Utf8;

// EncodeDate's result is dereferenced unchecked, so the three numbers must form a date that it
// accepts. The tests pass only literal dates.
wa::TDateTime Day(int year, int month, int day) {
    return *wa::EncodeDate(year, month, day);
}

// The wide full stop and the trailing ideographic spaces belong to the text: the tests compare the
// recorded message whole, so trimming them here would fail every row that expects this box.
const char* const kBlankField = "空白の入力欄があります．　　";
const char* const kYearOutOfRange = "処理できない年度または暦年です．　　";

}  // namespace

// QtTest calls the private slots by name through the meta-object: a slot with a partner ending in
// _data runs once for each row of it, and init() and cleanup() run around every such row. Each row
// therefore starts from a freshly shown form and can leave switches, fields and panels in any
// state.
class KibetsuFormTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void firstShowWindow();
    void firstShowSwitches_data();
    void firstShowSwitches();
    void componentsSitWhereDesigned_data();
    void componentsSitWhereDesigned();
    void extensionSwitchesSitInFreeSpace();
    void panelLooks();
    void tabOrderFollowsTheDesign();

    void switchesWriteTheirProperty_data();
    void switchesWriteTheirProperty();
    void rangeSwitchLimitsThePeriods();
    void eraDropDownSwitchCarriesEraDisplay();
    void eraDropDownSwitchShowsTheValueAgain();
    void radioItemsChooseTheStyle_data();
    void radioItemsChooseTheStyle();

    void periodReadout_data();
    void periodReadout();
    void periodReadoutOfAnEmptyControl_data();
    void periodReadoutOfAnEmptyControl();
    void periodReadoutWithABlankField_data();
    void periodReadoutWithABlankField();
    void periodReadoutWithTheHiddenEraStillWestern_data();
    void periodReadoutWithTheHiddenEraStillWestern();
    void periodReadoutOfAYearOutOfRange();

    void todayButton_data();
    void todayButton();

    void eraDisplayOnAnEmptyControl_data();
    void eraDisplayOnAnEmptyControl();
    void eraDisplayCheckedOnAWrongValue();

    void speedButtonsKeepTheFocus_data();
    void speedButtonsKeepTheFocus();
    void focusButtonFocusesTheFirstField_data();
    void focusButtonFocusesTheFirstField();
    void fontButton_data();
    void fontButton();
    void qtTextsAreJapanese();

    void anchorsOnResize();

  private:
    // Chooses an era by its name (none for an empty text), types the year and picks the period
    // (-1 for none), as the user would leave the fields.
    void Fill(const char* era, const char* year, int period);
    // Puts known texts in both panels, so that a test can tell panels left alone from panels
    // rewritten or emptied.
    void SetPanels(const char* first, const char* last);
    void ComparePanels(const QString& first, const QString& last);

    // Declared before the form: members are destroyed in reverse order, so the form goes first and
    // the sink still exists while it does.
    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<TForm1> form;
    // Borrowed from the form, which owns the control. It is set again by each init() and must not
    // be used once cleanup() has closed the form.
    TwaShihanEdit* edit = nullptr;
};

// ShowForm() fills both pointers through its reference parameters, so the control can be looked up
// only after it returns.
void KibetsuFormTest::init() {
    forms_test::ShowForm(boxes, form);
    edit = form->waShihanEdit1;
}

// QtTest also runs this after a test that failed halfway, since a failed QCOMPARE merely returns
// from the test function. Closing the form belongs here rather than at the end of a test, which
// may never be reached.
void KibetsuFormTest::cleanup() {
    forms_test::CloseForm(boxes, form);
}

// An empty era text gives index -1, nothing chosen. findText() also gives -1 for a name that is
// not in the list, so a misspelt era silently becomes a blank one. The period is an index into the
// list of the current style, so the style has to be chosen before this is called.
void KibetsuFormTest::Fill(const char* era, const char* year, int period) {
    edit->GengoCombo()->SetIndexQuietly(*era ? edit->GengoCombo()->findText(Q(era)) : -1);
    edit->YearEdit()->setText(Q(year));
    edit->ShihanCombo()->SetIndexQuietly(period);
}

void KibetsuFormTest::SetPanels(const char* first, const char* last) {
    form->Panel1->SetCaption(Q(first));
    form->Panel2->SetCaption(Q(last));
}

// A failed QCOMPARE returns from this helper only: the test is marked as failed, but the caller
// goes on with its next statement. Nothing after a call may rely on the panels having matched.
void KibetsuFormTest::ComparePanels(const QString& first, const QString& last) {
    QCOMPARE(form->Panel1->Caption(), first);
    QCOMPARE(form->Panel2->Caption(), last);
}

// Reads the form before any input. Other tests build on these states: a first click on a switch
// inverts the value checked here, so CheckBox5, for one, turns CanEmpty off.
void KibetsuFormTest::firstShowWindow() {
    forms_test::CheckFirstShowFrame(form.get(), "四半期選択コンポーネント　テスト",
                                    QSize(522, 268));
    QCOMPARE(form->FontDialog1->Font().pixelSize(), 12);

    // The design settings, which the first show writes back without changing anything.
    QCOMPARE(edit->font().pixelSize(), 21);
    QVERIFY(edit->DisplayError());
    QVERIFY(edit->CanEmpty());
    QCOMPARE(edit->EditStyle(), TwaShihanEdit::NendoShihanki);
    QVERIFY(edit->EditGengo());
    QCOMPARE(edit->Yeardigit(), TwaShihanEdit::yddigit4);
    QVERIFY(edit->AutoSelect());
    QVERIFY(edit->Gengo());
    QCOMPARE(edit->DisableColor(), QColor(128, 128, 128));
    QCOMPARE(edit->DisableFontColor(), QColor(Qt::white));
    QVERIFY(edit->DropDownKey());
    QVERIFY(edit->EnterNext());
    QVERIFY(!edit->ExitCheck());
    QCOMPARE(edit->FocusedColor(), QColor(0, 255, 255));
    QVERIFY(edit->TabStop());
    QCOMPARE(edit->Color(), QColor(Qt::white));
    QVERIFY(edit->IsEmpty());
    // The first style divides the fiscal year into quarters, hence four entries. A half-year style
    // has two.
    QCOMPARE(edit->ShihanCombo()->count(), 4);
    QCOMPARE(edit->ShihanCombo()->itemText(0), Q("第１四半期"));

    QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
    // The focus arrives with the window's activation, through the event loop, so the comparison is
    // retried for a while instead of being made once.
    QTRY_COMPARE(QApplication::focusWidget(), edit->GengoCombo());
    QVERIFY(boxes->shown.empty());
}

void KibetsuFormTest::firstShowSwitches_data() {
    forms_test::AddSharedFirstShowRows();
}

// The row's columns are read inside the shared check, which is why nothing is fetched here.
void KibetsuFormTest::firstShowSwitches() {
    forms_test::CheckFirstShowSwitch(form.get());
}

void KibetsuFormTest::componentsSitWhereDesigned_data() {
    using forms_test::ComponentRow;
    // The shared rows come first, then those of this form alone. A row holds the object name, the
    // parent's name, the place and the caption. The place is x, y, width and height inside the
    // parent: SpeedButton6 at 317, 38 is measured from Panel3's corner, not the form's. The status
    // bar at 243 with height 25 ends at 268, the form's height.
    forms_test::AddSharedComponentRows();
    ComponentRow("SpeedButton1", "Form1", {23, 16, 127, 25}, "現在の日付をセット");
    ComponentRow("SpeedButton5", "Form1", {27, 179, 105, 25}, "期間を表示");
    ComponentRow("Panel3", "Form1", {165, 11, 355, 66}, "");
    ComponentRow("SpeedButton6", "Panel3", {317, 38, 23, 22}, "");
    ComponentRow("StatusBar1", "Form1", {0, 243, 522, 25}, "");
    ComponentRow("Panel7", "Form1", {163, 80, 259, 164}, "");
    ComponentRow("CheckBox8", "Panel7", {1, 140, 103, 17}, "AutoSelect");
    ComponentRow("RadioGroup1", "Panel7", {108, 49, 139, 112}, "四半期・半期");
}

void KibetsuFormTest::componentsSitWhereDesigned() {
    forms_test::CheckComponent(form.get());
}

void KibetsuFormTest::extensionSwitchesSitInFreeSpace() {
    forms_test::CheckExtensionSwitchesInFreeSpace(form.get());
}

void KibetsuFormTest::panelLooks() {
    // The control sizes itself; only its place is the designed one.
    QCOMPARE(edit->parentWidget(), form->Panel3);
    QCOMPARE(edit->objectName(), Q("waShihanEdit1"));
    // Relative to Panel3, the parent checked above.
    QCOMPARE(edit->pos(), QPoint(10, 6));
    QCOMPARE(form->FontDialog1->objectName(), Q("FontDialog1"));

    for (wa::Panel* readout : {form->Panel1, form->Panel2}) {
        QCOMPARE(readout->CaptionAlignment(), Qt::AlignLeft);
        QCOMPARE(readout->BevelInner(), wa::Bevel::Raised);
        QCOMPARE(readout->BevelOuter(), wa::Bevel::Lowered);
    }
    // Silver, but showing the form's background through: the panel does not paint its own.
    QCOMPARE(form->Panel3->BevelInner(), wa::Bevel::Lowered);
    QCOMPARE(form->Panel3->BevelOuter(), wa::Bevel::Space);
    QCOMPARE(form->Panel3->Color(), QColor(192, 192, 192));
    QVERIFY(form->Panel3->ParentBackground());
    QCOMPARE(form->Panel7->BevelInner(), wa::Bevel::None);
    QCOMPARE(form->Panel7->BevelOuter(), wa::Bevel::None);

    // The order matters beyond the looks: an item's index is what selects the style, so 0 to 3
    // here are the item numbers used by the rows of the other tests.
    QCOMPARE(form->RadioGroup1->Items(),
             QStringList({Q("年度・四半期"), Q("暦年・四半期"), Q("年度・半期"), Q("暦年・半期")}));
}

// The control counts as three stops, era, year and period. The radio group is represented by item
// 0 alone, because that is the one selected at first show and Tab enters an exclusive group at its
// selected button.
void KibetsuFormTest::tabOrderFollowsTheDesign() {
    forms_test::CheckTabOrder(
        form.get(), {edit->GengoCombo(), edit->YearEdit(), edit->ShihanCombo(), form->CheckBox1,
                     form->CheckBox2, form->CheckBox3, form->CheckBox4, form->CheckBox5,
                     form->CheckBox6, form->CheckBox8, form->CheckBox20, form->RadioGroup1->Item(0),
                     form->GroupBox1->Switch("ShowGannen"), form->GroupBox1->Switch("EraInitials"),
                     form->GroupBox1->Switch("SpinKeys"), form->GroupBox1->Switch("ReadOnly"),
                     form->GroupBox1->Switch("ThemeColors")});
}

// The shared rows cannot name the values of the year digits, which are an enumeration of this
// control, so the two values are handed in.
void KibetsuFormTest::switchesWriteTheirProperty_data() {
    forms_test::AddSharedSwitchRows(TwaShihanEdit::yddigit2, TwaShihanEdit::yddigit4);
    forms_test::SwitchRow("inline errors", "InlineErrorsSwitch", "InlineErrors", true, false);
}

void KibetsuFormTest::rangeSwitchLimitsThePeriods() {
    // findChild() gives null when either the name or the type does not match. The check after it
    // ends the test before the pointer is used.
    auto* range = form->findChild<wa::CheckBox*>(QStringLiteral("DateRangeSwitch"));
    QVERIFY(range);
    forms_test::ClickSwitch(range);
    QCOMPARE(edit->minimumDate(), QDate(1989, 1, 8));
    QCOMPARE(edit->maximumDate(), QDate(2028, 12, 31));
    // The second click has to bring back both ends of the full range. Its lower end, 1 January
    // 1873, is the library's base date.
    forms_test::ClickSwitch(range);
    QCOMPARE(edit->minimumDate(), QDate(1873, 1, 1));
    QCOMPARE(edit->maximumDate(), QDate(9999, 12, 31));
}

void KibetsuFormTest::switchesWriteTheirProperty() {
    forms_test::CheckSwitchWrites(form.get(), edit);
    QVERIFY(boxes->shown.empty());
}

void KibetsuFormTest::eraDropDownSwitchCarriesEraDisplay() {
    forms_test::CheckEraSwitchCarriesEraDisplay(form.get(), edit);
    QVERIFY(boxes->shown.empty());
}

// With a value in the control: without the era drop-down it is shown as a Western year, and
// with it back, as an era year again.
void KibetsuFormTest::eraDropDownSwitchShowsTheValueAgain() {
    // The default style counts fiscal years, which begin in April, so 1 May 2013 lies in fiscal
    // 2013, and 2013 - 1988 gives 25 of 平成. A day in January 2013 would belong to fiscal 2012 and
    // show 24.
    edit->SetDate(Day(2013, 5, 1));
    ClickSwitch(form->CheckBox20);
    QVERIFY(!edit->GengoCombo()->isVisible());
    QCOMPARE(edit->YearEdit()->text(), Q("2013"));
    ClickSwitch(form->CheckBox20);
    QVERIFY(edit->GengoCombo()->isVisible());
    QCOMPARE(edit->GengoCombo()->currentText(), Q("平成"));
    QCOMPARE(edit->YearEdit()->text(), Q("25"));
    QVERIFY(boxes->shown.empty());
}

// Items 0 and 2 are the fiscal styles, labelled 年度, and items 1 and 3 the calendar ones, labelled
// 年. Items 0 and 1 list quarters, items 2 and 3 halves.
void KibetsuFormTest::radioItemsChooseTheStyle_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("periods");
    const QStringList quarters{Q("第１四半期"), Q("第２四半期"), Q("第３四半期"), Q("第４四半期")};
    const QStringList halves{Q("上半期"), Q("下半期")};
    QTest::newRow("fiscal quarters")
        << 0 << int(TwaShihanEdit::NendoShihanki) << Q("年度") << quarters;
    QTest::newRow("calendar quarters")
        << 1 << int(TwaShihanEdit::NenShihanki) << Q("年") << quarters;
    QTest::newRow("fiscal halves") << 2 << int(TwaShihanEdit::NendoHanki) << Q("年度") << halves;
    QTest::newRow("calendar halves") << 3 << int(TwaShihanEdit::NenHanki) << Q("年") << halves;
}

// Another item clears the control and changes its period list while the panels keep their
// texts; the selected item again changes nothing.
void KibetsuFormTest::radioItemsChooseTheStyle() {
    QFETCH(int, item);
    QFETCH(int, style);
    QFETCH(QString, caption);
    QFETCH(QStringList, periods);
    edit->SetDate(Day(2013, 5, 1));
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    const QString first = form->Panel1->Caption();
    const QString last = form->Panel2->Caption();
    // Without a text to begin with, the comparison at the end would match empty with empty and
    // prove nothing about the panels being kept.
    QVERIFY(!first.isEmpty());

    QRadioButton* radio = form->RadioGroup1->Item(item);
    // A radio button reacts only over its indicator and text. The click goes to the left end, on
    // the indicator, because QTest's default is the widget's centre, which a short caption may not
    // reach.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QCOMPARE(form->RadioGroup1->ItemIndex(), item);
    QCOMPARE(int(edit->EditStyle()), style);
    QCOMPARE(edit->YearLabel()->Text(), caption);
    QStringList shown;
    for (int i = 0; i < edit->ShihanCombo()->count(); ++i)
        shown.append(edit->ShihanCombo()->itemText(i));
    QCOMPARE(shown, periods);
    // Item 0 is already selected at first show, so clicking it leaves the value in place. Each of
    // the other three empties the control.
    QCOMPARE(edit->IsEmpty(), item != 0);
    if (item == 0)
        QCOMPARE(edit->YearEdit()->text(), Q("25"));
    ComparePanels(first, last);
    QVERIFY(boxes->shown.empty());
}

void KibetsuFormTest::periodReadout_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Takes plain literals and converts them, so that the types streamed into the row match the
    // columns exactly, as QFETCH requires.
    const auto row = [](const char* name, int item, const char* era, const char* year, int period,
                        const char* first, const char* last) {
        QTest::newRow(name) << item << Q(era) << Q(year) << period << Q(first) << Q(last);
    };
    // An ideographic space, the word, two ideographic spaces, the date without leading zeros.
    row("fiscal 2013, first quarter", 0, "西暦", "2013", 0, "　開始日　　2013年4月1日",
        "　最終日　　2013年6月30日");
    row("the same typed as an era year", 0, "平成", "25", 0, "　開始日　　2013年4月1日",
        "　最終日　　2013年6月30日");
    row("a blank era reads a Western year", 0, "", "2013", 0, "　開始日　　2013年4月1日",
        "　最終日　　2013年6月30日");
    // The period counts from 0 and the fiscal year starts in April: index 3 begins nine months
    // later, in January of the next calendar year. In the same way the second fiscal half starts
    // in October 2013 and ends in March 2014.
    row("fiscal 2013, fourth quarter", 0, "西暦", "2013", 3, "　開始日　　2014年1月1日",
        "　最終日　　2014年3月31日");
    row("calendar 2013, third quarter", 1, "西暦", "2013", 2, "　開始日　　2013年7月1日",
        "　最終日　　2013年9月30日");
    // The longest texts: two-digit months and days.
    row("calendar 2013, fourth quarter", 1, "西暦", "2013", 3, "　開始日　　2013年10月1日",
        "　最終日　　2013年12月31日");
    row("fiscal 2013, second half", 2, "西暦", "2013", 1, "　開始日　　2013年10月1日",
        "　最終日　　2014年3月31日");
    row("calendar 2013, first half", 3, "西暦", "2013", 0, "　開始日　　2013年1月1日",
        "　最終日　　2013年6月30日");
}

void KibetsuFormTest::periodReadout() {
    QFETCH(int, item);
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(int, period);
    QFETCH(QString, first);
    QFETCH(QString, last);
    // The style goes first: choosing another item clears the control and changes its period list,
    // which would wipe fields filled before it.
    form->RadioGroup1->SetItemIndex(item);
    // The byte arrays made by toUtf8() are temporaries that live until the end of this statement,
    // long enough for the pointers that Fill() receives.
    Fill(era.toUtf8(), year.toUtf8(), period);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    ComparePanels(first, last);
    QVERIFY(boxes->shown.empty());
    // The texts are drawn whole inside the bevels.
    for (wa::Panel* readout : {form->Panel1, form->Panel2}) {
        // The 4 pixels are the inner and the outer bevel, one pixel each, on the left and on the
        // right.
        QCOMPARE(readout->CaptionRect().width(), readout->width() - 4);
        QVERIFY2(QFontMetrics(readout->CaptionFont()).horizontalAdvance(readout->Caption()) <=
                     readout->CaptionRect().width(),
                 qPrintable(readout->Caption()));
    }
}

void KibetsuFormTest::periodReadoutOfAnEmptyControl_data() {
    QTest::addColumn<bool>("canEmpty");
    QTest::newRow("empty allowed") << true;
    QTest::newRow("empty refused") << false;
}

// An empty control is never validated: the panels are emptied and nothing is reported.
void KibetsuFormTest::periodReadoutOfAnEmptyControl() {
    QFETCH(bool, canEmpty);
    if (!canEmpty)
        ClickSwitch(form->CheckBox5);
    // The panels are filled from a real value first. Otherwise their being empty at the end would
    // not show that the readout emptied them.
    edit->SetDate(Day(2013, 5, 1));
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QVERIFY(!form->Panel1->Caption().isEmpty());
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    QVERIFY(edit->IsEmpty());
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    // A null QString equals an empty one, so this accepts a caption of either kind.
    ComparePanels(QString(), QString());
    QVERIFY(boxes->shown.empty());
}

// Index -1 is a period not chosen. The last column is the object name of the field that must have
// the focus after the report.
void KibetsuFormTest::periodReadoutWithABlankField_data() {
    QTest::addColumn<bool>("displayError");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("focused");
    QTest::newRow("year blank, shown") << true << QString() << 1 << Q("YearEdit");
    QTest::newRow("year blank, not shown") << false << QString() << 1 << Q("YearEdit");
    QTest::newRow("period blank, shown") << true << Q("25") << -1 << Q("ShihanCombo");
}

// Era and one other field chosen is not empty, so the readout validates: the control reports
// the blank field (its message only with error display on) and the panels keep their texts.
void KibetsuFormTest::periodReadoutWithABlankField() {
    QFETCH(bool, displayError);
    QFETCH(QString, year);
    QFETCH(int, period);
    QFETCH(QString, focused);
    if (!displayError)
        ClickSwitch(form->CheckBox4);
    SetPanels("old first", "old last");
    Fill("平成", year.toUtf8(), period);
    QVERIFY(!edit->IsEmpty());
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    // This comparison also guards the reads of the first box below: with none recorded, it ends
    // the test before the index is used.
    QCOMPARE(int(boxes->shown.size()), displayError ? 1 : 0);
    if (displayError) {
        QCOMPARE(Utf8(boxes->shown[0].text), Q(kBlankField));
        QCOMPARE(Utf8(boxes->shown[0].caption), QString());
    }
    // The focus moves to the blank field in the silent row as well: turning the display off drops
    // the message, not the rest of the report.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    ComparePanels(Q("old first"), Q("old last"));
}

// Both rows end on 30 December 1872 and differ only in the length of a period: the first day lies
// three months earlier for quarters and six for half-years.
void KibetsuFormTest::periodReadoutWithTheHiddenEraStillWestern_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("first");
    QTest::newRow("quarters") << 0 << Q("　開始日　　1872年9月30日");
    QTest::newRow("half-years") << 2 << Q("　開始日　　1872年6月30日");
}

// Without the era drop-down a Western value leaves "西暦" in the hidden box, so emptying the
// year and the period is not empty: the readout validates, which finds the control empty,
// accepts it and reports the dates of an empty control.
void KibetsuFormTest::periodReadoutWithTheHiddenEraStillWestern() {
    QFETCH(int, item);
    QFETCH(QString, first);
    form->RadioGroup1->SetItemIndex(item);
    ClickSwitch(form->CheckBox20);
    // The date must be written after the drop-down is hidden, for it is this write that puts 西暦 in
    // the hidden box.
    edit->SetDate(Day(2013, 5, 1));
    QCOMPARE(edit->GengoCombo()->currentText(), Q("西暦"));
    Fill("西暦", "", -1);
    QVERIFY(!edit->IsEmpty());
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    ComparePanels(first, Q("　最終日　　1872年12月30日"));
    // The same question was answered with false before the click, so it is the validation during
    // the readout that made the control empty.
    QVERIFY(edit->IsEmpty());
    QVERIFY(boxes->shown.empty());
}

// A value the control refuses leaves the panels as they were.
void KibetsuFormTest::periodReadoutOfAYearOutOfRange() {
    SetPanels("old first", "old last");
    // 1872 is the year just before the base date's, so it is the nearest year below the range.
    Fill("西暦", "1872", 0);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    // QCOMPARE needs both sides to have the same type, hence the size_t.
    QCOMPARE(boxes->shown.size(), size_t(1));
    QCOMPARE(Utf8(boxes->shown[0].text), Q(kYearOutOfRange));
    QCOMPARE(QApplication::focusWidget(), edit->YearEdit());
    ComparePanels(Q("old first"), Q("old last"));
}

// The four styles place the same day differently. By calendar it is in 2014, 2014 - 1988 = 26 of
// 平成, in the first quarter and the first half. By fiscal year it is still in 25, in the fourth
// quarter and the second half, and that half began on 1 October 2013.
void KibetsuFormTest::todayButton_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("first");
    QTest::newRow("fiscal quarters")
        << 0 << Q("平成") << Q("25") << Q("第４四半期") << Q("　開始日　　2014年1月1日");
    QTest::newRow("calendar quarters")
        << 1 << Q("平成") << Q("26") << Q("第１四半期") << Q("　開始日　　2014年1月1日");
    QTest::newRow("fiscal halves")
        << 2 << Q("平成") << Q("25") << Q("下半期") << Q("　開始日　　2013年10月1日");
    QTest::newRow("calendar halves")
        << 3 << Q("平成") << Q("26") << Q("上半期") << Q("　開始日　　2014年1月1日");
}

// 15 January 2014 lies in fiscal year 2013 (平成25), its fourth quarter.
void KibetsuFormTest::todayButton() {
    QFETCH(int, item);
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(QString, period);
    QFETCH(QString, first);
    form->RadioGroup1->SetItemIndex(item);
    const wa::TDateTime now = Day(2014, 1, 15) + *wa::EncodeTime(10, 30, 0);
    // The clock is a named object so that it stays pinned until the test ends. A temporary would
    // be gone before the button is clicked.
    const PinnedClock clock(now);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    // The comparison includes 10:30: the control keeps the time of day although it shows only a
    // period.
    QCOMPARE(edit->Date(), now);
    QCOMPARE(edit->GengoCombo()->currentText(), era);
    QCOMPARE(edit->YearEdit()->text(), year);
    QCOMPARE(edit->ShihanCombo()->currentText(), period);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QCOMPARE(form->Panel1->Caption(), first);
    QVERIFY(boxes->shown.empty());
}

void KibetsuFormTest::eraDisplayOnAnEmptyControl_data() {
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("never filled, empty allowed") << true << false;
    QTest::newRow("never filled, empty refused") << false << false;
    QTest::newRow("cleared, empty refused") << false << true;
}

// Unlike the date-time form's, the era switch validates nothing while the control is empty.
void KibetsuFormTest::eraDisplayOnAnEmptyControl() {
    QFETCH(bool, canEmpty);
    QFETCH(bool, cleared);
    if (!canEmpty)
        ClickSwitch(form->CheckBox5);
    // A control that was filled and then cleared must behave like one that never had a value, so
    // one row goes through the clear button first.
    if (cleared) {
        edit->SetDate(Day(2013, 5, 1));
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    }
    // Era display is on at first show, so the first click turns it off and the second on again.
    // Both directions have to pass without a report.
    ClickSwitch(form->CheckBox3);
    QVERIFY(!edit->Gengo());
    ClickSwitch(form->CheckBox3);
    QVERIFY(edit->Gengo());
    QVERIFY(form->CheckBox3->isChecked());
    QVERIFY(edit->IsEmpty());
    QVERIFY(boxes->shown.empty());
}

// The write of Gengo fails on the wrong value: the abort ends the handlers, the boxes keep
// their new states, and the era switch can no longer enable era display.
void KibetsuFormTest::eraDisplayCheckedOnAWrongValue() {
    edit->SetDate(Day(2013, 5, 1));
    // Only the fields are made wrong, after a good date. The control is thus not empty, and the
    // switch runs into the validation that it skips for an empty control.
    Fill("西暦", "1850", 0);
    ClickSwitch(form->CheckBox3);
    QCOMPARE(boxes->shown.size(), size_t(1));
    QCOMPARE(Utf8(boxes->shown[0].text), Q(kYearOutOfRange));
    QCOMPARE(QApplication::focusWidget(), edit->YearEdit());
    QVERIFY(!form->CheckBox3->isChecked());
    QVERIFY(!edit->Gengo());

    // The shared check takes over in this state: the era box unchecked, the year still wrong and
    // one message already recorded in the sink.
    forms_test::CheckEraSwitchOnAWrongValue(form.get(), edit, *boxes);
}

void KibetsuFormTest::speedButtonsKeepTheFocus_data() {
    using forms_test::FocusKeepingRow;
    // The input is the year, with an era and a period chosen.
    forms_test::AddFocusKeepingColumns();
    // After the button and the year come the number of message boxes expected, the field that has
    // the focus afterwards and whether the control ends up empty. Only the clear button empties
    // it.
    FocusKeepingRow("today", "SpeedButton1", "25", 0, "ShihanCombo", false);
    FocusKeepingRow("clear", "SpeedButton4", "25", 0, "ShihanCombo", true);
    FocusKeepingRow("readout", "SpeedButton5", "25", 0, "ShihanCombo", false);
    // Only the readout's own report: leaving the control would have added the exit check's.
    FocusKeepingRow("readout of a wrong input", "SpeedButton5", "", 1, "YearEdit", false);
}

void KibetsuFormTest::speedButtonsKeepTheFocus() {
    QFETCH(QString, input);
    // Turns the exit check on, which is off at first show. Without it, a button that took the
    // focus away would leave no extra message to betray it.
    ClickSwitch(form->CheckBox1);
    Fill("平成", input.toUtf8(), 1);
    // The shared check is handed a function for the emptiness, so it can ask after the click and
    // needs no knowledge of this control's type.
    forms_test::CheckButtonKeepsTheFocus(form.get(), edit->ShihanCombo(), *boxes,
                                         [this] { return edit->IsEmpty(); });
}

void KibetsuFormTest::focusButtonFocusesTheFirstField_data() {
    QTest::addColumn<bool>("eraDropDown");
    QTest::newRow("era drop-down") << true;
    QTest::newRow("no era drop-down") << false;
}

void KibetsuFormTest::focusButtonFocusesTheFirstField() {
    QFETCH(bool, eraDropDown);
    if (!eraDropDown)
        ClickSwitch(form->CheckBox20);
    // The two fields are pointers to different classes, and the conditional operator needs one
    // common type. Casting the first to QWidget* lets the second convert to it.
    forms_test::CheckFocusButton(
        form.get(), eraDropDown ? static_cast<QWidget*>(edit->GengoCombo()) : edit->YearEdit());
}

void KibetsuFormTest::fontButton_data() {
    forms_test::AddFontButtonRows();
}

void KibetsuFormTest::fontButton() {
    forms_test::CheckFontButton(this, form->SpeedButton6, edit);
}

void KibetsuFormTest::qtTextsAreJapanese() {
    forms_test::CheckQtTextsAreJapanese(this, form->SpeedButton6, edit->YearEdit());
}

void KibetsuFormTest::anchorsOnResize() {
    const QRect readout = form->Panel1->geometry();
    // The form grows from 522 by 268 to 700 by 400, by 178 and 132. Panel3 stretches by both: 355
    // + 178 = 533 and 66 + 132 = 198. The font button moves with Panel3's lower right corner, from
    // 317, 38 to 495, 170. Panel7 keeps its size and moves down only, from 80 to 212.
    forms_test::CheckAnchorsOnResize(form.get(), edit, QSize(700, 400), QRect(165, 11, 533, 198),
                                     QRect(495, 170, 23, 22), QRect(163, 212, 259, 164));
    // The readout panels are not anchored to the growing edges, so the first one must be exactly
    // where it was before the resize.
    QCOMPARE(form->Panel1->geometry(), readout);
}

// The test class is declared in a .cpp file, so the output of moc has to be included after it, as
// the next line does. Without it the program would not link.
WA_FORMS_TEST_MAIN(KibetsuFormTest)
#include "kibetsu_form_test.moc"
