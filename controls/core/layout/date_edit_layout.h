// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "date_edit_value.h"
#include "era_calendar.h"
#include "field_layout.h"
#include "wa_core_export.h"

namespace wa {

/// The fourteen children in creation order: each unit caption follows its edit.
enum class DateChild {
    GengoCombo,   ///< the era drop-down
    YearEdit,     ///< the year field
    YearLabel,    ///< its caption
    MonthEdit,    ///< the month field
    MonthLabel,   ///< its caption
    DayEdit,      ///< the day field
    DayLabel,     ///< its caption
    AmpmCombo,    ///< the AM/PM drop-down
    HourEdit,     ///< the hour field
    HourLabel,    ///< its caption
    MinuteEdit,   ///< the minute field
    MinuteLabel,  ///< its caption
    SecondEdit,   ///< the second field
    SecondLabel   ///< its caption
};
inline constexpr int kDateChildCount = 14;  ///< the number of DateChild members
/// The index of child in the layout's arrays.
constexpr int ChildId(DateChild child) {
    return static_cast<int>(child);
}

///@{
/// The widest gap SpaceWidth gives either way, in pixels: no screen shows a wider one, and
/// within it no sum of the layout can overflow.
inline constexpr int kMaxSpaceWidth = 10000;
constexpr int ClampSpaceWidth(int value) {
    return std::clamp(value, -kMaxSpaceWidth, kMaxSpaceWidth);
}
///@}

/// Where the children of the date-time control go: a pure function of the edit style, the
/// settings and a few platform measurements. The widget feeds it the measurements of its font and
/// applies the result; tests feed it fixed numbers.
struct DateEditLayoutInput {
    TwaDateEditStyle style = desYearMonthDay;  ///< the control's EditStyle
    bool editGengo = true;                     ///< the control's EditGengo
    bool editAmpm = false;                     ///< the control's EditAmpm
    ///@{
    /// Zero or more: the gap between the date and the time part of one row. Negative: the time
    /// part goes to a second row, the magnitude being the gap between the rows. Only the styles
    /// that show date and time use it; beyond ±kMaxSpaceWidth it counts as ±kMaxSpaceWidth.
    int spaceWidth = 7;
    TwaYeardigitSet yeardigit = yddigit4;
    ///@}
    /// A calendar button follows the day caption in the styles that show a day.
    bool calendarButton = false;
    /// The weekday caption follows the day caption (before a calendar button) in the styles
    /// that show a day, as wide as the widest of （日） … （土） with a caption's margin.
    bool weekday = false;
    /// Year, month, day, hour, minute and second caption texts, UTF-8.
    std::array<std::string, 6> captions{"年", "月", "日", "時", "分", "秒"};
    /// The children's bounds before this layout: a hidden child keeps its left, top and height.
    std::array<Bounds, kDateChildCount> previous{};
};

/// The result of LayoutDateEdit.
struct DateEditLayout {
    int singleHeight = 0;  ///< the height of one row
    int width = 0;         ///< the control's width
    int height = 0;        ///< the control's height: one row, or two with the time below
    std::array<ChildPlacement, kDateChildCount> children{};  ///< by DateChild
    /// 4 or 2 when the year edit is shown; nullopt leaves its maximum length as it was.
    std::optional<int> yearMaxLength;
    ///@{
    /// The hidden month and day edits that get the text "1", so that validation reads the first
    /// month or day.
    bool monthTextOne = false;
    bool dayTextOne = false;
    ///@}
    /// The calendar button, a square of the row height right after the day caption; nullopt
    /// when it is not shown.
    std::optional<Bounds> calendarButton;
    /// The weekday caption, a row high; nullopt when it is not shown.
    std::optional<Bounds> weekday;
};

/// Lays the children out by style. A hidden child gets width 0 and keeps its other bounds; the
/// era drop-down keeps its left edge.
WA_CORE_AUTOTEST_EXPORT DateEditLayout LayoutDateEdit(const DateEditLayoutInput& input,
                                                      const LayoutMetrics& metrics);

}  // namespace wa
