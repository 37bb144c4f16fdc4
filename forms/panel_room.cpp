// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "panel_room.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "panel.h"

namespace wa {

namespace {

// Watches the control's resizes and sizes the window for it.
class PanelRoom : public QObject {
  public:
    PanelRoom(Panel* panel, QWidget* control, QWidget* corner)
        : QObject(panel), panel_(panel), control_(control), corner_(corner) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::Resize)
            Fit();
        return false;
    }

  private:
    // The sizes before the window grew. The window's own size lags behind a resize asked of it
    // until the window system confirms it, so while grown every step is measured from these,
    // not from the panel's size of the moment.
    struct Base {
        QSize window;
        QSize panel;
    };

    void Fit() {
        QWidget* window = panel_->window();
        if (!control_ || !corner_ || window == panel_)
            return;
        const Base base = base_.value_or(Base{window->size(), panel_->size()});
        const QSize growth = Need(base.panel) - base.panel;
        if (growth.isNull()) {
            if (base_)
                window->resize(base_->window);
            base_.reset();
            return;
        }
        base_ = base;
        window->resize(base.window + growth);
    }

    // The panel's size that holds the control with its margins, at least designed, and keeps
    // the corner component off the control: where it would cover it, the panel grows further
    // in width or in height, whichever is less.
    QSize Need(QSize designed) const {
        const QRect control = control_->geometry();
        const QRect margined = control.adjusted(0, 0, control.x(), control.y());
        QSize need(std::max(designed.width(), margined.right() + 1),
                   std::max(designed.height(), margined.bottom() + 1));
        // The corner keeps its distances to the panel's right and bottom edges.
        const int fromRight = panel_->width() - corner_->x();
        const int fromBottom = panel_->height() - corner_->y();
        const QRect corner(need.width() - fromRight, need.height() - fromBottom, corner_->width(),
                           corner_->height());
        if (corner.intersects(margined)) {
            const int wider = margined.right() + 1 + fromRight - need.width();
            const int taller = margined.bottom() + 1 + fromBottom - need.height();
            if (wider <= taller)
                need.rwidth() += wider;
            else
                need.rheight() += taller;
        }
        return need;
    }

    QPointer<Panel> panel_;
    QPointer<QWidget> control_;
    QPointer<QWidget> corner_;
    std::optional<Base> base_;
};

}  // namespace

void KeepRoomForControl(Panel* panel, QWidget* control, QWidget* corner) {
    if (control->parentWidget() == panel && corner->parentWidget() == panel)
        new PanelRoom(panel, control, corner);
}

}  // namespace wa
