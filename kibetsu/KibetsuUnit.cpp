// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "KibetsuUnit.h"

#include <optional>
#include <string>

#include "abort.h"
#include "check_box.h"
#include "date_time.h"
#include "form_components.h"
#include "panel.h"
#include "radio_group.h"
#include "style_items.h"
#include "waReadingScope.h"
#include "waShihanEdit.h"

namespace {

using Style = TwaShihanEdit::TwaShihanEditStyle;
using wa::Utf8;

// The radio items follow the order of the style type.
constexpr wa::StyleItems<Style, 4> kStyleItems{{
    {"年度・四半期", TwaShihanEdit::NendoShihanki},
    {"暦年・四半期", TwaShihanEdit::NenShihanki},
    {"年度・半期", TwaShihanEdit::NendoHanki},
    {"暦年・半期", TwaShihanEdit::NenHanki},
}};

// The range the range switch sets: the periods that reach into 平成元年1月8日 to
// 令和10年12月31日; off, no range.
void ApplyPeriodRange(QObject* control, bool on) {
    if (auto* edit = qobject_cast<TwaShihanEdit*>(control))
        edit->setDateRange(on ? QDate(1989, 1, 8) : QDate(1873, 1, 1),
                           on ? QDate(2028, 12, 31) : QDate(9999, 12, 31));
}

// The control's opt-in properties, switched in GroupBox1, each with a tooltip that says what it
// does, as README and the manual page do.
constexpr wa::ExtensionSwitch kExtensionSwitches[] = {
    {"ShowGannen", QT_TRANSLATE_NOOP("ExtensionSwitches", "元年表示"),
     "元号の1年を「元」と表示します（令和元年度）。年の欄の「元」は1と読み、"
     "数字を入力すると「元」と置き換わります。西暦の年は変わりません。"},
    wa::kEraInitialsSwitch,
    {"SpinKeys", QT_TRANSLATE_NOOP("ExtensionSwitches", "矢印増減"),
     "年の欄で ↑・↓ キーを押すと1ずつ増減し、入力できる範囲の端で止まります。"
     "元号と期間の欄では ↑・↓ は今までどおりです。"},
    {"ReadOnly", QT_TRANSLATE_NOOP("ExtensionSwitches", "読取専用"),
     "値を表示し、フォーカス・選択・コピーはできますが、キー入力・ホイール・一覧では"
     "変わりません（一覧は開きません）。ボタンからの設定と期間の表示は使えます。"},
    wa::kThemeColorsSwitch,
    wa::kInlineErrorsSwitch,
    {"DateRange", QT_TRANSLATE_NOOP("ExtensionSwitches", "範囲制限"),
     "平成元年1月8日から令和10年12月31日にかかる期間に限ります。範囲外は確認で知らせ、"
     "元号の一覧は範囲にかかる元号だけ、↑・↓ は端で止まります。",
     &ApplyPeriodRange},
};

// A panel's text for one end of the period: an ideographic space, the word, two ideographic
// spaces, then the date without leading zeros. The last unit word's quote is never closed; the
// picture's literal runs to its end, so the text still ends in "日".
QString PeriodDayText(const char* word, wa::TDateTime day) {
    const std::string picture = std::string("\"　") + word + "　\"　yyyy\"年\"m\"月\"d\"日";
    const std::optional<std::string> text = wa::FormatDateTime(picture, day);
    // Every period day the control yields has a calendar date; should one not, the readout
    // ends as on a wrong input.
    if (!text)
        throw wa::EAbort();
    return QString::fromStdString(*text);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : wa::MainForm(Utf8("四半期選択コンポーネント　テスト"), QSize(522, 268), parent) {
    LoadForm();
}

// Components are created in tab order, which Qt takes as the keyboard order.
void TForm1::CreateComponents() {
    SpeedButton1 =
        wa::MakeSpeedButton(this, "SpeedButton1", QRect(23, 16, 127, 25), "現在の日付をセット");
    CreateReadoutColumn(this, "期間を表示");

    // Unlike the date-time form's, this panel lets the form's background show through.
    Panel3 = wa::MakeControlPanel(this, QRect(165, 11, 355, 66), false);
    waShihanEdit1 = new TwaShihanEdit(Panel3);
    waShihanEdit1->setObjectName(QStringLiteral("waShihanEdit1"));
    SpeedButton6 = wa::MakeFontButton(Panel3, QRect(317, 38, 23, 22));

    StatusBar1 = wa::MakeStatusBar(this, QRect(0, 243, 522, 25));

    Panel7 = wa::MakeSwitchPanel(this, QRect(163, 80, 259, 164));
    CreatePropertySwitches();
    CheckBox8 = wa::MakeSwitch(Panel7, "CheckBox8", QRect(1, 140, 103, 17), "AutoSelect");
    CheckBox20 = wa::MakeSwitch(Panel7, "CheckBox20", QRect(112, 1, 117, 17), "元号選択");
    RadioGroup1 = wa::Placed(new wa::RadioGroup(Utf8("四半期・半期"), Panel7), "RadioGroup1",
                             QRect(108, 49, 139, 112));
    RadioGroup1->SetItems(wa::StyleItemTexts(kStyleItems));
    RadioGroup1->SetItemIndex(0);
    CreateExtensionSwitches(QPoint(423, 80), 98, kExtensionSwitches);

    FontDialog1 = wa::MakeFontDialog(this);

    wa::AnchorFormParts(Panel3, SpeedButton6, Panel7, StatusBar1);
}

// The control's stored settings, applied as a form applies them while it is being read: the
// parent is there, so the defaults are set, and the values below replace them.
void TForm1::LoadDesignSettings() {
    TwaReadingScope reading(*waShihanEdit1);
    wa::PlaceDesignedControl(*waShihanEdit1, QRect(10, 6, 304, 29));
    waShihanEdit1->SetDisplayError(true);
    waShihanEdit1->SetCanEmpty(true);
    waShihanEdit1->SetEditStyle(TwaShihanEdit::NendoShihanki);
    waShihanEdit1->SetEditGengo(true);
    waShihanEdit1->SetYeardigit(TwaShihanEdit::yddigit4);
    waShihanEdit1->SetGengo(true);
    wa::ApplyFieldHostDesign(*waShihanEdit1);
}

void TForm1::BindHandlers() {
    BindSharedHandlers();
    wa::BindClicks(this, RadioGroup1, &TForm1::RadioGroup1Click, SpeedButton1,
                   &TForm1::SpeedButton1Click, SpeedButton5, &TForm1::SpeedButton5Click);
}

void TForm1::FormShow(QObject*) {
    ShowPropertySwitches();
    CheckBox8->SetState(waShihanEdit1->AutoSelect());
    CheckBox20->SetState(waShihanEdit1->EditGengo());
    wa::SelectStyleItem(RadioGroup1, kStyleItems, waShihanEdit1->EditStyle());
    GroupBox1->ShowProperties();
}

void TForm1::RadioGroup1Click(QObject*) {
    if (const std::optional<Style> style = wa::SelectedStyle(RadioGroup1, kStyleItems))
        waShihanEdit1->SetEditStyle(*style);
}

void TForm1::SpeedButton1Click(QObject*) {
    waShihanEdit1->SetDate(wa::Now());
}

void TForm1::SpeedButton5Click(QObject*) {
    if (waShihanEdit1->IsEmpty()) {
        Panel1->SetCaption(QString());
        Panel2->SetCaption(QString());
        return;
    }
    Panel1->SetCaption(PeriodDayText("開始日", waShihanEdit1->FirstDate()));
    Panel2->SetCaption(PeriodDayText("最終日", waShihanEdit1->LastDate()));
}
