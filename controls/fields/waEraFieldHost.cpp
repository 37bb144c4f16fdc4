// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEraFieldHost.h"

#include <QAbstractItemView>

#include <optional>

#include "era_calendar.h"
#include "waEraRangeItems.h"

void TwaEraFieldHost::SetGengo(bool value) {
    // The new form is stored before the validation, which may end in the abort.
    ChangingSetting([this] { return Gengo(); }, &TwaEraFieldHost::GengoChanged,
                    [&] {
                        FieldsChanged();
                        eraValue_.SetGengo(value);
                    });
}

void TwaEraFieldHost::SetShowGannen(bool value) {
    if (value == ShowGannen())
        return;
    // A year field showing era year 1 is written again; "元" reads differently.
    RunSetting([&] {
        eraValue_.SetShowGannen(value);
        FieldsChanged();
    });
    emit ShowGannenChanged();
}

void TwaEraFieldHost::ComboCharacter(TwaFieldCombo* box, QChar c) {
    if (ReadOnly() || !FEraInitials || box != FieldWidget(wa::EraEditValue::kEraField))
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

bool TwaEraFieldHost::StoreRange(const wa::DateRange& range, TwaFieldCombo* eraBox) {
    if (range == eraValue_.Range())
        return false;
    eraValue_.SetRange(range);
    OfferErasMeeting(eraBox, range);
    FieldsChanged();
    return true;
}

bool TwaEraFieldHost::StoreRangePolicy(wa::TwaRangePolicy policy) {
    if (policy == eraValue_.RangePolicy())
        return false;
    eraValue_.SetRangePolicy(policy);
    FieldsChanged();
    return true;
}
