// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The switches for the control's opt-in properties beyond the designed ones: a framed group
// 「拡張」 beside the designed components, one check box per bool property, each writing its
// property through Qt's property system. A form lists its rows; adding a property is adding a
// row.
#pragma once

#include <QGroupBox>
#include <QPoint>
#include <QPointer>
#include <span>
#include <vector>

class QObject;

namespace wa {

class CheckBox;

// One switch: the control's bool property (a Q_PROPERTY with a WRITE), the box's caption,
// which must fit the group's width (five full-width characters fit the narrowest form's), and
// its tooltip, which tells what the property does and which keys it gives. The caption is
// marked with QT_TRANSLATE_NOOP("ExtensionSwitches", …) and shown through Qt's translation
// system, as is the group's title. A switch for a setting that is no bool property names it in
// property and gives apply, which the box's clicks call with its new state; such a box starts
// unchecked and keeps its state.
struct ExtensionSwitch {
    const char* property;
    const char* caption;
    const char* tooltip;
    void (*apply)(QObject* control, bool on) = nullptr;
};

// The rows both programs' controls share, with the same caption and tooltip.
inline constexpr ExtensionSwitch kEraInitialsSwitch = {
    "EraInitials", QT_TRANSLATE_NOOP("ExtensionSwitches", "元号頭文字"),
    "元号の欄で頭文字のキーを押すとその元号を選びます：M 明治、T 大正、S 昭和、H 平成、"
    "R 令和、W または「西」で西暦（大文字・小文字とも）。一覧を開いているときは選択が移り、"
    "Enter で決まります。元号ファイルで加えた元号はローマ字名の頭文字で選べます。"};
inline constexpr ExtensionSwitch kThemeColorsSwitch = {
    "ThemeColors", QT_TRANSLATE_NOOP("ExtensionSwitches", "テーマ配色"),
    "欄・フォーカス・見出し・使用不可の色をアプリケーションのパレット（デスクトップのテーマ）"
    "から取り、パレットが変わると追従します。色を設定した項目はその色のままです。"};
inline constexpr ExtensionSwitch kInlineErrorsSwitch = {
    "InlineErrors", QT_TRANSLATE_NOOP("ExtensionSwitches", "欄内エラー"),
    "入力の誤りをメッセージボックスでなく、誤りのある欄を赤枠で囲み、"
    "メッセージをその欄のツールチップにして知らせます。"};

class ExtensionSwitches : public QGroupBox {
    Q_OBJECT

  public:
    // The group, named "GroupBox1", at topLeft in parent, width pixels wide and as tall as its
    // rows need: one unchecked box per row with the row's tooltip, in row order (also the tab
    // order), each named after its property with "Switch" appended ("ShowGannenSwitch"). A row
    // whose property control lacks, or that is not a writable bool, gets no box. control is not
    // owned.
    ExtensionSwitches(QWidget* parent, QPoint topLeft, int width, QObject* control,
                      std::span<const ExtensionSwitch> rows);

    // The box of property, or null.
    CheckBox* Switch(const char* property) const;
    // Every box shows its property; one whose state changes runs its handler, which writes
    // the same value back. An EAbort from a property's writer ends the rest.
    void ShowProperties();

    // The distance from one box to the next: a box is 17 high, and the group of the widest
    // form must hold eleven of them above its status bar.
    static constexpr int kRowPitch = 18;

  private:
    // Where the style puts the contents of the frame.
    QRect ContentsRect() const;

    struct Row {
        CheckBox* box;
        int property;  // the index of the property in the control's meta-object; -1 with apply
        void (*apply)(QObject*, bool);
    };
    QPointer<QObject> control_;
    std::vector<Row> rows_;
};

}  // namespace wa
