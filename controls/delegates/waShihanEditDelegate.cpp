// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waShihanEditDelegate.h"
#include "waShihanEditDelegate_p.h"

// Shows a model's dates through the shared text code and edits them in a TwaShihanEdit, whose
// value is a first and a last date. Loading needs only one date, while storing writes the first
// date under Qt::EditRole and can write the last under a second role. The style and era settings
// shape both the text and the editor; the second role matters only when storing.
TwaShihanEditDelegate::TwaShihanEditDelegate(QObject* parent)
    : TwaEraItemDelegate(*new TwaShihanEditDelegatePrivate, parent) {
    // The text maker has to exist before the first displayText call, which uses it unchecked.
    d_func()->TextSettingsChanged();
}

TwaShihanEdit::TwaShihanEditStyle TwaShihanEditDelegate::EditStyle() const {
    return d_func()->style_;
}

bool TwaShihanEditDelegate::setEditStyle(TwaShihanEdit::TwaShihanEditStyle value) {
    return SetEditStyle(value);
}

int TwaShihanEditDelegate::LastDateRole() const {
    return d_func()->lastDateRole_;
}

bool TwaShihanEditDelegate::setLastDateRole(int role) {
    return SetLastDateRole(role);
}

bool TwaShihanEditDelegate::SetEditStyle(TwaShihanEdit::TwaShihanEditStyle value) {
    Q_D(TwaShihanEditDelegate);
    return d->StoreStyle(value, &TwaShihanEditDelegate::editStyleChanged);
}

bool TwaShihanEditDelegate::SetLastDateRole(int role) {
    Q_D(TwaShihanEditDelegate);
    // Qt::EditRole is let through as the value that turns the last date off; other roles below
    // Qt::UserRole (256) are refused, such as Qt::DisplayRole (0). The role affects neither text
    // nor editor size, so nothing is rebuilt on a change.
    if (role < Qt::UserRole && role != Qt::EditRole)
        return false;
    if (role != d->lastDateRole_) {
        d->lastDateRole_ = role;
        emit lastDateRoleChanged(role);
    }
    return true;
}

QString TwaShihanEditDelegate::displayText(const QVariant& value, const QLocale&) const {
    Q_D(const TwaShihanEditDelegate);
    return d->DisplayText(value);
}

QWidget* TwaShihanEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    Q_D(const TwaShihanEditDelegate);
    TwaShihanEdit* control = d->Configured(new TwaShihanEdit(parent));
    d->PrepareEditor(control, option,
                     {control->GengoCombo(), control->YearEdit(), control->ShihanCombo()});
    return control;
}

bool TwaShihanEditDelegatePrivate::LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const {
    // Any time of day is dropped here. A false result makes setEditorData empty the control.
    return static_cast<TwaShihanEdit*>(control)->setFirstDateValue(QtDate(value));
}

void TwaShihanEditDelegatePrivate::StoreValue(TwaEraFieldHost* host, QAbstractItemModel* model,
                                              const QModelIndex& index) const {
    auto* control = static_cast<TwaShihanEdit*>(host);
    // Both dates are read before the first write, since setData can make a view reload the open
    // editor from the model and so change the control.
    const QDate first = control->firstDateValue();
    const QDate last = control->lastDateValue();
    model->setData(index, first.isValid() ? QVariant(first) : QVariant(), Qt::EditRole);
    // With Qt::EditRole a second write would overwrite the first date just stored.
    if (lastDateRole_ != Qt::EditRole)
        model->setData(index, last.isValid() ? QVariant(last) : QVariant(), lastDateRole_);
}

TwaShihanEdit::TwaShihanEditStyle TwaShihanEditDelegate::editStyle() const {
    return EditStyle();
}

int TwaShihanEditDelegate::lastDateRole() const {
    return LastDateRole();
}
