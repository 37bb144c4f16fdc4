// The two colours a field child carries, kept in its palette for every colour group so that a
// disabled field shows them too: its background (Color) and its text (the font colour).
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

inline QColor FieldBackground(const QWidget* field) {
    return field->palette().color(QPalette::Active, QPalette::Base);
}

inline void SetFieldBackground(QWidget* field, const QColor& color) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

inline QColor FieldFontColor(const QWidget* field) {
    return field->palette().color(QPalette::Active, QPalette::Text);
}

inline void SetFieldFontColor(QWidget* field, const QColor& color) {
    QPalette palette = field->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, color);
    field->setPalette(palette);
}
