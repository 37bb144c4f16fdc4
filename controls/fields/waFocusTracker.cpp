#include "waFocusTracker.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

#include "waFieldHost.h"

TwaFocusTracker& TwaFocusTracker::Instance() {
    // Owned by the application: a later application gets a tracker of its own.
    static QPointer<TwaFocusTracker> tracker;
    if (!tracker)
        tracker = new TwaFocusTracker(qApp);
    return *tracker;
}

TwaFocusTracker::TwaFocusTracker(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, &TwaFocusTracker::FocusChanged);
}

void TwaFocusTracker::SetEntered(TwaFieldHost* host, bool entered) {
    std::erase_if(entered_, [host](const QPointer<TwaFieldHost>& h) { return !h || h == host; });
    if (entered)
        entered_.emplace_back(host);
}

void TwaFocusTracker::FocusChanged(QWidget*, QWidget* now) {
    // The hosts around the new focus widget, and those that may be left by the move.
    std::vector<QPointer<TwaFieldHost>> concerned;
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (auto* host = qobject_cast<TwaFieldHost*>(w))
            concerned.emplace_back(host);
    }
    for (const QPointer<TwaFieldHost>& host : entered_) {
        if (host && std::find(concerned.begin(), concerned.end(), host) == concerned.end())
            concerned.push_back(host);
    }
    std::sort(concerned.begin(), concerned.end(),
              [](const QPointer<TwaFieldHost>& a, const QPointer<TwaFieldHost>& b) {
                  return a->FocusSerial() < b->FocusSerial();
              });
    // A host's handler may move the focus again or delete other hosts: each is asked while it
    // is still there, about the change this call was told of.
    for (const QPointer<TwaFieldHost>& host : concerned) {
        if (host)
            host->FocusChanged(now);
    }
}
