// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A one-line text kept whole in a room narrower than it: the font condensed just enough.
#pragma once

#include <QFont>
#include <QString>

namespace wa {

// font itself when text fits in room pixels (or room is not positive); otherwise font with the
// largest stretch below its own at which text fits, down to the narrowest the font allows.
QFont FittedFont(const QFont& font, const QString& text, int room);

}  // namespace wa
