// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "font_dialog.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QWidget>

namespace wa {

FontDialog::FontDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool FontDialog::Execute() {
    // The dialog knows only installed families: a designed family that is drawn through a
    // substitute would come up as the dialog's default family, so it comes up with the family
    // actually drawn.
    QFont offered = font_;
    if (!QFontDatabase::hasFamily(font_.family()))
        offered.setFamily(QFontInfo(font_).family());
    QFontDialog dialog(offered, owner_);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Confirmed as it came up, the font stays as it was: the dialog counts in whole points and
    // names the substitute, either of which would change a font that the user did not change.
    if (dialog.selectedFont() != shown)
        font_ = dialog.selectedFont();
    return true;
}

}  // namespace wa
