// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waColorScheme.h"

#include <QPainter>
#include <QWidget>

#include "waChildColours.h"
#include "waColorContrast.h"
#include "waFieldEdit.h"
#include "waFieldPalette.h"
#include "waFieldSet.h"

void TwaColorScheme::SetDefaults() {
    disabled_ = Slot{QColor(128, 128, 128), QPalette::Disabled, QPalette::Base};
    disabledText_ = Slot{Qt::white, QPalette::Disabled, QPalette::Text};
    focused_ = Slot{QColor(0, 255, 255), QPalette::Active, QPalette::Highlight};
    color_.written = false;
}

QColor TwaColorScheme::CaptionColor() const {
    return theme_ ? theme_->color(QPalette::Active, QPalette::Button) : QColor(228, 228, 228);
}

QColor TwaColorScheme::CaptionFontColor() const {
    return theme_ ? theme_->color(QPalette::Active, QPalette::ButtonText) : QColor(Qt::black);
}

void TwaColorScheme::Apply(const TwaFieldSet& fields, bool enabled, const QColor& textColor,
                           const std::optional<QColor>& readOnlyLook) const {
    const QColor background = enabled ? FieldColor(readOnlyLook) : DisableColor();
    // The focus colour shows behind the same text: it should read there too, but above all on
    // the field's own colour. The palette's own highlight pair is the theme's business.
    QColor text = wa::ReadableText(textColor, {background});
    if (!enabled) {
        text = wa::ReadableText(DisableFontColor(), {background}, wa::kDisabledTextContrast);
    } else if (!theme_) {
        const QColor both = wa::ReadableText(textColor, {background, FocusedColor()});
        if (wa::ContrastRatio(both, background) >= wa::kTextContrast)
            text = both;
    }
    for (const TwaFieldSet::Field& f : fields.Fields()) {
        if (f.box)
            f.box->setEnabled(enabled);
        if (!f.coloured || !f.widget)
            continue;
        // An edit's focus colour gives way too.
        if (f.edit)
            f.edit->SetColor(background);
        else
            SetFieldBackground(f.widget, background);
        SetFieldFontColor(f.widget, text);
        f.widget->update();
    }
}

void TwaColorScheme::DrawItem(const TwaFieldCombo& box, QPainter& canvas, int index, QRect rect,
                              TwaComboItemState state, bool autoSelect) const {
    QRect r = rect;
    const QColor focused = FocusedColor();
    if (!autoSelect && focused != QColor(Qt::white)) {
        QColor fill = box.Color();
        if (state.face) {
            canvas.setBrush(Qt::NoBrush);
        } else {
            fill = state.selected ? focused : Color();
            canvas.setBrush(fill);
        }
        canvas.setFont(box.font());
        const double bar = box.isEnabled() ? wa::kTextContrast : wa::kDisabledTextContrast;
        canvas.setPen(wa::ReadableText(FieldFontColor(&box), {fill}, bar));
    }
    canvas.fillRect(r, canvas.brush());
    r.setLeft(r.left() + 2);
    // The face's edit room ends where this style's arrow button begins, which is wider than the
    // designed one: a name as wide as the room may run on towards the arrow instead of losing
    // its last stroke.
    const int clip = state.face ? int(Qt::TextDontClip) : 0;
    canvas.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | clip,
                    box.itemText(index));
}
