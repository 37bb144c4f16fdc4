// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFocusTracker.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

// Owned by the application: a later application gets a tracker of its own.
QPointer<TwaFocusTracker>& Tracker() {
    static QPointer<TwaFocusTracker> tracker;
    return tracker;
}

}  // namespace

TwaFocusTracker& TwaFocusTracker::Instance() {
    QPointer<TwaFocusTracker>& tracker = Tracker();
    if (!tracker)
        tracker = new TwaFocusTracker(qApp);
    return *tracker;
}

TwaFocusTracker* TwaFocusTracker::Existing() {
    return Tracker();
}

TwaFocusTracker::TwaFocusTracker(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, &TwaFocusTracker::FocusChanged);
}

QEvent::Type TwaFocusChangeEvent::EventType() {
    static const auto type = static_cast<Type>(QEvent::registerEventType());
    return type;
}

std::uint64_t TwaFocusTracker::Add(QWidget* control) {
    controls_[control] = ++serial_;
    return serial_;
}

void TwaFocusTracker::Remove(QWidget* control) {
    controls_.erase(control);
    SetEntered(control, false);
}

void TwaFocusTracker::SetEntered(QWidget* control, bool entered) {
    std::erase_if(entered_, [control](const QPointer<QWidget>& c) { return !c || c == control; });
    if (entered)
        entered_.emplace_back(control);
}

void TwaFocusTracker::FocusChanged(QWidget*, QWidget* now) {
    // The controls around the new focus widget, and those that may be left by the move, each
    // with its number.
    std::vector<std::pair<std::uint64_t, QPointer<QWidget>>> concerned;
    const auto add = [&](QWidget* control) {
        const auto at = controls_.find(control);
        if (at == controls_.end())
            return;
        for (const auto& [serial, c] : concerned) {
            if (c == control)
                return;
        }
        concerned.emplace_back(at->second, control);
    };
    for (QWidget* w = now; w; w = w->parentWidget())
        add(w);
    for (const QPointer<QWidget>& control : entered_)
        add(control);
    std::sort(concerned.begin(), concerned.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // A control's handler may move the focus again or delete other controls: each is asked
    // while it is still there, about the change this call was told of.
    for (const auto& [serial, control] : concerned) {
        if (!control)
            continue;
        if (controls_.contains(control)) {
            TwaFocusChangeEvent moved(now);
            QCoreApplication::sendEvent(control, &moved);
        }
    }
}
