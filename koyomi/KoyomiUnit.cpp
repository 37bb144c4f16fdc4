// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "KoyomiUnit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "abort.h"
#include "application.h"
#include "check_box.h"
#include "combo_box.h"
#include "date_time.h"
#include "font_dialog.h"
#include "form_components.h"
#include "message_box.h"
#include "panel.h"
#include "panel_room.h"
#include "radio_group.h"
#include "speed_button.h"
#include "status_bar.h"
#include "style_items.h"
#include "waDateEdit.h"
#include "waReadingScope.h"

namespace {

using Style = TwaDateEdit::TwaDateEditStyle;

// The radio items list the date-only styles first, not in the order of the style type.
constexpr wa::StyleItems<Style, 9> kStyleItems{{
    {"年・月・日", TwaDateEdit::desYearMonthDay},
    {"年・月", TwaDateEdit::desYearMonth},
    {"年", TwaDateEdit::desYear},
    {"年・月・日・時・分・秒", TwaDateEdit::desYearMonthDayHMS},
    {"年・月・日・時・分", TwaDateEdit::desYearMonthDayHM},
    {"年・月・日・時", TwaDateEdit::desYearMonthDayH},
    {"時・分・秒", TwaDateEdit::desHourMinuteSecond},
    {"時・分", TwaDateEdit::desHourMinute},
    {"時", TwaDateEdit::desHour},
}};

// The tags of the input check, in the order they are listed: the order of the set, except
// that a date before the base date comes after the value-write kinds; a date outside the range
// the range switch sets comes last.
constexpr std::array<std::pair<wa::TwaDateEditError, const char*>, 17> kErrorTags{{
    {wa::derAllEmpty, " [全空白]"},
    {wa::derYearEmpty, " [年空白]"},
    {wa::derMonthEmpty, " [月空白]"},
    {wa::derDayEmpty, " [日空白]"},
    {wa::derAMPMEmpty, " [午前午後未選択]"},
    {wa::derHourEmpty, " [時空白]"},
    {wa::derMinuteEmpty, " [分空白]"},
    {wa::derSecondEmpty, " [秒空白]"},
    {wa::derDateTimeError, " [日付時刻不正]"},
    {wa::derDateError, " [日付不正]"},
    {wa::derTimeError, " [時刻日付]"},
    {wa::derSetDateTimeError, " [セット日付時刻不正]"},
    {wa::derSetDateError, " [セット日付不正]"},
    {wa::derSetTimeError, " [セット時刻不正]"},
    {wa::derBeforeBaseDate, " [範囲外日付]"},
    {wa::derChangeGengo, " [和暦オーバ]"},
    {wa::derOutOfRange, " [範囲制限外]"},
}};

// The range the range switch sets: 平成元年1月8日 to 令和10年12月31日; off, no range.
void ApplyDateRange(QObject* control, bool on) {
    if (auto* edit = qobject_cast<TwaDateEdit*>(control))
        edit->setDateRange(on ? QDate(1989, 1, 8) : QDate(), on ? QDate(2028, 12, 31) : QDate());
}

// The control's opt-in properties, switched in GroupBox1, each with a tooltip that says what it
// does, as README and the manual page do.
constexpr wa::ExtensionSwitch kExtensionSwitches[] = {
    {"ShowGannen", QT_TRANSLATE_NOOP("ExtensionSwitches", "元年表示"),
     "元号の1年を「元」と表示します（平成元年）。年の欄の「元」は1と読み、"
     "数字を入力すると「元」と置き換わります。西暦の年は変わりません。"},
    wa::kEraInitialsSwitch,
    {"CalendarButton", QT_TRANSLATE_NOOP("ExtensionSwitches", "カレンダー"),
     "日の後ろのボタンで月のカレンダーを開きます（日曜と祝日は赤、土曜は青）。"
     "矢印キーで日、Page Up・Page Down で月を移り、Enter かクリックで元号・年・月・日の欄に"
     "入れます（時刻はそのまま）。Esc で何も入れずに閉じます。"},
    {"PasteDate", QT_TRANSLATE_NOOP("ExtensionSwitches", "日付貼り付け"),
     "Ctrl+V・Shift+Insert・右クリックの貼り付けで、クリップボードの日付時刻を全部の欄に"
     "入れます：2013/12/27、2013-12-27、2013.12.27、20131227、2013年12月27日、"
     "平成25年12月27日、H25.12.27、R5/1/8、令和元年5月、後ろに 9:05、9:05:03、"
     "午後9時5分3秒 など。読めない文字列では何も変わりません。Ctrl+C・Ctrl+Insert で"
     "欄のとおりの値（平成25年12月27日 9時5分3秒）をコピーします。"},
    {"SpinKeys", QT_TRANSLATE_NOOP("ExtensionSwitches", "矢印増減"),
     "数字の欄で ↑・↓ キーを押すと1ずつ増減します。月・日・時・分・秒は一巡し"
     "（12月の次は1月、59分の次は0分）、年は入力できる範囲の端で止まります。"
     "元号と午前午後の欄では ↑・↓ は今までどおりです。"},
    {"ReadOnly", QT_TRANSLATE_NOOP("ExtensionSwitches", "読取専用"),
     "値を表示し、フォーカス・選択・コピーはできますが、キー入力・貼り付け・ホイール・"
     "一覧では変わりません（一覧は開きません）。ボタンからの設定と入力値チェックは使えます。"},
    wa::kThemeColorsSwitch,
    {"TodayKeys", QT_TRANSLATE_NOOP("ExtensionSwitches", "今日キー"),
     "Ctrl+; で今日の日付を、Ctrl+: で今の時刻を入れます（もう一方はそのまま）。"
     "カレンダーに「今日」ボタンが付きます。"},
    {"ShowWeekday", QT_TRANSLATE_NOOP("ExtensionSwitches", "曜日表示"),
     "日の後ろに、欄の日付の曜日を（日）〜（土）で表示します。"},
    {"DateRange", QT_TRANSLATE_NOOP("ExtensionSwitches", "範囲制限"),
     "平成元年1月8日から令和10年12月31日までに限ります。範囲外は入力値チェックで知らせ、"
     "元号の一覧は範囲にかかる元号だけ、カレンダーは範囲外の日を選べず、↑・↓ は端で止まります。",
     &ApplyDateRange},
    wa::kInlineErrorsSwitch,
};

using wa::Placed;

// Takes narrow literals as UTF-8. The message box caption in SpeedButton5Click is put together as
// a std::string and does not pass through here.
QString Q(const char* utf8) {
    return wa::Utf8(utf8);
}

// The three panels differ in top, name and caption. At tops 2, 37 and 71 with a height of 32 they
// end at 34, 69 and 103, so they do not overlap; a taller panel needs new tops as well.
wa::Panel* LabelPanel(QWidget* parent, const char* name, int top, const char* caption) {
    auto* panel = Placed(new wa::Panel(parent), name, QRect(256, top, 139, 32));
    panel->SetCaption(Q(caption));
    panel->SetCaptionAlignment(Qt::AlignLeft);
    panel->SetBevelInner(wa::Bevel::Space);
    panel->SetBevelOuter(wa::Bevel::Lowered);
    return panel;
}

// The box starts at 54 to leave the panel's left-aligned caption visible. It ends at 54 + 82 =
// 136, inside the panel's width of 139, so a longer caption or a wider box needs both rectangles
// changed.
wa::ComboBox* LabelBox(wa::Panel* parent, const char* name,
                       std::initializer_list<const char*> items) {
    auto* box = Placed(new wa::ComboBox(parent), name, QRect(54, 5, 82, 20));
    QStringList texts;
    for (const char* item : items)
        texts.append(Q(item));
    box->SetItems(texts);
    return box;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : wa::MainForm(Q("元号選択式日付入力コンポーネント　テスト"), QSize(748, 373), parent) {
    LoadForm();
}

// Components are created in tab order, which Qt takes as the keyboard order.
void TForm1::CreateComponents() {
    SpeedButton1 =
        wa::MakeSpeedButton(this, "SpeedButton1", QRect(3, 16, 156, 25), "現在の日付時刻をセット");
    SpeedButton2 = wa::MakeSpeedButton(this, "SpeedButton2", QRect(3, 42, 156, 25), "年齢計算");
    CreateReadoutColumn(this, "入力値チェック");

    Panel3 = wa::MakeControlPanel(this, QRect(162, 11, 577, 104), true);
    waDateEdit1 = new TwaDateEdit(Panel3);
    waDateEdit1->setObjectName(QStringLiteral("waDateEdit1"));
    SpeedButton6 = wa::MakeFontButton(Panel3, QRect(546, 76, 23, 22));

    StatusBar1 = wa::MakeStatusBar(this, QRect(0, 348, 748, 25));

    Panel7 = wa::MakeSwitchPanel(this, QRect(168, 119, 401, 229));
    CreatePropertySwitches();
    CheckBox7 = wa::MakeSwitch(Panel7, "CheckBox7", QRect(1, 141, 103, 17), "日付時刻上下");
    CheckBox8 = wa::MakeSwitch(Panel7, "CheckBox8", QRect(1, 166, 103, 17), "AutoSelect");
    CheckBox20 = wa::MakeSwitch(Panel7, "CheckBox20", QRect(112, 1, 117, 17), "元号選択");
    CheckBox21 = wa::MakeSwitch(Panel7, "CheckBox21", QRect(112, 22, 108, 17), "午前午後選択");
    RadioGroup1 = Placed(new wa::RadioGroup(Q("表示コントロール"), Panel7), "RadioGroup1",
                         QRect(108, 49, 139, 177));
    RadioGroup1->SetItems(wa::StyleItemTexts(kStyleItems));
    RadioGroup1->SetItemIndex(0);
    Panel4 = LabelPanel(Panel7, "Panel4", 2, " 年ラベル");
    ComboBox1 =
        LabelBox(Panel4, "ComboBox1", {"年", "年分", "年度", "年度分", "年末現在", "年度末現在"});
    Panel5 = LabelPanel(Panel7, "Panel5", 37, " 月ラベル");
    ComboBox2 = LabelBox(Panel5, "ComboBox2", {"月", "月分", "月末現在"});
    Panel6 = LabelPanel(Panel7, "Panel6", 71, " 日ラベル");
    ComboBox3 = LabelBox(Panel6, "ComboBox3", {"日", "日分", "日現在"});
    ComboBox3->SetColor(Qt::white);
    CreateExtensionSwitches(QPoint(575, 119), 160, kExtensionSwitches);

    FontDialog1 = wa::MakeFontDialog(this);

    wa::AnchorFormParts(Panel3, SpeedButton6, Panel7, StatusBar1);
    // The control grows with the weekday, the calendar button, the time fields and its font.
    wa::KeepRoomForControl(Panel3, waDateEdit1, SpeedButton6);
}

// The control's stored settings, applied as a form applies them while it is being read: the
// parent is there, so the defaults are set, and the values below replace them.
void TForm1::LoadDesignSettings() {
    // The scope object is named so that it lasts until the function returns and covers every
    // setter below. An unnamed temporary would end at this statement.
    TwaReadingScope reading(*waDateEdit1);
    wa::PlaceDesignedControl(*waDateEdit1, QRect(5, 6, 279, 29));
    waDateEdit1->SetEditStyle(TwaDateEdit::desYearMonthDay);
    waDateEdit1->SetEditGengo(true);
    waDateEdit1->SetEditAmpm(true);
    waDateEdit1->SetLabelYear(Q("年"));
    waDateEdit1->SetLabelMonth(Q("月"));
    waDateEdit1->SetLabelDay(Q("日"));
    waDateEdit1->SetLabelHour(Q("時"));
    waDateEdit1->SetLabelMinute(Q("分"));
    waDateEdit1->SetLabelSecond(Q("秒"));
    waDateEdit1->SetSpaceWidth(7);
    waDateEdit1->SetYeardigit(TwaDateEdit::yddigit4);
    waDateEdit1->SetCanEmpty(true);
    // A separate property from EditGengo, which is set to true above. CheckBox20 shows EditGengo,
    // while ValueReadout looks at Gengo to choose between the era year and the western year.
    waDateEdit1->SetGengo(false);
    waDateEdit1->SetDisplayError(true);
    waDateEdit1->SetDialogCaption(Q("元号選択式日付時刻入力コンポーネント　テスト"));
    wa::ApplyFieldHostDesign(*waDateEdit1);
}

void TForm1::BindHandlers() {
    BindSharedHandlers();
    wa::BindClicks(this, CheckBox7, &TForm1::CheckBox7Click, CheckBox21, &TForm1::CheckBox21Click,
                   RadioGroup1, &TForm1::RadioGroup1Click, SpeedButton1, &TForm1::SpeedButton1Click,
                   SpeedButton2, &TForm1::SpeedButton2Click, SpeedButton5,
                   &TForm1::SpeedButton5Click);
    // One handler serves all three boxes. bind_front fixes the form as the first argument and
    // leaves the sender open, and ComboBox1Change tells the boxes apart by that sender.
    for (wa::ComboBox* box : {ComboBox1, ComboBox2, ComboBox3})
        box->SetOnChange(std::bind_front(&TForm1::ComboBox1Change, this));
}

void TForm1::FormShow(QObject*) {
    ShowPropertySwitches();
    // The sign of the width decides the state, so the designed 7 shows as unchecked. If the box is
    // unchecked already, its state does not change, CheckBox7Click does not run and the 7 stays; a
    // click by the user later puts -5 or 10 in its place.
    CheckBox7->SetState(waDateEdit1->SpaceWidth() < 0);
    CheckBox8->SetState(waDateEdit1->AutoSelect());
    CheckBox20->SetState(waDateEdit1->EditGengo());
    CheckBox21->SetState(waDateEdit1->EditAmpm());
    wa::SelectStyleItem(RadioGroup1, kStyleItems, waDateEdit1->EditStyle());
    ComboBox1->SetText(waDateEdit1->LabelYear());
    ComboBox2->SetText(waDateEdit1->LabelMonth());
    ComboBox3->SetText(waDateEdit1->LabelDay());
    GroupBox1->ShowProperties();
}

// Unchecked gives 10, not the designed 7: the form offers a wider gap than the design's.
void TForm1::CheckBox7Click(QObject*) {
    waDateEdit1->SetSpaceWidth(CheckBox7->isChecked() ? -5 : 10);
}

void TForm1::CheckBox21Click(QObject*) {
    waDateEdit1->SetEditAmpm(CheckBox21->isChecked());
}

void TForm1::RadioGroup1Click(QObject*) {
    // The item number goes through the table and is not cast to the style type, because the two
    // orders differ: item 1 is year and month. An empty result leaves the control's style as it
    // is.
    if (const std::optional<Style> style = wa::SelectedStyle(RadioGroup1, kStyleItems))
        waDateEdit1->SetEditStyle(*style);
}

void TForm1::ComboBox1Change(QObject* Sender) {
    if (Sender == ComboBox1)
        waDateEdit1->SetLabelYear(ComboBox1->Text());
    if (Sender == ComboBox2)
        waDateEdit1->SetLabelMonth(ComboBox2->Text());
    if (Sender == ComboBox3)
        waDateEdit1->SetLabelDay(ComboBox3->Text());
}

void TForm1::SpeedButton1Click(QObject*) {
    waDateEdit1->SetDateTime(wa::Now());
}

// On 27 December 2013, tomorrow is the 28th, and 24 months back gives a birth date of 28 December
// 2011. On the day before the birthday the two ways of counting part: 1 year 11 months in the
// ordinary one, 2 years 0 months in the legal one.
void TForm1::SpeedButton2Click(QObject*) {
    // Two years back from tomorrow: the second birthday is the day after today.
    const std::optional<wa::TDateTime> back = wa::IncMonth(wa::Now() + 1, -24);
    const std::optional<wa::TDateTime> today = wa::DatePart(wa::Now());
    // Both dates are needed. Without one of them the control and the panels keep what they show.
    if (!back || !today)
        return;
    const wa::TDateTime Date1 = *wa::DatePart(*back);
    const wa::TDateTime Date2 = *today;
    waDateEdit1->SetDateTime(Date1);
    // Both panels are blanked before the counting, so an age that GetAge refuses leaves a blank
    // panel and not the result of an earlier click.
    Panel1->SetCaption(QStringLiteral(" "));
    Panel2->SetCaption(QStringLiteral(" "));
    const std::pair<wa::Panel*, const char*> counts[] = {{Panel1, " ( 通常年齢 )  "},
                                                         {Panel2, " ( 法的年齢 )  "}};
    // AgeType does double duty: it picks the row of counts and tells GetAge how to count, 0 for
    // ordinary and 1 for legal. The rows have to stay in that order.
    for (int AgeType = 0; AgeType < 2; ++AgeType) {
        int gAge = 0;
        int gMonth = 0;
        if (waDateEdit1->GetAge(Date1, Date2, AgeType, gAge, gMonth)) {
            counts[AgeType].first->SetCaption(Q(counts[AgeType].second) + QString::number(gAge) +
                                              Q("歳 ") + QString::number(gMonth) + Q("ヶ月"));
        }
    }
}

void TForm1::SpeedButton5Click(QObject*) {
    StatusBar1->SetPanelText(1, QString());
    std::string caption = "日付時刻入力　　";
    try {
        StatusBar1->SetPanelText(1, ValueReadout());
        return;
    } catch (const wa::EAbort&) {
        // The control's silent abort on a wrong input.
    }
    if (waDateEdit1->DisplayError())
        return;
    const std::uint32_t kinds = waDateEdit1->ErrorKindSet().Bits();
    for (const auto& [kind, tag] : kErrorTags) {
        if (kinds & (1u << kind))
            caption += tag;
    }
    wa::ShowInformationBox(caption, "入力した値が正しくありません．  ");
}

// The status-bar text of the input check. Reading the control validates it, so this ends in
// the control's EAbort on a wrong input.
QString TForm1::ValueReadout() {
    // Takes the optional as it comes from DatePart or TimePart, so a missing value and a failed
    // formatting end in the same EAbort, which SpeedButton5Click catches.
    const auto format = [](const char* picture, std::optional<wa::TDateTime> value) {
        std::optional<std::string> text;
        if (value)
            text = wa::FormatDateTime(picture, *value);
        // A value without a date cannot come from a validated control; should one come, the
        // check ends as on a wrong input.
        if (!text)
            throw wa::EAbort();
        return QString::fromStdString(*text);
    };
    // Text inside the inner quotes is copied as it stands. In these pictures mm is the month,
    // which is why the time below writes its minutes as nn.
    const QString dateText =
        Q("  ") + format("yyyy\"年\"mm\"月\"dd\"日\"", wa::DatePart(waDateEdit1->DateTime())) +
        Q(" ");
    const QString timeText =
        Q("  ") + format("hh\"時\"nn\"分\"ss\"秒\"", wa::TimePart(waDateEdit1->DateTime()));
    // Empty when the morning or afternoon choice is switched off, so the hour then follows the
    // date directly.
    const QString ampm = waDateEdit1->EditAmpm() ? waDateEdit1->AmpmStr() : QString();
    const auto n = [](int value) { return QString::number(value); };
    QString readout;
    // The era branch writes the year with its era name, the other the western year. In the era
    // branch, year 1 becomes 元 when ShowGannen is on, so 1 May 2019 starts with 令和元年 and otherwise
    // with 令和1年.
    if (waDateEdit1->Gengo()) {
        const QString era = waDateEdit1->GengoStr();
        // The era year as the control shows it: 元年 under ShowGannen.
        const int eraYear = waDateEdit1->GengoYear();
        const QString eraYearText =
            eraYear == 1 && waDateEdit1->ShowGannen() ? Q("元") : n(eraYear);
        readout = era + eraYearText + Q("年") + n(waDateEdit1->Month()) + Q("月") +
                  n(waDateEdit1->Day()) + Q("日") + Q(" ");
    } else {
        readout = n(waDateEdit1->Year()) + Q("年") + n(waDateEdit1->Month()) + Q("月") +
                  n(waDateEdit1->Day()) + Q("日") + Q("  ");
    }
    readout += ampm + n(waDateEdit1->Hour()) + Q("時") + n(waDateEdit1->Minute()) + Q("分") +
               n(waDateEdit1->Second()) + Q("秒");
    // Noon on 25 December 2013, with the era shown and no morning or afternoon choice, gives
    // 2013年12月25日 and 12時00分00秒, then in brackets 平成25年12月25日 12時0分0秒. The first half comes from
    // the pictures, which pad with zeros; the bracketed half is put together from the control's
    // single properties, which are not padded.
    return dateText + timeText + Q("  ( ") + readout + Q(" )");
}
