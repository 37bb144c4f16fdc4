// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldLayout.h"

#include <QStringList>
#include <QWidget>

#include "waChildColours.h"
#include "waDateEditLabel.h"
#include "waFieldAccessible.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"

namespace {

// Applies a computed layout to a control's children, then keeps the control's own fixed size and
// accessible texts. PlaceFields pairs children with placements by index and hands each pair to
// PlaceField, which settles font, colour, geometry and visibility. SetSize records a size only
// while a ResizeScope is open, and KeepSize later restores it. NameFields stores the names, and
// GiveNames hands them out once.
void CopyFontSize(QFont& to, const QFont& from) {
    if (from.pixelSize() > 0)
        to.setPixelSize(from.pixelSize());
    else
        to.setPointSizeF(from.pointSizeF());
}

}  // namespace

QFont TwaFieldLayout::Detached(QFont font) {
    // With every property marked as set, Qt has nothing left to fill in from the parent's font.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void TwaFieldLayout::AdoptChild(QWidget* child, const QFont& font) const {
    // Without a font of its own the child keeps WA_SetFont clear, which GiveKindFont later reads
    // as "shown in face_".
    if (font != face_)
        child->setFont(Detached(font));
}

void TwaFieldLayout::GiveFont(QWidget* child, const QFont& font, const QFont& controlFont) {
    const bool follows = !child->testAttribute(Qt::WA_SetFont);
    if (font == controlFont) {
        if (child->font() == font)
            return;
        // A copy of its own made earlier goes; a style sheet or an application font for the
        // child's class may still give the child another font than its parent's.
        if (!follows) {
            // A default QFont has an empty resolve mask, so Qt clears WA_SetFont and the child
            // inherits again.
            child->setFont(QFont());
            if (child->font() == font)
                return;
        }
    } else if (!follows && child->font() == font) {
        // Only a child with its own copy may stop here: one that merely inherits an equal font
        // needs a copy, or the control's next font change would reach it.
        return;
    }
    child->setFont(Detached(font));
}

void TwaFieldLayout::ReadBounds(std::span<QWidget* const> children, std::span<wa::Bounds> bounds) {
    for (std::size_t i = 0; i < children.size() && i < bounds.size(); ++i) {
        const QRect g = children[i]->geometry();
        bounds[i] = wa::Bounds{g.x(), g.y(), g.width(), g.height()};
    }
}

void TwaFieldLayout::PlaceFields(std::span<QWidget* const> children,
                                 std::span<const wa::ChildPlacement> placements, const QFont& font,
                                 const QColor& fontColor) const {
    // The shorter span decides; children beyond it are left untouched.
    for (std::size_t i = 0; i < children.size() && i < placements.size(); ++i) {
        const wa::Bounds& b = placements[i].bounds;
        PlaceField(children[i], QRect(b.left, b.top, b.width, b.height), placements[i].visible,
                   font, fontColor);
    }
}

void TwaFieldLayout::GiveKindFont(QWidget* child, const QFont& font) const {
    // A drop-down and a caption keep their face, which a child that follows the control's font
    // has from the face they were made in.
    const auto face = [this](const QWidget* w) {
        return w->testAttribute(Qt::WA_SetFont) ? w->font() : face_;
    };
    if (qobject_cast<TwaFieldCombo*>(child)) {
        QFont f = face(child);
        // With a face of 9 points and a control font of 12, the drop-down keeps its family and
        // style but is shown at 12 points.
        CopyFontSize(f, font);
        GiveFont(child, f, font);
    } else if (qobject_cast<TwaFieldEdit*>(child)) {
        GiveFont(child, font, font);
    } else if (qobject_cast<TwaDateEditLabel*>(child)) {
        QFont f = face(child);
        CopyFontSize(f, font);
        f.setBold(false);
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        GiveFont(child, f, font);
    }
}

void TwaFieldLayout::PlaceField(QWidget* child, const QRect& bounds, bool visible,
                                const QFont& font, const QColor& fontColor) const {
    // A hidden child too, which would otherwise show what the control's font gave it.
    GiveKindFont(child, font);
    if (!visible) {
        // Only the width is lost, so ReadBounds still reports the position and height of a hidden
        // child.
        child->setGeometry(child->x(), child->y(), 0, child->height());
        child->hide();
        return;
    }
    if (auto* box = qobject_cast<TwaFieldCombo*>(child)) {
        SetFieldFontColor(box, fontColor);
        // Bounds 24 high with a frame height of 4 give items 20 high.
        box->SetItemHeight(bounds.height() - comboFrameHeight_);
    } else if (qobject_cast<TwaFieldEdit*>(child)) {
        SetFieldFontColor(child, fontColor);
    } else if (qobject_cast<TwaDateEditLabel*>(child)) {
        SetFieldFontColor(child, Qt::black);
    }
    child->setGeometry(bounds);
    child->show();
}

void TwaFieldLayout::SetSize(QWidget& control, QSize size) {
    if (!resizing_)
        return;
    size_ = size;
    control.setFixedSize(size);
}

void TwaFieldLayout::KeepSize(QWidget& control) {
    // After a layout of 200×24, an outside setFixedWidth(300) makes the sizes differ and 200×24
    // returns. The resizing_ test also keeps scopes from nesting, where the inner one's end would
    // clear the flag under a running layout.
    if (!resizing_ && control.size() != size_) {
        ResizeScope resizing(*this);
        control.setFixedSize(size_);
    }
}

void TwaFieldLayout::NameFields(QWidget& control, std::span<const NamedField> fields,
                                const QString& name) {
    QStringList shown;
    for (const NamedField& f : fields) {
        // isHidden() looks at the child's own state, so a placed field counts even while the
        // window is not on screen.
        if (!f.field->isHidden())
            shown << f.name;
    }
    // A second call before GiveNames replaces the waiting names.
    unnamed_.assign(fields.begin(), fields.end());
    name_ = name;
    description_ = shown.join(QStringLiteral("、"));
    namesWait_ = true;
    if (FieldsAccessibilityActive())
        GiveNames(control);
}

void TwaFieldLayout::GiveNames(QWidget& control) {
    if (!namesWait_)
        return;
    // Cleared first, so that a nested call finds nothing waiting.
    namesWait_ = false;
    for (const NamedField& f : unnamed_) {
        if (f.field->accessibleName() != f.name)
            f.field->setAccessibleName(f.name);
    }
    // The swap frees the storage, which clear() would keep.
    std::vector<NamedField>().swap(unnamed_);
    if (control.accessibleName().isEmpty() || control.accessibleName() == givenName_) {
        givenName_ = name_;
        if (control.accessibleName() != name_)
            control.setAccessibleName(name_);
    }
    // If "年、月" was given last, it may be replaced by "年"; a text set by the application matches
    // neither test and stays.
    if (control.accessibleDescription().isEmpty() ||
        control.accessibleDescription() == givenDescription_) {
        givenDescription_ = description_;
        if (control.accessibleDescription() != description_)
            control.setAccessibleDescription(description_);
    }
}
