// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waDateEditDelegate.h"
#include "waDateEditDelegate_p.h"

#include "today_value.h"

// Shows a model's dates as text and edits them in a TwaDateEdit. The private object, which the
// base class takes over, holds the settings, and both the text and each new editor are made from
// them. An edit runs from createEditor through LoadValue, which fills the control, to StoreValue,
// which the base calls only once the control accepts its input.
TwaDateEditDelegate::TwaDateEditDelegate(QObject* parent)
    : TwaEraItemDelegate(*new TwaDateEditDelegatePrivate, parent) {
    // Builds the text maker, which DisplayText dereferences without a check, so it must exist
    // before a view can paint.
    d_func()->TextSettingsChanged();
}

TwaDateEdit::TwaDateEditStyle TwaDateEditDelegate::EditStyle() const {
    return d_func()->style_;
}

bool TwaDateEditDelegate::setEditStyle(TwaDateEdit::TwaDateEditStyle value) {
    return SetEditStyle(value);
}

bool TwaDateEditDelegate::SetEditStyle(TwaDateEdit::TwaDateEditStyle value) {
    Q_D(TwaDateEditDelegate);
    // On a new style the cached editor sizes and the text maker are renewed before the signal goes
    // out, so a slot already sees the new state.
    return d->StoreStyle(value, &TwaDateEditDelegate::editStyleChanged);
}

QString TwaDateEditDelegate::displayText(const QVariant& value, const QLocale&) const {
    Q_D(const TwaDateEditDelegate);
    return d->DisplayText(value);
}

QWidget* TwaDateEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    Q_D(const TwaDateEditDelegate);
    TwaDateEdit* control = d->Configured(new TwaDateEdit(parent));
    // Comes after Configured, because the font is shrunk by the height the control has with its
    // final settings. The fields are listed in tab order.
    d->PrepareEditor(
        control, option,
        {control->GengoCombo(), control->YearEdit(), control->MonthEdit(), control->DayEdit(),
         control->AmpmCombo(), control->HourEdit(), control->MinuteEdit(), control->SecondEdit()});
    return control;
}

bool TwaDateEditDelegatePrivate::LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const {
    auto* edit = static_cast<TwaDateEdit*>(control);
    // A day at midnight goes in as a day: no local time to resolve, none to shift in a gap.
    const auto time = wa::DecodeTime(value);
    if (time && time->hour == 0 && time->minute == 0 && time->second == 0 && time->millisecond == 0)
        return edit->setDateValue(QtDate(value));
    return edit->setDateTimeValue(QtDateTime(value));
}

void TwaDateEditDelegatePrivate::StoreValue(TwaEraFieldHost* host, QAbstractItemModel* model,
                                            const QModelIndex& index) const {
    auto* control = static_cast<TwaDateEdit*>(host);
    const QDateTime value = control->dateTimeValue();
    // An accepted but empty control gives an invalid value and clears the cell. Otherwise the
    // style decides the type: 2013-12-25 09:30 is written whole by a style with a time, as the
    // QDate 2013-12-25 by one without.
    if (!value.isValid())
        model->setData(index, QVariant(), Qt::EditRole);
    else if (wa::StyleShowsTime(static_cast<wa::TwaDateEditStyle>(style_)))
        model->setData(index, value, Qt::EditRole);
    else
        model->setData(index, value.date(), Qt::EditRole);
}

TwaDateEdit::TwaDateEditStyle TwaDateEditDelegate::editStyle() const {
    return EditStyle();
}
