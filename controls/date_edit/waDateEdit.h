// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "date_edit_errors.h"
#include "era_calendar.h"
#include "waControlsExport.h"
#include "waDateEditLabel.h"
#include "waEraFieldHost.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"

class TwaDateEditPrivate;

/// The era date-time entry control: an era drop-down, year, month and day fields, an AM/PM
/// drop-down and hour, minute and second fields, each field followed by its unit caption. Nine
/// edit styles choose the fields shown. The value, its validation and its display live in
/// wa::DateEditValue; the arithmetic of the layout in wa::LayoutDateEdit. This widget builds the
/// children at its first parent, lays them out and sizes itself, refusing every other size
/// change.
///
/// Until the control has a parent it has no children: its writers only store (the first parent
/// sets every default again), and its value reads return the stored value without validating.
///
/// Reading a value property (DateTime, Date, GengoYear … SecondStr) from C++ validates the
/// fields, and so does writing Gengo; writing DateTime or Date may report a value that cannot be
/// stored. A fault is recorded in ErrorKinds, shown in a message box when DisplayError is set,
/// the focus goes to the field at fault, and the call ends in wa::EAbort, which the caller
/// catches (or Qt's event loop never sees, since every handler of the control drops it).
/// Validate() checks the fields the same way without the abort; a host slot that reads anyway
/// runs its body through wa::DropAbort (abort.h).
///
/// Through the meta-object system (property(), setProperty(), uic, QUiLoader, item delegates,
/// QDataWidgetMapper) nothing throws and no message box opens: a property read gives what the
/// fields form when they would validate, found on a copy of them, otherwise the same of the
/// last valid value told (below), and records the fault in ErrorKinds; a property write that
/// cannot be stored is refused, the value staying, with the reason in ErrorKinds, and the focus
/// stays where it is. The writers under Qt's names (setDateTime, setGengo …) do the same.
///
/// The Qt face beside these: dateTimeValue() and dateValue() read the same value as QDateTime
/// and QDate, setDateTimeValue() and setDateValue() write it, all under the rules of the
/// meta-object system above. dateTimeChanged() and dateChanged() tell when the
/// value that a read of DateTime would return changes, by a write or by the user's editing: an
/// edit counts as soon as the fields form a value that would validate, found without any
/// report, message box or focus move, so typing "2014" into the year of 2013-12-25 tells
/// 2014-12-25 once, at the fourth digit. Fields that would not validate tell nothing and keep
/// the last value told; an empty control tells an invalid QDateTime. Nothing is told while
/// reading or designing.
class WA_CONTROLS_EXPORT TwaDateEdit : public TwaEraFieldHost {
    Q_OBJECT
    Q_DECLARE_PRIVATE(TwaDateEdit)
    /// \property EditStyle
    /// \brief The fields shown.
    /// The property is read by editStyle(), written by setEditStyle(), notified by
    /// editStyleChanged().
    Q_PROPERTY(TwaDateEditStyle EditStyle READ editStyle WRITE setEditStyle NOTIFY editStyleChanged)
    /// \property EditGengo
    /// \brief The era drop-down is in use.
    /// The property is read by editGengo(), written by setEditGengo(), notified by
    /// editGengoChanged().
    Q_PROPERTY(bool EditGengo READ editGengo WRITE setEditGengo NOTIFY editGengoChanged)
    /// \property EditAmpm
    /// \brief The AM/PM drop-down and the 12-hour clock are in use.
    /// The property is read by editAmpm(), written by setEditAmpm(), notified by editAmpmChanged().
    Q_PROPERTY(bool EditAmpm READ editAmpm WRITE setEditAmpm NOTIFY editAmpmChanged)
    /// \property LabelYear
    /// \brief The unit captions.
    /// The property is read by labelYear(), written by setLabelYear(), notified by
    /// labelYearChanged().
    Q_PROPERTY(QString LabelYear READ labelYear WRITE setLabelYear NOTIFY labelYearChanged)
    /// \property LabelMonth
    /// \brief The unit captions.
    /// The property is read by labelMonth(), written by setLabelMonth(), notified by
    /// labelMonthChanged().
    Q_PROPERTY(QString LabelMonth READ labelMonth WRITE setLabelMonth NOTIFY labelMonthChanged)
    /// \property LabelDay
    /// \brief The unit captions.
    /// The property is read by labelDay(), written by setLabelDay(), notified by labelDayChanged().
    Q_PROPERTY(QString LabelDay READ labelDay WRITE setLabelDay NOTIFY labelDayChanged)
    /// \property LabelHour
    /// \brief The unit captions.
    /// The property is read by labelHour(), written by setLabelHour(), notified by
    /// labelHourChanged().
    Q_PROPERTY(QString LabelHour READ labelHour WRITE setLabelHour NOTIFY labelHourChanged)
    /// \property LabelMinute
    /// \brief The unit captions.
    /// The property is read by labelMinute(), written by setLabelMinute(), notified by
    /// labelMinuteChanged().
    Q_PROPERTY(QString LabelMinute READ labelMinute WRITE setLabelMinute NOTIFY labelMinuteChanged)
    /// \property LabelSecond
    /// \brief The unit captions.
    /// The property is read by labelSecond(), written by setLabelSecond(), notified by
    /// labelSecondChanged().
    Q_PROPERTY(QString LabelSecond READ labelSecond WRITE setLabelSecond NOTIFY labelSecondChanged)
    /// \property SpaceWidth
    /// \brief In the styles with date and time: zero or more is the gap in pixels between the two
    /// parts; a negative value puts the time on a second row, that far below. The property is read
    /// by SpaceWidth(), written by setSpaceWidth(), notified by spaceWidthChanged().
    Q_PROPERTY(int SpaceWidth READ spaceWidth WRITE setSpaceWidth NOTIFY spaceWidthChanged)
    /// \property Yeardigit
    /// \brief Two or four year digits.
    /// The property is read by yeardigit(), written by setYeardigit(), notified by
    /// yeardigitChanged().
    Q_PROPERTY(TwaYeardigitSet Yeardigit READ yeardigit WRITE setYeardigit NOTIFY yeardigitChanged)
    /// \property DialogCaption
    /// \brief The caption of the message box.
    /// The property is read by dialogCaption(), written by setDialogCaption(), notified by
    /// dialogCaptionChanged().
    Q_PROPERTY(
        QString DialogCaption READ dialogCaption WRITE setDialogCaption NOTIFY dialogCaptionChanged)
    /// \property PasteDate
    /// \brief The clipboard holds whole values.
    /// The property is read by pasteDate(), written by setPasteDate(), notified by
    /// pasteDateChanged().
    Q_PROPERTY(bool PasteDate READ pasteDate WRITE setPasteDate NOTIFY pasteDateChanged)
    /// \property CalendarButton
    /// \brief A small button (objectName "CalendarButton") after the day caption opens a month
    /// calendar below the control on the day the fields name (today when they name none). The
    /// property is read by calendarButton(), written by setCalendarButton(), notified by
    /// calendarButtonChanged().
    Q_PROPERTY(bool CalendarButton READ calendarButton WRITE setCalendarButton NOTIFY
                   calendarButtonChanged)
    /// \property TodayKeys
    /// \brief Ctrl+; writes today's date and Ctrl+: the current time. The property is read by
    /// todayKeys(), written by setTodayKeys(), notified by todayKeysChanged().
    Q_PROPERTY(bool TodayKeys READ todayKeys WRITE setTodayKeys NOTIFY todayKeysChanged)
    /// \property ShowWeekday
    /// \brief A caption after the day shows the weekday, （日） … （土）. The property is read by
    /// showWeekday(), written by setShowWeekday(), notified by showWeekdayChanged().
    Q_PROPERTY(bool ShowWeekday READ showWeekday WRITE setShowWeekday NOTIFY showWeekdayChanged)
    /// \property MinDate
    /// \brief The earliest value the control takes, as a serial. The property is read by
    /// MinDate(), written by SetMinDate(), notified by rangeChanged().
    Q_PROPERTY(double MinDate READ MinDate WRITE SetMinDate NOTIFY rangeChanged)
    /// \property MaxDate
    /// \brief The latest value the control takes, as a serial. The property is read by
    /// MaxDate(), written by SetMaxDate(), notified by rangeChanged().
    Q_PROPERTY(double MaxDate READ MaxDate WRITE SetMaxDate NOTIFY rangeChanged)
    /// \property minimumDateTime
    /// \brief MinDate in local time. The property is read by minimumDateTime(), written by
    /// setMinimumDateTime(), notified by minimumDateTimeChanged().
    Q_PROPERTY(QDateTime minimumDateTime READ minimumDateTime WRITE setMinimumDateTime NOTIFY
                   minimumDateTimeChanged)
    /// \property maximumDateTime
    /// \brief MaxDate in local time. The property is read by maximumDateTime(), written by
    /// setMaximumDateTime(), notified by maximumDateTimeChanged().
    Q_PROPERTY(QDateTime maximumDateTime READ maximumDateTime WRITE setMaximumDateTime NOTIFY
                   maximumDateTimeChanged)

    /// \property DateTime
    /// \brief DateTime() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is written by setDateTime(), which refuses what cannot be stored, notified by
    /// dateTimeChanged().
    Q_PROPERTY(double DateTime READ DateTimeProperty WRITE setDateTime NOTIFY dateTimeChanged)
    /// \property Date
    /// \brief Date() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is written by setDate(), which refuses what cannot be stored, notified by
    /// dateTimeChanged().
    Q_PROPERTY(double Date READ DateTimeProperty WRITE setDate NOTIFY dateTimeChanged)
    /// \property GengoCombo
    /// \brief The children; null before the first parent.
    /// The property is read by GengoCombo(), read-only.
    Q_PROPERTY(TwaFieldCombo* GengoCombo READ GengoCombo)
    /// \property AmpmCombo
    /// \brief The children; null before the first parent.
    /// The property is read by AmpmCombo(), read-only.
    Q_PROPERTY(TwaFieldCombo* AmpmCombo READ AmpmCombo)
    /// \property YearEdit
    /// \brief The children; null before the first parent.
    /// The property is read by YearEdit(), read-only.
    Q_PROPERTY(TwaFieldEdit* YearEdit READ YearEdit)
    /// \property MonthEdit
    /// \brief The children; null before the first parent.
    /// The property is read by MonthEdit(), read-only.
    Q_PROPERTY(TwaFieldEdit* MonthEdit READ MonthEdit)
    /// \property DayEdit
    /// \brief The children; null before the first parent.
    /// The property is read by DayEdit(), read-only.
    Q_PROPERTY(TwaFieldEdit* DayEdit READ DayEdit)
    /// \property HourEdit
    /// \brief The children; null before the first parent.
    /// The property is read by HourEdit(), read-only.
    Q_PROPERTY(TwaFieldEdit* HourEdit READ HourEdit)
    /// \property MinuteEdit
    /// \brief The children; null before the first parent.
    /// The property is read by MinuteEdit(), read-only.
    Q_PROPERTY(TwaFieldEdit* MinuteEdit READ MinuteEdit)
    /// \property SecondEdit
    /// \brief The children; null before the first parent.
    /// The property is read by SecondEdit(), read-only.
    Q_PROPERTY(TwaFieldEdit* SecondEdit READ SecondEdit)
    /// \property YearLabel
    /// \brief The children; null before the first parent.
    /// The property is read by YearLabel(), read-only.
    Q_PROPERTY(TwaDateEditLabel* YearLabel READ YearLabel)
    /// \property MonthLabel
    /// \brief The children; null before the first parent.
    /// The property is read by MonthLabel(), read-only.
    Q_PROPERTY(TwaDateEditLabel* MonthLabel READ MonthLabel)
    /// \property DayLabel
    /// \brief The children; null before the first parent.
    /// The property is read by DayLabel(), read-only.
    Q_PROPERTY(TwaDateEditLabel* DayLabel READ DayLabel)
    /// \property HourLabel
    /// \brief The children; null before the first parent.
    /// The property is read by HourLabel(), read-only.
    Q_PROPERTY(TwaDateEditLabel* HourLabel READ HourLabel)
    /// \property MinuteLabel
    /// \brief The children; null before the first parent.
    /// The property is read by MinuteLabel(), read-only.
    Q_PROPERTY(TwaDateEditLabel* MinuteLabel READ MinuteLabel)
    /// \property SecondLabel
    /// \brief The children; null before the first parent.
    /// The property is read by SecondLabel(), read-only.
    Q_PROPERTY(TwaDateEditLabel* SecondLabel READ SecondLabel)
    /// \property GengoYear
    /// \brief GengoYear() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(int GengoYear READ GengoYearProperty NOTIFY dateTimeChanged)
    /// \property Year
    /// \brief Year() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(int Year READ YearProperty NOTIFY dateTimeChanged)
    /// \property Month
    /// \brief Month() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(int Month READ MonthProperty NOTIFY dateTimeChanged)
    /// \property Day
    /// \brief Day() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(int Day READ DayProperty NOTIFY dateTimeChanged)
    /// \property Hour
    /// \brief Hour() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(int Hour READ HourProperty NOTIFY dateTimeChanged)
    /// \property Minute
    /// \brief Minute() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(int Minute READ MinuteProperty NOTIFY dateTimeChanged)
    /// \property Second
    /// \brief Second() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(int Second READ SecondProperty NOTIFY dateTimeChanged)
    /// \property GengoStr
    /// \brief GengoStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString GengoStr READ GengoStrProperty NOTIFY dateTimeChanged)
    /// \property GengoYearStr
    /// \brief GengoYearStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString GengoYearStr READ GengoYearStrProperty NOTIFY dateTimeChanged)
    /// \property YearStr
    /// \brief YearStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString YearStr READ YearStrProperty NOTIFY dateTimeChanged)
    /// \property MonthStr
    /// \brief MonthStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString MonthStr READ MonthStrProperty NOTIFY dateTimeChanged)
    /// \property DayStr
    /// \brief DayStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString DayStr READ DayStrProperty NOTIFY dateTimeChanged)
    /// \property AmpmStr
    /// \brief AmpmStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString AmpmStr READ AmpmStrProperty NOTIFY dateTimeChanged)
    /// \property HourStr
    /// \brief HourStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString HourStr READ HourStrProperty NOTIFY dateTimeChanged)
    /// \property MinuteStr
    /// \brief MinuteStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString MinuteStr READ MinuteStrProperty NOTIFY dateTimeChanged)
    /// \property SecondStr
    /// \brief SecondStr() for the meta-object system, read quietly as dateTimeValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by dateTimeChanged(), read-only.
    Q_PROPERTY(QString SecondStr READ SecondStrProperty NOTIFY dateTimeChanged)
    /// \property ErrorKinds
    /// \brief What the last validation or value write found: bit n for TwaDateEditError n.
    /// The property is read by errorKinds(), notified by errorKindsChanged(), read-only.
    Q_PROPERTY(quint16 ErrorKinds READ errorKinds NOTIFY errorKindsChanged)
    /// \property ErrorKindFlags
    /// \brief What the last validation or value write found: bit n for TwaDateEditError n.
    /// The property is read by errorKindFlags(), notified by errorKindFlagsChanged(), read-only.
    Q_PROPERTY(TwaDateEditErrors ErrorKindFlags READ errorKindFlags NOTIFY errorKindFlagsChanged)
    /// \property dateTimeValue
    /// \brief The same value as a local date and time, read and written over the same rules (the
    /// read validates, the write may report; both may end in wa::EAbort). The property is read by
    /// dateTimeValue(), written by setDateTimeValue(), notified by dateTimeChanged(), the control's
    /// USER property.
    Q_PROPERTY(QDateTime dateTimeValue READ dateTimeValue WRITE setDateTimeValue NOTIFY
                   dateTimeChanged USER true)
    /// \property dateValue
    /// \brief The day of dateTimeValue(), under the same rules; invalid while empty.
    /// The property is read by dateValue(), written by setDateValue(), notified by dateChanged().
    Q_PROPERTY(QDate dateValue READ dateValue WRITE setDateValue NOTIFY dateChanged)

  public:
    /// The fields shown (EditStyle), numbered as wa::TwaDateEditStyle.
    enum TwaDateEditStyle : int {
        desYearMonthDayHMS = 0,   ///< year, month, day, hour, minute, second
        desYearMonthDayHM = 1,    ///< year, month, day, hour and minute
        desYearMonthDayH = 2,     ///< year, month, day and hour
        desYearMonthDay = 3,      ///< year, month and day (the default)
        desYearMonth = 4,         ///< year and month; the day reads as 1
        desYear = 5,              ///< the year; month and day read as 1
        desHourMinuteSecond = 6,  ///< hour, minute and second
        desHourMinute = 7,        ///< hour and minute
        desHour = 8               ///< the hour
    };
    Q_ENUM(TwaDateEditStyle)
    /// Two or four year digits (Yeardigit), as wa::TwaYeardigitSet.
    enum TwaYeardigitSet : int {
        yddigit2 = wa::yddigit2,  ///< two year digits
        yddigit4 = wa::yddigit4   ///< four year digits (the default)
    };
    Q_ENUM(TwaYeardigitSet)
    /// The error kinds as Qt flags: each member is the bit of its ordinal in ErrorKinds, so
    /// ErrorKinds() & derYearEmpty tests the kind wa::derYearEmpty.
    enum TwaDateEditError {
        derAllEmpty = 1u << wa::derAllEmpty,                  ///< every field empty, CanEmpty off
        derYearEmpty = 1u << wa::derYearEmpty,                ///< the year field is empty
        derMonthEmpty = 1u << wa::derMonthEmpty,              ///< the month field is empty
        derDayEmpty = 1u << wa::derDayEmpty,                  ///< the day field is empty
        derAMPMEmpty = 1u << wa::derAMPMEmpty,                ///< the AM/PM drop-down shows no item
        derHourEmpty = 1u << wa::derHourEmpty,                ///< the hour field is empty
        derMinuteEmpty = 1u << wa::derMinuteEmpty,            ///< the minute field is empty
        derSecondEmpty = 1u << wa::derSecondEmpty,            ///< the second field is empty
        derBeforeBaseDate = 1u << wa::derBeforeBaseDate,      ///< a date before 1873-01-01
        derDateTimeError = 1u << wa::derDateTimeError,        ///< never recorded (keeps the bits)
        derDateError = 1u << wa::derDateError,                ///< the fields name no date
        derTimeError = 1u << wa::derTimeError,                ///< the fields name no time of day
        derSetDateTimeError = 1u << wa::derSetDateTimeError,  ///< a written value not storable
        derSetDateError = 1u << wa::derSetDateError,          ///< never recorded (keeps the bits)
        derSetTimeError = 1u << wa::derSetTimeError,          ///< never recorded (keeps the bits)
        derChangeGengo = 1u << wa::derChangeGengo,            ///< a year beyond the last era year
        derOutOfRange = 1u << wa::derOutOfRange               ///< outside the range under rpReport
    };
    Q_DECLARE_FLAGS(TwaDateEditErrors, TwaDateEditError)
    Q_FLAG(TwaDateEditErrors)

    /// A control with every default; given a parent, its fields exist from here on, otherwise
    /// from its first parent on.
    explicit TwaDateEdit(QWidget* parent = nullptr);

    ///@{
    /// The fields shown. Default desYearMonthDay. A new value re-lays the control out and
    /// empties it, except while reading. A value that is no member of the enumeration is
    /// refused: the style stays, the writer returns false, and so does setProperty.
    TwaDateEditStyle EditStyle() const;
    bool SetEditStyle(TwaDateEditStyle value);
    ///@}
    ///@{
    /// The era drop-down is in use. Default true. False also turns Gengo off (without
    /// validating). A new value re-lays out and, unless reading, shows the value again.
    bool EditGengo() const;
    void SetEditGengo(bool value);
    ///@}
    ///@{
    /// The AM/PM drop-down and the 12-hour clock are in use. Default false. A new value
    /// re-lays out and, unless reading, shows the value again.
    bool EditAmpm() const;
    void SetEditAmpm(bool value);
    ///@}
    ///@{
    /// The unit captions. Defaults "年", "月", "日", "時", "分", "秒". Every write re-lays out,
    /// also with the same text; an empty caption is as wide as its margin.
    QString LabelYear() const;
    void SetLabelYear(const QString& value);
    QString LabelMonth() const;
    void SetLabelMonth(const QString& value);
    QString LabelDay() const;
    void SetLabelDay(const QString& value);
    QString LabelHour() const;
    void SetLabelHour(const QString& value);
    QString LabelMinute() const;
    void SetLabelMinute(const QString& value);
    QString LabelSecond() const;
    void SetLabelSecond(const QString& value);
    ///@}
    ///@{
    /// In the styles with date and time: zero or more is the gap in pixels between the two
    /// parts; a negative value puts the time on a second row, that far below. Default 7. A value
    /// beyond ±10000 (wa::kMaxSpaceWidth), which no screen shows, is stored as ±10000, so that
    /// the control always has a size it can show.
    int SpaceWidth() const;
    void SetSpaceWidth(int value);
    ///@}
    ///@{
    /// Two or four year digits. Default yddigit4. A new value re-lays out and shows the value
    /// again, also while reading. A value that is no member is refused as for EditStyle.
    TwaYeardigitSet Yeardigit() const;
    bool SetYeardigit(TwaYeardigitSet value);
    ///@}
    ///@{
    /// The caption of the message box. Default "日付時刻入力".
    QString DialogCaption() const;
    void SetDialogCaption(const QString& value);
    ///@}
    ///@{
    /// The clipboard holds whole values. A paste into any field (Ctrl+V, Shift+Insert, the
    /// context menu) reads the clipboard's text as a date and time (wa::ParseDateText:
    /// "2013/12/27", "平成25年12月27日", "H25.12.27 9:05" …) and fills every shown field from it,
    /// firing OnChange for each field it changes; a text that is no such date, lacks a shown part
    /// of the date or names a date the control refuses changes nothing, as does a text longer than
    /// 256 bytes (wa::kMaxDateTextLength), refused unread. A copy in any field (Ctrl+C,
    /// Ctrl+Insert, the context menu) reads the value as DateTime does, so a fault is reported
    /// as there and nothing is copied, and puts it on the clipboard in the form the fields show
    /// it ("平成25年12月27日 9時5分3秒"); an empty control copies nothing. Pasting that text into
    /// a control of the same settings gives the same value. Default false: the fields take only
    /// typed digits, as without this property.
    bool PasteDate() const;
    void SetPasteDate(bool value);
    ///@}
    ///@{
    /// A small button (objectName "CalendarButton") after the day caption opens a month
    /// calendar below the control on the day the fields name (today when they name none).
    /// Picking a day writes it into the era, year, month and day fields as if it had been typed,
    /// each changed field firing OnChange, keeps the time fields and puts the focus on the day
    /// field. Default false. Only the styles that show a day show the button; a new value
    /// re-lays the control out.
    bool CalendarButton() const;
    void SetCalendarButton(bool value);
    ///@}
    ///@{
    /// \brief Today's date and the current time by key.
    ///
    /// Ctrl+; in any field writes today's date and Ctrl+: the current time (cut to the last time
    /// field the style shows), keeping the other part of the value the fields form (midnight, or
    /// today, while they form none), as a write of DateTime does: OnChange fires for each
    /// changed field and a value the control refuses is reported as there. A style without a
    /// date (or time) leaves that key to the field; a read-only control takes the keys and
    /// changes nothing. The calendar then has a 今日 button that writes today's date the same
    /// way. Default false.
    bool TodayKeys() const;
    void SetTodayKeys(bool value);
    ///@}
    ///@{
    /// \brief The weekday beside the date.
    ///
    /// A caption (objectName "WeekdayLabel") after the day caption shows the weekday of the day
    /// the era, year, month and day fields name as they stand, （日） … （土）, and nothing while
    /// they name none; it follows every edit at once, without validating. Only the styles that
    /// show a day show it, and only then is it part of the control's width; a new value re-lays
    /// the control out. Default false.
    bool ShowWeekday() const;
    void SetShowWeekday(bool value);
    ///@}
    /// The weekday caption; null until it is first shown.
    TwaDateEditLabel* WeekdayLabel() const;

    ///@{
    /// \brief The earliest and latest value the control takes, as serials.
    ///
    /// Defaults 1873-01-01 and the last moment of 9999-12-31: no range beyond the control's own
    /// limits. While the style shows no time whole days are compared (a day is inside when any
    /// moment of it is); a style without a date has no range. The era drop-down offers only the
    /// eras that have a day inside, the calendar disables the days outside, and SpinKeys stop at
    /// the ends. A writer refuses (returns false, nothing changed) an end with no calendar date
    /// and a minimum after the maximum; a value already shown is left as it is. The range stays
    /// through style and other setting changes. By days: minimumDate(), maximumDate() and
    /// setDateRange(), from the start of the first day to the end of the last.
    double MinDate() const;
    bool SetMinDate(double value);
    double MaxDate() const;
    bool SetMaxDate(double value);
    ///@}
    ///@{
    /// The range under Qt's names, in local time; an invalid QDateTime removes that end.
    QDateTime minimumDateTime() const;
    bool setMinimumDateTime(const QDateTime& value);
    QDateTime maximumDateTime() const;
    bool setMaximumDateTime(const QDateTime& value);
    bool setDateTimeRange(const QDateTime& minimum, const QDateTime& maximum);
    ///@}

    ///@{
    /// One value under two names: reading validates and composes it from the fields (the empty
    /// marker 1872-12-31 while empty; 0 while reading); writing stores and shows it.
    double DateTime();
    void SetDateTime(double value);
    double Date();
    void SetDate(double value);
    ///@}
    /// \brief The value as a local date and time, for Qt (the USER property, which item
    /// delegates and QDataWidgetMapper use). Never throws, never shows a message box, never
    /// moves the focus and never rewrites the fields: the value the fields form when they would
    /// validate, otherwise the last valid value told by dateTimeChanged() (so that a model is
    /// never given a value the user did not finish), with the fault recorded in ErrorKinds.
    /// Invalid while the control is (or last told it was) empty; a time style gives that time
    /// on 1899-12-30. Before the first parent, while reading and while designing, the stored
    /// value.
    QDateTime dateTimeValue();
    /// \brief Writes the value for Qt, taken in local time, to the whole second; never throws
    /// and never shows a message box. Every field that holds a part of the value shows it,
    /// midnight as 0時0分0秒 (unlike SetDateTime). An invalid QDateTime (what a null QVariant
    /// gives) empties the control when CanEmpty allows it. A value the control cannot store
    /// or show so that it reads back the same (before 1873-01-01, after 9999-12-31, after the
    /// era display limit while Gengo is on, a two-digit year of another century) and an empty
    /// value CanEmpty refuses are refused: the value and the fields stay, ErrorKinds says why
    /// (derBeforeBaseDate, derSetDateTimeError, derChangeGengo, derAllEmpty) and the answer is
    /// false. (setProperty still answers true: Qt does not pass a writer's answer on.) Ignored
    /// while reading.
    bool setDateTimeValue(const QDateTime& value);
    /// \brief The day of dateTimeValue(), under the same rules; invalid while empty.
    QDate dateValue();
    /// \brief Writes a day as setDateTimeValue() writes it, the time fields at 0時0分0秒; an
    /// invalid QDate empties the control when CanEmpty allows it. The writer of the property
    /// dateValue.
    bool setDateValue(const QDate& value);

    ///@{
    /// The children; null before the first parent.
    TwaFieldCombo* GengoCombo() const;
    TwaFieldCombo* AmpmCombo() const;
    TwaFieldEdit* YearEdit() const;
    TwaFieldEdit* MonthEdit() const;
    TwaFieldEdit* DayEdit() const;
    TwaFieldEdit* HourEdit() const;
    TwaFieldEdit* MinuteEdit() const;
    TwaFieldEdit* SecondEdit() const;
    TwaDateEditLabel* YearLabel() const;
    TwaDateEditLabel* MonthLabel() const;
    TwaDateEditLabel* DayLabel() const;
    TwaDateEditLabel* HourLabel() const;
    TwaDateEditLabel* MinuteLabel() const;
    TwaDateEditLabel* SecondLabel() const;
    ///@}

    ///@{
    /// The parts of the value, each validating first (may end in wa::EAbort). The hour is 0 to
    /// 11 on the 12-hour clock; the era parts are filled also while Gengo is false.
    int GengoYear();
    int Year();
    int Month();
    int Day();
    int Hour();
    int Minute();
    int Second();
    QString GengoStr();
    QString GengoYearStr();
    QString YearStr();
    QString MonthStr();
    QString DayStr();
    QString AmpmStr();
    QString HourStr();
    QString MinuteStr();
    QString SecondStr();
    ///@}

    ///@{
    /// What the last validation or value write found: bit n for TwaDateEditError n.
    /// derOutOfRange lies beyond these 16 bits: ErrorKindFlags() and ErrorKindSet() have it.
    quint16 ErrorKinds() const;
    TwaDateEditErrors ErrorKindFlags() const;
    wa::TwaDateEditErrors ErrorKindSet() const;
    ///@}

    /// Age in completed years and months from Date1 to Date2; AgeType 0 counts ordinarily,
    /// any other legally. False (with both 0) when there is no age.
    static bool GetAge(double Date1, double Date2, int AgeType, int& gAge, int& gMonth);

    /// The height of one row of fields, from the last layout.
    int RowHeight() const;

    ///@{
    /// The writers under the names Qt's conventions give them (set and the property's
    /// name), which code generated by uic from a form calls.
    bool setEditStyle(TwaDateEditStyle value);
    void setEditGengo(bool value);
    void setEditAmpm(bool value);
    void setLabelYear(const QString& value);
    void setLabelMonth(const QString& value);
    void setLabelDay(const QString& value);
    void setLabelHour(const QString& value);
    void setLabelMinute(const QString& value);
    void setLabelSecond(const QString& value);
    void setSpaceWidth(int value);
    bool setYeardigit(TwaYeardigitSet value);
    void setDialogCaption(const QString& value);
    void setPasteDate(bool value);
    void setCalendarButton(bool value);
    void setTodayKeys(bool value);
    void setShowWeekday(bool value);
    ///@}
    ///@{
    /// The writers of the properties DateTime and Date: as SetDateTime, but a value that cannot
    /// be stored only records derSetDateTimeError, shows no message box, moves no focus and
    /// answers false; nothing throws.
    bool setDateTime(double value);
    bool setDate(double value);
    ///@}

    ///@{
    /// The readers under Qt's names, as the properties' own readers answer.
    TwaDateEditStyle editStyle() const;
    bool editGengo() const;
    bool editAmpm() const;
    QString labelYear() const;
    QString labelMonth() const;
    QString labelDay() const;
    QString labelHour() const;
    QString labelMinute() const;
    QString labelSecond() const;
    int spaceWidth() const;
    TwaYeardigitSet yeardigit() const;
    QString dialogCaption() const;
    bool pasteDate() const;
    bool calendarButton() const;
    bool todayKeys() const;
    bool showWeekday() const;
    quint16 errorKinds() const;
    TwaDateEditErrors errorKindFlags() const;
    ///@}

  signals:
    /// Emitted when EditStyle takes a new value; a write of the same value emits nothing.
    void editStyleChanged(TwaDateEditStyle value);
    /// Emitted when EditGengo takes a new value; a write of the same value emits nothing.
    void editGengoChanged(bool value);
    /// Emitted when EditAmpm takes a new value; a write of the same value emits nothing.
    void editAmpmChanged(bool value);
    /// Emitted when LabelYear takes a new value; a write of the same value emits nothing.
    void labelYearChanged(const QString& value);
    /// Emitted when LabelMonth takes a new value; a write of the same value emits nothing.
    void labelMonthChanged(const QString& value);
    /// Emitted when LabelDay takes a new value; a write of the same value emits nothing.
    void labelDayChanged(const QString& value);
    /// Emitted when LabelHour takes a new value; a write of the same value emits nothing.
    void labelHourChanged(const QString& value);
    /// Emitted when LabelMinute takes a new value; a write of the same value emits nothing.
    void labelMinuteChanged(const QString& value);
    /// Emitted when LabelSecond takes a new value; a write of the same value emits nothing.
    void labelSecondChanged(const QString& value);
    /// Emitted when SpaceWidth takes a new value; a write of the same value emits nothing.
    void spaceWidthChanged(int value);
    /// Emitted when Yeardigit takes a new value; a write of the same value emits nothing.
    void yeardigitChanged(TwaYeardigitSet value);
    /// Emitted when DialogCaption takes a new value; a write of the same value emits nothing.
    void dialogCaptionChanged(const QString& value);
    /// Emitted when PasteDate takes a new value; a write of the same value emits nothing.
    void pasteDateChanged(bool value);
    /// Emitted when CalendarButton takes a new value; a write of the same value emits nothing.
    void calendarButtonChanged(bool value);
    /// Emitted when TodayKeys takes a new value.
    void todayKeysChanged(bool value);
    /// Emitted when ShowWeekday takes a new value.
    void showWeekdayChanged(bool value);
    /// Emitted when MinDate or MaxDate takes a new value, with both ends in local time.
    void rangeChanged(const QDateTime& minimum, const QDateTime& maximum);
    /// Emitted when MinDate takes a new value, with it in local time.
    void minimumDateTimeChanged(const QDateTime& value);
    /// Emitted when MaxDate takes a new value, with it in local time.
    void maximumDateTimeChanged(const QDateTime& value);
    /// Emitted when ErrorKinds takes a new value, with it.
    void errorKindsChanged(quint16 value);
    /// Emitted when ErrorKindFlags takes a new value, with it; derOutOfRange alone changes it
    /// without ErrorKinds.
    void errorKindFlagsChanged(TwaDateEdit::TwaDateEditErrors value);
    /// The value a read of DateTime would return has changed, by a write or by the user's
    /// editing, to value (invalid for an empty control); see the class description.
    void dateTimeChanged(const QDateTime& value);
    /// The day of that value has changed, to value (invalid for an empty control).
    void dateChanged(const QDate& value);

  protected:
    /// A control over its private object dd (see TwaFieldHost).
    TwaDateEdit(TwaDateEditPrivate& dd, QWidget* parent);

  private:
    ///@{
    /// The readers of the value properties for the meta-object system: as their namesakes, but
    /// quiet (see dateTimeValue).
    double DateTimeProperty();
    int GengoYearProperty();
    int YearProperty();
    int MonthProperty();
    int DayProperty();
    int HourProperty();
    int MinuteProperty();
    int SecondProperty();
    QString GengoStrProperty();
    QString GengoYearStrProperty();
    QString YearStrProperty();
    QString MonthStrProperty();
    QString DayStrProperty();
    QString AmpmStrProperty();
    QString HourStrProperty();
    QString MinuteStrProperty();
    QString SecondStrProperty();
    ///@}
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TwaDateEdit::TwaDateEditErrors)
