// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// How well one colour reads on another, measured as WCAG 2.x does (relative luminance and
// contrast ratio), and the text colours chosen so that they read: a designed colour that
// reads stays, one that does not gives way to black or white, a tinted one (a red Sunday) to
// the nearest shade of its own hue that reads.
#pragma once

#include <QColor>

#include <initializer_list>

namespace wa {

/// \brief The least contrast of ordinary text against its background.
inline constexpr double kTextContrast = 4.5;
/// \brief The least contrast of the text of a disabled control (which WCAG exempts; the
/// designed white on gray, 3.95:1, reaches it).
inline constexpr double kDisabledTextContrast = 3.0;

/// \brief The relative luminance of colour, 0 (black) to 1 (white); alpha is ignored.
double RelativeLuminance(const QColor& colour);
/// \brief The contrast ratio of two colours, 1 (equal luminance) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

/// \brief text, if it reaches bar against each of backgrounds; otherwise black or white,
/// whichever contrasts more with the background it reads worst on. No backgrounds: text.
QColor ReadableText(const QColor& text, std::initializer_list<QColor> backgrounds,
                    double bar = kTextContrast);
/// \brief tint, if it reaches bar against background; otherwise tint mixed with black or with
/// white (whichever can reach bar, black first on a light background) only as far as it takes.
QColor ReadableTint(const QColor& tint, const QColor& background, double bar = kTextContrast);

}  // namespace wa
