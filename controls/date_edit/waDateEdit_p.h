// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

#include <array>
#include <optional>
#include <string>

#include "date_edit_layout.h"
#include "date_edit_value.h"
#include "waDateEdit.h"
#include "waEraFieldHost_p.h"

class QToolButton;
class TwaCalendarPopup;

/// The state of a TwaDateEdit and what its settings do beyond storing: the value core, the
/// children, the range policy at work, the weekday caption and the calendar.
class TwaDateEditPrivate : public TwaEraFieldHostPrivate {
    Q_DECLARE_PUBLIC(TwaDateEdit)

  public:
    TwaDateEditPrivate();

    ///@{
    /// What this control does in its own way (see TwaFieldHostPrivate).
    void BuildChildren() override;
    void ArrangeFields(bool clear) override;
    void AnnounceValue() override;
    void AnnounceRecord() override;
    bool InputAcceptable() const override;
    bool CopiesWholeValue() const override;
    QString WholeValueText() override;
    bool PasteWholeValue(const QString& text) override;
    bool ControlKey(QWidget* field, int key, Qt::KeyboardModifiers modifiers) override;
    ///@}

    /// The fourteen children in the order the core layout takes them.
    std::array<QWidget*, wa::kDateChildCount> Children() const;
    void PlaceCalendarButton(const std::optional<wa::Bounds>& bounds);
    std::optional<RangeEnd> DayEnd(QDate day, bool last) const override;
    void TellRange(const wa::DateRange& before) override;
    void WriteNearestInRange(wa::TDateTime formed) override;
    void RestoreTold() override;
    void PlaceWeekday(const std::optional<wa::Bounds>& bounds);
    void ShowTypedWeekday();
    void OpenCalendar();
    void CalendarPicked(QDate day);
    /// Writes today's date (date) or the current time; false when the style shows no such part.
    bool WriteToday(bool date);
    void SetLabel(int index, const QString& value);

    ///@{
    /// The value parts, validating (Int, Str) or quiet (QuietInt, QuietStr, see dateTimeValue).
    int Int(int index);
    QString Str(int index);
    int QuietInt(int index);
    QString QuietStr(int index);
    ///@}
    /// read run by wa::DateEditValue::ReadQuietly with the last value told to fall back on.
    template <class Read>
    auto ReadQuietly(Read read)
        -> std::optional<decltype(read(std::declval<wa::DateEditValue&>()))> {
        const auto answer = RunQuietly([&] { return value_.ReadQuietly(toldValue_, read); });
        return answer ? *answer : std::nullopt;
    }
    /// A value as the signals tell it: invalid for the empty marker.
    static QDateTime Told(wa::TDateTime value);

    wa::DateEditValue value_;
    TwaDateEdit::TwaDateEditStyle FEditStyle = TwaDateEdit::desYearMonthDay;
    int FSpaceWidth = 0;
    std::array<QString, 6> FLabel;
    int SingleHeight = 0;
    ///@{
    /// What the value signals last told, and the error kinds as last told.
    wa::TDateTime toldValue_ = wa::kEmptyMarker;
    quint32 toldErrorKinds_ = 0;
    ///@}
    bool FPasteDate = false;
    bool FCalendarButton = false;
    bool FTodayKeys = false;
    bool FShowWeekday = false;
    /// Made when the weekday is first shown, as the calendar button is.
    TwaDateEditLabel* weekdayLabel_ = nullptr;
    /// Made when the button is first shown, so that a control without it has only its fields.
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
