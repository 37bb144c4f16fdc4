// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waColorContrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wa {

namespace {

// Undoes the sRGB curve of a channel from 0 to 1, since the weighted sum of a luminance holds for
// linear light.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// A share of 0 gives from and 1 gives to. The alpha of both is dropped: the result is opaque.
QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

// The least share of end mixed into tint that reaches bar against background, or nothing. It
// aims a little above the bar, so that the 8-bit pixels the colour is drawn in still reach it.
std::optional<QColor> MixedUntilReadable(const QColor& tint, const QColor& end,
                                         const QColor& background, double bar) {
    // When even the pure end colour misses bar, the caller has to try another end.
    if (ContrastRatio(end, background) < bar)
        return std::nullopt;
    // Capped at what end itself reaches, so that the raised target stays attainable: with a bar of
    // 4.5 and an end at 4.52 the target is 4.52, not 4.55.
    bar = std::min(bar + 0.05, ContrastRatio(end, background));
    double low = 0;
    double high = 1;
    // high stays a share that reaches the target, starting with end itself at 1, and low one that
    // was found too small; 16 halvings narrow the gap to 1/65536.
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        if (ContrastRatio(Mixed(tint, end, middle), background) >= bar)
            high = middle;
        else
            low = middle;
    }
    // Rounding to 8-bit channels may lose a little: step on until it reads.
    QColor mixed = Mixed(tint, end, high);
    // Ends at the latest with share 1, which is end itself.
    for (double share = high; ContrastRatio(mixed, background) < bar && share < 1;) {
        share = std::min(1.0, share + 1.0 / 256);
        mixed = Mixed(tint, end, share);
    }
    return mixed;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black is 1.05 / 0.05 = 21. With
    // the lighter colour on top, the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableText(const QColor& text, std::initializer_list<QColor> backgrounds, double bar) {
    const auto worst = [&](const QColor& colour) {
        // Starts at the highest ratio there is, so an empty list of backgrounds lets text through
        // for a bar up to 21.
        double least = 21;
        for (const QColor& background : backgrounds)
            least = std::min(least, ContrastRatio(colour, background));
        return least;
    };
    if (worst(text) >= bar)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The better of the two is returned even if it misses bar. A tie goes to black: against both a
    // black and a white background each has a worst ratio of 1.
    return worst(black) >= worst(white) ? black : white;
}

QColor ReadableTint(const QColor& tint, const QColor& background, double bar) {
    if (ContrastRatio(tint, background) >= bar)
        return tint;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Light means that black reads at least as well as white, which begins well below middle
    // luminance: at 0.2, black has 0.25 / 0.05 = 5 and white 1.05 / 0.25 = 4.2.
    const bool lightBackground =
        ContrastRatio(black, background) >= ContrastRatio(white, background);
    const QColor first = lightBackground ? black : white;
    const QColor second = lightBackground ? white : black;
    if (const auto mixed = MixedUntilReadable(tint, first, background, bar))
        return *mixed;
    if (const auto mixed = MixedUntilReadable(tint, second, background, bar))
        return *mixed;
    // No mix reaches such a bar, so the end with the greater contrast is used undiluted.
    return first;
}

}  // namespace wa
