// The two colours a field child carries, kept in its palette for every colour group so that a
// disabled field shows them too: its background (Color) and its text (the font colour).
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// Gives field the palette, unless it has it already: setting one costs a palette change event
// for the field and its children, and a repaint.
inline void SetFieldPalette(QWidget* field, const QPalette& palette) {
    const QPalette& current = field->palette();
    if (palette == current && palette.resolveMask() == current.resolveMask())
        return;
    field->setPalette(palette);
}

inline QColor FieldBackground(const QWidget* field) {
    return field->palette().color(QPalette::Active, QPalette::Base);
}

inline void SetFieldBackground(QWidget* field, const QColor& color) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    SetFieldPalette(field, palette);
}

inline QColor FieldFontColor(const QWidget* field) {
    return field->palette().color(QPalette::Active, QPalette::Text);
}

inline void SetFieldFontColor(QWidget* field, const QColor& color) {
    QPalette palette = field->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(role, color);
    // A disabled drop-down's button keeps the platform's disabled look.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, color);
    SetFieldPalette(field, palette);
}
