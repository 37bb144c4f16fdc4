#include "waFieldPalette.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace {

constexpr QPalette::ResolveMask kEveryRole = ~QPalette::ResolveMask(0);

// The palette equal to palette that fields already hold, so that they share its colours; the
// palettes given out last are kept.
QPalette Shared(const QPalette& palette) {
    static std::vector<QPalette> recent;
    constexpr std::size_t kKept = 16;
    const auto at = std::find(recent.begin(), recent.end(), palette);
    if (at != recent.end()) {
        std::rotate(recent.begin(), at, at + 1);
    } else {
        if (recent.size() == kKept)
            recent.pop_back();
        recent.insert(recent.begin(), palette);
    }
    return recent.front();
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
    const auto own = [this](QPalette& palette) {
        if (background_)
            palette.setColor(backgroundRole_, *background_);
        if (text_) {
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
                palette.setColor(role, *text_);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                palette.setColor(group, QPalette::ButtonText, *text_);
        }
    };
    const QWidget* parent = field_->parentWidget();
    QPalette palette;
    if (parent && !field_->testAttribute(Qt::WA_StyleSheet) &&
        !parent->testAttribute(Qt::WA_StyleSheet) &&
        QApplication::palette(field_).isCopyOf(QGuiApplication::palette())) {
        // What Qt resolves the field's own colours against.
        palette = parent->palette();
    } else {
        // Qt resolves them against what a style sheet or its class's palette makes of it.
        own(palette);
        field_->setPalette(palette);
        palette = field_->palette();
    }
    own(palette);
    palette.setResolveMask(kEveryRole);
    palette = Shared(palette);
    const QPalette& current = field_->palette();
    if (palette == current && current.resolveMask() == kEveryRole)
        return;
    field_->setPalette(palette);
}

void SetFieldBackground(QWidget* field, const QColor& color) {
    auto* colours = dynamic_cast<TwaFieldColours*>(field);
    Q_ASSERT(colours);
    colours->SetBackground(color);
}

void SetFieldFontColor(QWidget* field, const QColor& color) {
    auto* colours = dynamic_cast<TwaFieldColours*>(field);
    Q_ASSERT(colours);
    colours->SetTextColour(color);
}

void FieldsFollowParentPalette(const QWidget* parent) {
    for (QObject* child : parent->children()) {
        if (auto* colours = dynamic_cast<TwaFieldColours*>(child))
            colours->FollowParentPalette();
    }
}
