// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "date_edit_value.h"
#include "date_time.h"
#include "edit_fields.h"
#include "shihan_edit_value.h"
#include "wa_core_export.h"

namespace wa {

/// The settings of a date-time control that change its text.
struct DateTextSettings {
    TwaDateEditStyle style = desYearMonthDay;  ///< the control's EditStyle
    bool gengo = true;                         ///< the control's Gengo
    bool showGannen = false;                   ///< the control's ShowGannen
    TwaYeardigitSet yeardigit = yddigit4;      ///< the control's Yeardigit
};

/// The text a control with given settings shows for a value, without a widget: the text the
/// control copies of it (DateEditValue::ValueText, ShihanEditValue::ValueText), made by the same
/// value core over fields in memory. Views show values of a model this way.
class WA_CORE_AUTOTEST_EXPORT DateValueText {
  public:
    /// The text of a control with settings.
    explicit DateValueText(const DateTextSettings& settings = {});
    DateValueText(const DateValueText&) = delete;
    DateValueText& operator=(const DateValueText&) = delete;

    /// "平成25年12月27日 9時5分3秒" and the like, to the parts the style shows; empty for the
    /// empty marker and for a value the control would refuse (before 1873-01-01, no calendar
    /// date). Never throws.
    std::string Text(TDateTime value) const;

  private:
    InMemoryEditFields fields_;
    DateEditValue value_;
};

/// The settings of a period control that change its text.
struct ShihanTextSettings {
    TwaShihanEditStyle style = NendoShihanki;  ///< the control's EditStyle
    bool gengo = true;                         ///< the control's Gengo
    bool showGannen = false;                   ///< the control's ShowGannen
    TwaYeardigitSet yeardigit = yddigit4;      ///< the control's Yeardigit
};

/// The text a period control with given settings shows for the period of a day, without a
/// widget, as DateValueText does for the date-time control.
class WA_CORE_AUTOTEST_EXPORT ShihanValueText {
  public:
    /// The text of a control with settings.
    explicit ShihanValueText(const ShihanTextSettings& settings = {});
    ShihanValueText(const ShihanValueText&) = delete;
    ShihanValueText& operator=(const ShihanValueText&) = delete;

    /// "令和6年度 第２四半期" for a day of that period; empty for a day the control would refuse.
    /// Never throws.
    std::string Text(TDateTime day);

  private:
    InMemoryEditFields fields_;
    ShihanEditValue value_;
};

}  // namespace wa
