#include "waFieldAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "waDateEditLabel.h"

namespace {

class TwaFieldsAccessible : public QAccessibleWidget {
  public:
    explicit TwaFieldsAccessible(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(Fields().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> fields = Fields();
        if (index < 0 || index >= static_cast<int>(fields.size()))
            return nullptr;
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
    std::vector<QWidget*> Fields() const {
        std::vector<QWidget*> fields;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isHidden() && !qobject_cast<TwaDateEditLabel*>(w) && !w->isWindow())
                fields.push_back(w);
        }
        return fields;
    }
};

const char* fieldsClass = nullptr;

// Qt asks with each class name of an object's meta-object chain in turn.
QAccessibleInterface* FieldsAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(fieldsClass) && object && object->isWidgetType())
        return new TwaFieldsAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallFieldsAccessibility(const char* className) {
    static const bool installed = [className] {
        fieldsClass = className;
        QAccessible::installFactory(FieldsAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
