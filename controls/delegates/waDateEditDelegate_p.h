// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "value_text.h"
#include "waDateEditDelegate.h"
#include "waEraItemDelegate_p.h"

/// The settings of a TwaDateEditDelegate, the text it shows and what it does with its editor.
class TwaDateEditDelegatePrivate : public TwaEraItemDelegatePrivate {
    Q_DECLARE_PUBLIC(TwaDateEditDelegate)

  public:
    TwaEraFieldHost* MakeControl(QWidget* parent) const override;
    TwaEraFieldHost* EditorControl(QWidget* editor) const override;
    bool LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const override;
    void StoreValue(TwaEraFieldHost* control, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
    void TextSettingsChanged() override;
    /// control with the delegate's settings.
    TwaDateEdit* Configured(TwaDateEdit* control) const;

    TwaDateEdit::TwaDateEditStyle style_ = TwaDateEdit::desYearMonthDay;
    std::unique_ptr<wa::DateValueText> text_;
};
