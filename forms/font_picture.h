// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The picture of the font buttons: a small window showing three letters F in different styles.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace wa {

// 22 x 20 device-independent pixels, transparent around the window. Drawn for a screen of
// devicePixelRatio, its pixels become blocks of whole device pixels, never blurred.
QPixmap FontPicture(qreal devicePixelRatio = 1.0);
// The same picture as an icon, drawn anew for each screen it is shown on.
QIcon FontIcon();
inline constexpr QSize kFontPictureSize{22, 20};

}  // namespace wa
