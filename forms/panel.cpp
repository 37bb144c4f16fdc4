// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "panel.h"

#include <QPainter>

#include "abort.h"
#include "fitted_font.h"

namespace wa {

namespace {

// Draws a one-pixel bevel just inside rect and returns the rectangle inside it. A space draws
// nothing: the panel's own fill, or its parent's background, already shows there.
QRect DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, const QPalette& palette) {
    if (bevel == Bevel::None)
        return rect;
    if (bevel != Bevel::Space) {
        const QColor light = palette.color(QPalette::Light);
        const QColor shadow = palette.color(QPalette::Dark);
        painter.setPen(bevel == Bevel::Lowered ? shadow : light);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bevel == Bevel::Lowered ? light : shadow);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    return rect.adjusted(1, 1, -1, -1);
}

int BevelWidth(Bevel bevel) {
    return bevel == Bevel::None ? 0 : 1;
}

}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent), color_(palette().color(QPalette::Button)) {}

void Panel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

QRect Panel::CaptionRect() const {
    const int bevels = BevelWidth(outer_) + BevelWidth(inner_);
    return rect().adjusted(bevels, bevels, -bevels, -bevels);
}

QFont Panel::CaptionFont() const {
    return FittedFont(font(), caption_, CaptionRect().width());
}

void Panel::SetCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Panel::SetBevelOuter(Bevel bevel) {
    outer_ = bevel;
    update();
}

void Panel::SetBevelInner(Bevel bevel) {
    inner_ = bevel;
    update();
}

void Panel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void Panel::SetParentBackground(bool parentBackground) {
    parentBackground_ = parentBackground;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    DropAbort([this] {
        QPainter painter(this);
        QRect area = rect();
        if (!parentBackground_)
            painter.fillRect(area, color_);
        area = DrawBevel(painter, area, outer_, palette());
        DrawBevel(painter, area, inner_, palette());
        if (caption_.isEmpty())
            return;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(CaptionFont());
        painter.drawText(CaptionRect(),
                         static_cast<int>(alignment_ | Qt::AlignVCenter | Qt::TextSingleLine),
                         caption_);
    });
}

}  // namespace wa
