// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldFocus.h"

#include <QApplication>
#include <QKeyEvent>

#include <utility>

#include "abort.h"
#include "waFieldSet.h"
#include "waFocusTracker.h"

TwaFieldFocus::TwaFieldFocus(QWidget& control)
    : control_(control), serial_(TwaFocusTracker::Instance().Add(&control)) {}

TwaFieldFocus::~TwaFieldFocus() {
    if (TwaFocusTracker* tracker = TwaFocusTracker::Existing())
        tracker->Remove(&control_);
}

TwaFieldFocus::ControlMove TwaFieldFocus::FocusChanged(QWidget* now) {
    if (!active_)
        return ControlMove::None;
    if (now && (now == &control_ || control_.isAncestorOf(now))) {
        if (!inside_) {
            inside_ = true;
            TwaFocusTracker::Instance().SetEntered(&control_, true);
            exitCheckPending_ = false;
            return ControlMove::Entered;
        }
        return ControlMove::None;
    }
    // A window losing activation or another window taking the focus, such as a message box, is
    // no exit.
    const bool left = now ? now->window() == control_.window()
                          : QApplication::activeWindow() == control_.window();
    if (inside_ && left) {
        inside_ = false;
        TwaFocusTracker::Instance().SetEntered(&control_, false);
        return ControlMove::Left;
    }
    return ControlMove::None;
}

TwaFieldFocus::FieldMove TwaFieldFocus::FieldFocusIn(QWidget* field, Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason || entered_ == field)
        return {};
    const FieldMove move{entered_, field};
    entered_ = field;
    return move;
}

QWidget* TwaFieldFocus::FieldFocusOut(QWidget* field, Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return nullptr;
    // A drop-down's open list takes the focus into the drop-down's own popup.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == field)
            return nullptr;
    }
    if (entered_ == field)
        entered_ = nullptr;
    return field;
}

void TwaFieldFocus::QueueExitCheck() {
    // The check may show a message box, which runs the program's events: it must not run
    // inside the focus change that brought the control here, which Qt is still delivering.
    if (exitCheckPending_)
        return;
    exitCheckPending_ = true;
    // The control takes the posted event with it when it goes.
    QCoreApplication::postEvent(&control_, new QEvent(ExitCheckEventType()));
}

QEvent::Type TwaFieldFocus::ExitCheckEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool TwaFieldFocus::CanTakeFocus(const QWidget* widget) {
    return widget && !widget->isHidden() && widget->isEnabled();
}

void TwaFieldFocus::FocusNextField(const TwaFieldSet& fields, QWidget* from, bool forward) {
    const int count = fields.Count();
    const int at = fields.IndexOf(from);
    for (int step = 1; step <= count; ++step) {
        const int i = ((at + (forward ? step : -step)) % count + count) % count;
        QWidget* w = fields.Widget(i);
        if (CanTakeFocus(w) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TwaFieldFocus::PostTab(QObject* context, QWidget* from, bool backward) {
    QMetaObject::invokeMethod(
        context,
        [from = QPointer<QWidget>(from), backward] {
            wa::DropAbort([&] {
                // A drop-down's list may just have closed, its window not yet active again.
                QWidget* target = QApplication::focusWidget();
                if (!target && from)
                    target = from->window()->focusWidget();
                if (!target)
                    return;
                const int key = backward ? Qt::Key_Backtab : Qt::Key_Tab;
                const Qt::KeyboardModifiers modifiers =
                    backward ? Qt::ShiftModifier : Qt::NoModifier;
                QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\t"));
                QCoreApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, key, modifiers, QStringLiteral("\t"));
                QCoreApplication::sendEvent(target, &release);
            });
        },
        Qt::QueuedConnection);
}
