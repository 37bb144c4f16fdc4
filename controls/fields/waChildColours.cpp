// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waChildColours.h"

#include <QWidget>

#include "waDateEditLabel_p.h"
#include "waFieldCombo_p.h"
#include "waFieldEdit_p.h"

namespace {

// The colours of a field child; null for any other object.
TwaFieldColours* ColoursOf(QObject* object) {
    // Each cast finds the public class first because the colours belong to its private object. A
    // field child of a further type needs its own cast here, or the functions below pass it over.
    if (auto* edit = qobject_cast<TwaFieldEdit*>(object))
        return TwaFieldEditPrivate::Get(edit);
    if (auto* box = qobject_cast<TwaFieldCombo*>(object))
        return TwaFieldComboPrivate::Get(box);
    if (auto* label = qobject_cast<TwaDateEditLabel*>(object))
        return TwaDateEditLabelPrivate::Get(label);
    return nullptr;
}

}  // namespace

// A null field is left alone too: the casts give null for it.
void SetFieldBackground(QWidget* field, const QColor& color) {
    if (TwaFieldColours* colours = ColoursOf(field))
        colours->SetBackground(color);
}

void SetFieldFontColor(QWidget* field, const QColor& color) {
    if (TwaFieldColours* colours = ColoursOf(field))
        colours->SetTextColour(color);
}

void FieldsFollowParentPalette(const QWidget* parent) {
    // Only direct children are reached, not a field nested in another widget. The loop walks
    // parent's live child list, so nothing called from it may add or remove children.
    for (QObject* child : parent->children()) {
        if (TwaFieldColours* colours = ColoursOf(child))
            colours->FollowParentPalette();
    }
}
