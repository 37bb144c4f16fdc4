// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waColorScheme.h"

#include <QPainter>
#include <QWidget>

#include "waFieldEdit.h"
#include "waFieldPalette.h"
#include "waFieldSet.h"

void TwaColorScheme::SetDefaults() {
    disabled_ = QColor(128, 128, 128);
    disabledText_ = Qt::white;
    focused_ = QColor(0, 255, 255);
}

void TwaColorScheme::Apply(const TwaFieldSet& fields, bool enabled, const QColor& textColor) const {
    for (const TwaFieldSet::Field& f : fields.Fields()) {
        if (f.box)
            f.box->setEnabled(enabled);
        if (!f.coloured || !f.widget)
            continue;
        // An edit's focus colour gives way too.
        if (f.edit)
            f.edit->SetColor(enabled ? color_ : disabled_);
        else
            SetFieldBackground(f.widget, enabled ? color_ : disabled_);
        SetFieldFontColor(f.widget, enabled ? textColor : disabledText_);
        f.widget->update();
    }
}

void TwaColorScheme::DrawItem(const TwaFieldCombo& box, QPainter& canvas, int index, QRect rect,
                              TwaComboItemState state, bool autoSelect) const {
    QRect r = rect;
    if (!autoSelect && focused_ != QColor(Qt::white)) {
        if (state.face)
            canvas.setBrush(Qt::NoBrush);
        else
            canvas.setBrush(state.selected ? focused_ : color_);
        canvas.setFont(box.font());
        canvas.setPen(FieldFontColor(&box));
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
