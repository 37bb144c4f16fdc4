// One watcher of the application's focus changes for every field host: a focus move reaches
// the hosts it concerns directly, the ones around the widget that gets the focus and the ones
// that still count it inside, so that it costs the same with one control on a form or
// thousands, and a control going away costs nothing.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

class TwaFieldHost;

class TwaFocusTracker : public QObject {
  public:
    // The tracker of the running application, created with the first host.
    static TwaFocusTracker& Instance();

    // Each host gets a number in creation order: the hosts that one focus change concerns hear
    // of it in that order.
    std::uint64_t NextSerial() { return ++serial_; }
    // A host counts the focus inside it (entered) or no longer (left).
    void SetEntered(TwaFieldHost* host, bool entered);

  private:
    explicit TwaFocusTracker(QObject* parent);
    void FocusChanged(QWidget* old, QWidget* now);

    std::uint64_t serial_ = 0;
    // The hosts that count the focus inside: one a window at most, as a rule.
    std::vector<QPointer<TwaFieldHost>> entered_;
};
