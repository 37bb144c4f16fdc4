#include "waLayoutMetrics.h"

#include <QString>

TwaFontLayoutMetrics::TwaFontLayoutMetrics(const QFont& font) : metrics_(font) {}

int TwaFontLayoutMetrics::CellHeight() const {
    return metrics_.ascent() + metrics_.descent();
}

int TwaFontLayoutMetrics::BorderUnit() const {
    return 1;
}

int TwaFontLayoutMetrics::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool TwaFontLayoutMetrics::Themed() const {
    return true;
}

bool TwaFontLayoutMetrics::Version6OrLater() const {
    return true;
}
