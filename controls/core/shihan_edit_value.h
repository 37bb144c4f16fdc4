// The value side of the period control: a quarter or half-year of a fiscal year (1 April to
// 31 March, named by the year in which it begins) or of a calendar year. It maps a date to its
// period, validates the three entry fields, writes the value back and yields the first and
// last day of the period. It sees its children only through EditFields.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "date_time.h"
#include "edit_fields.h"
#include "era_calendar.h"

namespace wa {

enum TwaShihanEditStyle { NendoShihanki, NenShihanki, NendoHanki, NenHanki };
using TwaYeardigitsSet = TwaYeardigitSet;

enum class ShihanField { GengoCombo, YearEdit, ShihanCombo };
inline constexpr int kShihanFieldCount = 3;
constexpr int FieldId(ShihanField field) {
    return static_cast<int>(field);
}

// "第１四半期" … "第４四半期" for the quarter styles, "上半期", "下半期" for the half-years.
std::vector<std::string> ShihanEntries(TwaShihanEditStyle style);
// "年度" for the fiscal styles, "年" for the calendar ones.
std::string ShihanYearCaption(TwaShihanEditStyle style);
bool IsFiscal(TwaShihanEditStyle style);
int MonthsPerPeriod(TwaShihanEditStyle style);

// Fields for a control: kinds in ShihanField order, era items filled, no period entries yet.
InMemoryEditFields MakeShihanEditFields();

class ShihanEditValue {
  public:
    explicit ShihanEditValue(EditFields& fields);

    // The first-parent step of the value: short date format, base date, FDate one day earlier,
    // the defaults and FIsEmpty. Before it, nothing touches the fields.
    void Build();
    bool Built() const { return built_; }

    void SetReading(bool reading) { reading_ = reading; }
    bool Reading() const { return reading_; }
    void SetDesigning(bool designing) { designing_ = designing; }
    bool Designing() const { return designing_; }

    // Settings that store only; the widget adds layout and display effects.
    TwaShihanEditStyle EditStyle() const { return FEditStyle; }
    void StoreEditStyle(TwaShihanEditStyle value) { FEditStyle = value; }
    bool EditGengo() const { return FEditGengo; }
    // Storing false also clears FGengo.
    void StoreEditGengo(bool value);
    TwaYeardigitsSet Yeardigit() const { return FYeardigit; }
    void StoreYeardigit(TwaYeardigitsSet value) { FYeardigit = value; }
    bool CanEmpty() const { return FCanEmpty; }
    void SetCanEmpty(bool value) { FCanEmpty = value; }
    bool DisplayError() const { return FDisplayError; }
    void SetDisplayError(bool value) { FDisplayError = value; }
    // Never set by the control: its message boxes have an empty caption.
    const std::string& DialogCaption() const { return FDialogCaption; }

    bool Gengo() const { return FGengo; }
    // Switches era form; validates unless reading, designing or empty (may throw EAbort).
    void SetGengo(bool value);

    // Date: the value last written, returned without any check.
    TDateTime Date() const { return FDate; }
    // Maps the date to its period and shows it; a date without a period start reports
    // "正しくない日付がセットされました．　　" (throws EAbort).
    void SetDate(TDateTime value);

    // FirstDate (1) and LastDate (2): validate, then the period's first or last day.
    TDateTime DateValue(int index);
    // GengoYear (1), Year (2).
    int IntValue(int index);
    // GengoStr (0), GengoYearStr (1), YearStr (2), ShihanStr (3).
    std::string StrValue(int index);

    // True when the three fields all show an empty text (raw, visibility not considered).
    bool IsEmpty() const;
    TDateTime BaseDate() const { return FBaseDate; }

    void SetEditEmpty();
    void ValidateInput();
    bool ShowValue();
    [[noreturn]] void ReportError(const std::string& message, std::optional<ShihanField> field);

    // Raw state, for the widget and for tests.
    TDateTime StoredBeginDate() const { return BeginDate; }
    bool StoredIsEmpty() const { return FIsEmpty; }

  private:
    std::string TrimmedText(ShihanField field) const;

    EditFields& fields_;
    bool built_ = false;
    bool reading_ = false;
    bool designing_ = false;

    TDateTime BeginDate = 0;
    TDateTime FDate = 0;
    TwaShihanEditStyle FEditStyle = NendoShihanki;
    bool FGengo = false;
    TDateTime FBaseDate = 0;
    bool FCanEmpty = false;
    bool FIsEmpty = false;
    std::string FGengoStr;
    int FGengoYear = 0;
    std::string FGengoYearStr;
    bool FEditGengo = false;
    int FYear = 0;
    std::string FYearStr;
    TwaYeardigitsSet FYeardigit = yddigit2;
    bool FDisplayError = false;
    std::string FDialogCaption;
};

}  // namespace wa
