// The value side of the era date-time control: how it keeps its date and time, composes a value
// from its field texts, checks that input, records the fault as error kinds and reports it, and
// writes a value back into the fields. It sees its children only through EditFields.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "date_time.h"
#include "edit_fields.h"
#include "era_calendar.h"

namespace wa {

enum TwaDateEditStyle {
    desYearMonthDayHMS,
    desYearMonthDayHM,
    desYearMonthDayH,
    desYearMonthDay,
    desYearMonth,
    desYear,
    desHourMinuteSecond,
    desHourMinute,
    desHour
};

enum TwaDateEditError {
    derAllEmpty,
    derYearEmpty,
    derMonthEmpty,
    derDayEmpty,
    derAMPMEmpty,
    derHourEmpty,
    derMinuteEmpty,
    derSecondEmpty,
    derBeforeBaseDate,
    derDateTimeError,
    derDateError,
    derTimeError,
    derSetDateTimeError,
    derSetDateError,
    derSetTimeError,
    derChangeGengo
};
inline constexpr int kDateEditErrorCount = 16;

// A set of TwaDateEditError held in 16 bits: bit n is the member of ordinal n.
class TwaDateEditErrors {
  public:
    constexpr TwaDateEditErrors() = default;
    constexpr explicit TwaDateEditErrors(std::uint16_t bits) : bits_(bits) {}
    constexpr TwaDateEditErrors(std::initializer_list<TwaDateEditError> kinds) {
        for (auto kind : kinds)
            Include(kind);
    }
    constexpr bool Contains(TwaDateEditError kind) const { return bits_ & Bit(kind); }
    constexpr void Include(TwaDateEditError kind) { bits_ |= Bit(kind); }
    constexpr void Clear() { bits_ = 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint16_t Bits() const { return bits_; }
    constexpr int Count() const { return __builtin_popcount(bits_); }
    friend constexpr bool operator==(TwaDateEditErrors, TwaDateEditErrors) = default;

  private:
    static constexpr std::uint16_t Bit(TwaDateEditError kind) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(kind));
    }
    std::uint16_t bits_ = 0;
};

// The eight field children, in screen order, which is also the order of the blank-field search.
enum class DateField {
    GengoCombo,
    YearEdit,
    MonthEdit,
    DayEdit,
    AmpmCombo,
    HourEdit,
    MinuteEdit,
    SecondEdit
};
inline constexpr int kDateFieldCount = 8;
constexpr int FieldId(DateField field) {
    return static_cast<int>(field);
}
inline constexpr const char* kAmpmItems[] = {"午前", "午後"};

// Fields laid out for a control: kinds in DateField order, era items and AM/PM items filled.
InMemoryEditFields MakeDateEditFields();

class DateEditValue {
  public:
    explicit DateEditValue(EditFields& fields);

    // The first-parent step of the value: the short date format "YYYY/MM/DD", the base date,
    // the empty marker as value and every default. Before it, reads return the stored value
    // without validating and writes only store.
    void Build();
    bool Built() const { return built_; }

    // The form reading state (stored settings being applied) and the form-designer state.
    void SetReading(bool reading) { reading_ = reading; }
    bool Reading() const { return reading_; }
    void SetDesigning(bool designing) { designing_ = designing; }
    bool Designing() const { return designing_; }

    // Settings. These store only; the widget adds the layout and display effects.
    bool CanEmpty() const { return FCanEmpty; }
    void SetCanEmpty(bool value) { FCanEmpty = value; }
    bool EditGengo() const { return FEditGengo; }
    // Storing false also clears FGengo, without the effects of writing Gengo.
    void StoreEditGengo(bool value);
    bool EditAmpm() const { return FEditAmpm; }
    void StoreEditAmpm(bool value) { FEditAmpm = value; }
    TwaYeardigitSet Yeardigit() const { return FYeardigit; }
    void StoreYeardigit(TwaYeardigitSet value) { FYeardigit = value; }
    bool DisplayError() const { return FDisplayError; }
    void SetDisplayError(bool value) { FDisplayError = value; }
    const std::string& DialogCaption() const { return FDialogCaption; }
    void SetDialogCaption(const std::string& value) { FDialogCaption = value; }

    bool Gengo() const { return FGengo; }
    // Switches era form and, unless reading or designing, validates (may throw EAbort).
    void SetGengo(bool value);

    // Reading validates (may throw EAbort); 0 while designing or reading.
    TDateTime DateTime();
    // Stores and shows the value; a value that cannot be stored reports derSetDateTimeError.
    void SetDateTime(TDateTime value);

    // GengoYear (1), Year (2), Month (3), Day (4), Hour (5), Minute (6), Second (7).
    int IntValue(int index);
    // GengoStr (0), GengoYearStr (1), YearStr (2), MonthStr (3), DayStr (4), AmpmStr (5),
    // HourStr (6), MinuteStr (7), SecondStr (8).
    std::string StrValue(int index);

    // True when the raw texts of all eight fields are empty (not trimmed, hidden ones too).
    bool IsEmpty() const;
    TwaDateEditErrors ErrorKinds() const { return FErrorKinds; }
    TDateTime BaseDate() const { return FBaseDate; }

    void SetEditEmpty();
    void ValidateInput();
    void ShowValue();
    [[noreturn]] void ReportError(const std::string& message, std::optional<DateField> field);

    // Raw state, for the widget and for tests.
    TDateTime StoredDateTime() const { return FDateTime; }
    TDateTime StoredDate() const { return FDate; }
    bool StoredIsEmpty() const { return FIsEmpty; }

  private:
    bool Visible(DateField field) const;
    std::string TrimmedText(DateField field) const;

    EditFields& fields_;
    bool built_ = false;
    bool reading_ = false;
    bool designing_ = false;

    TDateTime FDateTime = 0;
    TDateTime FDate = 0;
    TDateTime FBaseDate = 0;
    TwaDateEditErrors FErrorKinds;
    bool FIsEmpty = false;
    bool FCanEmpty = false;
    bool FGengo = false;
    bool FEditGengo = false;
    bool FEditAmpm = false;
    TwaYeardigitSet FYeardigit = yddigit2;
    bool FDisplayError = false;
    std::string FDialogCaption;

    int FYear = 0, FMonth = 0, FDay = 0, FGengoYear = 0, FHour = 0, FMinute = 0, FSecond = 0;
    std::string FGengoStr, FGengoYearStr, FYearStr, FMonthStr, FDayStr, FHourStr, FMinuteStr,
        FSecondStr, FAmpmStr;
};

}  // namespace wa
