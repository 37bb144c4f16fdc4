// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEraFieldHost.h"
#include "waEraFieldHost_p.h"

#include <QAbstractItemView>

#include <optional>

#include "date_range.h"
#include "era_calendar.h"
#include "waEnumMember.h"
#include "waEraRangeItems.h"

// The Qt enumeration numbers its members as the core's does.
static_assert(+TwaEraFieldHost::rpReport == +wa::rpReport &&
              +TwaEraFieldHost::rpClamp == +wa::rpClamp &&
              +TwaEraFieldHost::rpRestore == +wa::rpRestore &&
              +TwaEraFieldHost::rpClear == +wa::rpClear &&
              +TwaEraFieldHost::rpRefuse == +wa::rpRefuse);

// fieldCount also sets how far KeepInRange records and puts back: its loops run over keptTexts_
// and index keptItems_ with the same number, so both need one slot per field.
TwaEraFieldHostPrivate::TwaEraFieldHostPrivate(int fieldCount, TwaFieldHostTraits hostTraits)
    : TwaFieldHostPrivate(hostTraits), keptTexts_(fieldCount), keptItems_(fieldCount) {}

TwaEraFieldHost::TwaEraFieldHost(TwaEraFieldHostPrivate& dd, QWidget* parent)
    : TwaFieldHost(dd, parent) {}

bool TwaEraFieldHost::Gengo() const {
    return d_func()->eraValue->Gengo();
}

void TwaEraFieldHost::setGengo(bool value) {
    Q_D(TwaEraFieldHost);
    // The validation in SetGengo may end in the abort, so the call is wrapped here, while
    // setShowGannen and setEraInitials call their writers directly.
    d->RunQuietly([&] { SetGengo(value); });
}

bool TwaEraFieldHost::ShowGannen() const {
    return d_func()->eraValue->ShowGannen();
}

void TwaEraFieldHost::setShowGannen(bool value) {
    SetShowGannen(value);
}

bool TwaEraFieldHost::EraInitials() const {
    return d_func()->FEraInitials;
}

void TwaEraFieldHost::SetEraInitials(bool value) {
    Q_D(TwaEraFieldHost);
    d->Store(d->FEraInitials, value, &TwaEraFieldHost::eraInitialsChanged);
}

void TwaEraFieldHost::setEraInitials(bool value) {
    SetEraInitials(value);
}

double TwaEraFieldHost::BaseDate() const {
    return d_func()->eraValue->BaseDate();
}

void TwaEraFieldHost::SetGengo(bool value) {
    Q_D(TwaEraFieldHost);
    // The new form is stored before the validation, which may end in the abort.
    d->ChangingSetting([this, d] { return Gengo(); }, [this] { emit gengoChanged(Gengo()); },
                       [&] {
                           // Comes before SetGengo because a line after it would not run when the
                           // validation ends in the abort.
                           d->FieldsChanged();
                           d_func()->eraValue->SetGengo(value);
                       });
}

void TwaEraFieldHost::SetShowGannen(bool value) {
    Q_D(TwaEraFieldHost);
    if (value == ShowGannen())
        return;
    // A year field showing era year 1 is written again; "元" reads differently.
    d->RunSetting([&] {
        d_func()->eraValue->SetShowGannen(value);
        d->FieldsChanged();
    });
    // Told only after RunSetting has finished, so a slot finds the new form stored.
    emit showGannenChanged(ShowGannen());
}

void TwaEraFieldHostPrivate::ComboCharacter(TwaFieldCombo* box, QChar c) {
    Q_Q(TwaEraFieldHost);
    if (q->ReadOnly() || !FEraInitials || box != FieldWidget(wa::EraEditValue::kEraField))
        return;
    // In an open list the highlighted row is the starting point, not the item chosen before it
    // opened. Either is -1 when there is no current item.
    const int current = box->ListOpen() ? box->view()->currentIndex().row() : box->currentIndex();
    const std::optional<int> item = wa::EraItemOfInitial(c.unicode(), current);
    // An initial that stands for no era, or for an item past the end of this list, changes
    // nothing.
    if (!item || *item >= box->count())
        return;
    if (box->ListOpen()) {
        // Only the highlight moves; the choice itself is left to the open list.
        box->view()->setCurrentIndex(box->model()->index(*item, box->modelColumn()));
    } else if (*item != box->currentIndex()) {
        box->setCurrentIndex(*item);
        // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the typed
        // choice has to be told by hand.
        emit box->activated(*item);
    }
}

QDate TwaEraFieldHostPrivate::FirstDay(const wa::DateRange& range) {
    return QtDateTime(range.Minimum().value_or(wa::kBaseDate)).date();
}

// An open end is given as a real day, 31 December 9999, just as FirstDay falls back to the day of
// kBaseDate. A caller cannot tell an open end from one set to that same day, and SetRange emits no
// day signal when one replaces the other.
QDate TwaEraFieldHostPrivate::LastDay(const wa::DateRange& range) {
    return range.Maximum() ? QtDateTime(*range.Maximum()).date() : QDate(9999, 12, 31);
}

// The pair is checked before anything is stored: a refused one returns false and leaves the
// control as it was, and the range already set returns true without a signal. Otherwise the range
// is stored, then the era list and the fields follow, and listeners are told last, so a slot finds
// the new range in place.
bool TwaEraFieldHostPrivate::SetRange(RangeEnd minimum, RangeEnd maximum) {
    Q_Q(TwaEraFieldHost);
    wa::DateRange range;
    if (!range.Set(minimum, maximum))
        return false;
    // A copy, since it is still needed for the comparisons after the new range has been stored.
    const wa::DateRange before = eraValue->Range();
    if (range == before)
        return true;
    eraValue->SetRange(range);
    OfferErasMeeting(qobject_cast<TwaFieldCombo*>(FieldWidget(wa::EraEditValue::kEraField)), range);
    FieldsChanged();
    TellRange(before);
    if (FirstDay(range) != FirstDay(before))
        emit q->minimumDateChanged(FirstDay(range));
    if (LastDay(range) != LastDay(before))
        emit q->maximumDateChanged(LastDay(range));
    return true;
}

// Called without a value, it records the texts and items of all fields as the state rpRefuse goes
// back to, and returns false. Called with a value outside the range, it applies the policy and
// returns true, even for rpReport, which leaves the fields as they are.
bool TwaEraFieldHostPrivate::KeepInRange(std::optional<wa::TDateTime> outside) {
    if (!outside) {
        for (int field = 0; field < static_cast<int>(keptTexts_.size()); ++field) {
            keptTexts_[field] = Text(field);
            keptItems_[field] = ItemIndex(field);
        }
        return false;
    }
    // Stops a policy's own writes from starting the policy again. The test stands after the
    // recording, so a nested call without an outside value still renews the kept texts and items.
    if (keepingInRange_)
        return false;
    keepingInRange_ = true;
    RunSetting([&] {
        switch (eraValue->RangePolicy()) {
            case wa::rpReport:
                break;
            case wa::rpClamp:
                WriteNearestInRange(*outside);
                break;
            case wa::rpRestore:
                RestoreTold();
                break;
            case wa::rpClear:
                eraValue->SetEditEmpty();
                break;
            case wa::rpRefuse:
                for (int field = 0; field < static_cast<int>(keptTexts_.size()); ++field) {
                    // A drop-down goes back by its item index, any other field by its text; the
                    // slot of the other kind is not used.
                    if (qobject_cast<TwaFieldCombo*>(FieldWidget(field)))
                        SetItemIndex(field, keptItems_[field]);
                    else
                        SetText(field, keptTexts_[field]);
                }
                break;
        }
        FieldsChanged();
    });
    keepingInRange_ = false;
    return true;
}

QDate TwaEraFieldHost::minimumDate() const {
    return TwaEraFieldHostPrivate::FirstDay(d_func()->eraValue->Range());
}

QDate TwaEraFieldHost::maximumDate() const {
    return TwaEraFieldHostPrivate::LastDay(d_func()->eraValue->Range());
}

bool TwaEraFieldHost::setMinimumDate(const QDate& value) {
    Q_D(TwaEraFieldHost);
    const auto minimum = d->DayEnd(value, false);
    // The new minimum is checked against the maximum already set. When DayEnd gives nothing for
    // the day, the range stays and false is returned.
    return minimum && d->SetRange(*minimum, d->eraValue->Range().Maximum());
}

bool TwaEraFieldHost::setMaximumDate(const QDate& value) {
    Q_D(TwaEraFieldHost);
    const auto maximum = d->DayEnd(value, true);
    return maximum && d->SetRange(d->eraValue->Range().Minimum(), *maximum);
}

bool TwaEraFieldHost::setDateRange(const QDate& minimum, const QDate& maximum) {
    Q_D(TwaEraFieldHost);
    const auto first = d->DayEnd(minimum, false);
    const auto last = d->DayEnd(maximum, true);
    // Both ends go in as one pair, so no new end is checked against an old one. Moving 2001 to
    // 2010 on to 2021 to 2030 by setMinimumDate first would pair 2021 with 2010.
    return first && last && d->SetRange(*first, *last);
}

TwaEraFieldHost::TwaRangePolicy TwaEraFieldHost::RangePolicy() const {
    // The plain cast relies on the equal numbering asserted at the top; the cast in SetRangePolicy
    // does too.
    return static_cast<TwaRangePolicy>(d_func()->eraValue->RangePolicy());
}

bool TwaEraFieldHost::SetRangePolicy(TwaRangePolicy value) {
    Q_D(TwaEraFieldHost);
    if (!IsEnumMember(value))
        return false;
    // Writing the policy already set counts as success but emits nothing; false is kept for a
    // value outside the enumeration.
    if (value != RangePolicy()) {
        d->eraValue->SetRangePolicy(static_cast<wa::TwaRangePolicy>(value));
        d->FieldsChanged();
        emit rangePolicyChanged(value);
    }
    return true;
}

bool TwaEraFieldHost::setRangePolicy(TwaRangePolicy value) {
    return SetRangePolicy(value);
}

bool TwaEraFieldHost::gengo() const {
    return Gengo();
}

bool TwaEraFieldHost::showGannen() const {
    return ShowGannen();
}

bool TwaEraFieldHost::eraInitials() const {
    return EraInitials();
}

double TwaEraFieldHost::baseDate() const {
    return BaseDate();
}

TwaEraFieldHost::TwaRangePolicy TwaEraFieldHost::rangePolicy() const {
    return RangePolicy();
}
