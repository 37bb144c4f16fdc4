// The two colours a field child carries, kept in its palette for every colour group so that a
// disabled field shows them too: its background (Color) and its text (the font colour).
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <utility>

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

// palette has color as its own background in every colour group, as SetFieldBackground leaves
// it.
inline bool ShowsOwnBackground(const QPalette& palette, const QColor& color) {
    static const QPalette::ResolveMask baseBits = [] {
        QPalette probe;
        probe.setResolveMask(0);
        probe.setColor(QPalette::Base, Qt::black);
        return probe.resolveMask();
    }();
    if ((palette.resolveMask() & baseBits) != baseBits)
        return false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (palette.color(group, QPalette::Base) != color)
            return false;
    return true;
}

// The background of a field that the focus keeps changing between two colours: going back to
// the colour it had gives the field the palette it had, instead of building and comparing a new
// one. A palette that changed in any other way meanwhile is built anew.
class TwaFieldBackground {
  public:
    // As SetFieldBackground.
    void Set(QWidget* field, const QColor& color) {
        const QPalette& current = field->palette();
        if (ShowsOwnBackground(current, color))
            return;
        if (current.isCopyOf(shown_) && ShowsOwnBackground(before_, color) &&
            before_.resolveMask() == current.resolveMask()) {
            const QPalette back = std::exchange(before_, current);
            field->setPalette(back);
        } else {
            QPalette palette = current;
            palette.setColor(QPalette::Base, color);
            before_ = current;
            field->setPalette(palette);
        }
        shown_ = field->palette();
    }

  private:
    // The palette the last change gave the field, and the one it had before.
    QPalette shown_;
    QPalette before_;
};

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
