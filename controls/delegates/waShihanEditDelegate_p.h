// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "value_text.h"
#include "waEraItemDelegate_p.h"
#include "waShihanEditDelegate.h"

/// The settings of a TwaShihanEditDelegate, the text it shows and what it does with its editor.
class TwaShihanEditDelegatePrivate : public TwaEraItemDelegatePrivate {
    Q_DECLARE_PUBLIC(TwaShihanEditDelegate)

  public:
    TwaEraFieldHost* MakeControl(QWidget* parent) const override;
    TwaEraFieldHost* EditorControl(QWidget* editor) const override;
    bool LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const override;
    void StoreValue(TwaEraFieldHost* control, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
    void TextSettingsChanged() override;
    /// control with the delegate's settings.
    TwaShihanEdit* Configured(TwaShihanEdit* control) const;

    TwaShihanEdit::TwaShihanEditStyle style_ = TwaShihanEdit::NendoShihanki;
    int lastDateRole_ = Qt::UserRole;
    std::unique_ptr<wa::ShihanValueText> text_;
};
