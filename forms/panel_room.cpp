// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "panel_room.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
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
    PanelRoom(Panel* panel, QWidget* control) : QObject(panel), panel_(panel), control_(control) {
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
        if (!control_ || window == panel_)
            return;
        const QSize need(2 * control_->x() + control_->width(),
                         2 * control_->y() + control_->height());
        const Base base = base_.value_or(Base{window->size(), panel_->size()});
        const QSize growth(std::max(0, need.width() - base.panel.width()),
                           std::max(0, need.height() - base.panel.height()));
        if (growth.isNull()) {
            if (base_)
                window->resize(base_->window);
            base_.reset();
            return;
        }
        base_ = base;
        window->resize(base.window + growth);
    }

    QPointer<Panel> panel_;
    QPointer<QWidget> control_;
    std::optional<Base> base_;
};

}  // namespace

void KeepRoomForControl(Panel* panel, QWidget* control) {
    if (control->parentWidget() == panel)
        new PanelRoom(panel, control);
}

}  // namespace wa
