#include "font_dialog.h"

#include <QFontDialog>
#include <QWidget>

namespace wa {

FontDialog::FontDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool FontDialog::Execute() {
    QFontDialog dialog(font_, owner_);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font_ = dialog.selectedFont();
    return true;
}

}  // namespace wa
