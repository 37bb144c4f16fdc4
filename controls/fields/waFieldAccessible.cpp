// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldAccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "waDateEditLabel.h"

namespace {

// Presents a control of fields to assistive technology as a group, and has the field names filled
// in only when something is about to read them. Installation records the class name here and
// registers a factory and an activation observer with Qt. The factory wraps each matching widget
// in an interface that looks up its fields live, and both that interface and the observer request
// names by sending the control an event.
const char* fieldsClass = nullptr;
// Asks control for the names that wait for assistive technology.
void GiveFieldNames(QWidget* control) {
    QEvent wanted(FieldNamesWantedEventType());
    // sendEvent delivers before it returns, so a caller can read the names straight afterwards.
    QCoreApplication::sendEvent(control, &wanted);
}

// What the platform last told the application: QAccessible::isActive() asks the platform's
// bridge, which a screen reader's activation need not reach first.
bool toldActive = false;

class TwaFieldsAccessible : public QAccessibleWidget {
  public:
    explicit TwaFieldsAccessible(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            GiveFieldNames(widget());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return static_cast<int>(Fields().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> fields = Fields();
        if (index < 0 || index >= static_cast<int>(fields.size()))
            return nullptr;
        GiveFieldNames(widget());
        return QAccessible::queryAccessibleInterface(fields[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const std::vector<QWidget*> fields = Fields();
        const auto at = std::find(fields.begin(), fields.end(), child->object());
        return at == fields.end() ? -1 : static_cast<int>(at - fields.begin());
    }

  private:
    // Built anew on each call, so an index holds only until a field is shown, hidden or restacked.
    std::vector<QWidget*> Fields() const {
        std::vector<QWidget*> fields;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // isHidden() tells of the widget's own state: a field still counts while its parent is
            // not yet shown.
            if (w && !w->isHidden() && !qobject_cast<TwaDateEditLabel*>(w) && !w->isWindow())
                fields.push_back(w);
        }
        return fields;
    }
};

// Assistive technology that becomes active finds every field named.
class TwaFieldsActivation : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        // Set before the names are requested, so a control that checks FieldsAccessibilityActive()
        // while handling the event already gets the new state.
        toldActive = active;
        if (!active)
            return;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->inherits(fieldsClass))
                GiveFieldNames(widget);
        }
    }
};

// Qt asks with each class name of an object's meta-object chain in turn.
QAccessibleInterface* FieldsAccessible(const QString& className, QObject* object) {
    // An exact match is enough for derived classes, as Qt reaches the base class's name later in
    // the chain.
    if (className == QLatin1String(fieldsClass) && object && object->isWidgetType())
        return new TwaFieldsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

QEvent::Type FieldNamesWantedEventType() {
    // registerEventType() hands out a new number on each call; the static keeps one for sender and
    // receiver.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void InstallFieldsAccessibility(const char* className) {
    // The static's initialiser runs once, so a later call with another name changes nothing. The
    // name is stored first because the factory and the observer both compare against it.
    static const bool installed = [className] {
        fieldsClass = className;
        QAccessible::installFactory(FieldsAccessible);
        static TwaFieldsActivation activation;
        QAccessible::installActivationObserver(&activation);
        return true;
    }();
    Q_UNUSED(installed);
}

bool FieldsAccessibilityActive() {
    return toldActive || QAccessible::isActive();
}
