// The era date-time entry control: an era drop-down, year, month and day fields, an AM/PM
// drop-down and hour, minute and second fields, each field followed by its unit caption. Nine
// edit styles choose the fields shown. The value, its validation and its display live in
// wa::DateEditValue; the arithmetic of the layout in wa::LayoutDateEdit. This widget builds the
// children at its first parent, lays them out and sizes itself, refusing every other size
// change.
//
// Until the control has a parent it has no children: its writers only store (the first parent
// sets every default again), and its value reads return the stored value without validating.
//
// Reading a value property (DateTime, Date, GengoYear … SecondStr) validates the fields, and so
// does writing Gengo; writing DateTime or Date may report a value that cannot be stored. A fault
// is recorded in ErrorKinds, shown in a message box when DisplayError is set, the focus goes to
// the field at fault, and the call ends in wa::EAbort, which the caller catches (or Qt's event
// loop never sees, since every handler of the control drops it). The same holds for reading
// these through the meta-object system. Validate() checks the fields the same way without the
// abort; a host slot that reads anyway runs its body through wa::DropAbort (abort.h).
#pragma once

#include <QDate>
#include <QPointer>
#include <QString>

#include <array>

#include "date_edit_layout.h"
#include "date_edit_value.h"
#include "waControlsExport.h"
#include "waDateEditLabel.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"
#include "waFieldHost.h"

class QToolButton;
class TwaCalendarPopup;

class WA_CONTROLS_EXPORT TwaDateEdit : public TwaFieldHost {
    Q_OBJECT
    Q_PROPERTY(TwaDateEditStyle EditStyle READ EditStyle WRITE SetEditStyle)
    Q_PROPERTY(bool EditGengo READ EditGengo WRITE SetEditGengo)
    Q_PROPERTY(bool EditAmpm READ EditAmpm WRITE SetEditAmpm)
    Q_PROPERTY(QString LabelYear READ LabelYear WRITE SetLabelYear)
    Q_PROPERTY(QString LabelMonth READ LabelMonth WRITE SetLabelMonth)
    Q_PROPERTY(QString LabelDay READ LabelDay WRITE SetLabelDay)
    Q_PROPERTY(QString LabelHour READ LabelHour WRITE SetLabelHour)
    Q_PROPERTY(QString LabelMinute READ LabelMinute WRITE SetLabelMinute)
    Q_PROPERTY(QString LabelSecond READ LabelSecond WRITE SetLabelSecond)
    Q_PROPERTY(int SpaceWidth READ SpaceWidth WRITE SetSpaceWidth)
    Q_PROPERTY(TwaYeardigitSet Yeardigit READ Yeardigit WRITE SetYeardigit)
    Q_PROPERTY(QString DialogCaption READ DialogCaption WRITE SetDialogCaption)
    Q_PROPERTY(bool PasteDate READ PasteDate WRITE SetPasteDate)
    Q_PROPERTY(bool CalendarButton READ CalendarButton WRITE SetCalendarButton)

    Q_PROPERTY(double DateTime READ DateTime WRITE SetDateTime)
    Q_PROPERTY(double Date READ Date WRITE SetDate)
    Q_PROPERTY(TwaFieldCombo* GengoCombo READ GengoCombo)
    Q_PROPERTY(TwaFieldCombo* AmpmCombo READ AmpmCombo)
    Q_PROPERTY(TwaFieldEdit* YearEdit READ YearEdit)
    Q_PROPERTY(TwaFieldEdit* MonthEdit READ MonthEdit)
    Q_PROPERTY(TwaFieldEdit* DayEdit READ DayEdit)
    Q_PROPERTY(TwaFieldEdit* HourEdit READ HourEdit)
    Q_PROPERTY(TwaFieldEdit* MinuteEdit READ MinuteEdit)
    Q_PROPERTY(TwaFieldEdit* SecondEdit READ SecondEdit)
    Q_PROPERTY(TwaDateEditLabel* YearLabel READ YearLabel)
    Q_PROPERTY(TwaDateEditLabel* MonthLabel READ MonthLabel)
    Q_PROPERTY(TwaDateEditLabel* DayLabel READ DayLabel)
    Q_PROPERTY(TwaDateEditLabel* HourLabel READ HourLabel)
    Q_PROPERTY(TwaDateEditLabel* MinuteLabel READ MinuteLabel)
    Q_PROPERTY(TwaDateEditLabel* SecondLabel READ SecondLabel)
    Q_PROPERTY(int GengoYear READ GengoYear)
    Q_PROPERTY(int Year READ Year)
    Q_PROPERTY(int Month READ Month)
    Q_PROPERTY(int Day READ Day)
    Q_PROPERTY(int Hour READ Hour)
    Q_PROPERTY(int Minute READ Minute)
    Q_PROPERTY(int Second READ Second)
    Q_PROPERTY(QString GengoStr READ GengoStr)
    Q_PROPERTY(QString GengoYearStr READ GengoYearStr)
    Q_PROPERTY(QString YearStr READ YearStr)
    Q_PROPERTY(QString MonthStr READ MonthStr)
    Q_PROPERTY(QString DayStr READ DayStr)
    Q_PROPERTY(QString AmpmStr READ AmpmStr)
    Q_PROPERTY(QString HourStr READ HourStr)
    Q_PROPERTY(QString MinuteStr READ MinuteStr)
    Q_PROPERTY(QString SecondStr READ SecondStr)
    Q_PROPERTY(quint16 ErrorKinds READ ErrorKinds)

  public:
    enum TwaDateEditStyle : int {
        desYearMonthDayHMS = wa::desYearMonthDayHMS,
        desYearMonthDayHM = wa::desYearMonthDayHM,
        desYearMonthDayH = wa::desYearMonthDayH,
        desYearMonthDay = wa::desYearMonthDay,
        desYearMonth = wa::desYearMonth,
        desYear = wa::desYear,
        desHourMinuteSecond = wa::desHourMinuteSecond,
        desHourMinute = wa::desHourMinute,
        desHour = wa::desHour
    };
    Q_ENUM(TwaDateEditStyle)
    enum TwaYeardigitSet : int { yddigit2 = wa::yddigit2, yddigit4 = wa::yddigit4 };
    Q_ENUM(TwaYeardigitSet)

    explicit TwaDateEdit(QWidget* parent = nullptr);

    // The fields shown. Default desYearMonthDay. A new value re-lays the control out and
    // empties it, except while reading. A value that is no member of the enumeration is
    // refused: the style stays, the writer returns false, and so does setProperty.
    TwaDateEditStyle EditStyle() const { return FEditStyle; }
    bool SetEditStyle(TwaDateEditStyle value);
    // The era drop-down is in use. Default true. False also turns Gengo off (without
    // validating). A new value re-lays out and, unless reading, shows the value again.
    bool EditGengo() const { return value_.EditGengo(); }
    void SetEditGengo(bool value);
    // The AM/PM drop-down and the 12-hour clock are in use. Default false. A new value
    // re-lays out and, unless reading, shows the value again.
    bool EditAmpm() const { return value_.EditAmpm(); }
    void SetEditAmpm(bool value);
    // The unit captions. Defaults "年", "月", "日", "時", "分", "秒". Every write re-lays out,
    // also with the same text; an empty caption is as wide as its margin.
    QString LabelYear() const { return FLabel[0]; }
    void SetLabelYear(const QString& value) { SetLabel(0, value); }
    QString LabelMonth() const { return FLabel[1]; }
    void SetLabelMonth(const QString& value) { SetLabel(1, value); }
    QString LabelDay() const { return FLabel[2]; }
    void SetLabelDay(const QString& value) { SetLabel(2, value); }
    QString LabelHour() const { return FLabel[3]; }
    void SetLabelHour(const QString& value) { SetLabel(3, value); }
    QString LabelMinute() const { return FLabel[4]; }
    void SetLabelMinute(const QString& value) { SetLabel(4, value); }
    QString LabelSecond() const { return FLabel[5]; }
    void SetLabelSecond(const QString& value) { SetLabel(5, value); }
    // In the styles with date and time: zero or more is the gap in pixels between the two
    // parts; a negative value puts the time on a second row, that far below. Default 7. A value
    // beyond ±10000 (wa::kMaxSpaceWidth), which no screen shows, is stored as ±10000, so that
    // the control always has a size it can show.
    int SpaceWidth() const { return FSpaceWidth; }
    void SetSpaceWidth(int value);
    // Two or four year digits. Default yddigit4. A new value re-lays out and shows the value
    // again, also while reading. A value that is no member is refused as for EditStyle.
    TwaYeardigitSet Yeardigit() const { return static_cast<TwaYeardigitSet>(value_.Yeardigit()); }
    bool SetYeardigit(TwaYeardigitSet value);
    // The caption of the message box. Default "日付時刻入力".
    QString DialogCaption() const { return QString::fromStdString(value_.DialogCaption()); }
    void SetDialogCaption(const QString& value) { value_.SetDialogCaption(value.toStdString()); }
    // The clipboard holds whole values. A paste into any field (Ctrl+V, Shift+Insert, the
    // context menu) reads the clipboard's text as a date and time (wa::ParseDateText: "2013/12/27",
    // "平成25年12月27日", "H25.12.27 9:05" …) and fills every shown field from it, firing OnChange
    // for each field it changes; a text that is no such date, lacks a shown part of the date or
    // names a date the control refuses changes nothing. A copy in any field (Ctrl+C,
    // Ctrl+Insert, the context menu) reads the value as DateTime does, so a fault is reported
    // as there and nothing is copied, and puts it on the clipboard in the form the fields show
    // it ("平成25年12月27日 9時5分3秒"); an empty control copies nothing. Pasting that text into
    // a control of the same settings gives the same value. Default false: the fields take only
    // typed digits, as without this property.
    bool PasteDate() const { return FPasteDate; }
    void SetPasteDate(bool value) { FPasteDate = value; }
    // A small button (objectName "CalendarButton") after the day caption opens a month
    // calendar below the control on the day the fields name (today when they name none).
    // Picking a day writes it into the era, year, month and day fields as if it had been typed,
    // each changed field firing OnChange, keeps the time fields and puts the focus on the day
    // field. Default false. Only the styles that show a day show the button; a new value
    // re-lays the control out.
    bool CalendarButton() const { return FCalendarButton; }
    void SetCalendarButton(bool value);

    // One value under two names: reading validates and composes it from the fields (the empty
    // marker 1872-12-31 while empty; 0 while reading); writing stores and shows it.
    double DateTime() {
        return RunOperation([this] { return value_.DateTime(); });
    }
    void SetDateTime(double value) {
        RunOperation([&] { value_.SetDateTime(value); });
    }
    double Date() { return DateTime(); }
    void SetDate(double value) { SetDateTime(value); }

    // The children; null before the first parent.
    TwaFieldCombo* GengoCombo() const { return FGengoCombo; }
    TwaFieldCombo* AmpmCombo() const { return FAmpmCombo; }
    TwaFieldEdit* YearEdit() const { return FYearEdit; }
    TwaFieldEdit* MonthEdit() const { return FMonthEdit; }
    TwaFieldEdit* DayEdit() const { return FDayEdit; }
    TwaFieldEdit* HourEdit() const { return FHourEdit; }
    TwaFieldEdit* MinuteEdit() const { return FMinuteEdit; }
    TwaFieldEdit* SecondEdit() const { return FSecondEdit; }
    TwaDateEditLabel* YearLabel() const { return FYearLabel; }
    TwaDateEditLabel* MonthLabel() const { return FMonthLabel; }
    TwaDateEditLabel* DayLabel() const { return FDayLabel; }
    TwaDateEditLabel* HourLabel() const { return FHourLabel; }
    TwaDateEditLabel* MinuteLabel() const { return FMinuteLabel; }
    TwaDateEditLabel* SecondLabel() const { return FSecondLabel; }

    // The parts of the value, each validating first (may end in wa::EAbort). The hour is 0 to
    // 11 on the 12-hour clock; the era parts are filled also while Gengo is false.
    int GengoYear() { return Int(1); }
    int Year() { return Int(2); }
    int Month() { return Int(3); }
    int Day() { return Int(4); }
    int Hour() { return Int(5); }
    int Minute() { return Int(6); }
    int Second() { return Int(7); }
    QString GengoStr() { return Str(0); }
    QString GengoYearStr() { return Str(1); }
    QString YearStr() { return Str(2); }
    QString MonthStr() { return Str(3); }
    QString DayStr() { return Str(4); }
    QString AmpmStr() { return Str(5); }
    QString HourStr() { return Str(6); }
    QString MinuteStr() { return Str(7); }
    QString SecondStr() { return Str(8); }

    // What the last validation or value write found: bit n for TwaDateEditError n.
    quint16 ErrorKinds() const { return value_.ErrorKinds().Bits(); }
    wa::TwaDateEditErrors ErrorKindSet() const { return value_.ErrorKinds(); }

    // Age in completed years and months from Date1 to Date2; AgeType 0 counts ordinarily,
    // any other legally. False (with both 0) when there is no age.
    static bool GetAge(double Date1, double Date2, int AgeType, int& gAge, int& gMonth);

    // The height of one row of fields, from the last layout.
    int RowHeight() const { return SingleHeight; }

  protected:
    void BuildChildren() override;
    void ArrangeFields(bool clear) override;
    bool CopiesWholeValue() const override { return FPasteDate; }
    QString WholeValueText() override { return QString::fromStdString(value_.ValueText()); }
    bool PasteWholeValue(const QString& text) override {
        return value_.PasteText(text.toStdString());
    }

  private:
    void SetLabel(int index, const QString& value);
    int Int(int index) {
        return RunOperation([&] { return value_.IntValue(index); });
    }
    QString Str(int index) {
        return RunOperation([&] { return QString::fromStdString(value_.StrValue(index)); });
    }
    std::array<QWidget*, wa::kDateChildCount> Children() const;
    void PlaceCalendarButton(const std::optional<wa::Bounds>& bounds);
    void OpenCalendar();
    void CalendarPicked(QDate day);

    wa::DateEditValue value_;
    TwaDateEditStyle FEditStyle = desYearMonthDay;
    int FSpaceWidth = 0;
    std::array<QString, 6> FLabel;
    int SingleHeight = 0;
    bool FPasteDate = false;
    bool FCalendarButton = false;
    // Made when the button is first shown, so that a control without it has only its fields.
    QToolButton* calendarButton_ = nullptr;
    QPointer<TwaCalendarPopup> calendar_;

    TwaFieldCombo* FGengoCombo = nullptr;
    TwaFieldCombo* FAmpmCombo = nullptr;
    TwaFieldEdit* FYearEdit = nullptr;
    TwaFieldEdit* FMonthEdit = nullptr;
    TwaFieldEdit* FDayEdit = nullptr;
    TwaFieldEdit* FHourEdit = nullptr;
    TwaFieldEdit* FMinuteEdit = nullptr;
    TwaFieldEdit* FSecondEdit = nullptr;
    TwaDateEditLabel* FYearLabel = nullptr;
    TwaDateEditLabel* FMonthLabel = nullptr;
    TwaDateEditLabel* FDayLabel = nullptr;
    TwaDateEditLabel* FHourLabel = nullptr;
    TwaDateEditLabel* FMinuteLabel = nullptr;
    TwaDateEditLabel* FSecondLabel = nullptr;
};
