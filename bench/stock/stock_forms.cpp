// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "stock_forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QRect>
#include <QSpinBox>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <span>

#include "fitted_font.h"

namespace stock {

namespace {

// Builds two fixed-layout windows from stock Qt widgets, with every position given in pixels
// relative to the parent. The small helpers create a widget under its parent, name it and place
// it; the two Build functions string them together in the order the widgets are to be created.
// Parents own their children, so nothing is deleted here. SetUpWindow has to come first, because
// later helpers measure text in the font the widgets inherit from the form. No signal is
// connected.
QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The size is in pixels, not points, so text keeps its proportion to the fixed pixel rectangles
// whatever the screen's DPI. SetUpApplication registers a substitute for this family where it is
// not installed.
QFont FormFont(int pixelHeight) {
    QFont font(Q("ＭＳ Ｐゴシック"));
    font.setPixelSize(pixelHeight);
    return font;
}

// Hands the widget back with its own type, so a caller can create, place and go on configuring it
// in one expression. The name is read as Latin-1, unlike captions, which go through Q as UTF-8.
template <class Widget>
Widget* Placed(Widget* widget, const char* name, const QRect& place) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

void SetUpWindow(QWidget& form, const char* title, QSize size) {
    // CustomizeWindowHint turns off the default title bar hints, so only those listed here are
    // asked for: a title, a system menu and a close button, with no minimize or maximize button.
    form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(Q(title));
    form.resize(size);
    // The window takes the palette's button colour as its background. A panel that does not fill
    // its own background, such as the one ControlPanel makes when paintsBackground is false, lets
    // this colour show through.
    QPalette colours = form.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    form.setPalette(colours);
    form.setAutoFillBackground(true);
    // Set before any child exists: RadioGroup takes its row heights from the inherited font, and
    // ExtensionSwitches takes its margins from a group box that uses it.
    form.setFont(FormFont(12));
}

QToolButton* Button(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    auto* button = Placed(new QToolButton(parent), name, place);
    button->setText(Q(caption));
    // Neither a click nor Tab moves the focus to the button, so it stays in the field being
    // edited.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// A sunken caption box, the caption on the left.
QLabel* CaptionPanel(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    auto* panel = Placed(new QLabel(Q(caption), parent), name, place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return panel;
}

QFrame* Frame(QWidget* parent, const char* name, const QRect& place, int style) {
    auto* frame = Placed(new QFrame(parent), name, place);
    frame->setFrameStyle(style);
    return frame;
}

// The readout panels and the buttons of the column at the form's left.
void ReadoutColumn(QWidget* form, const char* checkCaption) {
    CaptionPanel(form, "Panel1", QRect(3, 70, 156, 22), "");
    CaptionPanel(form, "Panel2", QRect(3, 93, 156, 22), "");
    Button(form, "SpeedButton3", QRect(27, 122, 105, 25), "フォーカスセット");
    Button(form, "SpeedButton4", QRect(27, 151, 105, 25), "入力クリア");
    Button(form, "SpeedButton5", QRect(27, 179, 105, 25), checkCaption);
}

// The panel the entry sits on: silver, or the form's background showing through.
QFrame* ControlPanel(QWidget* form, const QRect& place, bool paintsBackground) {
    QFrame* panel = Frame(form, "Panel3", place, QFrame::Panel | QFrame::Sunken);
    // The palette change alone would not show: a plain child widget leaves its background
    // unpainted until autoFillBackground is set.
    if (paintsBackground) {
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Window, QColor(192, 192, 192));
        panel->setPalette(colours);
        panel->setAutoFillBackground(true);
    }
    return panel;
}

// The font button, with a picture of a window holding a letter F.
void FontButton(QWidget* parent, const QRect& place) {
    QPixmap picture(22, 20);
    // A new pixmap's contents are undefined, so the pixels outside the drawing have to be cleared
    // first.
    picture.fill(Qt::transparent);
    {
        // The inner scope ends the painter before QIcon copies the pixmap; a pixmap should not be
        // copied while a painter is still active on it.
        QPainter painter(&picture);
        // The grey block is one pixel larger on each side than the white one over it, which leaves
        // a one-pixel border. The blue strip covers the top three rows of the white as a title
        // bar.
        painter.fillRect(0, 1, 21, 18, QColor(64, 64, 64));
        painter.fillRect(1, 2, 19, 16, Qt::white);
        painter.fillRect(1, 2, 19, 3, QColor(0, 0, 128));
        // The F is three rectangles: a top bar 6 pixels wide, a stem 2 wide and 9 high from the
        // same row, and a middle bar 4 rows further down.
        painter.fillRect(6, 7, 6, 1, QColor(128, 0, 0));
        painter.fillRect(7, 7, 2, 9, QColor(128, 0, 0));
        painter.fillRect(7, 11, 4, 1, QColor(128, 0, 0));
    }
    QToolButton* button = Button(parent, "SpeedButton6", place, "");
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    // Button has set the text-only style, under which the icon would not be drawn, so it is
    // replaced here.
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// The status bar, in the application's font rather than the form's.
void StatusBar(QWidget* form, const QRect& place) {
    auto* bar = Placed(new QStatusBar(form), "StatusBar1", place);
    bar->setFont(QApplication::font());
}

// The box starts unchecked; returning it lets the callers chain setChecked(true) for those that
// start on.
QCheckBox* Switch(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    return Placed(new QCheckBox(Q(caption), parent), name, place);
}

// The switches at the top left of the switch panel, checked as the real forms show them first.
void PropertySwitches(QWidget* panel) {
    Switch(panel, "CheckBox1", QRect(1, 2, 100, 17), "ExitCheck");
    Switch(panel, "CheckBox2", QRect(1, 25, 100, 17), "EnterNext")->setChecked(true);
    Switch(panel, "CheckBox3", QRect(1, 48, 100, 17), "和暦表示")->setChecked(true);
    Switch(panel, "CheckBox4", QRect(1, 72, 100, 17), "エラー表示")->setChecked(true);
    Switch(panel, "CheckBox5", QRect(1, 95, 100, 17), "空白許可")->setChecked(true);
    Switch(panel, "CheckBox6", QRect(1, 118, 100, 17), "年2桁表示");
}

// A framed column of radio items sharing the height below the caption, the first selected.
void RadioGroup(QWidget* parent, const char* title, const QRect& place,
                std::initializer_list<const char*> items) {
    auto* group = Placed(new QGroupBox(Q(title), parent), "RadioGroup1", place);
    const int count = static_cast<int>(items.size());
    const int captionHeight = QFontMetrics(group->font()).height();
    // Rows share what is left under the caption, and half the remainder goes above the first. With
    // a height of 177, nine items and a caption of 12: room is 160, a row 17, the remainder 7, so
    // the first row starts at 12 + 1 + 3 = 16 and the last ends at 169. The list must not be
    // empty, since its count is a divisor.
    const int room = place.height() - captionHeight - 5;
    const int rowHeight = std::max(1, room / count);
    const int top = captionHeight + 1 + (room % count) / 2;
    const int itemWidth = std::max(0, place.width() - 10);
    int row = 0;
    for (const char* item : items) {
        auto* radio = new QRadioButton(Q(item), group);
        radio->setGeometry(8, top + row * rowHeight, itemWidth, rowHeight);
        // Radio buttons with the same parent exclude one another by default, so checking the first
        // is enough to leave exactly one selected.
        radio->setChecked(row == 0);
        // An item wider than its row is drawn condensed, in the same font as the real form's.
        const int mark = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                         radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        // The text has less room than the row: the round indicator and the gap after it come off
        // first. The style is asked for both, as their sizes differ between styles.
        radio->setFont(wa::FittedFont(group->font(), radio->text(), itemWidth - mark));
        ++row;
    }
}

// A caption box holding an editable drop-down of caption texts.
void LabelBox(QWidget* parent, const char* panelName, int top, const char* caption,
              const char* boxName, std::initializer_list<const char*> items, const char* text,
              bool white = false) {
    // The panel is the drop-down's parent, so the box's rectangle counts from the panel's corner:
    // it spans 54 to 136 of the panel's 139 pixels, leaving the left part for the caption.
    QLabel* panel = CaptionPanel(parent, panelName, QRect(256, top, 139, 32), caption);
    auto* box = Placed(new QComboBox(panel), boxName, QRect(54, 5, 82, 20));
    // Giving the drop-down a line edit makes it editable; NoInsert then keeps text confirmed with
    // Enter from being added to the list.
    box->setLineEdit(new QLineEdit(box));
    box->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : items)
        box->addItem(Q(item));
    // Adding the first item to an empty drop-down selects it. Clearing the selection also clears
    // the edit text, so the wanted text is set afterwards; it then stands as free text, with no
    // list entry current.
    box->setCurrentIndex(-1);
    box->lineEdit()->setText(Q(text));
    if (white) {
        QPalette colours = box->palette();
        // Base is the colour behind editable text, so only the field changes and the panel around
        // it keeps its own.
        colours.setColor(QPalette::Base, Qt::white);
        box->setPalette(colours);
    }
}

// One row of the extension group. The pointers refer to string literals, so the tables can be
// constexpr and nothing has to be freed.
struct SwitchRow {
    const char* name;
    const char* caption;
    const char* tooltip;
};

// This row and the two after it appear in both forms' tables; defining them once keeps their
// names, captions and tooltips identical.
constexpr SwitchRow kEraInitials = {
    "EraInitialsSwitch", "元号頭文字",
    "元号の欄で頭文字のキーを押すとその元号を選びます：M 明治、T 大正、S 昭和、H 平成、"
    "R 令和、W または「西」で西暦（大文字・小文字とも）。一覧を開いているときは選択が移り、"
    "Enter で決まります。元号ファイルで加えた元号はローマ字名の頭文字で選べます。"};
constexpr SwitchRow kThemeColors = {
    "ThemeColorsSwitch", "テーマ配色",
    "欄・フォーカス・見出し・使用不可の色をアプリケーションのパレット（デスクトップのテーマ）"
    "から取り、パレットが変わると追従します。色を設定した項目はその色のままです。"};
constexpr SwitchRow kInlineErrors = {
    "InlineErrorsSwitch", "欄内エラー",
    "入力の誤りをメッセージボックスでなく、誤りのある欄を赤枠で囲み、"
    "メッセージをその欄のツールチップにして知らせます。"};

// The order here is the order on the form, from top to bottom, and the group grows with the table:
// a further row adds 18 pixels to its height.
constexpr SwitchRow kKoyomiSwitches[] = {
    {"ShowGannenSwitch", "元年表示",
     "元号の1年を「元」と表示します（平成元年）。年の欄の「元」は1と読み、"
     "数字を入力すると「元」と置き換わります。西暦の年は変わりません。"},
    kEraInitials,
    {"CalendarButtonSwitch", "カレンダー",
     "日の後ろのボタンで月のカレンダーを開きます（日曜と祝日は赤、土曜は青）。"
     "矢印キーで日、Page Up・Page Down で月を移り、Enter かクリックで元号・年・月・日の欄に"
     "入れます（時刻はそのまま）。Esc で何も入れずに閉じます。"},
    {"PasteDateSwitch", "日付貼り付け",
     "Ctrl+V・Shift+Insert・右クリックの貼り付けで、クリップボードの日付時刻を全部の欄に"
     "入れます：2013/12/27、2013-12-27、2013.12.27、20131227、2013年12月27日、"
     "平成25年12月27日、H25.12.27、R5/1/8、令和元年5月、後ろに 9:05、9:05:03、"
     "午後9時5分3秒 など。読めない文字列では何も変わりません。Ctrl+C・Ctrl+Insert で"
     "欄のとおりの値（平成25年12月27日 9時5分3秒）をコピーします。"},
    {"SpinKeysSwitch", "矢印増減",
     "数字の欄で ↑・↓ キーを押すと1ずつ増減します。月・日・時・分・秒は一巡し"
     "（12月の次は1月、59分の次は0分）、年は入力できる範囲の端で止まります。"
     "元号と午前午後の欄では ↑・↓ は今までどおりです。"},
    {"ReadOnlySwitch", "読取専用",
     "値を表示し、フォーカス・選択・コピーはできますが、キー入力・貼り付け・ホイール・"
     "一覧では変わりません（一覧は開きません）。ボタンからの設定と入力値チェックは使えます。"},
    kThemeColors,
    {"TodayKeysSwitch", "今日キー",
     "Ctrl+; で今日の日付を、Ctrl+: で今の時刻を入れます（もう一方はそのまま）。"
     "カレンダーに「今日」ボタンが付きます。"},
    {"ShowWeekdaySwitch", "曜日表示", "日の後ろに、欄の日付の曜日を（日）〜（土）で表示します。"},
    {"DateRangeSwitch", "範囲制限",
     "平成元年1月8日から令和10年12月31日までに限ります。範囲外は入力値チェックで知らせ、"
     "元号の一覧は範囲にかかる元号だけ、カレンダーは範囲外の日を選べず、↑・↓ は端で止まります。"},
    kInlineErrors,
};

// Rows with the same name as in the table above, such as SpinKeysSwitch and DateRangeSwitch, have
// tooltips of their own, because this form's entry is a year and a period, not a date and time.
constexpr SwitchRow kKibetsuSwitches[] = {
    {"ShowGannenSwitch", "元年表示",
     "元号の1年を「元」と表示します（令和元年度）。年の欄の「元」は1と読み、"
     "数字を入力すると「元」と置き換わります。西暦の年は変わりません。"},
    kEraInitials,
    {"SpinKeysSwitch", "矢印増減",
     "年の欄で ↑・↓ キーを押すと1ずつ増減し、入力できる範囲の端で止まります。"
     "元号と期間の欄では ↑・↓ は今までどおりです。"},
    {"ReadOnlySwitch", "読取専用",
     "値を表示し、フォーカス・選択・コピーはできますが、キー入力・ホイール・一覧では"
     "変わりません（一覧は開きません）。ボタンからの設定と期間の表示は使えます。"},
    kThemeColors,
    kInlineErrors,
    {"DateRangeSwitch", "範囲制限",
     "平成元年1月8日から令和10年12月31日にかかる期間に限ります。範囲外は確認で知らせ、"
     "元号の一覧は範囲にかかる元号だけ、↑・↓ は端で止まります。"},
};

// The group 「拡張」 at topLeft, one switch a row at a pitch of 18 pixels, as tall as its rows.
void ExtensionSwitches(QWidget* form, QPoint topLeft, int width, std::span<const SwitchRow> rows) {
    constexpr int kBoxHeight = 17;
    constexpr int kRowPitch = 18;
    auto* group =
        Placed(new QGroupBox(Q("拡張"), form), "GroupBox1", QRect(topLeft, QSize(width, 100)));
    const QRect contents = group->contentsRect();
    // QRect::bottom() is the last row inside, one less than top plus height, hence the extra 1.
    // With a height of 100 and a contents bottom of 96, rows 97 to 99 remain, a margin of 3.
    const int bottomMargin = group->height() - contents.bottom() - 1;
    int row = 0;
    for (const SwitchRow& each : rows) {
        QCheckBox* box = Switch(
            group, each.name,
            QRect(contents.left(), contents.top() + row * kRowPitch, contents.width(), kBoxHeight),
            each.caption);
        box->setToolTip(Q(each.tooltip));
        ++row;
    }
    // The last row counts with its box height, not the pitch, so no gap follows it: eleven rows
    // take 10 * 18 + 17 = 197 pixels, seven take 125, plus the margins above and below. At least
    // one row is expected.
    group->resize(width, contents.top() + (row - 1) * kRowPitch + kBoxHeight + bottomMargin);
}

}  // namespace

void BuildKoyomiForm(QWidget& form) {
    SetUpWindow(form, "元号選択式日付入力コンポーネント　テスト", QSize(748, 373));
    Button(&form, "SpeedButton1", QRect(3, 16, 156, 25), "現在の日付時刻をセット");
    Button(&form, "SpeedButton2", QRect(3, 42, 156, 25), "年齢計算");
    ReadoutColumn(&form, "入力値チェック");

    // This panel is painted silver; the other form passes false and lets the window colour
    // through.
    QFrame* panel3 = ControlPanel(&form, QRect(162, 11, 577, 104), true);
    auto* edit = Placed(new QDateTimeEdit(panel3), "DateTimeEdit1", QRect(5, 6, 279, 29));
    // The entry's own font of 21 pixels replaces the 12 it would inherit from the form.
    edit->setFont(FormFont(21));
    // Only the date is displayed, although the widget holds a time as well; the Japanese
    // characters are not format letters and appear as they stand.
    edit->setDisplayFormat(Q("yyyy年M月d日"));
    FontButton(panel3, QRect(546, 76, 23, 22));

    // The bar fills the window's bottom edge: 348 + 25 is the height of 373 given to SetUpWindow,
    // so the two have to change together.
    StatusBar(&form, QRect(0, 348, 748, 25));

    QFrame* panel7 = Frame(&form, "Panel7", QRect(168, 119, 401, 229), QFrame::NoFrame);
    PropertySwitches(panel7);
    Switch(panel7, "CheckBox7", QRect(1, 141, 103, 17), "日付時刻上下");
    Switch(panel7, "CheckBox8", QRect(1, 166, 103, 17), "AutoSelect")->setChecked(true);
    Switch(panel7, "CheckBox20", QRect(112, 1, 117, 17), "元号選択")->setChecked(true);
    Switch(panel7, "CheckBox21", QRect(112, 22, 108, 17), "午前午後選択")->setChecked(true);
    // Nine items share 177 pixels here. The group ends at 108 + 139 = 247, just short of the label
    // boxes, which start at 256.
    RadioGroup(panel7, "表示コントロール", QRect(108, 49, 139, 177),
               {"年・月・日", "年・月", "年", "年・月・日・時・分・秒", "年・月・日・時・分",
                "年・月・日・時", "時・分・秒", "時・分", "時"});
    LabelBox(panel7, "Panel4", 2, " 年ラベル", "ComboBox1",
             {"年", "年分", "年度", "年度分", "年末現在", "年度末現在"}, "年");
    LabelBox(panel7, "Panel5", 37, " 月ラベル", "ComboBox2", {"月", "月分", "月末現在"}, "月");
    LabelBox(panel7, "Panel6", 71, " 日ラベル", "ComboBox3", {"日", "日分", "日現在"}, "日", true);
    ExtensionSwitches(&form, QPoint(575, 119), 160, kKoyomiSwitches);
}

void BuildKibetsuForm(QWidget& form) {
    SetUpWindow(form, "四半期選択コンポーネント　テスト", QSize(522, 268));
    Button(&form, "SpeedButton1", QRect(23, 16, 127, 25), "現在の日付をセット");
    ReadoutColumn(&form, "期間を表示");

    QFrame* panel3 = ControlPanel(&form, QRect(165, 11, 355, 66), false);
    const QFont entryFont = FormFont(21);
    // The four parts of the entry touch without gaps: 10 + 70 = 80, 80 + 54 = 134, 134 + 52 = 186.
    // Changing one width means moving every part to its right.
    auto* era = Placed(new QComboBox(panel3), "EraCombo", QRect(10, 6, 70, 29));
    era->addItems({Q("西暦"), Q("令和"), Q("平成"), Q("昭和"), Q("大正"), Q("明治")});
    auto* year = Placed(new QSpinBox(panel3), "YearSpin", QRect(80, 6, 54, 29));
    year->setRange(1, 99);
    auto* caption = Placed(new QLabel(Q("年度"), panel3), "YearLabel", QRect(134, 6, 52, 29));
    auto* period = Placed(new QComboBox(panel3), "PeriodCombo", QRect(186, 6, 133, 29));
    period->addItems({Q("第１四半期"), Q("第２四半期"), Q("第３四半期"), Q("第４四半期")});
    // The casts give the braced list a single element type; with three different widget pointer
    // types the loop could not deduce one.
    for (QWidget* part : {static_cast<QWidget*>(era), static_cast<QWidget*>(year),
                          static_cast<QWidget*>(caption), static_cast<QWidget*>(period)})
        part->setFont(entryFont);
    FontButton(panel3, QRect(317, 38, 23, 22));

    StatusBar(&form, QRect(0, 243, 522, 25));

    QFrame* panel7 = Frame(&form, "Panel7", QRect(163, 80, 259, 164), QFrame::NoFrame);
    PropertySwitches(panel7);
    Switch(panel7, "CheckBox8", QRect(1, 140, 103, 17), "AutoSelect")->setChecked(true);
    Switch(panel7, "CheckBox20", QRect(112, 1, 117, 17), "元号選択")->setChecked(true);
    RadioGroup(panel7, "四半期・半期", QRect(108, 49, 139, 112),
               {"年度・四半期", "暦年・四半期", "年度・半期", "暦年・半期"});
    // The same builder makes a shorter group here, from seven rows, in a column only 98 pixels
    // wide.
    ExtensionSwitches(&form, QPoint(423, 80), 98, kKibetsuSwitches);
}

}  // namespace stock
