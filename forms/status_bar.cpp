// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "status_bar.h"

#include <QApplication>
#include <QPainter>
#include <QSizeGrip>
#include <algorithm>

#include "abort.h"
#include "waBevel.h"

namespace wa {

namespace {
constexpr int kTextMargin = 3;
}

StatusBar::StatusBar(QWidget* parent) : QWidget(parent), grip_(new QSizeGrip(this)) {
    QFont own = QApplication::font(this);
    // Marks every property of the font as set explicitly, so that none is inherited from the
    // parent's font. This must come before setFont, which would otherwise fill in the unmarked
    // properties from the parent.
    own.setResolveMask(QFont::AllPropertiesResolved);
    setFont(own);
}

void StatusBar::SetPanelWidths(const QList<int>& widths) {
    panels_.clear();
    for (int width : widths)
        panels_.append({std::max(0, width), QString()});
    update();
}

QString StatusBar::PanelText(int index) const {
    return index >= 0 && index < panels_.size() ? panels_[index].text : QString();
}

void StatusBar::SetPanelText(int index, const QString& text) {
    if (index < 0 || index >= panels_.size())
        return;
    panels_[index].text = text;
    // Only this panel is repainted, as its text has no effect on where the others lie.
    update(PanelRect(index));
}

QRect StatusBar::PanelRect(int index) const {
    if (index < 0 || index >= panels_.size())
        return {};
    // A panel starts where the widths before it end. With widths 100, 50 and 80 in a bar 300 wide,
    // panel 1 covers x 100 to 149 and panel 2 covers 150 to 299, its own 80 being ignored.
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += panels_[i].width;
    const int right = index == panels_.size() - 1 ? width() : left + panels_[index].width;
    // A QRect made from two points includes both, hence the -1. If the last panel would start
    // beyond the bar's right edge, the maximum gives it width 0 instead of a negative one.
    return QRect(QPoint(left, 0), QPoint(std::max(left, right) - 1, height() - 1));
}

void StatusBar::paintEvent(QPaintEvent*) {
    DropAbort([this] {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        const QColor light = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        for (int i = 0; i < panels_.size(); ++i) {
            // Each panel is a shallow sunken box, with a pixel of the bar between neighbours.
            const QRect box = PanelRect(i).adjusted(0, 2, -2, 0);
            // Two columns have come off the right side, so a panel at most 2 pixels wide has no
            // box left to draw.
            if (box.width() <= 0)
                continue;
            DrawFrameLines(painter, box, devicePixelRatioF(), shadow, light);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(box.adjusted(kTextMargin, 1, -kTextMargin, -1),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             panels_[i].text);
        }
    });
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DropAbort([this] {
        // The grip is in no layout, so it is put back into the bottom right corner on each resize.
        // It lies over the end of the last panel, whose rectangle makes no allowance for it.
        const QSize grip = grip_->sizeHint();
        grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(),
                           grip.height());
    });
}

}  // namespace wa
