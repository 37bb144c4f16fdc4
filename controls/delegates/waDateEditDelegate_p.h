// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include "value_text.h"
#include "waDateEditDelegate.h"
#include "waEraItemDelegate_p.h"

/// The settings of a TwaDateEditDelegate, the text it shows and how a value goes into its editor
/// and back.
class TwaDateEditDelegatePrivate
    : public TwaControlItemDelegatePrivate<TwaDateEdit, wa::DateValueText, wa::DateTextSettings,
                                           wa::TwaDateEditStyle> {
    Q_DECLARE_PUBLIC(TwaDateEditDelegate)

  public:
    TwaDateEditDelegatePrivate() : TwaControlItemDelegatePrivate(TwaDateEdit::desYearMonthDay) {}
    bool LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const override;
    void StoreValue(TwaEraFieldHost* control, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};
