// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEraFieldHost.h"
#include "waEraFieldHost_p.h"

#include <QAbstractItemView>

#include <optional>

#include "era_calendar.h"
#include "waEraRangeItems.h"

TwaEraFieldHost::TwaEraFieldHost(TwaEraFieldHostPrivate& dd, QWidget* parent)
    : TwaFieldHost(dd, parent) {}

bool TwaEraFieldHost::Gengo() const {
    return d_func()->eraValue->Gengo();
}

void TwaEraFieldHost::setGengo(bool value) {
    Q_D(TwaEraFieldHost);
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
    emit showGannenChanged(ShowGannen());
}

void TwaEraFieldHostPrivate::ComboCharacter(TwaFieldCombo* box, QChar c) {
    Q_Q(TwaEraFieldHost);
    if (q->ReadOnly() || !FEraInitials || box != FieldWidget(wa::EraEditValue::kEraField))
        return;
    const int current = box->ListOpen() ? box->view()->currentIndex().row() : box->currentIndex();
    const std::optional<int> item = wa::EraItemOfInitial(c.unicode(), current);
    if (!item || *item >= box->count())
        return;
    if (box->ListOpen()) {
        box->view()->setCurrentIndex(box->model()->index(*item, box->modelColumn()));
    } else if (*item != box->currentIndex()) {
        box->setCurrentIndex(*item);
        emit box->activated(*item);
    }
}

bool TwaEraFieldHostPrivate::StoreRange(const wa::DateRange& range, TwaFieldCombo* eraBox) {
    Q_Q(TwaEraFieldHost);
    if (range == eraValue->Range())
        return false;
    eraValue->SetRange(range);
    OfferErasMeeting(eraBox, range);
    FieldsChanged();
    return true;
}

bool TwaEraFieldHostPrivate::StoreRangePolicy(wa::TwaRangePolicy policy) {
    Q_Q(TwaEraFieldHost);
    if (policy == eraValue->RangePolicy())
        return false;
    eraValue->SetRangePolicy(policy);
    FieldsChanged();
    return true;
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
