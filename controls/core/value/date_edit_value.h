// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "date_edit_errors.h"
#include "date_range.h"
#include "date_time.h"
#include "edit_fields.h"
#include "era_calendar.h"
#include "era_edit_value.h"
#include "shown_text.h"
#include "wa_core_export.h"

namespace wa {

/// The fields the date-time control shows (its EditStyle). A fixed underlying type, so that any
/// int converted to it (a bad setting) is a value of the type; the writers refuse what is not a
/// member.
enum TwaDateEditStyle : int {
    desYearMonthDayHMS,   ///< year, month, day, hour, minute and second
    desYearMonthDayHM,    ///< year, month, day, hour and minute
    desYearMonthDayH,     ///< year, month, day and hour
    desYearMonthDay,      ///< year, month and day (the default)
    desYearMonth,         ///< year and month; the day reads as 1
    desYear,              ///< the year; month and day read as 1
    desHourMinuteSecond,  ///< hour, minute and second
    desHourMinute,        ///< hour and minute
    desHour               ///< the hour
};

/// The eight field children, in screen order, which is also the order of the blank-field search.
enum class DateField {
    GengoCombo,  ///< the era drop-down
    YearEdit,    ///< the year field
    MonthEdit,   ///< the month field
    DayEdit,     ///< the day field
    AmpmCombo,   ///< the AM/PM drop-down
    HourEdit,    ///< the hour field
    MinuteEdit,  ///< the minute field
    SecondEdit   ///< the second field
};
inline constexpr int kDateFieldCount = 8;  ///< the number of DateField members
/// The field number of field, as EditFields counts them.
constexpr int FieldId(DateField field) {
    return static_cast<int>(field);
}
/// The AM/PM drop-down's items, AM first, as a copy of the value writes them; the drop-down shows
/// them through ShownText.
inline constexpr const char* kAmpmItems[] = {WA_TRANSLATE_NOOP("WaControls", "午前"),
                                             WA_TRANSLATE_NOOP("WaControls", "午後")};

/// Fields laid out for a control: kinds in DateField order, era items and AM/PM items filled.
WA_CORE_AUTOTEST_EXPORT InMemoryEditFields MakeDateEditFields();

/// The value side of the era date-time control: how it keeps its date and time, composes a value
/// from its field texts, checks that input, records the fault as error kinds and reports it, and
/// writes a value back into the fields. It sees its children only through EditFields.
class WA_CORE_AUTOTEST_EXPORT DateEditValue : public EraEditValue {
  public:
    /// A value over fields (not owned), which it touches only from Build on.
    explicit DateEditValue(EditFields& fields);

    /// The first-parent step of the value: the short date format "YYYY/MM/DD", the base date,
    /// the empty marker as value and every default. Runs once; later calls do nothing. Before
    /// it, nothing touches the fields: reads return the stored value without validating, writes
    /// only store, and SetEditEmpty, ValidateInput and ShowValue do nothing.
    void Build();

    ///@{
    /// Settings beyond the shared ones. These store only; the widget adds the layout and
    /// display effects.
    /// EditAmpm (default false): the value is shown on the 12-hour clock with "午前"/"午後".
    bool EditAmpm() const { return FEditAmpm; }
    void StoreEditAmpm(bool value) { FEditAmpm = value; }
    ///@}
    /// DialogCaption (default "日付時刻入力"): the caption of the message box.
    void SetDialogCaption(const std::string& value) { FDialogCaption = value; }

    /// Writing a new Gengo validates unless reading or designing, so it may throw EAbort;
    /// years after the era display limit (2087, or the era file's, see EraDisplayLimit) are then
    /// refused with derChangeGengo.
    void SetGengo(bool value) override;

    /// The range (Range) compares whole days while the style shows no time, and does not apply
    /// while it shows no date. Under rpReport, validation reports a value outside with
    /// derOutOfRange and the range's message, the focus on the year field. A write outside
    /// (SetDateTime) is reported the same way under rpReport, stores the nearest end under
    /// rpClamp, empties the control under rpClear and is ignored under rpRestore and rpRefuse.
    /// What typing does under the other policies is the widget's.
    /// value is inside the range as the shown fields compose it.
    bool InRange(TDateTime value) const;
    /// The nearest value inside, as the shown fields compose it.
    TDateTime NearestInRange(TDateTime value) const;

    /// Reading validates and returns the value composed from the fields (may throw EAbort); 0
    /// while designing or reading. The empty marker (1872-12-31) while the control is empty.
    TDateTime DateTime();
    /// Stores the value in the form the visible fields allow (whole day for date styles, time of
    /// day on day 0 for time styles) and shows it; nothing while reading. A value below the base
    /// date is stored without showing its date. A value with no date part or time of day to take
    /// (NaN, infinities, beyond 9999-12-31) keeps the old value and reports derSetDateTimeError.
    void SetDateTime(TDateTime value);

    /// What Probe finds.
    struct Probed {
        bool empty = false;   ///< every field is empty and CanEmpty allows it
        TDateTime value = 0;  ///< the value a read would return
    };
    /// What a read of DateTime would give now, found on a copy of the fields: nothing is
    /// reported, shown, focused or recorded. Empty when the read would report a fault, before
    /// the build, while reading and while designing.
    std::optional<Probed> Probe() const;

    /// The reads and writes of the Qt face, which never report: nothing is shown, focused or
    /// thrown.
    ///
    /// Writes value as SetDateTime stores it, to the whole second, and shows it in every field
    /// that holds a part of it (midnight as 0 o'clock, a value already held shown again), but
    /// only when the fields then read back as that value. Otherwise nothing changes, ErrorKinds
    /// says why and the answer is false: derSetDateTimeError for a value with nothing to store
    /// (NaN, beyond 9999-12-31) or one the fields would read as another (a two-digit year of
    /// another century), derBeforeBaseDate for a day before 1873-01-01, or what the read back
    /// reports (derChangeGengo). Before the build it stores only; while reading, nothing.
    bool WriteExactly(TDateTime value);
    /// Empties the control when CanEmpty allows it; otherwise refuses with derAllEmpty.
    bool EmptyExactly();
    /// Runs read, a function of a DateEditValue such as [](DateEditValue& v) { return
    /// v.Year(); }, quietly on a copy of this value over the fields as they stand. When they do
    /// not validate, ErrorKinds records the fault (it is cleared otherwise) and read runs on a
    /// copy showing fallback instead, as WriteExactly shows it (the empty marker: empty fields,
    /// as an empty control that may be empty); nothing when that fails too. Before the build,
    /// while reading and while designing, read runs quietly on this value itself.
    template <class Read>
    auto ReadQuietly(TDateTime fallback, Read&& read) -> std::optional<decltype(read(*this))>;

    /// Each validates first (may throw EAbort), except while reading or designing.
    /// GengoYear (1), Year (2), Month (3), Day (4), Hour (5), Minute (6), Second (7); any other
    /// index gives 0.
    int IntValue(int index);
    /// GengoStr (0), GengoYearStr (1), YearStr (2), MonthStr (3), DayStr (4), AmpmStr (5),
    /// HourStr (6), MinuteStr (7), SecondStr (8); any other index gives an empty text.
    std::string StrValue(int index);
    /// The kinds of the last validation or value write; empty after a success.
    TwaDateEditErrors ErrorKinds() const { return FErrorKinds; }

    /// Clears the value, its parts, both drop-downs and the six edits; ErrorKinds stays.
    void SetEditEmpty() override;
    /// Reports a value outside Range (and, for the date, derOutOfRange); throws EAbort.
    [[noreturn]] void ReportOutOfRange() override;
    /// Reads the fields, checks them and composes the value, then shows it; a fault is recorded
    /// in ErrorKinds and reported (ReportError), the fields and the value staying as they were.
    void ValidateInput() override;
    /// ValidateInput, except before the build, while reading and while designing.
    void ValidateForRead() override;
    /// Writes the value into the fields: the date only when the year field is visible and the
    /// day is on or after the base date, the time only when the hour field is visible and the
    /// time is not midnight. A part that cannot be decoded is left as it was.
    void ShowValue();
    /// Month 1-12, day 1 to the last of the month the year and month fields name (31 while
    /// they name none), hour 0-23 or 0-11 on the 12-hour clock, minute and second 0-59, each
    /// wrapping; the year as YearStepRange gives it for the era item shown. A step that would
    /// form a value outside the range gives nothing: the field stops at the range's end.
    std::optional<std::string> SteppedText(int field, int delta) const override;

    /// Fills every shown field from a text that ParseDateText reads (a paste of a whole value):
    /// the date in the form ShowValue writes it (era form while Gengo is on) and the time on the
    /// clock in use. The text must give every shown part of the date; a time it lacks, or the
    /// part of one, is 0; a style without a date needs a time. A date the control refuses (before
    /// 1873-01-01, after the era display limit while Gengo is on) or one a two-digit Western
    /// year would read as another is refused. Hidden fields keep their texts. False, with
    /// nothing changed, when the text is refused; nothing before the build.
    bool PasteText(std::string_view text);
    /// The value in the form of the fields: "平成25年12月27日" ("2013年12月27日" without era
    /// display, the four-digit year also with yddigit2), only the shown parts of the date
    /// ("平成25年12月"), then after a blank the time, "午後3時5分3秒", to the shown part. Reads
    /// the value first, as DateTime does (may throw EAbort); an empty text while the control is
    /// empty. ParseDateText reads the text back as the same value.
    std::string ValueText();
    /// The text ValueText gives for a value the control holds, made from value without reading,
    /// checking or writing any field: only which fields are shown counts.
    std::string TextOf(TDateTime value) const;

    /// The day the era drop-down and the year, month and day fields name as they stand, read as
    /// validation reads them but without checking or reporting anything: nullopt when one of the
    /// three edits is blank or they name no day from the base date to 9999-12-31.
    std::optional<CivilDate> TypedDate() const;
    /// Writes a day into the era drop-down and the year, month and day fields the way ShowValue
    /// writes a date (the year in the form Gengo asks for), as a person could have typed it: the
    /// value, its parts and the time fields stay as they are. A day before the base date or
    /// without a calendar date writes nothing.
    void TypeDate(CivilDate day);
    /// Shows message (when DisplayError), focuses field (none: the first field), throws EAbort.
    [[noreturn]] void ReportError(const std::string& message, std::optional<DateField> field);

    ///@{
    /// Raw state, for the widget and for tests.
    TDateTime StoredDateTime() const { return FDateTime; }
    TDateTime StoredDate() const { return FDate; }
    bool StoredIsEmpty() const { return FIsEmpty; }
    ///@}

  private:
    /// A value of its own over fields of its own, with this one's state and settings.
    struct Copy;
    std::unique_ptr<Copy> SilentCopy() const;
    /// value as the visible fields store it (SetDateTime), to the whole second; nothing when
    /// there is nothing to store.
    std::optional<TDateTime> StoredForm(TDateTime value) const;
    ///@{
    /// Stores value and shows it, the time fields also at midnight.
    void ShowExactly(TDateTime value);
    bool Visible(DateField field) const;
    ///@}
    /// The Gregorian year of the trimmed era and year texts, as validation computes it.
    int TypedYear(const std::string& eraText, const std::string& yearText) const;
    /// The era item and the year text of a day in the era it is in, as the fields show it.
    std::pair<int, std::string> YearFieldsOf(const CivilDate& date, const EraOfDay& era) const;
    /// The era drop-down and the year, month and day texts of a day in the era it is in.
    void WriteDateFields(const CivilDate& date, const EraOfDay& era);

    // The day of a value for the range while the style shows no time.
    bool RangeByDay() const;
    // SteppedText within the field's own range only.
    std::optional<std::string> SteppedFieldText(int field, int delta) const;

    TDateTime FDateTime = 0;
    TDateTime FDate = 0;
    TwaDateEditErrors FErrorKinds;
    bool FEditAmpm = false;

    int FMonth = 0, FDay = 0, FHour = 0, FMinute = 0, FSecond = 0;
    std::string FMonthStr, FDayStr, FHourStr, FMinuteStr, FSecondStr, FAmpmStr;
};

/// A value over fields of its own in memory, for the quiet reads and writes.
struct DateEditValue::Copy {
    /// Fields laid out as a control's (MakeDateEditFields) and a value over them.
    Copy() : fields(MakeDateEditFields()), value(fields) {}
    InMemoryEditFields fields;  ///< the copy's fields
    DateEditValue value;        ///< the value over them
};

template <class Read>
auto DateEditValue::ReadQuietly(TDateTime fallback, Read&& read)
    -> std::optional<decltype(read(*this))> {
    if (!Live())
        return Quietly(*this, read);
    const std::unique_ptr<Copy> copy = SilentCopy();
    if (auto result = Quietly(copy->value, read)) {
        FErrorKinds.Clear();
        return result;
    }
    FErrorKinds = copy->value.FErrorKinds;
    const std::unique_ptr<Copy> told = SilentCopy();
    told->value.FCanEmpty = true;
    told->value.SetEditEmpty();
    if (fallback != kEmptyMarker)
        told->value.ShowExactly(fallback);
    return Quietly(told->value, read);
}

}  // namespace wa
