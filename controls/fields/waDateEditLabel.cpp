#include "waDateEditLabel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

TwaDateEditLabel::TwaDateEditLabel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

QColor TwaDateEditLabel::Color() const {
    return palette().color(QPalette::Window);
}

void TwaDateEditLabel::SetColor(const QColor& value) {
    QPalette p = palette();
    p.setColor(QPalette::Window, value);
    setPalette(p);
}

void TwaDateEditLabel::SetText(const QString& value) {
    text_ = value;
    update();
}

void TwaDateEditLabel::SetwaDate(QWidget* value) {
    FwaDate = value;
    update();
}

void TwaDateEditLabel::paintEvent(QPaintEvent*) {
    // The background has been filled in Color already (autoFillBackground).
    if (!FwaDate)
        return;
    QPainter painter(this);
    painter.setFont(font());
    const QRect box = rect();
    // The flat themed frame: one pixel in the button-shadow colour.
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text_);
}
