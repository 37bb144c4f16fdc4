// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEraItemDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontInfo>

#include <memory>

#include "abort.h"
#include "waCellEditor.h"
#include "waEditorRoom.h"
#include "waEraFieldHost.h"
#include "waQtSerial.h"

TwaEraItemDelegate::TwaEraItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void TwaEraItemDelegate::SetGengo(bool value) {
    if (value == gengo_)
        return;
    gengo_ = value;
    SettingsChanged();
    emit GengoChanged();
}

void TwaEraItemDelegate::SetShowGannen(bool value) {
    if (value == showGannen_)
        return;
    showGannen_ = value;
    SettingsChanged();
    emit ShowGannenChanged();
}

bool TwaEraItemDelegate::SetYeardigit(int value) {
    if (value != wa::yddigit2 && value != wa::yddigit4)
        return false;
    if (value != yeardigit_) {
        yeardigit_ = value;
        SettingsChanged();
        emit YeardigitChanged();
    }
    return true;
}

void TwaEraItemDelegate::SettingsChanged() {
    editorSizes_.clear();
    TextSettingsChanged();
}

std::optional<wa::TDateTime> TwaEraItemDelegate::Serial(const QVariant& value) {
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

QDate TwaEraItemDelegate::QtDate(wa::TDateTime value) {
    return wa::QtDateOf(value);
}

QDateTime TwaEraItemDelegate::QtDateTime(wa::TDateTime value) {
    return wa::QtDateTimeOf(value);
}

void TwaEraItemDelegate::PrepareEditor(TwaEraFieldHost* control, const QStyleOptionViewItem& option,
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
    new TwaCellEditor(control, const_cast<TwaEraItemDelegate*>(this), std::move(fields));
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
    const QString key = option.font.key();
    auto found = editorSizes_.constFind(key);
    if (found == editorSizes_.constEnd()) {
        // A control needs a parent to have its fields.
        QWidget host;
        std::unique_ptr<TwaEraFieldHost> control(MakeControl(&host));
        control->setFont(option.font);
        found = editorSizes_.insert(key, control->size());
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

void TwaEraItemDelegate::ApplyEraSettings(TwaEraFieldHost* control) const {
    control->SetShowGannen(ShowGannen());
    // The era switch validates the (empty) fields even unchanged: only a change is written.
    if (control->Gengo() != Gengo())
        wa::DropAbort([&] { control->SetGengo(Gengo()); });
}

void TwaEraItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    TwaEraFieldHost* control = EditorControl(editor);
    if (!control) {
        // Another widget of a QDataWidgetMapper's form.
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A value the control refuses empties it too: nothing of the row before stays.
    const auto serial = Serial(index.data(Qt::EditRole));
    if (!serial || !LoadValue(control, *serial))
        control->SetEditEmpty();
}

void TwaEraItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    TwaEraFieldHost* control = EditorControl(editor);
    if (!control) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Silently: a commit from the view or a mapper opens no box.
    if (control->hasAcceptableInput())
        StoreValue(control, model, index);
}

void TwaEraItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    TwaEditorRoom::Give(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}
