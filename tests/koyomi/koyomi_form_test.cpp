// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The main form of the date-time demonstration, shown as the program shows it: its first-show
// states, every switch, the label boxes, the three readout buttons and their texts, the error
// paths through the silent abort, the focus-keeping buttons, the font dialog and the anchors.
#include <QApplication>
#include <QFontDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <optional>

#include "KoyomiUnit.h"
#include "check_box.h"
#include "combo_box.h"
#include "date_time.h"
#include "form_checks.h"
#include "forms_test_main.h"
#include "panel.h"
#include "radio_group.h"
#include "recording_message_sink.h"
#include "speed_button.h"
#include "status_bar.h"
#include "waDateEdit.h"

namespace {

// Adds a date number and a time of day held as a fraction of a day: 09:05:03 is 32703 of 86400
// seconds, about 0.3785. Both encoders' results are dereferenced unchecked, so pass only dates and
// times that exist. The data rows stream the sum into columns declared double.
wa::TDateTime Moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *wa::EncodeDate(year, month, day) + *wa::EncodeTime(hour, minute, second);
}

using forms_test::PinnedClock;
using forms_test::Q;
using forms_test::Utf8;

}  // namespace

// Each test, and each row of a data slot, runs on a form of its own: init shows it and cleanup
// closes it, so no switch, text or message carries over to the next. A slot ending in _data fills
// the table that the slot of the same name reads with QFETCH. Tests act on the form's buttons and
// switches and then read the control, the status bar and the recorded messages. Much of the work
// is in forms_test helpers, which get this form's own rows and expected values.
class KoyomiFormTest : public QObject {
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
    void tabOrderFollowsTheDesign();
    void controlHasTheDesignedSize();
    void everyStyleFitsItsPanel_data();
    void everyStyleFitsItsPanel();

    void switchesWriteTheirProperty_data();
    void switchesWriteTheirProperty();
    void rangeSwitchLimitsTheDates();
    void weekdayAndCalendarFitThePanel_data();
    void weekdayAndCalendarFitThePanel();
    void windowGrowsForTheControl_data();
    void windowGrowsForTheControl();
    void eraDropDownSwitchCarriesEraDisplay();
    void radioItemsChooseTheStyle_data();
    void radioItemsChooseTheStyle();
    void labelBoxesFollowEveryKeystroke_data();
    void labelBoxesFollowEveryKeystroke();

    void inputCheckReadout_data();
    void inputCheckReadout();
    void nowButtonKeepsTheShownPart_data();
    void nowButtonKeepsTheShownPart();
    void inputCheckOfAnEmptyControl();
    void inputCheckWrongInputShownByTheControl();
    void inputCheckWrongInputListedByTheForm_data();
    void inputCheckWrongInputListedByTheForm();

    void inputCheckListsTheRange();
    void ageButton_data();
    void ageButton();

    void eraDisplayCheckedOnAWrongValue();
    void eraDisplayOnAnEmptyControl_data();
    void eraDisplayOnAnEmptyControl();

    void speedButtonsKeepTheFocus_data();
    void speedButtonsKeepTheFocus();
    void focusButtonFocusesTheFirstField();
    void fontButton_data();
    void fontButton();
    void qtTextsAreJapanese();

    void anchorsOnResize();

  private:
    void Fill(int era, const char* year, const char* month, const char* day);
    QWidget* Field(const char* name) const;
    // No shown field of the control holds a text or a selection.
    bool ShownFieldsEmpty() const;

    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<TForm1> form;
    TwaDateEdit* edit = nullptr;
};

// The edit pointer is a shortcut into the form just shown, so it must be set again for each test.
void KoyomiFormTest::init() {
    forms_test::ShowForm(boxes, form);
    edit = form->waDateEdit1;
}

void KoyomiFormTest::cleanup() {
    forms_test::CloseForm(boxes, form);
}

// Writes the fields directly instead of through SetDateTime, so the control can hold input that is
// no date, such as month 13, or only part of one. An era of -1 leaves the era drop-down without a
// selection, and an empty string leaves a field blank.
void KoyomiFormTest::Fill(int era, const char* year, const char* month, const char* day) {
    edit->GengoCombo()->setCurrentIndex(era);
    edit->YearEdit()->setText(Q(year));
    edit->MonthEdit()->setText(Q(month));
    edit->DayEdit()->setText(Q(day));
}

// The control publishes its field widgets as properties, which lets data rows name a field by
// text. A name that is no such property gives a null pointer, and ShownFieldsEmpty uses the result
// unchecked.
QWidget* KoyomiFormTest::Field(const char* name) const {
    return edit->property(name).value<QWidget*>();
}

// Which fields count depends on the style, the era and AM/PM switches and on the form being shown:
// with the window hidden no field is visible and the answer would be true whatever they hold.
bool KoyomiFormTest::ShownFieldsEmpty() const {
    for (const char* name : {"GengoCombo", "YearEdit", "MonthEdit", "DayEdit", "AmpmCombo",
                             "HourEdit", "MinuteEdit", "SecondEdit"}) {
        QWidget* field = Field(name);
        // A field that the present style hides must not decide the answer, whatever is left in it.
        if (!field->isVisible())
            continue;
        if (auto* line = qobject_cast<QLineEdit*>(field); line && !line->text().isEmpty())
            return false;
        // A drop-down counts as empty by its index, -1 for no selection, not by its text.
        if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->currentIndex() >= 0)
            return false;
    }
    return true;
}

// Pins the state that the other tests start from: the first style, era and AM/PM fields on, an
// empty control and the focus on the era drop-down.
void KoyomiFormTest::firstShowWindow() {
    forms_test::CheckFirstShowFrame(form.get(), "元号選択式日付入力コンポーネント　テスト",
                                    QSize(748, 373));
    QCOMPARE(edit->font().pixelSize(), 21);

    // Item 0 is the year, month and day style, which the EditStyle comparison below confirms in
    // the control itself.
    QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
    QCOMPARE(form->ComboBox1->Text(), Q("年"));
    QCOMPARE(form->ComboBox2->Text(), Q("月"));
    QCOMPARE(form->ComboBox3->Text(), Q("日"));
    // The label texts stand in the boxes without being picked from their lists, so no item is
    // current. The first Down key in labelBoxesFollowEveryKeystroke therefore reaches item 0.
    for (wa::ComboBox* box : {form->ComboBox1, form->ComboBox2, form->ComboBox3})
        QCOMPARE(box->currentIndex(), -1);
    // The design stores Gengo off; the first show turns it on through the era switch.
    QVERIFY(edit->Gengo());
    QVERIFY(edit->EditGengo());
    QVERIFY(edit->EditAmpm());
    QCOMPARE(edit->SpaceWidth(), 7);
    QCOMPARE(edit->EditStyle(), TwaDateEdit::desYearMonthDay);
    // The caption of the control's message boxes is not the window title: it says 日付時刻 where the
    // title says 日付.
    QCOMPARE(edit->DialogCaption(), Q("元号選択式日付時刻入力コンポーネント　テスト"));
    QVERIFY(edit->IsEmpty());

    // The focus may arrive only after the event loop has run, so this comparison is retried.
    QTRY_COMPARE(QApplication::focusWidget(), edit->GengoCombo());
    // Turning era display on during the first show must not report the still empty control.
    QVERIFY(boxes->shown.empty());
}

// The shared call has to come first, because it also declares the columns that the rows below
// fill. The same holds for the other slots here that start with an AddShared call.
void KoyomiFormTest::firstShowSwitches_data() {
    forms_test::AddSharedFirstShowRows();
    QTest::newRow("two rows") << "CheckBox7" << false;
    QTest::newRow("AM/PM") << "CheckBox21" << true;
    QTest::newRow("calendar button") << "CalendarButtonSwitch" << false;
    QTest::newRow("whole-date paste") << "PasteDateSwitch" << false;
    QTest::newRow("today keys") << "TodayKeysSwitch" << false;
    QTest::newRow("weekday") << "ShowWeekdaySwitch" << false;
    QTest::newRow("date range") << "DateRangeSwitch" << false;
    QTest::newRow("inline errors") << "InlineErrorsSwitch" << false;
}

void KoyomiFormTest::firstShowSwitches() {
    forms_test::CheckFirstShowSwitch(form.get());
}

// Each row gives a component, its parent, its box as x, y, width and height within that parent,
// and its text. The boxes fit together: Panel7 ends at 119 + 229 = 348, where the status bar
// starts, and that ends at 348 + 25 = 373, the height of the window.
void KoyomiFormTest::componentsSitWhereDesigned_data() {
    using forms_test::ComponentRow;
    forms_test::AddSharedComponentRows();
    ComponentRow("SpeedButton1", "Form1", {3, 16, 156, 25}, "現在の日付時刻をセット");
    ComponentRow("SpeedButton2", "Form1", {3, 42, 156, 25}, "年齢計算");
    ComponentRow("SpeedButton5", "Form1", {27, 179, 105, 25}, "入力値チェック");
    ComponentRow("Panel3", "Form1", {162, 11, 577, 104}, "");
    ComponentRow("SpeedButton6", "Panel3", {546, 76, 23, 22}, "");
    ComponentRow("StatusBar1", "Form1", {0, 348, 748, 25}, "");
    ComponentRow("Panel7", "Form1", {168, 119, 401, 229}, "");
    ComponentRow("CheckBox7", "Panel7", {1, 141, 103, 17}, "日付時刻上下");
    ComponentRow("CheckBox8", "Panel7", {1, 166, 103, 17}, "AutoSelect");
    ComponentRow("CheckBox21", "Panel7", {112, 22, 108, 17}, "午前午後選択");
    ComponentRow("RadioGroup1", "Panel7", {108, 49, 139, 177}, "表示コントロール");
    ComponentRow("Panel4", "Panel7", {256, 2, 139, 32}, " 年ラベル");
    ComponentRow("ComboBox1", "Panel4", {54, 5, 82, 20}, "");
    ComponentRow("Panel5", "Panel7", {256, 37, 139, 32}, " 月ラベル");
    ComponentRow("ComboBox2", "Panel5", {54, 5, 82, 20}, "");
    ComponentRow("Panel6", "Panel7", {256, 71, 139, 32}, " 日ラベル");
    ComponentRow("ComboBox3", "Panel6", {54, 5, 82, 20}, "");
}

void KoyomiFormTest::componentsSitWhereDesigned() {
    forms_test::CheckComponent(form.get());
}

void KoyomiFormTest::extensionSwitchesSitInFreeSpace() {
    forms_test::CheckExtensionSwitchesInFreeSpace(form.get());
}

// The radio group stands in the list once, through its item 0, the checked one at first show: Tab
// stops at a group of radio buttons once and the arrow keys move inside it.
void KoyomiFormTest::tabOrderFollowsTheDesign() {
    forms_test::CheckTabOrder(form.get(), {edit->GengoCombo(),
                                           form->CheckBox1,
                                           form->CheckBox2,
                                           form->CheckBox3,
                                           form->CheckBox4,
                                           form->CheckBox5,
                                           form->CheckBox6,
                                           form->CheckBox7,
                                           form->CheckBox8,
                                           form->CheckBox20,
                                           form->CheckBox21,
                                           form->RadioGroup1->Item(0),
                                           form->ComboBox1,
                                           form->ComboBox2,
                                           form->ComboBox3,
                                           form->GroupBox1->Switch("ShowGannen"),
                                           form->GroupBox1->Switch("EraInitials"),
                                           form->GroupBox1->Switch("CalendarButton"),
                                           form->GroupBox1->Switch("PasteDate"),
                                           form->GroupBox1->Switch("SpinKeys"),
                                           form->GroupBox1->Switch("ReadOnly"),
                                           form->GroupBox1->Switch("ThemeColors")});
}

// The design places the control at 279 x 29; the form font's stand-in has the designed cell
// height and half-width digits, so the width comes within a few pixels of it.
void KoyomiFormTest::controlHasTheDesignedSize() {
    // The width depends on the style, the era drop-down and the number of year digits, so these
    // are checked before the size; a changed default then fails here and not as a puzzling width.
    QCOMPARE(edit->EditStyle(), TwaDateEdit::desYearMonthDay);
    QVERIFY(edit->EditGengo());
    QCOMPARE(edit->Yeardigit(), TwaDateEdit::yddigit4);
    QCOMPARE(edit->height(), 29);
    // The tolerance is 2.5 percent in whole numbers: 279 * 25 / 1000 is 6, so widths from 273 to
    // 285 pass.
    QVERIFY2(qAbs(edit->width() - 279) <= 279 * 25 / 1000,
             qPrintable(QString::number(edit->width())));
}

// Nine styles with four combinations of AM/PM and two rows, plus one row each with the calendar
// button, make 45 rows. The item number is the index in RadioGroup1.
void KoyomiFormTest::everyStyleFitsItsPanel_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<bool>("twoRows");
    QTest::addColumn<bool>("calendar");
    for (int item = 0; item < 9; ++item) {
        for (const bool ampm : {false, true}) {
            for (const bool twoRows : {false, true}) {
                QTest::addRow("item %d%s%s", item, ampm ? ", AM/PM" : "",
                              twoRows ? ", two rows" : "")
                    << item << ampm << twoRows << false;
            }
        }
        // The calendar button widens the widest row further.
        QTest::addRow("item %d, AM/PM, calendar button", item) << item << true << false << true;
    }
}

// Whatever the switches choose, the control lies inside the bevel of its panel, clear of the
// font button, with every shown field and caption whole inside the control.
void KoyomiFormTest::everyStyleFitsItsPanel() {
    QFETCH(int, item);
    QFETCH(bool, ampm);
    QFETCH(bool, twoRows);
    QFETCH(bool, calendar);
    // The calendar switch is off at first show, so one click turns it on.
    if (calendar)
        forms_test::ClickSwitch(form->findChild<wa::CheckBox*>(Q("CalendarButtonSwitch")));
    QRadioButton* radio = form->RadioGroup1->Item(item);
    // The click goes near the left end, on the indicator, because the middle of a wide item with a
    // short text may lie outside the part that reacts.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    // A click toggles, so it is made only where the state differs from the wanted one. At first
    // show AM/PM is on and two rows is off.
    if (form->CheckBox21->isChecked() != ampm)
        forms_test::ClickSwitch(form->CheckBox21);
    if (form->CheckBox7->isChecked() != twoRows)
        forms_test::ClickSwitch(form->CheckBox7);
    // Makes sure the switches have reached the control before its geometry is judged; otherwise a
    // dead switch would pass by leaving the control small.
    QCOMPARE(edit->EditAmpm(), ampm);
    QCOMPARE(edit->property("CalendarButton").toBool(), calendar);
    // One pixel comes off each side for the bevel: the designed panel of 577 x 104 leaves 575 x
    // 102.
    const QRect inside = form->Panel3->rect().adjusted(1, 1, -1, -1);
    QVERIFY2(inside.contains(edit->geometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(edit->width()).arg(edit->height())));
    // Both boxes are relative to Panel3. The button starts at 546, 76 there, so a control that
    // reaches below 76 has to end left of 546.
    QVERIFY(!edit->geometry().intersects(form->SpeedButton6->geometry()));
    // Only direct children are compared, since their geometry is relative to the control; a deeper
    // child's would be relative to its own parent.
    for (QWidget* child : edit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            QVERIFY2(edit->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
}

void KoyomiFormTest::switchesWriteTheirProperty_data() {
    forms_test::AddSharedSwitchRows(TwaDateEdit::yddigit2, TwaDateEdit::yddigit4);
    // Unchecking gives 10, so the designed 7 never comes back.
    forms_test::SwitchRow("two rows", "CheckBox7", "SpaceWidth", -5, 10);
    // The last two values are what the property must read after the box is checked and after it is
    // unchecked.
    forms_test::SwitchRow("AM/PM", "CheckBox21", "EditAmpm", true, false);
    forms_test::SwitchRow("calendar button", "CalendarButtonSwitch", "CalendarButton", true, false);
    forms_test::SwitchRow("whole-date paste", "PasteDateSwitch", "PasteDate", true, false);
    forms_test::SwitchRow("today keys", "TodayKeysSwitch", "TodayKeys", true, false);
    forms_test::SwitchRow("weekday", "ShowWeekdaySwitch", "ShowWeekday", true, false);
    forms_test::SwitchRow("inline errors", "InlineErrorsSwitch", "InlineErrors", true, false);
}

// Off does not mean without limits: the control goes back to its widest range, from 1873-01-01 to
// 9999-12-31. The start of the narrower range, 1989-01-08, is the first day of 平成.
void KoyomiFormTest::rangeSwitchLimitsTheDates() {
    auto* range = form->findChild<wa::CheckBox*>(Q("DateRangeSwitch"));
    QVERIFY(range);
    forms_test::ClickSwitch(range);
    QCOMPARE(edit->minimumDate(), QDate(1989, 1, 8));
    QCOMPARE(edit->maximumDate(), QDate(2028, 12, 31));
    forms_test::ClickSwitch(range);
    QCOMPARE(edit->minimumDate(), QDate(1873, 1, 1));
    QCOMPARE(edit->maximumDate(), QDate(9999, 12, 31));
}

// With the weekday and the calendar button, the date styles and the date and time on two rows
// still lie inside the control's panel.
void KoyomiFormTest::weekdayAndCalendarFitThePanel_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("twoRows");
    QTest::newRow("year, month and day") << 0 << false;
    QTest::newRow("date and time on two rows") << 3 << true;
}

void KoyomiFormTest::weekdayAndCalendarFitThePanel() {
    QFETCH(int, item);
    QFETCH(bool, twoRows);
    forms_test::ClickSwitch(form->findChild<wa::CheckBox*>(Q("ShowWeekdaySwitch")));
    forms_test::ClickSwitch(form->findChild<wa::CheckBox*>(Q("CalendarButtonSwitch")));
    QRadioButton* radio = form->RadioGroup1->Item(item);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    // AM/PM is held on so that the date and time style is measured at its wider setting; the guard
    // keeps the click from turning it off.
    if (!form->CheckBox21->isChecked())
        forms_test::ClickSwitch(form->CheckBox21);
    if (form->CheckBox7->isChecked() != twoRows)
        forms_test::ClickSwitch(form->CheckBox7);
    // The property alone would not show that the weekday takes up room, so the label must be
    // visible too.
    QVERIFY(edit->ShowWeekday() && edit->WeekdayLabel()->isVisible());
    const QRect inside = form->Panel3->rect().adjusted(1, 1, -1, -1);
    QVERIFY2(inside.contains(edit->geometry()), qPrintable(QString::number(edit->width())));
    QVERIFY(!edit->geometry().intersects(form->SpeedButton6->geometry()));
}

// Where the control outgrows its panel, the window grows by what is missing: the control lies
// inside the panel with the same margin on every side, the font button stays in the panel's
// corner and the switch panel and status bar at the bottom. Each row then undoes one cause of
// the growth, and the window and its parts are back where they were designed.
void KoyomiFormTest::windowGrowsForTheControl_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("twoRows");
    QTest::addColumn<bool>("largeFont");
    // Names what undoes the growth: "style" selects item 0 again, "font" confirms the designed
    // font, and any other text is the object name of a switch to click once more.
    QTest::addColumn<QString>("back");
    QTest::newRow("seconds, back by the style") << 3 << false << false << "style";
    QTest::newRow("seconds, back by the weekday") << 3 << false << false << "ShowWeekdaySwitch";
    QTest::newRow("minutes, back by the calendar") << 4 << false << false << "CalendarButtonSwitch";
    QTest::newRow("two rows in a large font, back by the font") << 3 << true << true << "font";
}

// Runs in three steps: note the designed places, make the control outgrow its panel and check
// where each part went, then remove one cause and expect the noted places again. The places have
// to be read before the first switch is touched.
void KoyomiFormTest::windowGrowsForTheControl() {
    QFETCH(int, item);
    QFETCH(bool, twoRows);
    QFETCH(bool, largeFont);
    QFETCH(QString, back);
    const QSize designedWindow = form->size();
    const QRect designedPanel = form->Panel3->geometry();
    const QRect designedButton = form->SpeedButton6->geometry();
    const QRect designedSwitches = form->Panel7->geometry();
    // The control's position inside the panel doubles as its margin: x is the margin at the left
    // and y the one at the top.
    const QRect controlPlace = edit->geometry();
    const QFont designedFont = edit->font();

    form->SpeedButton1->click();
    forms_test::ClickSwitch(form->findChild<wa::CheckBox*>(Q("ShowWeekdaySwitch")));
    forms_test::ClickSwitch(form->findChild<wa::CheckBox*>(Q("CalendarButtonSwitch")));
    form->RadioGroup1->Item(item)->click();
    if (form->CheckBox7->isChecked() != twoRows)
        forms_test::ClickSwitch(form->CheckBox7);
    if (largeFont) {
        QFont large(QStringLiteral("IPAGothic"));
        large.setPointSize(36);
        // The answer is arranged before the click, because the dialog is modal and the click
        // returns only once it is closed.
        forms_test::AnswerFontDialog(this, forms_test::FontAnswer::ConfirmChosen, large);
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    }
    // The control with the margin it has at the left and top kept at the right and bottom.
    const QRect margined = edit->geometry().adjusted(0, 0, controlPlace.x(), controlPlace.y());
    QTRY_VERIFY(form->size() != designedWindow);
    // Growth is what the other parts are measured against, so it is taken only after the window is
    // seen to have changed its size.
    const QSize growth = form->size() - designedWindow;
    // The panel keeps its top left corner and takes up the whole growth of the window, in width
    // and in height.
    QTRY_COMPARE(form->Panel3->geometry(),
                 QRect(designedPanel.topLeft(), designedPanel.size() + growth));
    QVERIFY2(form->Panel3->rect().contains(margined),
             qPrintable(QStringLiteral("%1 x %2").arg(edit->width()).arg(edit->height())));
    if (twoRows) {
        QVERIFY(growth.height() > 0);
    } else {
        // One row grows the panel in width only, by just what the control lacks.
        QCOMPARE(growth.height(), 0);
        // QRect::right() is the last pixel inside, hence the 1. A control at x 10 and 600 wide
        // ends at 609, with its margin at 619, and needs a panel 620 wide.
        QCOMPARE(form->Panel3->width(), margined.right() + 1);
    }
    QCOMPARE(edit->pos(), controlPlace.topLeft());
    // The button moves by the growth in both directions, as it is bound to the panel's bottom
    // right corner, while the switch panel below moves down only.
    QCOMPARE(form->SpeedButton6->geometry(),
             designedButton.translated(growth.width(), growth.height()));
    QVERIFY(!margined.intersects(form->SpeedButton6->geometry()));
    QCOMPARE(form->Panel7->geometry(), designedSwitches.translated(0, growth.height()));
    // The last row of pixels in the window is height() - 1, so the bar must still touch the bottom
    // edge.
    QCOMPARE(form->StatusBar1->geometry().bottom(), form->height() - 1);

    // Only one cause is removed and the rest stays on: in the "style" row the weekday and the
    // calendar button still show, and the date style fits the designed panel with both.
    if (back == QLatin1String("style")) {
        form->RadioGroup1->Item(0)->click();
    } else if (back == QLatin1String("font")) {
        forms_test::AnswerFontDialog(this, forms_test::FontAnswer::ConfirmChosen, designedFont);
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    } else {
        forms_test::ClickSwitch(form->findChild<wa::CheckBox*>(back));
    }
    // The window must shrink to exactly its designed size, so growth may not leave a larger
    // minimum size behind.
    QTRY_COMPARE(form->size(), designedWindow);
    QTRY_COMPARE(form->Panel3->geometry(), designedPanel);
    QCOMPARE(form->SpeedButton6->geometry(), designedButton);
    QCOMPARE(form->Panel7->geometry(), designedSwitches);
    QVERIFY(form->Panel3->rect().adjusted(1, 1, -1, -1).contains(edit->geometry()));
}

void KoyomiFormTest::switchesWriteTheirProperty() {
    forms_test::CheckSwitchWrites(form.get(), edit);
    // Writing the properties of an empty control, where empty input is allowed, must not bring up
    // a message.
    QVERIFY(boxes->shown.empty());
}

void KoyomiFormTest::eraDropDownSwitchCarriesEraDisplay() {
    forms_test::CheckEraSwitchCarriesEraDisplay(form.get(), edit);
    QVERIFY(boxes->shown.empty());
}

void KoyomiFormTest::radioItemsChooseTheStyle_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    // The style is kept as an int, which a test column takes without registering the enum, and is
    // compared through a cast.
    QTest::addColumn<int>("style");
    QTest::newRow("0") << 0 << Q("年・月・日") << int(TwaDateEdit::desYearMonthDay);
    QTest::newRow("1") << 1 << Q("年・月") << int(TwaDateEdit::desYearMonth);
    QTest::newRow("2") << 2 << Q("年") << int(TwaDateEdit::desYear);
    QTest::newRow("3") << 3 << Q("年・月・日・時・分・秒") << int(TwaDateEdit::desYearMonthDayHMS);
    QTest::newRow("4") << 4 << Q("年・月・日・時・分") << int(TwaDateEdit::desYearMonthDayHM);
    QTest::newRow("5") << 5 << Q("年・月・日・時") << int(TwaDateEdit::desYearMonthDayH);
    QTest::newRow("6") << 6 << Q("時・分・秒") << int(TwaDateEdit::desHourMinuteSecond);
    QTest::newRow("7") << 7 << Q("時・分") << int(TwaDateEdit::desHourMinute);
    QTest::newRow("8") << 8 << Q("時") << int(TwaDateEdit::desHour);
}

// A new item clears the control; the selected item again changes nothing.
void KoyomiFormTest::radioItemsChooseTheStyle() {
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(int, style);
    QRadioButton* radio = form->RadioGroup1->Item(item);
    QCOMPARE(radio->text(), text);
    // A value has to be there before the click, or the cleared control could not be told from an
    // untouched one.
    edit->SetDateTime(Moment(2013, 12, 27));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QCOMPARE(form->RadioGroup1->ItemIndex(), item);
    QCOMPARE(int(edit->EditStyle()), style);
    // Item 0 is already selected at first show, so only that row keeps its value; the others must
    // come out empty in the fields that the new style shows.
    QCOMPARE(ShownFieldsEmpty(), item != 0);
    if (item == 0)
        QCOMPARE(edit->DayEdit()->text(), Q("27"));
}

void KoyomiFormTest::labelBoxesFollowEveryKeystroke_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::newRow("year") << Q("ComboBox1") << Q("LabelYear");
    QTest::newRow("month") << Q("ComboBox2") << Q("LabelMonth");
    QTest::newRow("day") << Q("ComboBox3") << Q("LabelDay");
}

// Japanese text arrives from the input method as committed strings, other text as keys.
void KoyomiFormTest::labelBoxesFollowEveryKeystroke() {
    QFETCH(QString, box);
    QFETCH(QString, label);
    auto* combo = form->findChild<wa::ComboBox*>(box);
    QLineEdit* line = combo->lineEdit();
    const QByteArray name = label.toLatin1();
    // Compares the box and the control's label property after every step, so a label that lags one
    // key behind is caught.
    const auto follows = [&](const QString& expected) {
        QCOMPARE(combo->Text(), expected);
        QCOMPARE(edit->property(name.constData()).toString(), expected);
    };
    // Sends the text straight to the line edit as a finished input method commit, so no input
    // method has to run.
    const auto commit = [&](const char* text) {
        QInputMethodEvent event;
        event.setCommitString(Q(text));
        QApplication::sendEvent(line, &event);
    };
    QTest::mouseClick(line, Qt::LeftButton);
    // Emptying the box is a change like any other: the label must become empty too and not keep
    // its last text.
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    follows(QString());
    commit("末");
    follows(Q("末"));
    commit("現在");
    follows(Q("末現在"));
    QTest::keyClick(line, Qt::Key_X);
    follows(Q("末現在x"));
    QTest::keyClick(line, Qt::Key_Backspace);
    follows(Q("末現在"));
    // Typing has not selected an item, so Down moves from index -1 to item 0, and a picked item
    // must reach the label as typed text does.
    QTest::keyClick(line, Qt::Key_Down);
    follows(combo->itemText(0));
}

// The first half of each text is always western, zero-padded and on the 24-hour clock; only the
// part in brackets follows the switches. There 2013 becomes 平成25 (2013 - 1988), 2019 becomes 令和1
// (2019 - 2018) and 21時 becomes 午後9時. The blanks count as well: in the brackets a western date is
// followed by two, an era date by one.
void KoyomiFormTest::inputCheckReadout_data() {
    QTest::addColumn<bool>("gengo");
    QTest::addColumn<bool>("ampm");
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<double>("moment");
    QTest::addColumn<QString>("status");
    QTest::newRow("western, 24-hour clock")
        << false << false << false << Moment(2013, 12, 27, 9, 5, 3)
        << Q("  2013年12月27日   09時05分03秒  ( 2013年12月27日  9時5分3秒 )");
    QTest::newRow("era, 24-hour clock")
        << true << false << false << Moment(2013, 12, 27, 9, 5, 3)
        << Q("  2013年12月27日   09時05分03秒  ( 平成25年12月27日 9時5分3秒 )");
    QTest::newRow("western, afternoon on the 12-hour clock")
        << false << true << false << Moment(2013, 12, 27, 21, 5, 3)
        << Q("  2013年12月27日   21時05分03秒  ( 2013年12月27日  午後9時5分3秒 )");
    QTest::newRow("era, morning on the 12-hour clock")
        << true << true << false << Moment(2013, 12, 27, 9, 5, 3)
        << Q("  2013年12月27日   09時05分03秒  ( 平成25年12月27日 午前9時5分3秒 )");
    QTest::newRow("era year 1 without 元年")
        << true << false << false << Moment(2019, 5, 1, 9, 5, 3)
        << Q("  2019年05月01日   09時05分03秒  ( 令和1年5月1日 9時5分3秒 )");
    QTest::newRow("元年") << true << false << true << Moment(2019, 5, 1, 9, 5, 3)
                          << Q("  2019年05月01日   09時05分03秒  ( 令和元年5月1日 9時5分3秒 )");
    QTest::newRow("元年 switch on, other year")
        << true << false << true << Moment(2020, 5, 1, 9, 5, 3)
        << Q("  2020年05月01日   09時05分03秒  ( 令和2年5月1日 9時5分3秒 )");
    QTest::newRow("元年 switch on, western")
        << false << false << true << Moment(2019, 5, 1, 9, 5, 3)
        << Q("  2019年05月01日   09時05分03秒  ( 2019年5月1日  9時5分3秒 )");
}

// The value comes in through "現在の日付時刻をセット" with the clock pinned to it.
void KoyomiFormTest::inputCheckReadout() {
    QFETCH(bool, gengo);
    QFETCH(bool, ampm);
    QFETCH(bool, gannen);
    QFETCH(double, moment);
    QFETCH(QString, status);
    // This style shows every part down to the second. It is chosen before the value is set,
    // because a new style clears the control.
    form->RadioGroup1->Item(3)->click();
    // Era display and AM/PM are on at first show, so a click is needed only to turn them off; the
    // 元年 switch is clicked only to turn it on.
    if (!gengo)
        form->CheckBox3->click();
    if (!ampm)
        form->CheckBox21->click();
    if (gannen)
        forms_test::ClickSwitch(form->GroupBox1->Switch("ShowGannen"));
    // The pin needs a name: an unnamed object would be gone at the end of this statement, before
    // the buttons are clicked.
    const PinnedClock clock(moment);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QCOMPARE(form->StatusBar1->PanelText(1), status);
    QCOMPARE(form->StatusBar1->PanelText(0), QString());
    QVERIFY(boxes->shown.empty());
}

// The kept value is what the style can show: the date alone is a whole day without a time, and the
// time alone is a fraction without a date.
void KoyomiFormTest::nowButtonKeepsTheShownPart_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("kept");
    QTest::newRow("date and time") << 3 << Moment(2013, 12, 27, 9, 5, 3);
    QTest::newRow("date only") << 0 << Moment(2013, 12, 27);
    QTest::newRow("time only") << 6 << *wa::EncodeTime(9, 5, 3);
}

void KoyomiFormTest::nowButtonKeepsTheShownPart() {
    QFETCH(int, item);
    QFETCH(double, kept);
    form->RadioGroup1->SetItemIndex(item);
    // The clock stands a quarter of a second past 09:05:03, about 0.0000029 of a day, so the
    // expected value matches only if the fraction of the second is dropped.
    const PinnedClock clock(Moment(2013, 12, 27, 9, 5, 3) + 0.25 / 86400);
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(edit->DateTime(), kept);
}

void KoyomiFormTest::inputCheckOfAnEmptyControl() {
    // The control is filled first so that the clear button has something to remove.
    edit->SetDateTime(Moment(2013, 12, 27));
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    QVERIFY(edit->IsEmpty());
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    // An empty control reads as 1872-12-31, the day before the earliest date it takes, with zeros
    // in the brackets. Empty input is allowed at first show, so no message comes.
    QCOMPARE(form->StatusBar1->PanelText(1),
             Q("  1872年12月31日   00時00分00秒  ( 0年0月0日 0時0分0秒 )"));
    QVERIFY(boxes->shown.empty());
}

void KoyomiFormTest::inputCheckWrongInputShownByTheControl() {
    // An old text is put in the panel so that the empty text expected below proves it was cleared
    // and not merely never written.
    form->StatusBar1->SetPanelText(1, Q("old"));
    Fill(0, "2013", "13", "1");
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QCOMPARE(boxes->shown.size(), size_t(1));
    QCOMPARE(Utf8(boxes->shown[0].caption), Q("元号選択式日付時刻入力コンポーネント　テスト"));
    QCOMPARE(Utf8(boxes->shown[0].text), Q("日付に変換できない値です.　　　"));
    QCOMPARE(form->StatusBar1->PanelText(1), QString());
    // The month is the wrong part, but the focus goes to the year, where the date starts.
    QCOMPARE(QApplication::focusWidget(), edit->YearEdit());
}

void KoyomiFormTest::inputCheckWrongInputListedByTheForm_data() {
    QTest::addColumn<int>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<bool>("canEmpty");
    QTest::addColumn<QString>("tags");
    QTest::addColumn<QString>("focused");
    const auto row = [](const char* name, int era, const char* year, const char* month,
                        const char* day, bool canEmpty, const char* tags, const char* focused) {
        QTest::newRow(name) << era << Q(year) << Q(month) << Q(day) << canEmpty << Q(tags)
                            << Q(focused);
    };
    // Blank fields are listed in field order, and the focus goes to the first of them.
    row("month and day blank", 0, "2013", "", "", true, " [月空白] [日空白]", "MonthEdit");
    // Without an era the focus goes to the era drop-down, which comes before the year, although
    // the tag names the year.
    row("era and year blank", -1, "", "12", "27", true, " [年空白]", "GengoCombo");
    row("all empty refused", -1, "", "", "", false, " [全空白]", "GengoCombo");
    // Each part is possible by itself, but February 2013 has only 28 days, so the date as a whole
    // is refused.
    row("no such date", 0, "2013", "2", "30", true, " [日付不正]", "YearEdit");
    // Listed after the value-write kinds, although it comes earlier in the set.
    row("before the base date", 0, "1872", "12", "31", true, " [範囲外日付]", "YearEdit");
    row("beyond the eras", 1, "100", "1", "1", true, " [和暦オーバ]", "YearEdit");
}

void KoyomiFormTest::inputCheckWrongInputListedByTheForm() {
    QFETCH(int, era);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(bool, canEmpty);
    QFETCH(QString, tags);
    QFETCH(QString, focused);
    // This click moves the report from the control to the form: without it the box has the
    // control's own caption and text, as in inputCheckWrongInputShownByTheControl.
    form->CheckBox4->click();
    if (!canEmpty)
        form->CheckBox5->click();
    Fill(era, year.toUtf8(), month.toUtf8(), day.toUtf8());
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QCOMPARE(boxes->shown.size(), size_t(1));
    // The form's caption is a fixed start followed by the tags, each of which brings its own
    // leading blank.
    QCOMPARE(Utf8(boxes->shown[0].caption), Q("日付時刻入力　　") + tags);
    QCOMPARE(Utf8(boxes->shown[0].text), Q("入力した値が正しくありません．  "));
    QCOMPARE(form->StatusBar1->PanelText(1), QString());
    QCOMPARE(QApplication::focusWidget(), Field(focused.toLatin1()));
}

// A date outside the range of the range switch is listed by its own tag.
void KoyomiFormTest::inputCheckListsTheRange() {
    form->CheckBox4->click();
    forms_test::ClickSwitch(form->findChild<wa::CheckBox*>(Q("DateRangeSwitch")));
    // The same switch and input with the range switch off would not bring this tag: it belongs to
    // the narrower range alone.
    Fill(1, "11", "1", "1");
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QCOMPARE(boxes->shown.size(), size_t(1));
    QCOMPARE(Utf8(boxes->shown[0].caption), Q("日付時刻入力　　 [範囲制限外]"));
    QCOMPARE(QApplication::focusWidget(), edit->YearEdit());
}

// The button sets a birth date two years before tomorrow: on 2013-12-27 that is 2011-12-28. The
// ordinary age is then one day short of two years, 1歳 11ヶ月, while the legal age is complete on the
// day before the birthday, 2歳 0ヶ月. In the last row the birth date falls back to 28 February, so
// both ages are two years.
void KoyomiFormTest::ageButton_data() {
    QTest::addColumn<double>("today");
    QTest::addColumn<double>("birth");
    QTest::addColumn<QString>("ordinary");
    QTest::addColumn<QString>("legal");
    QTest::newRow("2013-12-27") << Moment(2013, 12, 27, 10, 30) << Moment(2011, 12, 28)
                                << Q(" ( 通常年齢 )  1歳 11ヶ月") << Q(" ( 法的年齢 )  2歳 0ヶ月");
    QTest::newRow("2014-02-28") << Moment(2014, 2, 28, 23, 59, 59) << Moment(2012, 3, 1)
                                << Q(" ( 通常年齢 )  1歳 11ヶ月") << Q(" ( 法的年齢 )  2歳 0ヶ月");
    // Tomorrow is 29 February; two years before it has no such day.
    QTest::newRow("2016-02-28") << Moment(2016, 2, 28) << Moment(2014, 2, 28)
                                << Q(" ( 通常年齢 )  2歳 0ヶ月") << Q(" ( 法的年齢 )  2歳 0ヶ月");
}

void KoyomiFormTest::ageButton() {
    QFETCH(double, today);
    QFETCH(double, birth);
    QFETCH(QString, ordinary);
    QFETCH(QString, legal);
    const PinnedClock clock(today);
    QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
    QCOMPARE(form->Panel1->Caption(), ordinary);
    QCOMPARE(form->Panel2->Caption(), legal);
    // The birth date must come without a time of day, even where the pinned clock shows 23:59:59.
    QCOMPARE(edit->DateTime(), birth);
    QVERIFY(boxes->shown.empty());
}

// The write of Gengo fails on the wrong value: the abort ends the handlers, the boxes keep
// their new states, and the era switch can no longer enable era display.
void KoyomiFormTest::eraDisplayCheckedOnAWrongValue() {
    // Era display is on at first show and has to go off while the control is still empty, since
    // changing it later, over the wrong value, brings the message.
    form->CheckBox3->click();
    QVERIFY(!edit->Gengo());
    Fill(0, "2013", "13", "1");
    QTest::mouseClick(form->CheckBox3, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(boxes->shown.size(), size_t(1));
    QCOMPARE(Utf8(boxes->shown[0].text), Q("日付に変換できない値です.　　　"));
    QCOMPARE(QApplication::focusWidget(), edit->YearEdit());
    QVERIFY(form->CheckBox3->isChecked());
    // The setting reads as on although the message came up, so an error here does not put the
    // property back.
    QVERIFY(edit->Gengo());

    // Goes on from the state reached here, with the wrong value still in the fields and one
    // message already recorded.
    forms_test::CheckEraSwitchOnAWrongValue(form.get(), edit, *boxes);
}

void KoyomiFormTest::eraDisplayOnAnEmptyControl_data() {
    QTest::addColumn<bool>("canEmpty");
    QTest::newRow("empty allowed") << true;
    QTest::newRow("empty refused") << false;
}

void KoyomiFormTest::eraDisplayOnAnEmptyControl() {
    QFETCH(bool, canEmpty);
    if (!canEmpty)
        form->CheckBox5->click();
    // Two clicks turn era display off and on again, so each row makes two writes to an empty
    // control.
    form->CheckBox3->click();
    form->CheckBox3->click();
    // Each write reports an empty control that may not be empty, so two writes give two messages;
    // where empty is allowed there are none.
    QCOMPARE(boxes->shown.size(), size_t(canEmpty ? 0 : 2));
    if (!canEmpty) {
        QCOMPARE(Utf8(boxes->shown[0].text), Q("入力欄が全て空白です．　　"));
        // ErrorKinds is a set with one bit for each kind, so this equality also rules out any
        // other kind.
        QCOMPARE(edit->ErrorKinds(), quint16(1u << wa::derAllEmpty));
    }
    QVERIFY(form->CheckBox3->isChecked());
    QVERIFY(edit->Gengo());
}

void KoyomiFormTest::speedButtonsKeepTheFocus_data() {
    using forms_test::FocusKeepingRow;
    // The input is the month.
    forms_test::AddFocusKeepingColumns();
    // After the button come the month typed, the number of messages expected, the field that has
    // the focus afterwards and whether the fields end up empty.
    FocusKeepingRow("now", "SpeedButton1", "12", 0, "DayEdit", false);
    FocusKeepingRow("age", "SpeedButton2", "12", 0, "DayEdit", false);
    FocusKeepingRow("clear", "SpeedButton4", "12", 0, "DayEdit", true);
    FocusKeepingRow("check", "SpeedButton5", "12", 0, "DayEdit", false);
    // Only the check's own report: leaving the control would have added the exit check's.
    FocusKeepingRow("check of a wrong input", "SpeedButton5", "13", 1, "YearEdit", false);
}

void KoyomiFormTest::speedButtonsKeepTheFocus() {
    QFETCH(QString, input);
    // Turns the exit check on, so a button that took the focus from the control would show itself
    // by an extra message.
    form->CheckBox1->click();
    Fill(1, "25", input.toUtf8(), "27");
    // The shared check does not know the fields of this control, so it gets the question of
    // emptiness as a function.
    forms_test::CheckButtonKeepsTheFocus(form.get(), edit->DayEdit(), *boxes,
                                         [this] { return ShownFieldsEmpty(); });
}

void KoyomiFormTest::focusButtonFocusesTheFirstField() {
    // The era drop-down is the first field because the first show has the era selection on.
    forms_test::CheckFocusButton(form.get(), edit->GengoCombo());
}

void KoyomiFormTest::fontButton_data() {
    forms_test::AddFontButtonRows();
}

void KoyomiFormTest::fontButton() {
    forms_test::CheckFontButton(this, form->SpeedButton6, edit);
}

void KoyomiFormTest::qtTextsAreJapanese() {
    forms_test::CheckQtTextsAreJapanese(this, form->SpeedButton6, edit->YearEdit());
}

// The window grows from 748 x 373 to 900 x 500, by 152 and 127. Panel3 takes up both: 577 + 152 =
// 729 and 104 + 127 = 231. The font button keeps its distance to that corner, at 546 + 152 = 698
// and 76 + 127 = 203, and Panel7 only moves down, to 119 + 127 = 246.
void KoyomiFormTest::anchorsOnResize() {
    forms_test::CheckAnchorsOnResize(form.get(), edit, QSize(900, 500), QRect(162, 11, 729, 231),
                                     QRect(698, 203, 23, 22), QRect(168, 246, 401, 229));
}

// Defines main, which builds the application object before the test object, so widgets can be
// created as soon as a test runs.
WA_FORMS_TEST_MAIN(KoyomiFormTest)
#include "koyomi_form_test.moc"
