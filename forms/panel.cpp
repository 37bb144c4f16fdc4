// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "panel.h"

#include <QPainter>

#include "abort.h"
#include "fitted_font.h"
#include "waBevel.h"

namespace wa {

namespace {

// Draws a one-pixel bevel inside rect, depth bevels in from its edges (0 or 1). A space draws
// nothing: the panel's own fill, or its parent's background, already shows there.
void DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int depth, const QWidget& panel) {
    if (bevel == Bevel::None || bevel == Bevel::Space)
        return;
    const QColor light = panel.palette().color(QPalette::Light);
    const QColor shadow = panel.palette().color(QPalette::Dark);
    // Swapping the two colours is all that tells a lowered bevel from a raised one: the lowered
    // one has the shadow where the raised one has the light.
    const bool lowered = bevel == Bevel::Lowered;
    DrawFrameLines(painter, rect, panel.devicePixelRatioF(), lowered ? shadow : light,
                   lowered ? light : shadow, depth);
}

// A Space counts as one pixel although nothing is drawn for it, so it still pushes the inner bevel
// and the caption inwards.
int BevelWidth(Bevel bevel) {
    return bevel == Bevel::None ? 0 : 1;
}

}  // namespace

// The colour is copied from the palette once, here; a later palette change recolours the bevels
// and the caption, which read the palette at each paint, but not this fill.
Panel::Panel(QWidget* parent) : QFrame(parent), color_(palette().color(QPalette::Button)) {}

void Panel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

// With a raised outer and a lowered inner bevel, a panel of 100 by 30 leaves the caption 96 by 26
// at (2, 2); with the default bevels it leaves 98 by 28 at (1, 1).
QRect Panel::CaptionRect() const {
    const int bevels = BevelWidth(outer_) + BevelWidth(inner_);
    return rect().adjusted(bevels, bevels, -bevels, -bevels);
}

// Worked out afresh on each call, so a new caption, font, bevel or panel width needs no cached
// font brought up to date.
QFont Panel::CaptionFont() const {
    return FittedFont(font(), caption_, CaptionRect().width());
}

void Panel::SetCaptionAlignment(Qt::Alignment alignment) {
    // Dropping the vertical flags here keeps them from clashing with the AlignVCenter that
    // paintEvent adds.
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
        const QRect area = rect();
        // The fill covers the whole area, edges included, so it has to come before the bevels.
        if (!parentBackground_)
            painter.fillRect(area, color_);
        DrawBevel(painter, area, outer_, 0, *this);
        // The inner bevel starts where the outer one ends: one pixel in, or right at the edge when
        // the outer bevel is None.
        DrawBevel(painter, area, inner_, BevelWidth(outer_), *this);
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
