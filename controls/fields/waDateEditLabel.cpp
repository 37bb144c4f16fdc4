// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waDateEditLabel.h"
#include "waDateEditLabel_p.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "waBevel.h"

TwaDateEditLabel::TwaDateEditLabel(QWidget* parent)
    : QWidget(parent), d(std::make_unique<TwaDateEditLabelPrivate>(this)) {
    // The caption paints its whole box itself, background first: nothing beneath shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    d->text = value;
    update();
}

void TwaDateEditLabel::SetwaDate(QWidget* value) {
    d->waDate = value;
    update();
}

void TwaDateEditLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, palette().window());
    if (!d->waDate)
        return;
    painter.setFont(font());
    // The flat themed frame: one pixel in the button-shadow colour.
    const QColor frame = palette().color(QPalette::Dark);
    wa::DrawFrameLines(painter, box, devicePixelRatioF(), frame, frame);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, d->text);
}
