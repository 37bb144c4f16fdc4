// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "combo_box.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "abort.h"
#include "waColorContrast.h"

namespace wa {

namespace {

// A row of the list: a line of the font with the margin above and below, so that the glyphs
// keep clear of the highlight's edge.
class RowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        const int row = QFontMetrics(option.font).height() + 2 * ComboBox::kRowMargin;
        return {hint.width(), std::max(hint.height(), row)};
    }
};

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // Editable through its own line edit, as setEditable(true) makes it, without the popup
    // (list view and frame) that setEditable builds at once: QComboBox builds it on first use.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    // The text is exactly what was typed: no completion from the items, and Enter adds none.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Change(); });
    connect(this, &QComboBox::activated, this, [this] { Change(); });
}

void ComboBox::SetItems(const QStringList& items) {
    const QString text = Text();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    SetText(text);
}

void ComboBox::SetColor(const QColor& color) {
    QPalette colours = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, color);
        const double bar = group == QPalette::Disabled ? kDisabledTextContrast : kTextContrast;
        colours.setColor(group, QPalette::Text,
                         ReadableText(colours.color(group, QPalette::Text), {color}, bar));
    }
    setPalette(colours);
}

void ComboBox::showPopup() {
    // The list is built on first use; so is its delegate.
    if (!rowsSet_) {
        rowsSet_ = true;
        setItemDelegate(new RowDelegate(this));
    }
    QComboBox::showPopup();
}

void ComboBox::SetText(const QString& text) {
    lineEdit()->setText(text);
}

QString ComboBox::Text() const {
    return lineEdit()->text();
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    // The wheel reaches the widget under the pointer: an unfocused box hands the turn on.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void ComboBox::Change() {
    DropAbort([this] {
        if (onChange_)
            onChange_(this);
    });
}

}  // namespace wa
