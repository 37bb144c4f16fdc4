// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldPalette.h"

#include <QApplication>

#include <algorithm>
#include <vector>

#include "waColorContrast.h"

namespace {

constexpr QPalette::ResolveMask kEveryRole = ~QPalette::ResolveMask(0);

struct OwnColours {
    QPalette::ColorRole backgroundRole;
    std::optional<QColor> background;
    std::optional<QColor> text;
    friend bool operator==(const OwnColours&, const OwnColours&) = default;
};

// Sets own's colours in palette, and marks them set. A text colour that does not read on the
// background it is drawn on (a white field under a dark palette's white text, a designed black
// over a dark palette's base) gives way to black or white, group by group: the disabled group
// to the lower bar of a disabled control.
void Paint(QPalette& palette, const OwnColours& own) {
    if (own.background)
        palette.setColor(own.backgroundRole, *own.background);
    if (own.text) {
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            palette.setColor(role, *own.text);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::ButtonText, *own.text);
    }
    if (!own.background && !own.text)
        return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const double bar =
            group == QPalette::Disabled ? wa::kDisabledTextContrast : wa::kTextContrast;
        const QColor background = palette.color(group, own.backgroundRole);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
            const QColor text = palette.color(group, role);
            const QColor readable = wa::ReadableText(text, {background}, bar);
            if (readable != text)
                palette.setColor(group, role, readable);
        }
        if (own.text && group != QPalette::Disabled) {
            const QColor text = palette.color(group, QPalette::ButtonText);
            const QColor readable =
                wa::ReadableText(text, {palette.color(group, QPalette::Button)}, bar);
            if (readable != text)
                palette.setColor(group, QPalette::ButtonText, readable);
        }
    }
}

// source with own's colours, every role resolved. The palettes given out last are kept with
// what they were made of, so that fields with the same colours over the same palette share one.
QPalette FixedPalette(const QPalette& source, const OwnColours& own) {
    struct Made {
        QPalette source;
        OwnColours own;
        QPalette fixed;
    };
    static std::vector<Made> recent;
    constexpr std::size_t kKept = 16;
    const auto at = std::find_if(recent.begin(), recent.end(), [&](const Made& made) {
        return made.own == own &&
               (made.source.cacheKey() == source.cacheKey() || made.source == source);
    });
    if (at != recent.end()) {
        // The fields of one control come one after the other: the next one finds the palette
        // it shares at once.
        at->source = source;
        std::rotate(recent.begin(), at, at + 1);
        return recent.front().fixed;
    }
    QPalette fixed = source;
    Paint(fixed, own);
    fixed.setResolveMask(kEveryRole);
    if (recent.size() == kKept)
        recent.pop_back();
    recent.insert(recent.begin(), Made{source, own, fixed});
    return fixed;
}

}  // namespace

void TwaFieldColours::SetBackground(const QColor& color) {
    if (background_ == color)
        return;
    background_ = color;
    Apply();
}

void TwaFieldColours::SetTextColour(const QColor& color) {
    if (text_ == color)
        return;
    text_ = color;
    Apply();
}

void TwaFieldColours::Apply() {
    const OwnColours own{backgroundRole_, background_, text_};
    const QWidget* parent = field_->parentWidget();
    QPalette source;
    if (parent && !field_->testAttribute(Qt::WA_StyleSheet) &&
        !parent->testAttribute(Qt::WA_StyleSheet) &&
        QApplication::palette(field_).isCopyOf(QGuiApplication::palette())) {
        // What Qt resolves the field's own colours against.
        source = parent->palette();
    } else {
        // Qt resolves them against what a style sheet or its class's palette makes of it.
        QPalette request;
        Paint(request, own);
        field_->setPalette(request);
        source = field_->palette();
    }
    const QPalette fixed = FixedPalette(source, own);
    const QPalette& current = field_->palette();
    if (current.resolveMask() == kEveryRole &&
        (current.cacheKey() == fixed.cacheKey() || current == fixed))
        return;
    field_->setPalette(fixed);
}

QPalette SharedPalette(const QPalette& palette) {
    // The palettes of the fields painted last: a form has a few colourings, not one a field.
    static std::vector<QPalette> recent;
    constexpr std::size_t kKept = 16;
    const auto at = std::find_if(recent.begin(), recent.end(), [&](const QPalette& kept) {
        return kept.cacheKey() == palette.cacheKey() ||
               (kept.resolveMask() == palette.resolveMask() && kept == palette);
    });
    if (at != recent.end()) {
        std::rotate(recent.begin(), at, at + 1);
        // The colour group the palette is painted in belongs to the widget that asks (its
        // enabled and active state), not to the palette kept.
        QPalette shared = recent.front();
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }
    if (recent.size() == kKept)
        recent.pop_back();
    recent.insert(recent.begin(), palette);
    return palette;
}
