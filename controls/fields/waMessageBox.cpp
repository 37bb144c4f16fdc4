// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

void TwaMessageBoxSink::ShowInformation(const std::string& caption, const std::string& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    // On the heap and watched: whatever runs while the box is open may delete it, or the window
    // it belongs to, which deletes it with its children.
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Information, QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Ok, active);
    box->exec();
    delete box.data();
    // The window the box came from takes the activation back, so that the focus a fault report
    // moved while the box was open shows at once, with or without a window manager to do it.
    if (active)
        active->activateWindow();
}

void InstallDefaultMessageSink() {
    static TwaMessageBoxSink programSink;
    if (!wa::CurrentMessageSink())
        wa::SetMessageSink(&programSink);
}
