// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "anchors.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "abort.h"

namespace wa {

namespace {

// One span of a control along one axis of its parent, as recorded.
struct Span {
    int before = 0;      // distance from the parent's near edge (left or top)
    int length = 0;      // the control's width or height
    int after = 0;       // distance to the parent's far edge (right or bottom)
    int parentSize = 0;  // the parent's extent when recorded
};

Span Record(int position, int length, int parentSize) {
    return {position, length, parentSize - position - length, parentSize};
}

// New position and length of a span for the parent's new extent.
std::pair<int, int> Follow(const Span& span, bool nearEdge, bool farEdge, int parentSize) {
    if (nearEdge && farEdge)
        return {span.before, std::max(0, parentSize - span.before - span.after)};
    if (farEdge)
        return {parentSize - span.after - span.length, span.length};
    if (nearEdge)
        return {span.before, span.length};
    if (span.parentSize <= 0)
        return {span.before, span.length};
    const double centre = (span.before + span.length / 2.0) / span.parentSize;
    return {static_cast<int>(centre * parentSize - span.length / 2.0), span.length};
}

// Watches one parent's resizes and moves its anchored children.
class AnchorKeeper : public QObject {
  public:
    explicit AnchorKeeper(QWidget* parent) : QObject(parent), parent_(parent) {
        setObjectName(QStringLiteral("wa_anchor_keeper"));
        parent->installEventFilter(this);
    }

    void Keep(QWidget* control, Anchors anchors) {
        std::erase_if(entries_, [control](const Entry& e) { return e.control == control; });
        entries_.push_back({control, anchors, {}, {}});
        RecordBounds(entries_.back());
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == parent_ && type == QEvent::Resize) {
            DropAbort([this] { Apply(); });
        } else if (!applying_ && (type == QEvent::Move || type == QEvent::Resize)) {
            // The control changed its own bounds: the distances now start from there.
            for (Entry& e : entries_) {
                if (e.control == watched)
                    RecordBounds(e);
            }
        }
        return false;
    }

  private:
    struct Entry {
        QPointer<QWidget> control;
        Anchors anchors;
        Span horizontal;
        Span vertical;
    };

    void RecordBounds(Entry& e) const {
        const QRect g = e.control->geometry();
        e.horizontal = Record(g.x(), g.width(), parent_->width());
        e.vertical = Record(g.y(), g.height(), parent_->height());
    }

    void Apply() {
        std::erase_if(entries_, [](const Entry& e) { return e.control.isNull(); });
        applying_ = true;
        for (const Entry& e : entries_) {
            const auto [x, width] = Follow(e.horizontal, e.anchors.testFlag(Anchor::Left),
                                           e.anchors.testFlag(Anchor::Right), parent_->width());
            const auto [y, height] = Follow(e.vertical, e.anchors.testFlag(Anchor::Top),
                                            e.anchors.testFlag(Anchor::Bottom), parent_->height());
            e.control->setGeometry(x, y, width, height);
        }
        applying_ = false;
    }

    QWidget* parent_;
    std::vector<Entry> entries_;
    bool applying_ = false;
};

}  // namespace

void SetAnchors(QWidget* control, Anchors anchors) {
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    // Only AnchorKeeper takes this name, so the cast is safe.
    auto* keeper = static_cast<AnchorKeeper*>(parent->findChild<QObject*>(
        QStringLiteral("wa_anchor_keeper"), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new AnchorKeeper(parent);
    keeper->Keep(control, anchors);
}

}  // namespace wa
