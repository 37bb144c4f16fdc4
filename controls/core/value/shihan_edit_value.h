// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "date_range.h"
#include "date_time.h"
#include "edit_fields.h"
#include "era_calendar.h"
#include "era_edit_value.h"
#include "wa_core_export.h"

namespace wa {

/// The periods the period control offers (its EditStyle). A fixed underlying type, as for the
/// date-time edit styles.
enum TwaShihanEditStyle : int {
    NendoShihanki,  ///< quarters of the fiscal year (1 April to 31 March), the default
    NenShihanki,    ///< quarters of the calendar year
    NendoHanki,     ///< halves of the fiscal year
    NenHanki        ///< halves of the calendar year
};
/// The period control's name for TwaYeardigitSet.
using TwaYeardigitsSet = TwaYeardigitSet;

/// The three field children, in screen order.
enum class ShihanField {
    GengoCombo,  ///< the era drop-down
    YearEdit,    ///< the year field
    ShihanCombo  ///< the period drop-down
};
inline constexpr int kShihanFieldCount = 3;  ///< the number of ShihanField members
/// The field number of field, as EditFields counts them.
constexpr int FieldId(ShihanField field) {
    return static_cast<int>(field);
}

/// "第１四半期" … "第４四半期" for the quarter styles, "上半期", "下半期" for the half-years.
WA_CORE_AUTOTEST_EXPORT std::vector<std::string> ShihanEntries(TwaShihanEditStyle style);
/// "年度" for the fiscal styles, "年" for the calendar ones.
WA_CORE_AUTOTEST_EXPORT std::string ShihanYearCaption(TwaShihanEditStyle style);
/// The style counts fiscal years (NendoShihanki, NendoHanki).
WA_CORE_AUTOTEST_EXPORT bool IsFiscal(TwaShihanEditStyle style);
/// 3 for the quarter styles, 6 for the half-years.
WA_CORE_AUTOTEST_EXPORT int MonthsPerPeriod(TwaShihanEditStyle style);

/// Fields for a control: kinds in ShihanField order, era items filled, no period entries yet.
WA_CORE_AUTOTEST_EXPORT InMemoryEditFields MakeShihanEditFields();

/// The value side of the period control: a quarter or half-year of a fiscal year (1 April to
/// 31 March, named by the year in which it begins) or of a calendar year. It maps a date to its
/// period, validates the three entry fields, writes the value back and yields the first and
/// last day of the period. It sees its children only through EditFields.
///
/// Before Build every member only stores or returns what it holds: nothing reads or writes the
/// fields, nothing validates and nothing reports (the widget has no children yet). Until then the
/// value is that of an empty control: Date and the period start are 1872-12-31.
class WA_CORE_AUTOTEST_EXPORT ShihanEditValue : public EraEditValue {
  public:
    /// A value over fields (not owned), which it touches only from Build on.
    explicit ShihanEditValue(EditFields& fields);

    /// The first-parent step of the value: short date format "YYYY/MM/DD", base date 1873-01-01,
    /// FDate and the period start one day earlier, FIsEmpty, and the defaults CanEmpty true,
    /// Gengo true, DisplayError true, EditGengo true, Yeardigit yddigit4. EditStyle keeps what it
    /// holds (NendoShihanki unless stored before). Runs once; later calls do nothing.
    void Build();

    ///@{
    /// Settings that store only; the widget adds layout and display effects.
    TwaShihanEditStyle EditStyle() const { return FEditStyle; }
    void StoreEditStyle(TwaShihanEditStyle value) { FEditStyle = value; }
    ///@}
    // DialogCaption is never set by this control: its message boxes have an empty caption.

    /// Switches era form (stays false while EditGengo is off); then, unless reading, designing or
    /// empty, validates and shows the value again in the new form (may throw EAbort).
    void SetGengo(bool value) override;

    /// The range (Range): a period is inside when one of its days is. Under rpReport, validation
    /// reports a period outside with the range's message, the focus on the year field, and a write
    /// of a date whose period is outside is reported the same way; a write stores the period of the
    /// nearest end under rpClamp, empties the control under rpClear and is ignored under
    /// rpRestore and rpRefuse. What typing does under the other policies is the widget's.
    /// The period from first to last day is inside the range.
    bool InRange(TDateTime first, TDateTime last) const;
    /// The first and last day of the period that holds value's day; nullopt when none does.
    std::optional<std::pair<TDateTime, TDateTime>> PeriodBounds(TDateTime value) const;

    /// Date: the value last written, returned without any check.
    TDateTime Date() const { return FDate; }
    /// Ignored while reading. Otherwise stores the value (time of day included), selects its
    /// period, writes the year and shows it. A date whose period year is 0 or has no calendar
    /// date at all (NaN, infinities, out of range) reports "正しくない日付がセットされました．　　"
    /// with no field (throws EAbort) before anything changes: Date, the period start and the
    /// fields keep what they held. A period before 1873 is written without being shown, its
    /// year in four digits.
    void SetDate(TDateTime value);

    /// What Probe finds.
    struct Probed {
        bool empty = false;   ///< every field is empty and CanEmpty allows it
        TDateTime first = 0;  ///< the first day a read of FirstDate would return
        TDateTime last = 0;   ///< the last day a read of LastDate would return
    };
    /// What reads of FirstDate and LastDate would give now, found on a copy of the fields:
    /// nothing is reported, shown, focused or recorded. Empty when the read would report a
    /// fault, before the build, while reading and while designing.
    std::optional<Probed> Probe() const;

    /// The reads and writes of the Qt face, which never report: nothing is shown, focused or
    /// thrown.
    ///
    /// Writes value as SetDate does, but only when the fields then read back as the period that
    /// holds value's day; otherwise nothing changes and the answer is false (a day without a
    /// period, a period before 1873 or, while Gengo is on, after the era display limit, a
    /// two-digit year of another century). Before the build it stores only; while reading,
    /// nothing.
    bool WriteExactly(TDateTime value);
    /// Empties the control when CanEmpty allows it; otherwise false.
    bool EmptyExactly();
    /// SetDate takes value without a report: its day has a period whose year has a first day.
    bool HasPeriod(TDateTime value) const;
    /// Runs read, a function of a ShihanEditValue, quietly on a copy of this value over the
    /// fields as they stand; when they do not validate, on a copy showing the period of
    /// fallback instead (the empty marker: empty fields, as an empty control that may be
    /// empty); nothing when that fails too. Before the build, while reading and while
    /// designing, read runs quietly on this value itself.
    template <class Read>
    auto ReadQuietly(TDateTime fallback, Read&& read) -> std::optional<decltype(read(*this))>;

    /// The readers below validate first, except while designing, when they return what is
    /// stored.
    /// FirstDate (1) and LastDate (2): validate (may throw EAbort), then the period's first or
    /// last day. An empty control gives 1872-09-30 or 1872-06-30, and 1872-12-30. Another index
    /// gives the period start.
    TDateTime DateValue(int index);
    /// GengoYear (1), Year (2); validate first (may throw EAbort). Another index gives 0.
    int IntValue(int index);
    /// GengoStr (0), GengoYearStr (1), YearStr (2), ShihanStr (3, the period drop-down's text);
    /// validate first (may throw EAbort). Another index gives an empty text.
    std::string StrValue(int index);

    /// The period in the form of the fields: the era and its year ("令和6", "令和元" with
    /// ShowGannen) or the Western year (four digits also with yddigit2), the year caption, a
    /// blank and the period's entry: "令和6年度 第２四半期". Validates first, as the readers do
    /// (may throw EAbort); an empty text while the control is empty.
    std::string ValueText();

    /// Clears the value and the fields; Date is kept.
    void SetEditEmpty() override;
    /// Reports a value outside Range (and, for the date, derOutOfRange); throws EAbort.
    [[noreturn]] void ReportOutOfRange() override;
    /// Reads, checks and converts the fields, stores the value and shows it again; a fault is
    /// reported through ReportError (throws EAbort).
    void ValidateInput() override;
    /// ValidateInput, also while reading.
    void ValidateForRead() override { ValidateInput(); }
    /// The year field only, as YearStepRange gives its range for the era item shown; a step that
    /// would form a period outside the range gives nothing.
    std::optional<std::string> SteppedText(int field, int delta) const override;
    /// Writes the stored value into the fields; false when it is before the base date (nothing
    /// written) or its era cannot be shown.
    bool ShowValue();
    /// Shows the message when DisplayError is on, moves the focus to field (to the first
    /// focusable field with none), then throws EAbort.
    [[noreturn]] void ReportError(const std::string& message, std::optional<ShihanField> field);

    ///@{
    /// Raw state, for the widget and for tests.
    TDateTime StoredBeginDate() const { return BeginDate; }
    bool StoredIsEmpty() const { return FIsEmpty; }
    ///@}

  private:
    /// A value of its own over fields of its own, with this one's state and settings.
    struct Copy;
    std::unique_ptr<Copy> SilentCopy() const;
    bool Blank(ShihanField field) const;
    /// Selected period index of the period drop-down, -1 for none.
    int PeriodIndex() const;

    TDateTime BeginDate = kEmptyMarker;
    TDateTime FDate = kEmptyMarker;
    TwaShihanEditStyle FEditStyle = NendoShihanki;
};

/// A value over fields of its own in memory, for the quiet reads and writes.
struct ShihanEditValue::Copy {
    ///@{
    /// Fields laid out as a control's (MakeShihanEditFields) and a value over them.
    Copy() : fields(MakeShihanEditFields()), value(fields) {}
    InMemoryEditFields fields;  ///< the copy's fields
    ShihanEditValue value;      ///< the value over them
    ///@}
};

template <class Read>
auto ShihanEditValue::ReadQuietly(TDateTime fallback, Read&& read)
    -> std::optional<decltype(read(*this))> {
    if (!Live())
        return Quietly(*this, read);
    const std::unique_ptr<Copy> copy = SilentCopy();
    if (auto result = Quietly(copy->value, read))
        return result;
    const std::unique_ptr<Copy> told = SilentCopy();
    told->value.FCanEmpty = true;
    told->value.SetEditEmpty();
    if (fallback != kEmptyMarker) {
        auto write = [fallback](ShihanEditValue& v) {
            v.SetDate(fallback);
            return true;
        };
        Quietly(told->value, write);
    }
    return Quietly(told->value, read);
}

}  // namespace wa
