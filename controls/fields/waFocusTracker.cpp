#include "waFocusTracker.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

#include "waFieldFocus.h"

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

std::uint64_t TwaFocusTracker::Add(const QWidget* control, TwaFieldFocus* focus) {
    controls_[control] = focus;
    return ++serial_;
}

void TwaFocusTracker::Remove(const QWidget* control, const TwaFieldFocus* focus) {
    const auto at = controls_.find(control);
    if (at != controls_.end() && at->second == focus)
        controls_.erase(at);
    std::erase_if(entered_, [focus](const QPointer<TwaFieldFocus>& f) { return !f || f == focus; });
}

void TwaFocusTracker::SetEntered(TwaFieldFocus* focus, bool entered) {
    std::erase_if(entered_, [focus](const QPointer<TwaFieldFocus>& f) { return !f || f == focus; });
    if (entered)
        entered_.emplace_back(focus);
}

void TwaFocusTracker::FocusChanged(QWidget*, QWidget* now) {
    // The controls around the new focus widget, and those that may be left by the move.
    std::vector<QPointer<TwaFieldFocus>> concerned;
    for (QWidget* w = now; w; w = w->parentWidget()) {
        const auto at = controls_.find(w);
        if (at != controls_.end())
            concerned.emplace_back(at->second);
    }
    for (const QPointer<TwaFieldFocus>& focus : entered_) {
        if (focus && std::find(concerned.begin(), concerned.end(), focus) == concerned.end())
            concerned.push_back(focus);
    }
    std::sort(concerned.begin(), concerned.end(),
              [](const QPointer<TwaFieldFocus>& a, const QPointer<TwaFieldFocus>& b) {
                  return a->Serial() < b->Serial();
              });
    // A control's handler may move the focus again or delete other controls: each is asked
    // while it is still there, about the change this call was told of.
    for (const QPointer<TwaFieldFocus>& focus : concerned) {
        if (focus)
            focus->FocusChanged(now);
    }
}
