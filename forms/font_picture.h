// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The picture of the font buttons: a small window showing three letters F in different styles.
#pragma once

#include <QPixmap>

namespace wa {

// 22 x 20 pixels, transparent around the window.
QPixmap FontPicture();

}  // namespace wa
