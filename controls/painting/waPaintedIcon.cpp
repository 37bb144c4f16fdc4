// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waPaintedIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace wa {

namespace {

class PaintedIconEngine : public QIconEngine {
  public:
    explicit PaintedIconEngine(IconDrawing draw) : draw_(std::move(draw)) {}

    // QIcon clones its engine when a shared icon is about to be modified, so the copy needs the
    // drawing too.
    QIconEngine* clone() const override { return new PaintedIconEngine(draw_); }

    QString key() const override { return QStringLiteral("wa.painted"); }

    // size is in device pixels: QIcon multiplies it by the screen's ratio before it asks.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // A painter cannot begin on a null pixmap, so an empty size is answered before one is
        // made.
        if (size.isEmpty())
            return {};
        QPixmap picture(size);
        // A new pixmap's content is undefined; what draw_ leaves untouched has to be transparent.
        picture.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the picture is returned or handed to the
            // style.
            QPainter painter(&picture);
            draw_(painter, size);
        }
        // Active and Selected look like Normal; the style derives the disabled look from the
        // finished picture and the application's palette.
        if (mode != QIcon::Disabled)
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Rendered at the device's resolution to stay sharp: a 16 by 16 rect at ratio 1.5 asks for
        // 24 by 24 pixels, and the ratio set below makes them cover 16 by 16 again.
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

  private:
    IconDrawing draw_;
};

}  // namespace

QIcon PaintedIcon(IconDrawing draw) {
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new PaintedIconEngine(std::move(draw)));
}

}  // namespace wa
