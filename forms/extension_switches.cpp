// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "extension_switches.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QString>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "check_box.h"
#include "form_components.h"

namespace wa {

namespace {

// Builds a framed column of check boxes and ties each to a setting of one control. The constructor
// resolves a row to a property index or an apply function, drops rows it cannot use and records
// the rest in rows_, from which Switch and ShowProperties work. Clicks carry a box's state to the
// control, and ShowProperties carries property values back. Both directions test control_, a
// QPointer that turns null when the control is destroyed.
constexpr int kBoxHeight = 17;

// The index of a writable bool property of object, or -1.
int BoolProperty(const QObject& object, const char* name) {
    const QMetaObject& meta = *object.metaObject();
    const int index = meta.indexOfProperty(name);
    if (index < 0)
        return -1;
    const QMetaProperty property = meta.property(index);
    // The type must be exactly bool; an int property is refused although it would convert.
    return property.isWritable() && property.metaType() == QMetaType::fromType<bool>() ? index : -1;
}

}  // namespace

ExtensionSwitches::ExtensionSwitches(QWidget* parent, QPoint topLeft, int width, QObject* control,
                                     std::span<const ExtensionSwitch> rows)
    : QGroupBox(QCoreApplication::translate("ExtensionSwitches", "拡張"), parent),
      control_(control) {
    setObjectName(QStringLiteral("GroupBox1"));
    // The boxes go where the style puts the contents of a frame this wide; the margins above
    // and below them do not depend on the height.
    setGeometry(QRect(topLeft, QSize(width, 100)));
    const QRect contents = ContentsRect();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: contents ending at
    // row 95 of 100 leave 4 rows.
    const int bottomMargin = height() - contents.bottom() - 1;
    for (const ExtensionSwitch& row : rows) {
        // A row with apply skips the lookup and keeps -1. With a null control no row passes the
        // test below, so the group stays empty.
        const int property = control && !row.apply ? BoolProperty(*control, row.property) : -1;
        if (property < 0 && !(control && row.apply))
            continue;
        auto* box =
            new CheckBox(QCoreApplication::translate("ExtensionSwitches", row.caption), this);
        box->setObjectName(QString::fromLatin1(row.property) + QStringLiteral("Switch"));
        box->setToolTip(Utf8(row.tooltip));
        // rows_ counts the boxes made so far, not the rows visited, so a skipped row leaves no
        // gap.
        box->setGeometry(contents.left(),
                         contents.top() + static_cast<int>(rows_.size()) * kRowPitch,
                         contents.width(), kBoxHeight);
        // The lambda copies the pointer because row refers into the caller's span, which may be
        // gone by the time of a click.
        const auto apply = row.apply;
        box->SetOnClick([this, box, property, apply](QObject*) {
            if (!control_)
                return;
            if (apply)
                apply(control_, box->isChecked());
            else
                control_->metaObject()->property(property).write(control_, box->isChecked());
        });
        rows_.push_back({box, property, apply});
    }
    // The last box adds its height, not a full pitch: three boxes need 2 * 18 + 17 = 53 pixels.
    const int boxesHeight =
        rows_.empty() ? 0 : (static_cast<int>(rows_.size()) - 1) * kRowPitch + kBoxHeight;
    resize(width, contents.top() + boxesHeight + bottomMargin);
}

QRect ExtensionSwitches::ContentsRect() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
}

CheckBox* ExtensionSwitches::Switch(const char* property) const {
    const QString name = QString::fromLatin1(property) + QStringLiteral("Switch");
    for (const Row& row : rows_) {
        if (row.box->objectName() == name)
            return row.box;
    }
    return nullptr;
}

void ExtensionSwitches::ShowProperties() {
    for (const Row& row : rows_) {
        if (control_ && !row.apply)
            row.box->SetState(
                control_->metaObject()->property(row.property).read(control_).toBool());
    }
}

}  // namespace wa
