// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "combo_box.h"

#include <QLineEdit>
#include <QWheelEvent>

#include "abort.h"

namespace wa {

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
