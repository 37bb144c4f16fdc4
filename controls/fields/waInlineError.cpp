// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waInlineError.h"

#include <QEvent>
#include <QPainter>

namespace {

// Two pixels of red with a white line inside it, so that the mark shows on light and dark
// backgrounds alike; it never takes a click.
class TwaErrorFrame : public QWidget {
  public:
    explicit TwaErrorFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("InlineErrorFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(220, 0, 0), 2));
        // A pen straddles its path: the inset of 1 puts the red on the outer pixels 0 to 2, and
        // 2.5 below puts the white on 2 to 3, so nothing is clipped or overlaps.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

}  // namespace

TwaInlineError::TwaInlineError(QWidget* host) : QObject(host), host_(host) {}

bool TwaInlineError::Mark(QWidget* field, const QString& message) {
    if (!field)
        return false;
    // Compared before Clear() runs, which empties both message_ and field_.
    const bool changed = message != message_ || field != field_;
    if (field != field_) {
        // Gives the previous field its own texts back before the saved ones are overwritten.
        // Marking the same field again skips this block, since saving then would store the old
        // message as the field's own tooltip.
        Clear();
        field_ = field;
        fieldToolTip_ = field->toolTip();
        fieldDescription_ = field->accessibleDescription();
        field->installEventFilter(this);
    }
    message_ = message;
    field->setToolTip(message);
    field->setAccessibleDescription(message);
    if (!frame_)
        frame_ = new TwaErrorFrame(host_);
    Follow();
    return changed;
}

bool TwaInlineError::Clear() {
    // field_ turns null by itself when the field is destroyed; the message left behind still tells
    // that there is a mark to remove and a frame to hide.
    if (!field_ && message_.isEmpty())
        return false;
    if (field_) {
        field_->removeEventFilter(this);
        field_->setToolTip(fieldToolTip_);
        field_->setAccessibleDescription(fieldDescription_);
    }
    field_ = nullptr;
    message_.clear();
    if (frame_)
        frame_->hide();
    return true;
}

bool TwaInlineError::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                Follow();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TwaInlineError::Follow() {
    if (!frame_ || !field_)
        return;
    // The field's geometry is in its parent's coordinates and the frame's in the host's, so they
    // agree because the field is a direct child of the host.
    frame_->setGeometry(field_->geometry());
    // isHidden() is the field's own state: a field marked before its window is shown still gets
    // its frame, which appears together with the window.
    frame_->setVisible(!field_->isHidden());
    frame_->raise();
}
