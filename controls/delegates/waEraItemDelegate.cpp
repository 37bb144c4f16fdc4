// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEraItemDelegate.h"
#include "waEraItemDelegate_p.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontInfo>

#include <memory>

#include "abort.h"
#include "waCellEditor.h"
#include "waEditorRoom.h"
#include "waEraFieldHost.h"
#include "waQtSerial.h"

TwaEraItemDelegatePrivate::~TwaEraItemDelegatePrivate() = default;

TwaEraItemDelegate::TwaEraItemDelegate(TwaEraItemDelegatePrivate& dd, QObject* parent)
    : QStyledItemDelegate(parent), d_ptr(&dd) {
    dd.q_ptr = this;
}

TwaEraItemDelegate::~TwaEraItemDelegate() = default;

bool TwaEraItemDelegate::Gengo() const {
    return d_func()->gengo_;
}

void TwaEraItemDelegate::setGengo(bool value) {
    SetGengo(value);
}

bool TwaEraItemDelegate::ShowGannen() const {
    return d_func()->showGannen_;
}

void TwaEraItemDelegate::setShowGannen(bool value) {
    SetShowGannen(value);
}

int TwaEraItemDelegate::Yeardigit() const {
    return d_func()->yeardigit_;
}

bool TwaEraItemDelegate::setYeardigit(int value) {
    return SetYeardigit(value);
}

void TwaEraItemDelegate::SetGengo(bool value) {
    Q_D(TwaEraItemDelegate);
    if (value == d->gengo_)
        return;
    d->gengo_ = value;
    d->SettingsChanged();
    emit gengoChanged(Gengo());
}

void TwaEraItemDelegate::SetShowGannen(bool value) {
    Q_D(TwaEraItemDelegate);
    if (value == d->showGannen_)
        return;
    d->showGannen_ = value;
    d->SettingsChanged();
    emit showGannenChanged(ShowGannen());
}

bool TwaEraItemDelegate::SetYeardigit(int value) {
    Q_D(TwaEraItemDelegate);
    if (value != wa::yddigit2 && value != wa::yddigit4)
        return false;
    if (value != d->yeardigit_) {
        d->yeardigit_ = value;
        d->SettingsChanged();
        emit yeardigitChanged(Yeardigit());
    }
    return true;
}

void TwaEraItemDelegatePrivate::SettingsChanged() {
    editorSizes_.clear();
    TextSettingsChanged();
}

std::optional<wa::TDateTime> TwaEraItemDelegatePrivate::Serial(const QVariant& value) {
    QDate date;
    QTime time(0, 0);
    switch (value.typeId()) {
        case QMetaType::QDate:
            date = value.toDate();
            break;
        case QMetaType::QDateTime: {
            const QDateTime local = value.toDateTime().toLocalTime();
            date = local.date();
            time = local.time();
            break;
        }
        case QMetaType::QString: {
            const QString text = value.toString();
            const QDateTime local = QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
            date = local.isValid() ? local.date() : QDate::fromString(text, Qt::ISODate);
            if (local.isValid())
                time = local.time();
            break;
        }
        default:
            break;
    }
    if (value.isNull() || !date.isValid())
        return std::nullopt;
    return wa::SerialOf(date, time);
}

QDate TwaEraItemDelegatePrivate::QtDate(wa::TDateTime value) {
    return wa::QtDateOf(value);
}

QDateTime TwaEraItemDelegatePrivate::QtDateTime(wa::TDateTime value) {
    return wa::QtDateTimeOf(value);
}

void TwaEraItemDelegatePrivate::PrepareEditor(TwaEraFieldHost* control,
                                              const QStyleOptionViewItem& option,
                                              std::vector<QWidget*> fields) const {
    QFont font = option.font;
    // The font the control has from its parent already is the view's as a rule: a new one
    // would lay the fields out again for nothing.
    if (control->font() != font)
        control->setFont(font);
    // The control's height follows its font's: shrink the font until the control fits the
    // cell, first in proportion, then a pixel at a time.
    const int cell = option.rect.height();
    if (cell > 0 && control->height() > cell) {
        int pixels = std::max(6, QFontInfo(font).pixelSize() * cell / control->height());
        for (; pixels >= 6; --pixels) {
            font.setPixelSize(pixels);
            control->setFont(font);
            if (control->height() <= cell)
                break;
        }
    }
    new TwaCellEditor(control, q_ptr, std::move(fields));
}

bool TwaEraItemDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::FocusOut &&
        object->findChild<TwaCellEditor*>(QString(), Qt::FindDirectChildrenOnly))
        return false;
    return QStyledItemDelegate::eventFilter(object, event);
}

QSize TwaEraItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    Q_D(const TwaEraItemDelegate);
    const QString key = option.font.key();
    auto found = d->editorSizes_.constFind(key);
    if (found == d->editorSizes_.constEnd()) {
        // A control needs a parent to have its fields.
        QWidget host;
        std::unique_ptr<TwaEraFieldHost> control(d->MakeControl(&host));
        control->setFont(option.font);
        found = d->editorSizes_.insert(key, control->size());
    }
    return text.expandedTo(*found);
}

void TwaEraItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    const QRect cell = option.rect;
    editor->move(cell.left(), cell.top() + std::max(0, (cell.height() - editor->height()) / 2));
    // The view is the one that asks (option.widget is const only by the signature); it lays
    // the editor out again once the sections have grown.
    TwaEditorRoom::Make(
        editor, qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget)), index);
}

void TwaEraItemDelegatePrivate::ApplyEraSettings(TwaEraFieldHost* control) const {
    control->SetShowGannen(showGannen_);
    // The era switch validates the (empty) fields even unchanged: only a change is written.
    if (control->Gengo() != gengo_)
        wa::DropAbort([&] { control->SetGengo(gengo_); });
}

void TwaEraItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    Q_D(const TwaEraItemDelegate);
    TwaEraFieldHost* control = d->EditorControl(editor);
    if (!control) {
        // Another widget of a QDataWidgetMapper's form.
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A value the control refuses empties it too: nothing of the row before stays.
    const auto serial = d->Serial(index.data(Qt::EditRole));
    if (!serial || !d->LoadValue(control, *serial))
        control->SetEditEmpty();
}

void TwaEraItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    Q_D(const TwaEraItemDelegate);
    TwaEraFieldHost* control = d->EditorControl(editor);
    if (!control) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Silently: a commit from the view or a mapper opens no box.
    if (control->hasAcceptableInput())
        d->StoreValue(control, model, index);
}

void TwaEraItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    TwaEditorRoom::Give(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool TwaEraItemDelegate::gengo() const {
    return Gengo();
}

bool TwaEraItemDelegate::showGannen() const {
    return ShowGannen();
}

int TwaEraItemDelegate::yeardigit() const {
    return Yeardigit();
}
