// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "speed_button.h"

#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "abort.h"

namespace wa {

SpeedButton::SpeedButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The handler is looked up at each click, so SetOnClick can replace it without connecting
    // again.
    connect(this, &QAbstractButton::clicked, this, [this] {
        DropAbort([this] {
            if (onClick_)
                onClick_(this);
        });
    });
}

void SpeedButton::SetPicture(const QIcon& picture, QSize size) {
    picture_ = picture;
    pictureSize_ = size;
    // The caption is really cleared, not just hidden: setting a null picture later brings back the
    // ordinary painting, but not the text.
    setText(QString());
    update();
}

void SpeedButton::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    DropAbort([this] {
        QStylePainter painter(this);
        QStyleOptionToolButton face;
        initStyleOption(&face);
        // With text and icon removed the style draws only the button's face, and the picture goes
        // on top at its own size.
        face.text.clear();
        face.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, face);
        // A pressed button shows its picture one pixel down and to the right.
        const int shift = isDown() ? 1 : 0;
        const QSize size = pictureSize_;
        // The size is in logical pixels: 16 by 16 on a screen with ratio 2 asks for 32 by 32
        // device pixels, yet is still centred as 16.
        const QPixmap shown = picture_.pixmap(size, devicePixelRatioF(),
                                              isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap((width() - size.width()) / 2 + shift,
                           (height() - size.height()) / 2 + shift, shown);
    });
}

}  // namespace wa
