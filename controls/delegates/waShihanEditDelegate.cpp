// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waShihanEditDelegate.h"

TwaShihanEditDelegate::TwaShihanEditDelegate(QObject* parent) : TwaEraItemDelegate(parent) {
    TextSettingsChanged();
}

bool TwaShihanEditDelegate::SetEditStyle(TwaShihanEdit::TwaShihanEditStyle value) {
    if (!IsEnumMember(value))
        return false;
    if (value != style_) {
        style_ = value;
        SettingsChanged();
        emit EditStyleChanged();
    }
    return true;
}

bool TwaShihanEditDelegate::SetLastDateRole(int role) {
    if (role < Qt::UserRole && role != Qt::EditRole)
        return false;
    if (role != lastDateRole_) {
        lastDateRole_ = role;
        emit LastDateRoleChanged();
    }
    return true;
}

void TwaShihanEditDelegate::TextSettingsChanged() {
    text_ = std::make_unique<wa::ShihanValueText>(
        wa::ShihanTextSettings{static_cast<wa::TwaShihanEditStyle>(style_), Gengo(), ShowGannen(),
                               static_cast<wa::TwaYeardigitSet>(Yeardigit())});
}

QString TwaShihanEditDelegate::displayText(const QVariant& value, const QLocale&) const {
    const auto serial = Serial(value);
    return serial ? QString::fromStdString(text_->Text(*serial)) : QString();
}

TwaShihanEdit* TwaShihanEditDelegate::Configured(TwaShihanEdit* control) const {
    control->SetEditStyle(style_);
    control->SetYeardigit(static_cast<TwaShihanEdit::TwaYeardigitsSet>(Yeardigit()));
    ApplyEraSettings(control);
    return control;
}

TwaEraFieldHost* TwaShihanEditDelegate::MakeControl(QWidget* parent) const {
    return Configured(new TwaShihanEdit(parent));
}

QWidget* TwaShihanEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    TwaShihanEdit* control = Configured(new TwaShihanEdit(parent));
    PrepareEditor(control, option,
                  {control->GengoCombo(), control->YearEdit(), control->ShihanCombo()});
    return control;
}

TwaEraFieldHost* TwaShihanEditDelegate::EditorControl(QWidget* editor) const {
    return qobject_cast<TwaShihanEdit*>(editor);
}

bool TwaShihanEditDelegate::LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const {
    return static_cast<TwaShihanEdit*>(control)->SetDateValue(QtDate(value));
}

void TwaShihanEditDelegate::StoreValue(TwaEraFieldHost* host, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    auto* control = static_cast<TwaShihanEdit*>(host);
    const QDate first = control->firstDateValue();
    const QDate last = control->lastDateValue();
    model->setData(index, first.isValid() ? QVariant(first) : QVariant(), Qt::EditRole);
    if (lastDateRole_ != Qt::EditRole)
        model->setData(index, last.isValid() ? QVariant(last) : QVariant(), lastDateRole_);
}
