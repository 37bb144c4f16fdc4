// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waDateEdit.h"

#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "abort.h"
#include "age.h"
#include "date_text.h"
#include "era_calendar.h"
#include "shown_text.h"
#include "today_value.h"
#include "waCalendarPopup.h"
#include "waDateKeys.h"
#include "waLayoutMetrics.h"
#include "waPaintedIcon.h"
#include "waShownText.h"
#include "weekday.h"

using wa::DateField;
using wa::FieldId;

namespace {

// A leaf of a wall calendar: a red band over two rows of days, drawn at the size it is shown.
void DrawCalendarLeaf(QPainter& painter, QSize devicePixels) {
    const double side = std::min(devicePixels.width(), devicePixels.height());
    // One pixel of the smallest picture, as many device pixels as it is scaled by.
    const double line = std::max(1.0, std::round(side / 16.0));
    const QRectF leaf(line / 2, line * 1.5, side - line, side - 2 * line);
    painter.setPen(QPen(QColor(64, 64, 64), line));
    painter.setBrush(Qt::white);
    painter.drawRect(leaf);
    painter.fillRect(QRectF(leaf.left(), leaf.top(), leaf.width(), side / 4.0), QColor(200, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64));
    const double cell = (side - 2.0 * line) / 4.0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(leaf.left() + cell * (column + 0.6),
                                    leaf.top() + side / 4.0 + cell * (row + 0.5), cell * 0.6,
                                    cell * 0.5));
    }
}

}  // namespace

TwaDateEdit::TwaDateEdit(QWidget* parent)
    : TwaEraFieldHost(parent, TwaFieldHostTraits{}, value_), value_(*this) {
    BuildIfParented();
}

void TwaDateEdit::BuildChildren() {
    FGengoCombo = InitCombo(FieldId(DateField::GengoCombo), QStringLiteral("GengoCombo"), true);
    SetItems(FieldId(DateField::GengoCombo), wa::EraSelectionItems());
    FEditStyle = desYearMonthDay;

    FYearEdit = InitFieldEdit(FieldId(DateField::YearEdit), QStringLiteral("YearEdit"));
    FYearLabel = InitUnitLabel(QStringLiteral("YearLabel"),
                               TwaShownText(WA_TRANSLATE_NOOP("WaControls", "年")));
    FMonthEdit = InitFieldEdit(FieldId(DateField::MonthEdit), QStringLiteral("MonthEdit"));
    FMonthLabel = InitUnitLabel(QStringLiteral("MonthLabel"),
                                TwaShownText(WA_TRANSLATE_NOOP("WaControls", "月")));
    FDayEdit = InitFieldEdit(FieldId(DateField::DayEdit), QStringLiteral("DayEdit"));
    FDayLabel = InitUnitLabel(QStringLiteral("DayLabel"),
                              TwaShownText(WA_TRANSLATE_NOOP("WaControls", "日")));

    // The AM/PM drop-down is enabled with the control but keeps its colours.
    FAmpmCombo = InitCombo(FieldId(DateField::AmpmCombo), QStringLiteral("AmpmCombo"), false);
    SetItems(FieldId(DateField::AmpmCombo),
             {wa::ShownText(wa::kAmpmItems[0]), wa::ShownText(wa::kAmpmItems[1])});

    FHourEdit = InitFieldEdit(FieldId(DateField::HourEdit), QStringLiteral("HourEdit"));
    FHourLabel = InitUnitLabel(QStringLiteral("HourLabel"),
                               TwaShownText(WA_TRANSLATE_NOOP("WaControls", "時")));
    FMinuteEdit = InitFieldEdit(FieldId(DateField::MinuteEdit), QStringLiteral("MinuteEdit"));
    FMinuteLabel = InitUnitLabel(QStringLiteral("MinuteLabel"),
                                 TwaShownText(WA_TRANSLATE_NOOP("WaControls", "分")));
    FSecondEdit = InitFieldEdit(FieldId(DateField::SecondEdit), QStringLiteral("SecondEdit"));
    FSecondLabel = InitUnitLabel(QStringLiteral("SecondLabel"),
                                 TwaShownText(WA_TRANSLATE_NOOP("WaControls", "秒")));

    // The short date format, the base date, the empty marker and the value defaults.
    value_.Build();
    SetCommonDefaults();
    const TwaDateEditLabel* captions[] = {FYearLabel, FMonthLabel,  FDayLabel,
                                          FHourLabel, FMinuteLabel, FSecondLabel};
    for (int i = 0; i < 6; ++i)
        FLabel[i] = captions[i]->Text();
    FSpaceWidth = 7;
    FPasteDate = false;
    SetFirstFocusCandidates({FieldId(DateField::GengoCombo), FieldId(DateField::YearEdit),
                             FieldId(DateField::AmpmCombo), FieldId(DateField::HourEdit)});
    ArrangeFields(true);
}

std::array<QWidget*, wa::kDateChildCount> TwaDateEdit::Children() const {
    return {FGengoCombo, FYearEdit,    FYearLabel,  FMonthEdit,  FMonthLabel,
            FDayEdit,    FDayLabel,    FAmpmCombo,  FHourEdit,   FHourLabel,
            FMinuteEdit, FMinuteLabel, FSecondEdit, FSecondLabel};
}

void TwaDateEdit::ArrangeFields(bool clear) {
    if (!Built())
        return;
    ResizeScope resizing(*this);
    const TwaFontLayoutMetrics metrics(font());
    if (clear)
        value_.SetEditEmpty();

    const std::array<QWidget*, wa::kDateChildCount> children = Children();
    wa::DateEditLayoutInput input;
    input.style = static_cast<wa::TwaDateEditStyle>(FEditStyle);
    input.editGengo = value_.EditGengo();
    input.editAmpm = value_.EditAmpm();
    input.spaceWidth = FSpaceWidth;
    input.yeardigit = value_.Yeardigit();
    input.calendarButton = FCalendarButton;
    input.weekday = FShowWeekday;
    for (int i = 0; i < 6; ++i)
        input.captions[i] = FLabel[i].toStdString();
    ReadBounds(children, input.previous);
    const wa::DateEditLayout layout = wa::LayoutDateEdit(input, metrics);

    // Validation then reads the first month or day of a style that hides them.
    if (layout.monthTextOne)
        FMonthEdit->setText(QStringLiteral("1"));
    if (layout.dayTextOne)
        FDayEdit->setText(QStringLiteral("1"));
    SingleHeight = layout.singleHeight;
    PlaceFields(children, layout.children);
    if (layout.yearMaxLength)
        FYearEdit->SetMaxLength(*layout.yearMaxLength);
    PlaceWeekday(layout.weekday);
    PlaceCalendarButton(layout.calendarButton);
    SetLayoutSize(QSize(layout.width, layout.height));

    // A field is named by its caption, or by what it holds while its caption is empty.
    static const char* const kHolds[] = {
        WA_TRANSLATE_NOOP("WaControls", "年"), WA_TRANSLATE_NOOP("WaControls", "月"),
        WA_TRANSLATE_NOOP("WaControls", "日"), WA_TRANSLATE_NOOP("WaControls", "時"),
        WA_TRANSLATE_NOOP("WaControls", "分"), WA_TRANSLATE_NOOP("WaControls", "秒")};
    const auto caption = [&](int i) {
        return FLabel[i].isEmpty() ? TwaShownText(kHolds[i]) : FLabel[i];
    };
    const NamedField named[] = {
        {FGengoCombo, TwaShownText(WA_TRANSLATE_NOOP("WaControls", "元号"))},
        {FYearEdit, caption(0)},
        {FMonthEdit, caption(1)},
        {FDayEdit, caption(2)},
        {FAmpmCombo, TwaShownText(WA_TRANSLATE_NOOP("WaControls", "午前午後"))},
        {FHourEdit, caption(3)},
        {FMinuteEdit, caption(4)},
        {FSecondEdit, caption(5)}};
    NameFields(named, TwaShownText(WA_TRANSLATE_NOOP("WaControls", "日付時刻入力")));
}

void TwaDateEdit::SetCalendarButton(bool value) {
    if (value == FCalendarButton)
        return;
    FCalendarButton = value;
    RunSetting([this] { ArrangeFields(false); });
    emit CalendarButtonChanged();
}

void TwaDateEdit::SetShowWeekday(bool value) {
    if (value == FShowWeekday)
        return;
    FShowWeekday = value;
    RunSetting([this] { ArrangeFields(false); });
    emit ShowWeekdayChanged();
}

namespace {

constexpr double kLastMoment = 2958465.0 + 86399999.0 / 86400000.0;  // 9999-12-31 23:59:59.999

}  // namespace

double TwaDateEdit::MinDate() const {
    return value_.Range().Minimum().value_or(wa::kBaseDate);
}

double TwaDateEdit::MaxDate() const {
    return value_.Range().Maximum().value_or(kLastMoment);
}

bool TwaDateEdit::SetMinDate(double value) {
    return SetRange(value, value_.Range().Maximum());
}

bool TwaDateEdit::SetMaxDate(double value) {
    return SetRange(value_.Range().Minimum(), value);
}

bool TwaDateEdit::setMinimumDateTime(const QDateTime& value) {
    return SetRange(value.isValid() ? std::optional(Serial(value)) : std::nullopt,
                    value_.Range().Maximum());
}

bool TwaDateEdit::setMaximumDateTime(const QDateTime& value) {
    return SetRange(value_.Range().Minimum(),
                    value.isValid() ? std::optional(Serial(value)) : std::nullopt);
}

bool TwaDateEdit::setDateTimeRange(const QDateTime& minimum, const QDateTime& maximum) {
    return SetRange(minimum.isValid() ? std::optional(Serial(minimum)) : std::nullopt,
                    maximum.isValid() ? std::optional(Serial(maximum)) : std::nullopt);
}

bool TwaDateEdit::setMaximumDate(const QDate& value) {
    return setMaximumDateTime(value.isValid() ? value.endOfDay() : QDateTime());
}

bool TwaDateEdit::setDateRange(const QDate& minimum, const QDate& maximum) {
    return setDateTimeRange(minimum.isValid() ? minimum.startOfDay() : QDateTime(),
                            maximum.isValid() ? maximum.endOfDay() : QDateTime());
}

bool TwaDateEdit::SetRange(std::optional<wa::TDateTime> minimum,
                           std::optional<wa::TDateTime> maximum) {
    wa::DateRange range;
    if (!range.Set(minimum, maximum))
        return false;
    if (StoreRange(range, FGengoCombo))
        emit RangeChanged();
    return true;
}

bool TwaDateEdit::SetRangePolicy(TwaRangePolicy value) {
    if (!IsEnumMember(value))
        return false;
    if (StoreRangePolicy(static_cast<wa::TwaRangePolicy>(value)))
        emit RangePolicyChanged();
    return true;
}

void TwaDateEdit::KeepInRange(wa::TDateTime formed) {
    RunSetting([&] {
        switch (value_.RangePolicy()) {
            case wa::rpReport:
                break;
            case wa::rpClamp:
                value_.SetDateTime(value_.NearestInRange(formed));
                value_.ShowValue();
                break;
            case wa::rpRestore:
                if (toldValue_ == wa::kEmptyMarker) {
                    value_.SetEditEmpty();
                } else {
                    value_.SetDateTime(toldValue_);
                    value_.ShowValue();
                }
                break;
            case wa::rpClear:
                value_.SetEditEmpty();
                break;
            case wa::rpRefuse:
                for (int field = 0; field < wa::kDateFieldCount; ++field) {
                    if (FieldWidget(field) && qobject_cast<TwaFieldCombo*>(FieldWidget(field)))
                        SetItemIndex(field, keptItems_[field]);
                    else
                        SetText(field, keptTexts_[field]);
                }
                break;
        }
        FieldsChanged();
    });
}

void TwaDateEdit::PlaceWeekday(const std::optional<wa::Bounds>& bounds) {
    if (!bounds) {
        if (weekdayLabel_)
            weekdayLabel_->hide();
        return;
    }
    if (!weekdayLabel_)
        weekdayLabel_ = InitUnitLabel(QStringLiteral("WeekdayLabel"), QString());
    PlaceField(weekdayLabel_, QRect(bounds->left, bounds->top, bounds->width, bounds->height),
               true);
    ShowTypedWeekday();
}

void TwaDateEdit::ShowTypedWeekday() {
    if (weekdayLabel_ && !weekdayLabel_->isHidden())
        weekdayLabel_->SetText(QString::fromStdString(wa::WeekdayCaption(value_.TypedDate())));
}

void TwaDateEdit::PlaceCalendarButton(const std::optional<wa::Bounds>& bounds) {
    if (!bounds) {
        if (calendarButton_)
            calendarButton_->hide();
        if (calendar_)
            calendar_->close();
        return;
    }
    if (!calendarButton_) {
        calendarButton_ = new QToolButton(this);
        calendarButton_->setObjectName(QStringLiteral("CalendarButton"));
        // The focus stays in the fields while the mouse opens the calendar.
        calendarButton_->setFocusPolicy(Qt::NoFocus);
        calendarButton_->setToolTip(TwaShownText(WA_TRANSLATE_NOOP("WaControls", "カレンダー")));
        connect(calendarButton_, &QToolButton::clicked, this, &TwaDateEdit::OpenCalendar);
        // A read-only control's calendar does not open: its button says so.
        connect(this, &TwaFieldHost::ReadOnlyChanged, calendarButton_,
                [this] { calendarButton_->setEnabled(!ReadOnly()); });
        calendarButton_->setEnabled(!ReadOnly());
    }
    calendarButton_->setGeometry(bounds->left, bounds->top, bounds->width, bounds->height);
    const int side = std::max(8, bounds->height * 3 / 5);
    calendarButton_->setIcon(wa::PaintedIcon(DrawCalendarLeaf));
    calendarButton_->setIconSize(QSize(side, side));
    calendarButton_->show();
}

void TwaDateEdit::OpenCalendar() {
    // A read-only control's calendar does not open, as its lists do not.
    if (ReadOnly())
        return;
    if (!calendar_) {
        calendar_ = new TwaCalendarPopup(this);
        connect(calendar_, &TwaCalendarPopup::Picked, this, &TwaDateEdit::CalendarPicked);
        connect(calendar_, &TwaCalendarPopup::TodayRequested, this, [this] {
            if (ReadOnly())
                return;
            wa::DropAbort([this] {
                WriteToday(true);
                FocusField(FieldId(DateField::DayEdit));
            });
        });
    }
    calendar_->setFont(font());
    calendar_->SetTodayButton(FTodayKeys);
    calendar_->SetDayRange(minimumDate(), maximumDate());
    std::optional<wa::CivilDate> day = value_.TypedDate();
    if (!day)
        day = wa::DecodeDate(wa::Now());
    const QDate shown = day ? QDate(day->year, day->month, day->day) : QDate();
    calendar_->Open(shown, Gengo(), ShowGannen(), QRect(mapToGlobal(QPoint(0, 0)), size()));
}

void TwaDateEdit::CalendarPicked(QDate day) {
    // The control may have become read-only while its calendar was open.
    if (ReadOnly())
        return;
    // One change: the value signals tell the picked day, not each field on the way.
    wa::DropAbort([&] {
        Changing([&] {
            // The era drop-down changes as a selection in its list would: with OnChange.
            const int era = FGengoCombo->currentIndex();
            value_.TypeDate({day.year(), day.month(), day.day()});
            if (FGengoCombo->currentIndex() != era)
                FieldChange(FGengoCombo);
        });
        FocusField(FieldId(DateField::DayEdit));
    });
}

void TwaDateEdit::SetTodayKeys(bool value) {
    Store(FTodayKeys, value, &TwaDateEdit::TodayKeysChanged);
}

bool TwaDateEdit::ControlKey(QWidget* field, int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<TwaDateKey> asked = DateKeyOf(key, modifiers);
    if (!asked)
        return false;
    if (*asked == TwaDateKey::OpenCalendar) {
        // The date fields open the calendar, as long as its button is shown.
        const bool dateField =
            field == FGengoCombo || field == FYearEdit || field == FMonthEdit || field == FDayEdit;
        if (!dateField || !calendarButton_ || calendarButton_->isHidden())
            return false;
        OpenCalendar();
        return true;
    }
    if (!FTodayKeys)
        return false;
    const bool date = *asked == TwaDateKey::TodayDate;
    const auto style = static_cast<wa::TwaDateEditStyle>(FEditStyle);
    if (!(date ? wa::StyleShowsDate(style) : wa::StyleShowsTime(style)))
        return false;
    if (!ReadOnly())
        WriteToday(date);
    return true;
}

bool TwaDateEdit::WriteToday(bool date) {
    std::optional<wa::TDateTime> current;
    if (const auto probed = value_.Probe(); probed && !probed->empty)
        current = probed->value;
    const std::optional<wa::TDateTime> value =
        wa::TodayValue(static_cast<wa::TwaDateEditStyle>(FEditStyle),
                       date ? wa::TodayPart::Date : wa::TodayPart::Time, current, wa::Now());
    if (!value)
        return false;
    SetDateTime(*value);
    return true;
}

bool TwaDateEdit::SetEditStyle(TwaDateEditStyle value) {
    if (!IsEnumMember(value))
        return false;
    if (value == FEditStyle)
        return true;
    FEditStyle = value;
    if (!Reading())
        RunSetting([this] { ArrangeFields(true); });
    emit EditStyleChanged();
    return true;
}

void TwaDateEdit::SetEditGengo(bool value) {
    if (value == value_.EditGengo())
        return;
    const bool gengo = Gengo();
    value_.StoreEditGengo(value);
    RunSetting([this] {
        ArrangeFields(false);
        if (!Reading())
            value_.ShowValue();
    });
    emit EditGengoChanged();
    if (Gengo() != gengo)
        emit GengoChanged();
}

void TwaDateEdit::SetEditAmpm(bool value) {
    if (value == value_.EditAmpm())
        return;
    value_.StoreEditAmpm(value);
    RunSetting([this] {
        ArrangeFields(false);
        if (!Reading())
            value_.ShowValue();
    });
    emit EditAmpmChanged();
}

void TwaDateEdit::SetLabel(int index, const QString& value) {
    TwaDateEditLabel* captions[] = {FYearLabel, FMonthLabel,  FDayLabel,
                                    FHourLabel, FMinuteLabel, FSecondLabel};
    static constexpr void (TwaDateEdit::*kChanged[])() = {
        &TwaDateEdit::LabelYearChanged,   &TwaDateEdit::LabelMonthChanged,
        &TwaDateEdit::LabelDayChanged,    &TwaDateEdit::LabelHourChanged,
        &TwaDateEdit::LabelMinuteChanged, &TwaDateEdit::LabelSecondChanged};
    const bool changed = value != FLabel[index];
    if (captions[index])
        captions[index]->SetText(value);
    FLabel[index] = value;
    RunSetting([this] { ArrangeFields(false); });
    if (changed)
        emit(this->*kChanged[index])();
}

void TwaDateEdit::SetSpaceWidth(int value) {
    value = wa::ClampSpaceWidth(value);
    if (value == FSpaceWidth)
        return;
    FSpaceWidth = value;
    RunSetting([this] { ArrangeFields(false); });
    emit SpaceWidthChanged();
}

bool TwaDateEdit::SetYeardigit(TwaYeardigitSet value) {
    if (!IsEnumMember(value))
        return false;
    if (value == Yeardigit())
        return true;
    value_.StoreYeardigit(static_cast<wa::TwaYeardigitSet>(value));
    RunSetting([this] {
        ArrangeFields(false);
        value_.ShowValue();
    });
    emit YeardigitChanged();
    return true;
}

void TwaDateEdit::SetDialogCaption(const QString& value) {
    if (value == DialogCaption())
        return;
    value_.SetDialogCaption(value.toStdString());
    emit DialogCaptionChanged();
}

QDateTime TwaDateEdit::dateTimeValue() {
    return ReadQuietly([](wa::DateEditValue& value) {
               const double read = value.DateTime();
               return value.StoredIsEmpty() ? QDateTime() : QtDateTime(read);
           })
        .value_or(QDateTime());
}

bool TwaDateEdit::SetDateTimeValue(const QDateTime& value) {
    const auto written = RunQuietly([&] {
        return value.isValid() ? value_.WriteExactly(Serial(value)) : value_.EmptyExactly();
    });
    return written.value_or(false);
}

bool TwaDateEdit::SetDateValue(const QDate& value) {
    const auto written = RunQuietly([&] {
        return value.isValid() ? value_.WriteExactly(SerialDay(value)) : value_.EmptyExactly();
    });
    return written.value_or(false);
}

double TwaDateEdit::DateTimeProperty() {
    return ReadQuietly([](wa::DateEditValue& value) { return value.DateTime(); })
        .value_or(toldValue_);
}

int TwaDateEdit::QuietInt(int index) {
    return ReadQuietly([index](wa::DateEditValue& value) { return value.IntValue(index); })
        .value_or(0);
}

QString TwaDateEdit::QuietStr(int index) {
    return ReadQuietly([index](wa::DateEditValue& value) {
               return QString::fromStdString(value.StrValue(index));
           })
        .value_or(QString());
}

bool TwaDateEdit::PasteWholeValue(const QString& text) {
    // A clipboard longer than any date text is refused whole: converting one character past the
    // limit is enough to tell.
    const auto limit = static_cast<qsizetype>(wa::kMaxDateTextLength) + 1;
    return value_.PasteText(text.left(limit).toStdString());
}

void TwaDateEdit::AnnounceRecord() {
    const quint32 kinds = value_.ErrorKinds().Bits();
    if (kinds != toldErrorKinds_) {
        toldErrorKinds_ = kinds;
        emit ErrorKindsChanged();
    }
}

void TwaDateEdit::AnnounceValue() {
    ShowTypedWeekday();
    const auto probed = value_.Probe();
    if (probed && !probed->empty && !value_.InRange(probed->value) && !keepingInRange_) {
        keepingInRange_ = true;
        KeepInRange(probed->value);
        keepingInRange_ = false;
        return;
    }
    if (!probed || probed->empty || value_.InRange(probed->value)) {
        for (int field = 0; field < wa::kDateFieldCount; ++field) {
            keptTexts_[field] = Text(field);
            keptItems_[field] = ItemIndex(field);
        }
    }
    TellAcceptable(probed.has_value());
    if (!probed)
        return;
    const wa::TDateTime value = probed->empty ? wa::kEmptyMarker : probed->value;
    if (value == toldValue_)
        return;
    const QDate day = Told(toldValue_).date();
    toldValue_ = value;
    const QDateTime now = Told(value);
    emit dateTimeChanged(now);
    if (now.date() != day)
        emit dateChanged(now.date());
}

bool TwaDateEdit::GetAge(double Date1, double Date2, int AgeType, int& gAge, int& gMonth) {
    return wa::GetAge(Date1, Date2, AgeType, gAge, gMonth);
}
