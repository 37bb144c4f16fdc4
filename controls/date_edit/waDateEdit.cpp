// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waDateEdit.h"
#include "waDateEdit_p.h"
#include "waEnumMember.h"

#include <QMetaMethod>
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
    // Everything is measured from the shorter side and drawn from the top left corner, so in a
    // picture that is not square the rest stays unpainted.
    const double side = std::min(devicePixels.width(), devicePixels.height());
    // One pixel of the smallest picture, as many device pixels as it is scaled by.
    const double line = std::max(1.0, std::round(side / 16.0));
    // A pen stroke lies half on each side of the rectangle's edge, so the edge is set half a line
    // in to keep the stroke whole. At 16 pixels the line is 1 and the leaf runs from 0.5 to 15.5
    // across and from 1.5 to 15.5 down; at 32 pixels the line is 2 and it runs from 1 to 31 and
    // from 3 to 31.
    const QRectF leaf(line / 2, line * 1.5, side - line, side - 2 * line);
    painter.setPen(QPen(QColor(64, 64, 64), line));
    painter.setBrush(Qt::white);
    painter.drawRect(leaf);
    // Painted after the white leaf, which would otherwise cover it.
    painter.fillRect(QRectF(leaf.left(), leaf.top(), leaf.width(), side / 4.0), QColor(200, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64));
    // A quarter of the leaf's height. At 16 pixels that is 3.5, so a day is 2.1 wide and 1.75
    // high, the first one starts at 2.6 across and 7.25 down, and the second row ends at 12.5,
    // inside the leaf's lower edge at 15.5.
    const double cell = (side - 2.0 * line) / 4.0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(leaf.left() + cell * (column + 0.6),
                                    leaf.top() + side / 4.0 + cell * (row + 0.5), cell * 0.6,
                                    cell * 0.5));
    }
}

}  // namespace

// The Qt enumerations number their members as the core's do.
static_assert(+TwaDateEdit::desYearMonthDayHMS == +wa::desYearMonthDayHMS &&
              +TwaDateEdit::desYearMonthDayHM == +wa::desYearMonthDayHM &&
              +TwaDateEdit::desYearMonthDayH == +wa::desYearMonthDayH &&
              +TwaDateEdit::desYearMonthDay == +wa::desYearMonthDay &&
              +TwaDateEdit::desYearMonth == +wa::desYearMonth &&
              +TwaDateEdit::desYear == +wa::desYear &&
              +TwaDateEdit::desHourMinuteSecond == +wa::desHourMinuteSecond &&
              +TwaDateEdit::desHourMinute == +wa::desHourMinute &&
              +TwaDateEdit::desHour == +wa::desHour);

// The base class is constructed before value_, so its two pointers to the value are set in the
// body, once value_ exists. Both point into this object and must not outlive it.
TwaDateEditPrivate::TwaDateEditPrivate()
    : TwaEraFieldHostPrivate(wa::kDateFieldCount), value_(*this) {
    valueCore = &value_;
    eraValue = &value_;
}

// The value in the form the signals carry: the empty marker becomes an invalid QDateTime, whose
// date() is invalid too, so AnnounceValue can compare days across a change to or from empty.
QDateTime TwaDateEditPrivate::Told(wa::TDateTime value) {
    return value == wa::kEmptyMarker ? QDateTime() : QtDateTime(value);
}

// One whole-number part of the value, by the index its callers below use: 1 era year, 2 year, 3
// month, 4 day, 5 hour, 6 minute, 7 second. Str numbers its parts differently from the hour on.
int TwaDateEditPrivate::Int(int index) {
    return RunOperation([&] { return value_.IntValue(index); });
}

// One part as text: 0 era, 1 era year, 2 year, 3 month, 4 day, 5 AM/PM, 6 hour, 7 minute, 8
// second. AM/PM takes a place here that Int does not have, so the hour is 6 here and 5 there.
QString TwaDateEditPrivate::Str(int index) {
    return RunOperation([&] { return QString::fromStdString(value_.StrValue(index)); });
}

TwaDateEdit::TwaDateEdit(QWidget* parent) : TwaDateEdit(*new TwaDateEditPrivate, parent) {}

// Takes the private object from the caller, so that a subclass can hand in one derived from
// TwaDateEditPrivate.
TwaDateEdit::TwaDateEdit(TwaDateEditPrivate& dd, QWidget* parent) : TwaEraFieldHost(dd, parent) {
    BuildIfParented();
}

// Creates the fields and captions, then sets up the value and the defaults, and arranges last,
// because ArrangeFields reads all of them: the child widgets, the style, the captions in FLabel
// and the space width.
void TwaDateEditPrivate::BuildChildren() {
    Q_Q(TwaDateEdit);
    FGengoCombo = InitCombo(FieldId(DateField::GengoCombo), QStringLiteral("GengoCombo"), true);
    SetItems(FieldId(DateField::GengoCombo), wa::EraSelectionItems());
    FEditStyle = TwaDateEdit::desYearMonthDay;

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
    // FLabel is the copy of the captions that the layout and the label getters read. Its order,
    // year, month, day, hour, minute, second, is the one SetLabel and the field names in
    // ArrangeFields count by, so all of them have to change together.
    const TwaDateEditLabel* captions[] = {FYearLabel, FMonthLabel,  FDayLabel,
                                          FHourLabel, FMinuteLabel, FSecondLabel};
    for (int i = 0; i < 6; ++i)
        FLabel[i] = captions[i]->Text();
    FSpaceWidth = 7;
    FPasteDate = false;
    // The date part can begin with the era or the year, the time part with AM/PM or the hour.
    SetFirstFocusCandidates({FieldId(DateField::GengoCombo), FieldId(DateField::YearEdit),
                             FieldId(DateField::AmpmCombo), FieldId(DateField::HourEdit)});
    // Clearing here starts the control with an empty entry.
    ArrangeFields(true);
}

// The order is a contract with wa::LayoutDateEdit: entry i of the bounds read from the widgets and
// entry i of the bounds it gives back belong to widget i here. The weekday label and the calendar
// button are not in the list, as the layout returns their places separately.
std::array<QWidget*, wa::kDateChildCount> TwaDateEditPrivate::Children() const {
    return {FGengoCombo, FYearEdit,    FYearLabel,  FMonthEdit,  FMonthLabel,
            FDayEdit,    FDayLabel,    FAmpmCombo,  FHourEdit,   FHourLabel,
            FMinuteEdit, FMinuteLabel, FSecondEdit, FSecondLabel};
}

// Collects the settings into a layout input, lets wa::LayoutDateEdit work out the places from it
// and the font, and applies the result to the widgets. The setters store their new value first and
// then call this. With clear the entry is emptied as well, which building and a change of style
// ask for; the other settings keep it.
void TwaDateEditPrivate::ArrangeFields(bool clear) {
    Q_Q(TwaDateEdit);
    // A setter can get here before the children are built, when there is nothing to place yet.
    if (!q->Built())
        return;
    // Held until the function returns, so it covers the moves of the children as well as
    // SetLayoutSize at the end.
    ResizeScope resizing(*this);
    const TwaFontLayoutMetrics metrics(q->font());
    // Emptying has to come before the month or day is set to "1" below, which it would undo.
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
    // The places the children have now are part of the input, so they are read before PlaceFields
    // moves anything.
    ReadBounds(children, input.previous);
    const wa::DateEditLayout layout = wa::LayoutDateEdit(input, metrics);

    // Validation then reads the first month or day of a style that hides them.
    if (layout.monthTextOne)
        FMonthEdit->setText(QStringLiteral("1"));
    // Done after the layout is known, as it is the layout that tells whether the style needs the
    // fixed first day.
    if (layout.dayTextOne)
        FDayEdit->setText(QStringLiteral("1"));
    SingleHeight = layout.singleHeight;
    PlaceFields(children, layout.children);
    // No length in the layout leaves the year field's limit as it is.
    if (layout.yearMaxLength)
        FYearEdit->SetMaxLength(*layout.yearMaxLength);
    // The weekday label and the calendar button take an optional place: without one they are
    // hidden.
    PlaceWeekday(layout.weekday);
    PlaceCalendarButton(layout.calendarButton);
    SetLayoutSize(QSize(layout.width, layout.height));

    // A field is named by its caption, or by what it holds while its caption is empty.
    static const char* const kHolds[] = {
        WA_TRANSLATE_NOOP("WaControls", "年"), WA_TRANSLATE_NOOP("WaControls", "月"),
        WA_TRANSLATE_NOOP("WaControls", "日"), WA_TRANSLATE_NOOP("WaControls", "時"),
        WA_TRANSLATE_NOOP("WaControls", "分"), WA_TRANSLATE_NOOP("WaControls", "秒")};
    // kHolds keeps the untranslated texts, and each call translates the one it needs. With the
    // month caption set to an empty string the month field is still named "月"; with the caption
    // "M" it is named "M".
    const auto caption = [&](int i) {
        return FLabel[i].isEmpty() ? TwaShownText(kHolds[i]) : FLabel[i];
    };
    // The two drop-downs have no caption of their own, so they get fixed names.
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

// The flag is stored before the layout runs, because ArrangeFields reads it, and the signal comes
// last, when the button has been placed or hidden. An unchanged value does neither.
void TwaDateEdit::SetCalendarButton(bool value) {
    Q_D(TwaDateEdit);
    if (value == d->FCalendarButton)
        return;
    d->FCalendarButton = value;
    d->RunSetting([this, d] { d->ArrangeFields(false); });
    emit calendarButtonChanged(CalendarButton());
}

// Works as SetCalendarButton does. The entry is kept, and PlaceWeekday fills the label from it
// when the layout gives the label a place.
void TwaDateEdit::SetShowWeekday(bool value) {
    Q_D(TwaDateEdit);
    if (value == d->FShowWeekday)
        return;
    d->FShowWeekday = value;
    d->RunSetting([this, d] { d->ArrangeFields(false); });
    emit showWeekdayChanged(ShowWeekday());
}

namespace {

// Days and a fraction of a day, the last millisecond before day 2958466. A double of this size
// still steps by about 40 microseconds, so the millisecond is not lost in it.
constexpr double kLastMoment = 2958465.0 + 86399999.0 / 86400000.0;  // 9999-12-31 23:59:59.999

}  // namespace

// Without a minimum this gives the base date, so the result alone does not tell an open end from
// one set to that same date.
double TwaDateEdit::MinDate() const {
    Q_D(const TwaDateEdit);
    return d->value_.Range().Minimum().value_or(wa::kBaseDate);
}

double TwaDateEdit::MaxDate() const {
    Q_D(const TwaDateEdit);
    return d->value_.Range().Maximum().value_or(kLastMoment);
}

// The other end is passed on as it is stored and not as MaxDate() gives it: an open end stays open
// and does not turn into the default limit.
bool TwaDateEdit::SetMinDate(double value) {
    Q_D(TwaDateEdit);
    return d->SetRange(value, d->value_.Range().Maximum());
}

bool TwaDateEdit::SetMaxDate(double value) {
    Q_D(TwaDateEdit);
    return d->SetRange(d->value_.Range().Minimum(), value);
}

// An invalid value removes the minimum and leaves the maximum as it is. SetMinDate has no such
// value, since each double it gets is passed on as an end.
bool TwaDateEdit::setMinimumDateTime(const QDateTime& value) {
    Q_D(TwaDateEdit);
    return d->SetRange(
        value.isValid() ? std::optional(TwaFieldHostPrivate::Serial(value)) : std::nullopt,
        d->value_.Range().Maximum());
}

bool TwaDateEdit::setMaximumDateTime(const QDateTime& value) {
    Q_D(TwaDateEdit);
    return d->SetRange(
        d->value_.Range().Minimum(),
        value.isValid() ? std::optional(TwaFieldHostPrivate::Serial(value)) : std::nullopt);
}

// Both ends go in with one call. Moving a range from 2020 to 2030 with the single setters, minimum
// first, would pass through a range that starts in 2030 and ends in 2020.
bool TwaDateEdit::setDateTimeRange(const QDateTime& minimum, const QDateTime& maximum) {
    Q_D(TwaDateEdit);
    return d->SetRange(
        minimum.isValid() ? std::optional(TwaFieldHostPrivate::Serial(minimum)) : std::nullopt,
        maximum.isValid() ? std::optional(TwaFieldHostPrivate::Serial(maximum)) : std::nullopt);
}

// Turns a day into an end of the range that takes in the whole day: its first moment for a
// minimum, its last for a maximum. Qt is asked for these moments, because in some time zones a
// clock change leaves a day without a midnight.
std::optional<TwaDateEditPrivate::RangeEnd> TwaDateEditPrivate::DayEnd(QDate day, bool last) const {
    // An invalid day removes that end.
    if (!day.isValid())
        return RangeEnd();
    return RangeEnd(Serial(last ? day.endOfDay() : day.startOfDay()));
}

// Called once value_ holds the new range, with the one it had before. The single signals compare
// the stored ends, not the dates told: setting a minimum equal to the base date where there was
// none is a change, though minimumDateTime() gives the same date before and after.
void TwaDateEditPrivate::TellRange(const wa::DateRange& before) {
    Q_Q(TwaDateEdit);
    const QDateTime minimum = q->minimumDateTime();
    const QDateTime maximum = q->maximumDateTime();
    emit q->rangeChanged(minimum, maximum);
    if (before.Minimum() != value_.Range().Minimum())
        emit q->minimumDateTimeChanged(minimum);
    if (before.Maximum() != value_.Range().Maximum())
        emit q->maximumDateTimeChanged(maximum);
}

// SetDateTime sets the value and ShowValue then writes it into the fields.
void TwaDateEditPrivate::WriteNearestInRange(wa::TDateTime formed) {
    value_.SetDateTime(value_.NearestInRange(formed));
    value_.ShowValue();
}

// Puts back the value that was last announced. The empty marker stands for an empty entry and is
// not a date, so it takes its own way and is not passed to SetDateTime.
void TwaDateEditPrivate::RestoreTold() {
    if (toldValue_ == wa::kEmptyMarker) {
        value_.SetEditEmpty();
    } else {
        value_.SetDateTime(toldValue_);
        value_.ShowValue();
    }
}

// The label is created the first time the layout gives it a place and from then on only hidden and
// shown again, so weekdayLabel_ is null in a control that has never shown a weekday.
void TwaDateEditPrivate::PlaceWeekday(const std::optional<wa::Bounds>& bounds) {
    if (!bounds) {
        if (weekdayLabel_)
            weekdayLabel_->hide();
        return;
    }
    if (!weekdayLabel_)
        weekdayLabel_ = InitUnitLabel(QStringLiteral("WeekdayLabel"), QString());
    PlaceField(weekdayLabel_, QRect(bounds->left, bounds->top, bounds->width, bounds->height),
               true);
    // Comes after PlaceField, because ShowTypedWeekday passes over a label that is still hidden.
    ShowTypedWeekday();
}

// Follows the date in the fields, and AnnounceValue calls it before it looks at the value, so the
// weekday is renewed even when no signal follows. isHidden() is asked and not isVisible(): the
// label of a control whose window is not shown yet is filled too.
void TwaDateEditPrivate::ShowTypedWeekday() {
    if (weekdayLabel_ && !weekdayLabel_->isHidden())
        weekdayLabel_->SetText(QString::fromStdString(wa::WeekdayCaption(value_.TypedDate())));
}

void TwaDateEditPrivate::PlaceCalendarButton(const std::optional<wa::Bounds>& bounds) {
    Q_Q(TwaDateEdit);
    if (!bounds) {
        if (calendarButton_)
            calendarButton_->hide();
        // A calendar that is open goes with its button.
        if (calendar_)
            calendar_->close();
        return;
    }
    // Created once and kept. The connections belong in this branch: made at each layout, they
    // would open the calendar several times for one click.
    if (!calendarButton_) {
        calendarButton_ = new QToolButton(q);
        calendarButton_->setObjectName(QStringLiteral("CalendarButton"));
        // The focus stays in the fields while the mouse opens the calendar.
        calendarButton_->setFocusPolicy(Qt::NoFocus);
        calendarButton_->setToolTip(TwaShownText(WA_TRANSLATE_NOOP("WaControls", "カレンダー")));
        QObject::connect(calendarButton_, &QToolButton::clicked, q, [this] { OpenCalendar(); });
        // A read-only control's calendar does not open: its button says so.
        QObject::connect(q, &TwaFieldHost::readOnlyChanged, calendarButton_,
                         [this, q] { calendarButton_->setEnabled(!q->ReadOnly()); });
        // The connection above tells only later changes, so the present state is set by hand.
        calendarButton_->setEnabled(!q->ReadOnly());
    }
    calendarButton_->setGeometry(bounds->left, bounds->top, bounds->width, bounds->height);
    // Three fifths of the button's height in whole pixels, but at least 8: a height of 22 gives
    // 13, a height of 12 gives 7 and so 8.
    const int side = std::max(8, bounds->height * 3 / 5);
    calendarButton_->setIcon(wa::PaintedIcon(DrawCalendarLeaf));
    calendarButton_->setIconSize(QSize(side, side));
    calendarButton_->show();
}

// Opens the popup on the typed date, or on today where the fields hold none. The popup is made on
// the first call and used again after that, so what may have changed since, the font, the today
// button and the range, is set on each opening.
void TwaDateEditPrivate::OpenCalendar() {
    Q_Q(TwaDateEdit);
    // A read-only control's calendar does not open, as its lists do not.
    if (q->ReadOnly())
        return;
    if (!calendar_) {
        calendar_ = new TwaCalendarPopup(q);
        QObject::connect(calendar_, &TwaCalendarPopup::Picked, q,
                         [this](QDate day) { CalendarPicked(day); });
        QObject::connect(calendar_, &TwaCalendarPopup::TodayRequested, q, [this, q] {
            if (q->ReadOnly())
                return;
            wa::DropAbort([this] {
                // Writes today's date as the key for it does, and then moves to the day field, as
                // a pick in the grid does.
                WriteToday(true);
                FocusField(FieldId(DateField::DayEdit));
            });
        });
    }
    // These three come before Open, which takes the popup's size from its contents, selects the
    // day within the range and enables the month buttons by that range.
    calendar_->setFont(q->font());
    calendar_->SetTodayButton(FTodayKeys);
    calendar_->SetDayRange(q->minimumDate(), q->maximumDate());
    // TypedDate() gives nothing while the fields hold no date. If today cannot be decoded either,
    // an invalid day is passed on and the popup opens on its first day, 1873-01-01.
    std::optional<wa::CivilDate> day = value_.TypedDate();
    if (!day)
        day = wa::DecodeDate(wa::Now());
    const QDate shown = day ? QDate(day->year, day->month, day->day) : QDate();
    // The whole control in global coordinates, not just its button: the popup lines up with the
    // control's left edge and goes above the control where there is no room below.
    calendar_->Open(shown, q->Gengo(), q->ShowGannen(),
                    QRect(q->mapToGlobal(QPoint(0, 0)), q->size()));
}

// Enters the picked day through TypeDate, into the fields, and so differs from the today button,
// which sets the value.
void TwaDateEditPrivate::CalendarPicked(QDate day) {
    Q_Q(TwaDateEdit);
    // The control may have become read-only while its calendar was open.
    if (q->ReadOnly())
        return;
    // One change: the value signals tell the picked day, not each field on the way.
    wa::DropAbort([&] {
        Changing([&] {
            // The era drop-down changes as a selection in its list would: with OnChange.
            const int era = FGengoCombo->currentIndex();
            // TypeDate may select another era. Going from 2019-04-30 to 2019-05-01 leads from
            // Heisei to Reiwa, and then the drop-down's change is reported; within one era the
            // index stays and nothing is reported for it.
            value_.TypeDate({day.year(), day.month(), day.day()});
            if (FGengoCombo->currentIndex() != era)
                q->FieldChange(FGengoCombo);
        });
        // Outside Changing, so the focus moves when the change is complete.
        FocusField(FieldId(DateField::DayEdit));
    });
}

// Needs no new layout: the flag is read at each key press and each time the calendar opens, where
// it also decides whether the today button is shown.
void TwaDateEdit::SetTodayKeys(bool value) {
    Q_D(TwaDateEdit);
    d->Store(d->FTodayKeys, value, &TwaDateEdit::todayKeysChanged);
}

// True means that the key has been used and must not act further; false leaves it to the field.
// Opening the calendar does not depend on FTodayKeys, the two keys for today's date and the
// present time do.
bool TwaDateEditPrivate::ControlKey(QWidget* field, int key, Qt::KeyboardModifiers modifiers) {
    Q_Q(TwaDateEdit);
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
    // A key for a part that the style does not show is left to the field: the date key in a style
    // of hours and minutes, or the time key in a style of year and month.
    const auto style = static_cast<wa::TwaDateEditStyle>(FEditStyle);
    if (!(date ? wa::StyleShowsDate(style) : wa::StyleShowsTime(style)))
        return false;
    // In a read-only control the key is still used up, but nothing is written.
    if (!q->ReadOnly())
        WriteToday(date);
    return true;
}

// Works out the new value from the style, the part asked for, the present entry and the clock. The
// present entry is passed only if the fields form a value and are not empty; otherwise
// wa::TodayValue is told that there is none.
bool TwaDateEditPrivate::WriteToday(bool date) {
    std::optional<wa::TDateTime> current;
    if (const auto probed = value_.Probe(); probed && !probed->empty)
        current = probed->value;
    const std::optional<wa::TDateTime> value =
        wa::TodayValue(static_cast<wa::TwaDateEditStyle>(FEditStyle),
                       date ? wa::TodayPart::Date : wa::TodayPart::Time, current, wa::Now());
    // The fields stay as they are when there is no value to write.
    if (!value)
        return false;
    q_func()->SetDateTime(*value);
    return true;
}

// False is only for a number that is no member of the enumeration. Setting the present style again
// is a success without a signal, and keeps the entry.
bool TwaDateEdit::SetEditStyle(TwaDateEditStyle value) {
    Q_D(TwaDateEdit);
    if (!IsEnumMember(value))
        return false;
    if (value == d->FEditStyle)
        return true;
    d->FEditStyle = value;
    // A new style shows other fields, so the entry is emptied, unlike with the other settings.
    // While Reading() the style is only stored and announced.
    if (!Reading())
        d->RunSetting([this, d] { d->ArrangeFields(true); });
    emit editStyleChanged(EditStyle());
    return true;
}

// Gengo() can change along with this setting, so its old value is read before the new one is
// stored, and its signal is sent only if it did change.
void TwaDateEdit::SetEditGengo(bool value) {
    Q_D(TwaDateEdit);
    if (value == d->value_.EditGengo())
        return;
    const bool gengo = Gengo();
    d->value_.StoreEditGengo(value);
    // The layout first, then the value written again into the fields of the new arrangement. While
    // Reading() the fields are not rewritten.
    d->RunSetting([this, d] {
        d->ArrangeFields(false);
        if (!Reading())
            d->value_.ShowValue();
    });
    emit editGengoChanged(EditGengo());
    if (Gengo() != gengo)
        emit gengoChanged(Gengo());
}

// Follows SetEditGengo: the fields are placed for the new form and the value is then written into
// them again, since the hour is shown together with AM/PM or without it.
void TwaDateEdit::SetEditAmpm(bool value) {
    Q_D(TwaDateEdit);
    if (value == d->value_.EditAmpm())
        return;
    d->value_.StoreEditAmpm(value);
    d->RunSetting([this, d] {
        d->ArrangeFields(false);
        if (!Reading())
            d->value_.ShowValue();
    });
    emit editAmpmChanged(EditAmpm());
}

// The one way in for all six captions, with index 0 to 5 for year, month, day, hour, minute and
// second. The index is not checked, so callers must keep to that range.
void TwaDateEditPrivate::SetLabel(int index, const QString& value) {
    TwaDateEditLabel* captions[] = {FYearLabel, FMonthLabel,  FDayLabel,
                                    FHourLabel, FMinuteLabel, FSecondLabel};
    // Each caption has a signal of its own; the table keeps them in the order of captions.
    static constexpr void (TwaDateEdit::*kChanged[])(const QString&) = {
        &TwaDateEdit::labelYearChanged,   &TwaDateEdit::labelMonthChanged,
        &TwaDateEdit::labelDayChanged,    &TwaDateEdit::labelHourChanged,
        &TwaDateEdit::labelMinuteChanged, &TwaDateEdit::labelSecondChanged};
    // Compared before FLabel is overwritten. An equal caption still goes through the layout, but
    // sends no signal.
    const bool changed = value != FLabel[index];
    // There may be no caption widget yet; the text is kept in FLabel in either case.
    if (captions[index])
        captions[index]->SetText(value);
    FLabel[index] = value;
    Q_Q(TwaDateEdit);
    // A caption's width moves what follows it, and its text also names the field, so both are
    // worked out anew.
    RunSetting([this] { ArrangeFields(false); });
    if (changed)
        emit(q->*kChanged[index])(value);
}

void TwaDateEdit::SetSpaceWidth(int value) {
    Q_D(TwaDateEdit);
    // Limited before it is compared: a value out of range that comes down to the present width
    // changes nothing, and the signal tells the width in use.
    value = wa::ClampSpaceWidth(value);
    if (value == d->FSpaceWidth)
        return;
    d->FSpaceWidth = value;
    d->RunSetting([this, d] { d->ArrangeFields(false); });
    emit spaceWidthChanged(SpaceWidth());
}

bool TwaDateEdit::SetYeardigit(TwaYeardigitSet value) {
    Q_D(TwaDateEdit);
    if (!IsEnumMember(value))
        return false;
    if (value == Yeardigit())
        return true;
    d->value_.StoreYeardigit(static_cast<wa::TwaYeardigitSet>(value));
    // The layout comes first because it can set the year field's maximum length; ShowValue then
    // writes the year under the new limit.
    d->RunSetting([this, d] {
        d->ArrangeFields(false);
        d->value_.ShowValue();
    });
    emit yeardigitChanged(Yeardigit());
    return true;
}

void TwaDateEdit::SetDialogCaption(const QString& value) {
    Q_D(TwaDateEdit);
    if (value == DialogCaption())
        return;
    d->value_.SetDialogCaption(value.toStdString());
    emit dialogCaptionChanged(DialogCaption());
}

// Gives an invalid QDateTime both for an empty entry and where the quiet read yields nothing, so a
// caller cannot tell the two apart here.
QDateTime TwaDateEdit::dateTimeValue() {
    Q_D(TwaDateEdit);
    return d
        ->ReadQuietly([](wa::DateEditValue& value) {
            // The value is read first and StoredIsEmpty() asked after it, as emptiness is not to
            // be seen from the number alone.
            const double read = value.DateTime();
            return value.StoredIsEmpty() ? QDateTime() : TwaFieldHostPrivate::QtDateTime(read);
        })
        .value_or(QDateTime());
}

// An invalid QDateTime empties the control. The result is false if the write was refused and also
// if the quiet run gave no answer at all.
bool TwaDateEdit::setDateTimeValue(const QDateTime& value) {
    Q_D(TwaDateEdit);
    const auto written = d->RunQuietly([&] {
        return value.isValid() ? d->value_.WriteExactly(TwaFieldHostPrivate::Serial(value))
                               : d->value_.EmptyExactly();
    });
    return written.value_or(false);
}

// As setDateTimeValue, but the day is turned into a serial by SerialDay, without a QDateTime and
// its time zone.
bool TwaDateEdit::setDateValue(const QDate& value) {
    Q_D(TwaDateEdit);
    const auto written = d->RunQuietly([&] {
        return value.isValid() ? d->value_.WriteExactly(TwaFieldHostPrivate::SerialDay(value))
                               : d->value_.EmptyExactly();
    });
    return written.value_or(false);
}

// Where the fields cannot be read this falls back on the value last announced, so a binding keeps
// the value it was last told instead of jumping to zero.
double TwaDateEdit::DateTimeProperty() {
    Q_D(TwaDateEdit);
    return d->ReadQuietly([](wa::DateEditValue& value) { return value.DateTime(); })
        .value_or(d->toldValue_);
}

// The reading behind the number properties. 0 is the answer where nothing can be read, which for
// an hour, minute or second looks the same as a real 0. Int is the counterpart that runs as an
// operation. Both count the parts alike.
int TwaDateEditPrivate::QuietInt(int index) {
    return ReadQuietly([index](wa::DateEditValue& value) { return value.IntValue(index); })
        .value_or(0);
}

// The reading behind the text properties, with an empty string where nothing can be read; it
// counts the parts as Str does.
QString TwaDateEditPrivate::QuietStr(int index) {
    return ReadQuietly([index](wa::DateEditValue& value) {
               return QString::fromStdString(value.StrValue(index));
           })
        .value_or(QString());
}

bool TwaDateEditPrivate::PasteWholeValue(const QString& text) {
    // A clipboard longer than any date text is refused whole: converting one character past the
    // limit is enough to tell.
    const auto limit = static_cast<qsizetype>(wa::kMaxDateTextLength) + 1;
    return value_.PasteText(text.left(limit).toStdString());
}

// Tells a change of the error kinds once, through two signals: one carries the low 16 bits, the
// other the full set.
void TwaDateEditPrivate::AnnounceRecord() {
    Q_Q(TwaDateEdit);
    const quint32 kinds = value_.ErrorKinds().Bits();
    if (kinds == toldErrorKinds_)
        return;
    // Going from 0x00001 to 0x10001 leaves the low 16 bits alike, so only errorKindFlagsChanged is
    // sent.
    const bool lowBitsChanged = quint16(kinds) != quint16(toldErrorKinds_);
    // Stored before the signals, so a slot that leads back here with the same kinds finds them
    // told already.
    toldErrorKinds_ = kinds;
    if (lowBitsChanged)
        emit q->errorKindsChanged(q->ErrorKinds());
    emit q->errorKindFlagsChanged(q->ErrorKindFlags());
}

// Runs from the entry to the signals: it renews the weekday, has a value outside the range dealt
// with, tells whether the entry is acceptable and then announces the value if it differs from the
// last one told. An entry that forms no value ends the way early and leaves toldValue_ as it was,
// which is what RestoreTold goes back to.
void TwaDateEditPrivate::AnnounceValue() {
    Q_Q(TwaDateEdit);
    ShowTypedWeekday();
    const auto probed = value_.Probe();
    // An empty entry is never outside the range, and neither is one that forms no value.
    const bool outside = probed && !probed->empty && !value_.InRange(probed->value);
    // When KeepInRange answers true nothing is told for this value. It is called with nothing too,
    // for an entry that is not outside.
    if (KeepInRange(outside ? std::optional(probed->value) : std::nullopt))
        return;
    TellAcceptable(probed.has_value());
    if (!probed)
        return;
    const wa::TDateTime value = probed->empty ? wa::kEmptyMarker : probed->value;
    if (value == toldValue_)
        return;
    const wa::TDateTime before = toldValue_;
    // Stored even if nobody listens, as the next comparison, RestoreTold and DateTimeProperty rely
    // on it, and before the signals, so a slot that leads back here with the same value stops at
    // the comparison above.
    toldValue_ = value;
    // Qt's date-time in local time costs a time-zone lookup: only for a listener.
    if (!q->isSignalConnected(QMetaMethod::fromSignal(&TwaDateEdit::dateTimeChanged)) &&
        !q->isSignalConnected(QMetaMethod::fromSignal(&TwaDateEdit::dateChanged)))
        return;
    // Going from 10:00 to 11:00 on one day sends only dateTimeChanged. Emptying the control
    // changes the day to an invalid one and sends both.
    const QDate day = Told(before).date();
    const QDateTime now = Told(value);
    emit q->dateTimeChanged(now);
    if (now.date() != day)
        emit q->dateChanged(now.date());
}

bool TwaDateEdit::GetAge(double Date1, double Date2, int AgeType, int& gAge, int& gMonth) {
    return wa::GetAge(Date1, Date2, AgeType, gAge, gMonth);
}

// An empty entry counts as acceptable when Probe() reports it as empty; only an entry that forms
// no value does not. AnnounceValue passes on the same test.
bool TwaDateEditPrivate::InputAcceptable() const {
    return value_.Probe().has_value();
}

// The paste setting also decides copying: one flag covers both directions.
bool TwaDateEditPrivate::CopiesWholeValue() const {
    return FPasteDate;
}

QString TwaDateEditPrivate::WholeValueText() {
    return QString::fromStdString(value_.ValueText());
}

// The number properties from here to SecondProperty read quietly and give 0 where there is nothing
// to read, unlike GengoYear() to Second(), which run as operations.
int TwaDateEdit::GengoYearProperty() {
    Q_D(TwaDateEdit);
    return d->QuietInt(1);
}

int TwaDateEdit::YearProperty() {
    Q_D(TwaDateEdit);
    return d->QuietInt(2);
}

int TwaDateEdit::MonthProperty() {
    Q_D(TwaDateEdit);
    return d->QuietInt(3);
}

int TwaDateEdit::DayProperty() {
    Q_D(TwaDateEdit);
    return d->QuietInt(4);
}

int TwaDateEdit::HourProperty() {
    Q_D(TwaDateEdit);
    return d->QuietInt(5);
}

int TwaDateEdit::MinuteProperty() {
    Q_D(TwaDateEdit);
    return d->QuietInt(6);
}

int TwaDateEdit::SecondProperty() {
    Q_D(TwaDateEdit);
    return d->QuietInt(7);
}

// The text properties count from 0 for the era, so the era year to the day have the same index as
// in the number properties.
QString TwaDateEdit::GengoStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(0);
}

QString TwaDateEdit::GengoYearStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(1);
}

QString TwaDateEdit::YearStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(2);
}

QString TwaDateEdit::MonthStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(3);
}

QString TwaDateEdit::DayStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(4);
}

// AM/PM takes index 5, which moves the hour, minute and second texts one further than their
// numbers.
QString TwaDateEdit::AmpmStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(5);
}

QString TwaDateEdit::HourStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(6);
}

QString TwaDateEdit::MinuteStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(7);
}

QString TwaDateEdit::SecondStrProperty() {
    Q_D(TwaDateEdit);
    return d->QuietStr(8);
}

TwaDateEdit::TwaDateEditStyle TwaDateEdit::EditStyle() const {
    Q_D(const TwaDateEdit);
    return d->FEditStyle;
}

bool TwaDateEdit::EditGengo() const {
    Q_D(const TwaDateEdit);
    return d->value_.EditGengo();
}

bool TwaDateEdit::EditAmpm() const {
    Q_D(const TwaDateEdit);
    return d->value_.EditAmpm();
}

QString TwaDateEdit::LabelYear() const {
    Q_D(const TwaDateEdit);
    return d->FLabel[0];
}

void TwaDateEdit::SetLabelYear(const QString& value) {
    Q_D(TwaDateEdit);
    d->SetLabel(0, value);
}

QString TwaDateEdit::LabelMonth() const {
    Q_D(const TwaDateEdit);
    return d->FLabel[1];
}

void TwaDateEdit::SetLabelMonth(const QString& value) {
    Q_D(TwaDateEdit);
    d->SetLabel(1, value);
}

QString TwaDateEdit::LabelDay() const {
    Q_D(const TwaDateEdit);
    return d->FLabel[2];
}

void TwaDateEdit::SetLabelDay(const QString& value) {
    Q_D(TwaDateEdit);
    d->SetLabel(2, value);
}

QString TwaDateEdit::LabelHour() const {
    Q_D(const TwaDateEdit);
    return d->FLabel[3];
}

void TwaDateEdit::SetLabelHour(const QString& value) {
    Q_D(TwaDateEdit);
    d->SetLabel(3, value);
}

QString TwaDateEdit::LabelMinute() const {
    Q_D(const TwaDateEdit);
    return d->FLabel[4];
}

void TwaDateEdit::SetLabelMinute(const QString& value) {
    Q_D(TwaDateEdit);
    d->SetLabel(4, value);
}

QString TwaDateEdit::LabelSecond() const {
    Q_D(const TwaDateEdit);
    return d->FLabel[5];
}

void TwaDateEdit::SetLabelSecond(const QString& value) {
    Q_D(TwaDateEdit);
    d->SetLabel(5, value);
}

int TwaDateEdit::SpaceWidth() const {
    Q_D(const TwaDateEdit);
    return d->FSpaceWidth;
}

TwaDateEdit::TwaYeardigitSet TwaDateEdit::Yeardigit() const {
    Q_D(const TwaDateEdit);
    return static_cast<TwaYeardigitSet>(d->value_.Yeardigit());
}

QString TwaDateEdit::DialogCaption() const {
    Q_D(const TwaDateEdit);
    return QString::fromStdString(d->value_.DialogCaption());
}

bool TwaDateEdit::PasteDate() const {
    Q_D(const TwaDateEdit);
    return d->FPasteDate;
}

void TwaDateEdit::SetPasteDate(bool value) {
    Q_D(TwaDateEdit);
    d->Store(d->FPasteDate, value, &TwaDateEdit::pasteDateChanged);
}

bool TwaDateEdit::CalendarButton() const {
    Q_D(const TwaDateEdit);
    return d->FCalendarButton;
}

bool TwaDateEdit::TodayKeys() const {
    Q_D(const TwaDateEdit);
    return d->FTodayKeys;
}

bool TwaDateEdit::ShowWeekday() const {
    Q_D(const TwaDateEdit);
    return d->FShowWeekday;
}

// Null until the weekday has been shown for the first time; after that the same label stays,
// hidden while the setting is off.
TwaDateEditLabel* TwaDateEdit::WeekdayLabel() const {
    Q_D(const TwaDateEdit);
    return d->weekdayLabel_;
}

// Goes through MinDate(), so an open end gives the default limit here and not an invalid
// QDateTime. Passing the result back to the setter would turn the open end into a fixed one.
QDateTime TwaDateEdit::minimumDateTime() const {
    return TwaFieldHostPrivate::QtDateTime(MinDate());
}

QDateTime TwaDateEdit::maximumDateTime() const {
    return TwaFieldHostPrivate::QtDateTime(MaxDate());
}

// Runs as an operation; DateTimeProperty and dateTimeValue are the quiet ways to the same value.
double TwaDateEdit::DateTime() {
    Q_D(TwaDateEdit);
    return d->RunOperation([&] { return d->value_.DateTime(); });
}

void TwaDateEdit::SetDateTime(double value) {
    Q_D(TwaDateEdit);
    d->RunOperation([&] { d->value_.SetDateTime(value); });
}

// The whole value, with its time of day: nothing is cut off here, nor in SetDate.
double TwaDateEdit::Date() {
    return DateTime();
}

void TwaDateEdit::SetDate(double value) {
    SetDateTime(value);
}

// Invalid where dateTimeValue() is, so for an empty entry as well.
QDate TwaDateEdit::dateValue() {
    return dateTimeValue().date();
}

TwaFieldCombo* TwaDateEdit::GengoCombo() const {
    Q_D(const TwaDateEdit);
    return d->FGengoCombo;
}

TwaFieldCombo* TwaDateEdit::AmpmCombo() const {
    Q_D(const TwaDateEdit);
    return d->FAmpmCombo;
}

TwaFieldEdit* TwaDateEdit::YearEdit() const {
    Q_D(const TwaDateEdit);
    return d->FYearEdit;
}

TwaFieldEdit* TwaDateEdit::MonthEdit() const {
    Q_D(const TwaDateEdit);
    return d->FMonthEdit;
}

TwaFieldEdit* TwaDateEdit::DayEdit() const {
    Q_D(const TwaDateEdit);
    return d->FDayEdit;
}

TwaFieldEdit* TwaDateEdit::HourEdit() const {
    Q_D(const TwaDateEdit);
    return d->FHourEdit;
}

TwaFieldEdit* TwaDateEdit::MinuteEdit() const {
    Q_D(const TwaDateEdit);
    return d->FMinuteEdit;
}

TwaFieldEdit* TwaDateEdit::SecondEdit() const {
    Q_D(const TwaDateEdit);
    return d->FSecondEdit;
}

TwaDateEditLabel* TwaDateEdit::YearLabel() const {
    Q_D(const TwaDateEdit);
    return d->FYearLabel;
}

TwaDateEditLabel* TwaDateEdit::MonthLabel() const {
    Q_D(const TwaDateEdit);
    return d->FMonthLabel;
}

TwaDateEditLabel* TwaDateEdit::DayLabel() const {
    Q_D(const TwaDateEdit);
    return d->FDayLabel;
}

TwaDateEditLabel* TwaDateEdit::HourLabel() const {
    Q_D(const TwaDateEdit);
    return d->FHourLabel;
}

TwaDateEditLabel* TwaDateEdit::MinuteLabel() const {
    Q_D(const TwaDateEdit);
    return d->FMinuteLabel;
}

TwaDateEditLabel* TwaDateEdit::SecondLabel() const {
    Q_D(const TwaDateEdit);
    return d->FSecondLabel;
}

// The readers from here to SecondStr run as operations through Int and Str; the indices are those
// explained there.
int TwaDateEdit::GengoYear() {
    Q_D(TwaDateEdit);
    return d->Int(1);
}

int TwaDateEdit::Year() {
    Q_D(TwaDateEdit);
    return d->Int(2);
}

int TwaDateEdit::Month() {
    Q_D(TwaDateEdit);
    return d->Int(3);
}

int TwaDateEdit::Day() {
    Q_D(TwaDateEdit);
    return d->Int(4);
}

int TwaDateEdit::Hour() {
    Q_D(TwaDateEdit);
    return d->Int(5);
}

int TwaDateEdit::Minute() {
    Q_D(TwaDateEdit);
    return d->Int(6);
}

int TwaDateEdit::Second() {
    Q_D(TwaDateEdit);
    return d->Int(7);
}

QString TwaDateEdit::GengoStr() {
    Q_D(TwaDateEdit);
    return d->Str(0);
}

QString TwaDateEdit::GengoYearStr() {
    Q_D(TwaDateEdit);
    return d->Str(1);
}

QString TwaDateEdit::YearStr() {
    Q_D(TwaDateEdit);
    return d->Str(2);
}

QString TwaDateEdit::MonthStr() {
    Q_D(TwaDateEdit);
    return d->Str(3);
}

QString TwaDateEdit::DayStr() {
    Q_D(TwaDateEdit);
    return d->Str(4);
}

QString TwaDateEdit::AmpmStr() {
    Q_D(TwaDateEdit);
    return d->Str(5);
}

QString TwaDateEdit::HourStr() {
    Q_D(TwaDateEdit);
    return d->Str(6);
}

QString TwaDateEdit::MinuteStr() {
    Q_D(TwaDateEdit);
    return d->Str(7);
}

QString TwaDateEdit::SecondStr() {
    Q_D(TwaDateEdit);
    return d->Str(8);
}

// Only the low 16 bits fit in the result. A kind above them is missing here and has to be read
// from ErrorKindFlags() or ErrorKindSet().
quint16 TwaDateEdit::ErrorKinds() const {
    Q_D(const TwaDateEdit);
    return static_cast<quint16>(d->value_.ErrorKinds().Bits());
}

// Takes the core's bits over unchanged, so the Qt flags must keep the same bit for each kind as
// the core's set.
TwaDateEdit::TwaDateEditErrors TwaDateEdit::ErrorKindFlags() const {
    Q_D(const TwaDateEdit);
    return TwaDateEditErrors::fromInt(d->value_.ErrorKinds().Bits());
}

wa::TwaDateEditErrors TwaDateEdit::ErrorKindSet() const {
    Q_D(const TwaDateEdit);
    return d->value_.ErrorKinds();
}

// The height from the last layout, so it follows a change of font or style only once ArrangeFields
// has run.
int TwaDateEdit::RowHeight() const {
    Q_D(const TwaDateEdit);
    return d->SingleHeight;
}

// The setters in lower case from here on pass the value to those in upper case, so checks, layout
// and signals are kept in one place. setDateTime is the exception, as it runs quietly.
bool TwaDateEdit::setEditStyle(TwaDateEditStyle value) {
    return SetEditStyle(value);
}

void TwaDateEdit::setEditGengo(bool value) {
    SetEditGengo(value);
}

void TwaDateEdit::setEditAmpm(bool value) {
    SetEditAmpm(value);
}

void TwaDateEdit::setLabelYear(const QString& value) {
    SetLabelYear(value);
}

void TwaDateEdit::setLabelMonth(const QString& value) {
    SetLabelMonth(value);
}

void TwaDateEdit::setLabelDay(const QString& value) {
    SetLabelDay(value);
}

void TwaDateEdit::setLabelHour(const QString& value) {
    SetLabelHour(value);
}

void TwaDateEdit::setLabelMinute(const QString& value) {
    SetLabelMinute(value);
}

void TwaDateEdit::setLabelSecond(const QString& value) {
    SetLabelSecond(value);
}

void TwaDateEdit::setSpaceWidth(int value) {
    SetSpaceWidth(value);
}

bool TwaDateEdit::setYeardigit(TwaYeardigitSet value) {
    return SetYeardigit(value);
}

void TwaDateEdit::setDialogCaption(const QString& value) {
    SetDialogCaption(value);
}

void TwaDateEdit::setPasteDate(bool value) {
    SetPasteDate(value);
}

void TwaDateEdit::setCalendarButton(bool value) {
    SetCalendarButton(value);
}

void TwaDateEdit::setTodayKeys(bool value) {
    SetTodayKeys(value);
}

void TwaDateEdit::setShowWeekday(bool value) {
    SetShowWeekday(value);
}

// SetDateTime inside a quiet run: its outcome comes back as a bool, where SetDateTime itself
// returns nothing.
bool TwaDateEdit::setDateTime(double value) {
    Q_D(TwaDateEdit);
    return d->RunQuietly([&] { SetDateTime(value); });
}

// Like SetDate it keeps the time of day in the value; setDateValue is the one that takes a plain
// day.
bool TwaDateEdit::setDate(double value) {
    return setDateTime(value);
}

TwaDateEdit::TwaDateEditStyle TwaDateEdit::editStyle() const {
    return EditStyle();
}

bool TwaDateEdit::editGengo() const {
    return EditGengo();
}

bool TwaDateEdit::editAmpm() const {
    return EditAmpm();
}

QString TwaDateEdit::labelYear() const {
    return LabelYear();
}

QString TwaDateEdit::labelMonth() const {
    return LabelMonth();
}

QString TwaDateEdit::labelDay() const {
    return LabelDay();
}

QString TwaDateEdit::labelHour() const {
    return LabelHour();
}

QString TwaDateEdit::labelMinute() const {
    return LabelMinute();
}

QString TwaDateEdit::labelSecond() const {
    return LabelSecond();
}

int TwaDateEdit::spaceWidth() const {
    return SpaceWidth();
}

TwaDateEdit::TwaYeardigitSet TwaDateEdit::yeardigit() const {
    return Yeardigit();
}

QString TwaDateEdit::dialogCaption() const {
    return DialogCaption();
}

bool TwaDateEdit::pasteDate() const {
    return PasteDate();
}

bool TwaDateEdit::calendarButton() const {
    return CalendarButton();
}

bool TwaDateEdit::todayKeys() const {
    return TodayKeys();
}

bool TwaDateEdit::showWeekday() const {
    return ShowWeekday();
}

quint16 TwaDateEdit::errorKinds() const {
    return ErrorKinds();
}

TwaDateEdit::TwaDateEditErrors TwaDateEdit::errorKindFlags() const {
    return ErrorKindFlags();
}
