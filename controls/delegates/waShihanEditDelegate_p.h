// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include "value_text.h"
#include "waEraItemDelegate_p.h"
#include "waShihanEditDelegate.h"

/// The settings of a TwaShihanEditDelegate, the text it shows and how a value goes into its editor
/// and back.
class TwaShihanEditDelegatePrivate
    : public TwaControlItemDelegatePrivate<TwaShihanEdit, wa::ShihanValueText,
                                           wa::ShihanTextSettings, wa::TwaShihanEditStyle> {
    Q_DECLARE_PUBLIC(TwaShihanEditDelegate)

  public:
    TwaShihanEditDelegatePrivate() : TwaControlItemDelegatePrivate(TwaShihanEdit::NendoShihanki) {}
    bool LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const override;
    void StoreValue(TwaEraFieldHost* control, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
    int lastDateRole_ = Qt::UserRole;
};
