// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waShihanEdit.h"
#include "waEnumMember.h"
#include "waShihanEdit_p.h"

#include <cmath>

#include "era_calendar.h"
#include "shihan_edit_layout.h"
#include "shown_text.h"
#include "waLayoutMetrics.h"
#include "waShownText.h"

using wa::FieldId;
using wa::ShihanField;

namespace {

// Passed to the shared base by the constructor below; these flags hold the points where this
// control's field handling departs from the date-time control's.
constexpr TwaFieldHostTraits kShihanTraits{
    .enterSetsFocused = false, .deleteFiresChange = false, .swallowWheelOnCombo = true};

// An index at or past the end gives an empty text, so the layout can ask for entry 1 of a
// drop-down that has fewer entries. A negative index is not caught.
std::string ItemText(const TwaFieldCombo& box, int index) {
    return index < box.count() ? box.itemText(index).toStdString() : std::string();
}

}  // namespace

// The Qt enumerations number their members as the core's do.
static_assert(+TwaShihanEdit::NendoShihanki == +wa::NendoShihanki &&
              +TwaShihanEdit::NenShihanki == +wa::NenShihanki &&
              +TwaShihanEdit::NendoHanki == +wa::NendoHanki &&
              +TwaShihanEdit::NenHanki == +wa::NenHanki);

// value_ takes a reference to this object while it is still being built: the base is complete, but
// the child pointers, declared after value_, are not yet set to null.
TwaShihanEditPrivate::TwaShihanEditPrivate()
    : TwaEraFieldHostPrivate(wa::kShihanFieldCount, kShihanTraits), value_(*this) {
    // The base reaches the value core through these two pointers. They can be set no earlier than
    // here, because value_ does not exist while the base constructor runs.
    valueCore = &value_;
    eraValue = &value_;
}

// Index 1 is the period's first day and 2 its last. This is the validating way, which may end in
// wa::EAbort; QuietDate takes the same indices.
double TwaShihanEditPrivate::DateValue(int index) {
    return RunOperation([&] { return value_.DateValue(index); });
}

// Index 1 is the year of the era, 2 the Gregorian year.
int TwaShihanEditPrivate::Int(int index) {
    return RunOperation([&] { return value_.IntValue(index); });
}

// Index 0 is the era, 1 its year, 2 the Gregorian year and 3 the period's name.
QString TwaShihanEditPrivate::Str(int index) {
    return RunOperation([&] { return QString::fromStdString(value_.StrValue(index)); });
}

TwaShihanEdit::TwaShihanEdit(QWidget* parent) : TwaShihanEdit(*new TwaShihanEditPrivate, parent) {}

TwaShihanEdit::TwaShihanEdit(TwaShihanEditPrivate& dd, QWidget* parent)
    : TwaEraFieldHost(dd, parent) {
    // Called here rather than in the base constructor, since the layout uses the public object as
    // a TwaShihanEdit, which it is not until the base is complete.
    BuildIfParented();
}

// The order matters: the children come first, then the value's defaults, and the layout last,
// since it reads both.
void TwaShihanEditPrivate::BuildChildren() {
    Q_Q(TwaShihanEdit);
    FGengoCombo = InitCombo(FieldId(ShihanField::GengoCombo), QStringLiteral("GengoCombo"), true);
    // The eras do not depend on the style, so they are filled in once; the period entries do, and
    // are left to ArrangeFields.
    SetItems(FieldId(ShihanField::GengoCombo), wa::EraSelectionItems());
    FYearEdit = InitFieldEdit(FieldId(ShihanField::YearEdit), QStringLiteral("YearEdit"));
    // The caption's text comes with the style, in the layout.
    FYearLabel = InitUnitLabel(QStringLiteral("YearLabel"), QString());
    FShihanCombo =
        InitCombo(FieldId(ShihanField::ShihanCombo), QStringLiteral("ShihanCombo"), true);

    // The short date format, the base date, the empty value and the value defaults.
    value_.Build();
    SetCommonDefaults();
    // EditGengo can hide the era drop-down, so the year and period fields follow it as candidates.
    SetFirstFocusCandidates({FieldId(ShihanField::GengoCombo), FieldId(ShihanField::YearEdit),
                             FieldId(ShihanField::ShihanCombo)});
    // Clearing is needed even on a new control: it gives the period drop-down its first entries
    // and the caption its text.
    ArrangeFields(true);
}

// With clear, the fields are emptied and the texts that depend on the style renewed; without it,
// only geometry, the year's length limit and names are set, and the caller shows the value again
// if needed. Before the children exist it does nothing, which is why the writers can call it at
// any time.
void TwaShihanEditPrivate::ArrangeFields(bool clear) {
    Q_Q(TwaShihanEdit);
    if (!q->Built())
        return;
    // Stays in force to the end of the method, so that it covers SetLayoutSize; the control
    // refuses size changes from elsewhere.
    ResizeScope resizing(*this);
    const wa::TwaShihanEditStyle style = value_.EditStyle();
    if (clear) {
        // Emptied before the entries are replaced, because an old selection may have no
        // counterpart: a fourth quarter does not exist among two halves.
        value_.SetEditEmpty();
        std::vector<std::string> entries = wa::ShihanEntries(style);
        for (std::string& entry : entries)
            entry = wa::ShownText(entry.c_str());
        // Must precede the layout below, which takes its sample entry from the drop-down itself.
        SetItems(FieldId(ShihanField::ShihanCombo), entries);
        FYearLabel->SetText(TwaShownText(wa::ShihanYearCaption(style).c_str()));
    }

    // ReadBounds and PlaceFields both go by this order, so it must agree with the order of
    // layout.children, or a widget would get another one's place.
    QWidget* const children[wa::kShihanChildCount] = {FGengoCombo, FYearEdit, FYearLabel,
                                                      FShihanCombo};
    wa::ShihanEditLayoutInput input;
    input.editGengo = value_.EditGengo();
    input.yeardigit = value_.Yeardigit();
    input.caption = FYearLabel->Text().toStdString();
    input.eraEntry = ItemText(*FGengoCombo, 1);
    input.periodEntry = ItemText(*FShihanCombo, 1);
    ReadBounds(children, input.previous);
    const wa::ShihanEditLayout layout =
        wa::LayoutShihanEdit(input, TwaFontLayoutMetrics(q->font()));

    PlaceFields(children, layout.children);
    FYearEdit->SetMaxLength(layout.yearMaxLength);
    SetLayoutSize(QSize(layout.width, layout.height));

    // A period of three months is a quarter; otherwise it is a half-year. The year field borrows
    // its name from the caption, so that follows the style too.
    const bool quarters = wa::MonthsPerPeriod(style) == 3;
    const NamedField named[] = {
        {FGengoCombo, TwaShownText(WA_TRANSLATE_NOOP("WaControls", "元号"))},
        {FYearEdit, FYearLabel->Text()},
        {FShihanCombo, quarters ? TwaShownText(WA_TRANSLATE_NOOP("WaControls", "四半期"))
                                : TwaShownText(WA_TRANSLATE_NOOP("WaControls", "半期"))}};
    NameFields(named, TwaShownText(WA_TRANSLATE_NOOP("WaControls", "期間入力")));
}

// The style is stored before the fields are arranged, because ArrangeFields reads it back from
// value_. The signal comes last, when entries and caption already match.
bool TwaShihanEdit::SetEditStyle(TwaShihanEditStyle value) {
    Q_D(TwaShihanEdit);
    if (!IsEnumMember(value))
        return false;
    // Without this return, writing the current style would empty the control.
    if (value == EditStyle())
        return true;
    d->value_.StoreEditStyle(static_cast<wa::TwaShihanEditStyle>(value));
    // Unlike the date-time control, also while reading: a stored style always empties the
    // control and refills its period drop-down.
    d->RunSetting([this, d] { d->ArrangeFields(true); });
    emit editStyleChanged(EditStyle());
    return true;
}

void TwaShihanEdit::SetEditGengo(bool value) {
    Q_D(TwaShihanEdit);
    if (value == EditGengo())
        return;
    // Remembered because storing EditGengo can also change Gengo. With both true, writing false
    // turns both off and emits both signals; writing true afterwards leaves Gengo off and emits
    // editGengoChanged alone.
    const bool gengo = Gengo();
    d->value_.StoreEditGengo(value);
    d->RunSetting([this, d] {
        d->ArrangeFields(false);
        if (!Reading() && !d->value_.StoredIsEmpty())
            d->value_.ShowValue();
    });
    emit editGengoChanged(EditGengo());
    if (Gengo() != gengo)
        emit gengoChanged(Gengo());
}

bool TwaShihanEdit::SetYeardigit(TwaYeardigitsSet value) {
    Q_D(TwaShihanEdit);
    if (!IsEnumMember(value))
        return false;
    if (value == Yeardigit())
        return true;
    d->value_.StoreYeardigit(static_cast<wa::TwaYeardigitsSet>(value));
    // The layout goes first so that the year field has its new maximum length before the year is
    // written into it. Unlike SetEditGengo, this shows the value also while reading.
    d->RunSetting([this, d] {
        d->ArrangeFields(false);
        if (!d->value_.StoredIsEmpty())
            d->value_.ShowValue();
    });
    emit yeardigitChanged(Yeardigit());
    return true;
}

void TwaShihanEdit::SetDate(double value) {
    Q_D(TwaShihanEdit);
    // A date without a period is refused before it is stored; NaN equals NaN here.
    const auto stored = [this, d] {
        // NaN compares unequal even to itself, so it is turned into nullopt; two of those are
        // equal, and rewriting NaN is no change.
        return std::isnan(Date()) ? std::nullopt : std::optional<double>(Date());
    };
    d->ChangingSetting(
        stored, [this, d] { emit dateChanged(Date()); }, [&] { d->value_.SetDate(value); });
}

bool TwaShihanEdit::setDate(double value) {
    Q_D(TwaShihanEdit);
    // The check applies only to a built control that is neither reading nor designing; in the
    // other cases SetDate decides what to do with the value.
    if (Built() && !Reading() && !Designing() && !d->value_.HasPeriod(value))
        return false;
    return d->RunQuietly([&] { SetDate(value); });
}

bool TwaShihanEdit::setFirstDateValue(const QDate& value) {
    Q_D(TwaShihanEdit);
    // Taken before the write, so that dateChanged follows from the stored value itself and not
    // from the answer of the write.
    const double old = Date();
    const auto written = d->RunQuietly([&] {
        return value.isValid() ? d->value_.WriteExactly(TwaFieldHostPrivate::SerialDay(value))
                               : d->value_.EmptyExactly();
    });
    // NaN equals NaN here, as for SetDate.
    if (!(Date() == old || (std::isnan(Date()) && std::isnan(old))))
        emit dateChanged(Date());
    // A quiet run that ends without an answer counts as a refusal.
    return written.value_or(false);
}

QDate TwaShihanEditPrivate::PeriodDay(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) {
               const double day = value.DateValue(index);
               // An empty control still yields a day, such as 1872-09-30 for quarters, which would
               // pass for a real date; hence the separate test for emptiness.
               return value.StoredIsEmpty() ? QDate() : QtDateTime(day).date();
           })
        .value_or(QDate());
}

// Falls back on the empty marker when the quiet read has no answer; QuietInt falls back on 0 and
// QuietStr on an empty text.
double TwaShihanEditPrivate::QuietDate(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) { return value.DateValue(index); })
        .value_or(wa::kEmptyMarker);
}

int TwaShihanEditPrivate::QuietInt(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) { return value.IntValue(index); })
        .value_or(0);
}

QString TwaShihanEditPrivate::QuietStr(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) {
               return QString::fromStdString(value.StrValue(index));
           })
        .value_or(QString());
}

// Three answers: nullopt for an invalid day, an open end for the control's own limit, otherwise
// that day. 1873-01-01 as the first day is thus open, but as the last day it is a real end.
std::optional<TwaShihanEditPrivate::RangeEnd> TwaShihanEditPrivate::DayEnd(QDate day,
                                                                           bool last) const {
    if (!day.isValid())
        return std::nullopt;
    // The control's own first and last day are no end.
    if (day == (last ? QDate(9999, 12, 31) : QDate(1873, 1, 1)))
        return RangeEnd();
    return RangeEnd(SerialDay(day));
}

void TwaShihanEditPrivate::TellRange(const wa::DateRange&) {
    Q_Q(TwaShihanEdit);
    emit q->rangeChanged(q->minimumDate(), q->maximumDate());
}

// Nearest yields a day and SetDate selects the period around it. If that day is 2024-05-10, the
// quarter selected is April to June, which begins before it.
void TwaShihanEditPrivate::WriteNearestInRange(wa::TDateTime formed) {
    value_.SetDate(value_.Range().Nearest(formed));
}

// The first day is enough, since SetDate finds the period from any day in it. An invalid one means
// that emptiness was told last, or nothing yet.
void TwaShihanEditPrivate::RestoreTold() {
    if (toldFirst_.isValid())
        value_.SetDate(SerialDay(toldFirst_));
    else
        value_.SetEditEmpty();
}

// The probe has three outcomes: no answer when the fields would not validate, an empty control, or
// a period with its first and last day.
void TwaShihanEditPrivate::AnnounceValue() {
    Q_Q(TwaShihanEdit);
    const auto probed = value_.Probe();
    const bool outside = probed && !probed->empty && !value_.InRange(probed->first, probed->last);
    // Emptiness and fields without a period are passed as nullopt, so neither counts as out of
    // range. A true answer ends the call before anything is told.
    if (KeepInRange(outside ? std::optional(probed->first) : std::nullopt))
        return;
    // Comes before the return below, so that fields that form no period are reported as
    // unacceptable too.
    TellAcceptable(probed.has_value());
    if (!probed)
        return;
    const QDate first = probed->empty ? QDate() : QtDateTime(probed->first).date();
    const QDate last = probed->empty ? QDate() : QtDateTime(probed->last).date();
    const bool firstChanged = first != toldFirst_;
    const bool lastChanged = last != toldLast_;
    if (!firstChanged && !lastChanged)
        return;
    // Stored before the signals, because a slot may read the control, falling back on toldFirst_,
    // or write to it and come back here; either must find the new period.
    toldFirst_ = first;
    toldLast_ = last;
    emit q->periodChanged(first, last);
    if (firstChanged)
        emit q->firstDateValueChanged(first);
    if (lastChanged)
        emit q->lastDateValueChanged(last);
}

// Uses the same test that AnnounceValue passes to TellAcceptable, so the two agree.
bool TwaShihanEditPrivate::InputAcceptable() const {
    return value_.Probe().has_value();
}

// The property readers from here on pass the same indices as their validating namesakes further
// down.
double TwaShihanEdit::FirstDateProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietDate(1);
}

double TwaShihanEdit::LastDateProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietDate(2);
}

int TwaShihanEdit::GengoYearProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietInt(1);
}

int TwaShihanEdit::YearProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietInt(2);
}

QString TwaShihanEdit::GengoStrProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietStr(0);
}

QString TwaShihanEdit::GengoYearStrProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietStr(1);
}

QString TwaShihanEdit::YearStrProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietStr(2);
}

QString TwaShihanEdit::ShihanStrProperty() {
    Q_D(TwaShihanEdit);
    return d->QuietStr(3);
}

// The plain cast is sound because the static_assert above ties the two numberings together.
TwaShihanEdit::TwaShihanEditStyle TwaShihanEdit::EditStyle() const {
    Q_D(const TwaShihanEdit);
    return static_cast<TwaShihanEditStyle>(d->value_.EditStyle());
}

bool TwaShihanEdit::EditGengo() const {
    Q_D(const TwaShihanEdit);
    return d->value_.EditGengo();
}

TwaShihanEdit::TwaYeardigitsSet TwaShihanEdit::Yeardigit() const {
    Q_D(const TwaShihanEdit);
    return static_cast<TwaYeardigitsSet>(d->value_.Yeardigit());
}

// Returns what is stored, without running an operation, so it cannot end in wa::EAbort as
// FirstDate and LastDate can.
double TwaShihanEdit::Date() const {
    Q_D(const TwaShihanEdit);
    return d->value_.Date();
}

double TwaShihanEdit::FirstDate() {
    Q_D(TwaShihanEdit);
    return d->DateValue(1);
}

double TwaShihanEdit::LastDate() {
    Q_D(TwaShihanEdit);
    return d->DateValue(2);
}

// Goes the quiet way, unlike FirstDate, and gives an invalid date for an empty control instead of
// a marker day.
QDate TwaShihanEdit::firstDateValue() {
    Q_D(TwaShihanEdit);
    return d->PeriodDay(1);
}

QDate TwaShihanEdit::lastDateValue() {
    Q_D(TwaShihanEdit);
    return d->PeriodDay(2);
}

int TwaShihanEdit::GengoYear() {
    Q_D(TwaShihanEdit);
    return d->Int(1);
}

int TwaShihanEdit::Year() {
    Q_D(TwaShihanEdit);
    return d->Int(2);
}

QString TwaShihanEdit::GengoStr() {
    Q_D(TwaShihanEdit);
    return d->Str(0);
}

QString TwaShihanEdit::GengoYearStr() {
    Q_D(TwaShihanEdit);
    return d->Str(1);
}

QString TwaShihanEdit::YearStr() {
    Q_D(TwaShihanEdit);
    return d->Str(2);
}

QString TwaShihanEdit::ShihanStr() {
    Q_D(TwaShihanEdit);
    return d->Str(3);
}

TwaFieldCombo* TwaShihanEdit::GengoCombo() const {
    Q_D(const TwaShihanEdit);
    return d->FGengoCombo;
}

TwaFieldCombo* TwaShihanEdit::ShihanCombo() const {
    Q_D(const TwaShihanEdit);
    return d->FShihanCombo;
}

TwaFieldEdit* TwaShihanEdit::YearEdit() const {
    Q_D(const TwaShihanEdit);
    return d->FYearEdit;
}

TwaShihanEditLabel* TwaShihanEdit::YearLabel() const {
    Q_D(const TwaShihanEdit);
    return d->FYearLabel;
}

// Passes the refusal on: false means that the value is no member and the style has stayed.
bool TwaShihanEdit::setEditStyle(TwaShihanEditStyle value) {
    return SetEditStyle(value);
}

void TwaShihanEdit::setEditGengo(bool value) {
    SetEditGengo(value);
}

bool TwaShihanEdit::setYeardigit(TwaYeardigitsSet value) {
    return SetYeardigit(value);
}

TwaShihanEdit::TwaShihanEditStyle TwaShihanEdit::editStyle() const {
    return EditStyle();
}

bool TwaShihanEdit::editGengo() const {
    return EditGengo();
}

TwaShihanEdit::TwaYeardigitsSet TwaShihanEdit::yeardigit() const {
    return Yeardigit();
}
