// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waDateEditDelegate.h"

#include "today_value.h"

TwaDateEditDelegate::TwaDateEditDelegate(QObject* parent) : TwaEraItemDelegate(parent) {
    TextSettingsChanged();
}

bool TwaDateEditDelegate::SetEditStyle(TwaDateEdit::TwaDateEditStyle value) {
    if (!IsEnumMember(value))
        return false;
    if (value != style_) {
        style_ = value;
        SettingsChanged();
        emit EditStyleChanged();
    }
    return true;
}

void TwaDateEditDelegate::TextSettingsChanged() {
    text_ = std::make_unique<wa::DateValueText>(
        wa::DateTextSettings{static_cast<wa::TwaDateEditStyle>(style_), Gengo(), ShowGannen(),
                             static_cast<wa::TwaYeardigitSet>(Yeardigit())});
}

QString TwaDateEditDelegate::displayText(const QVariant& value, const QLocale&) const {
    const auto serial = Serial(value);
    return serial ? QString::fromStdString(text_->Text(*serial)) : QString();
}

TwaDateEdit* TwaDateEditDelegate::Configured(TwaDateEdit* control) const {
    control->SetEditStyle(style_);
    control->SetYeardigit(static_cast<TwaDateEdit::TwaYeardigitSet>(Yeardigit()));
    ApplyEraSettings(control);
    return control;
}

TwaEraFieldHost* TwaDateEditDelegate::MakeControl(QWidget* parent) const {
    return Configured(new TwaDateEdit(parent));
}

QWidget* TwaDateEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    TwaDateEdit* control = Configured(new TwaDateEdit(parent));
    PrepareEditor(
        control, option,
        {control->GengoCombo(), control->YearEdit(), control->MonthEdit(), control->DayEdit(),
         control->AmpmCombo(), control->HourEdit(), control->MinuteEdit(), control->SecondEdit()});
    return control;
}

TwaEraFieldHost* TwaDateEditDelegate::EditorControl(QWidget* editor) const {
    return qobject_cast<TwaDateEdit*>(editor);
}

bool TwaDateEditDelegate::LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const {
    return static_cast<TwaDateEdit*>(control)->SetDateTimeValue(QtDateTime(value));
}

void TwaDateEditDelegate::StoreValue(TwaEraFieldHost* host, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    auto* control = static_cast<TwaDateEdit*>(host);
    const QDateTime value = control->dateTimeValue();
    if (!value.isValid())
        model->setData(index, QVariant(), Qt::EditRole);
    else if (wa::StyleShowsTime(static_cast<wa::TwaDateEditStyle>(style_)))
        model->setData(index, value, Qt::EditRole);
    else
        model->setData(index, value.date(), Qt::EditRole);
}
