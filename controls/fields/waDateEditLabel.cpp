// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waDateEditLabel.h"
#include "waDateEditLabel_p.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "waBevel.h"

// Paints a centred text in a framed box and tells listeners when its text, owner or background
// changes. A new text or owner is stored first, then a repaint is requested and the signal sent,
// so a slot already reads the new value. The background goes another way: it lives in the palette,
// and its signal comes from the palette change event. That event compares with toldColor, which
// therefore has to start as the colour shown at construction.
TwaDateEditLabel::TwaDateEditLabel(QWidget* parent)
    : QWidget(parent), d(std::make_unique<TwaDateEditLabelPrivate>(this)) {
    // The caption paints its whole box itself, background first: nothing beneath shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
    d->toldColor = Color();
}

TwaDateEditLabel::~TwaDateEditLabel() = default;

QString TwaDateEditLabel::Text() const {
    return d->text;
}

QWidget* TwaDateEditLabel::waDate() const {
    return d->waDate;
}

QColor TwaDateEditLabel::Color() const {
    return palette().color(QPalette::Window);
}

void TwaDateEditLabel::SetColor(const QColor& value) {
    d->SetBackground(value);
}

void TwaDateEditLabel::SetText(const QString& value) {
    if (value == d->text)
        return;
    d->text = value;
    update();
    emit textChanged(value);
}

void TwaDateEditLabel::SetwaDate(QWidget* value) {
    if (value == d->waDate)
        return;
    d->waDate = value;
    update();
    emit waDateChanged(value);
}

void TwaDateEditLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, palette().window());
    // waDate is a QPointer, so this also holds once the owner has been deleted.
    if (!d->waDate)
        return;
    painter.setFont(font());
    // The flat themed frame: one pixel in the button-shadow colour.
    const QColor frame = palette().color(QPalette::Dark);
    wa::DrawFrameLines(painter, box, devicePixelRatioF(), frame, frame);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, d->text);
}

void TwaDateEditLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A palette change may touch other roles only, such as Dark; then nothing is told.
    if (event->type() == QEvent::PaletteChange && Color() != d->toldColor) {
        d->toldColor = Color();
        emit colorChanged(d->toldColor);
    }
}
