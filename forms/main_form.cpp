// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "main_form.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

#include "abort.h"
#include "application.h"
#include "waColorContrast.h"

namespace wa {

// Prepares a top-level window and completes its start-up when it is first shown. The constructor
// fixes size, palette and font; showEvent later calls the derived form's FormShow, then centres
// the window and picks the initial focus. These steps run under two separate DropAbort calls, so
// an abort in FormShow still leaves the window centred and focused.
MainForm::MainForm(const QString& caption, QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    resize(clientSize);
    QPalette colours = palette();
    // Without a group argument this sets all three groups. It must precede the loop, which
    // measures text against the Window colour.
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    // The designed black text, unless the desktop's window colour is too dark for it.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const double bar = group == QPalette::Disabled ? kDisabledTextContrast : kTextContrast;
        colours.setColor(group, QPalette::WindowText,
                         ReadableText(Qt::black, {colours.color(group, QPalette::Window)}, bar));
    }
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(FormFont(12));
}

void MainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window.
    if (shown_ || event->spontaneous())
        return;
    // Set before FormShow runs, so a show event nested inside it cannot start it again.
    shown_ = true;
    DropAbort([this] { FormShow(this); });
    DropAbort([this] {
        CentreOnScreen();
        if (!focusWidget())
            FocusFirstTabStop();
    });
}

void MainForm::CentreOnScreen() {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    // The window's position is that of its frame, so the frame is what gets centred.
    const QRect area = where->availableGeometry();
    const QSize frame = frameGeometry().size();
    // The area's origin matters on a second screen: with x 1920, width 1920 and a frame 800 wide,
    // the result is 1920 + 560 = 2480.
    move(area.x() + (area.width() - frame.width()) / 2,
         area.y() + (area.height() - frame.height()) / 2);
}

void MainForm::FocusFirstTabStop() {
    // The focus chain is circular, so coming back to this form ends the search.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace wa
