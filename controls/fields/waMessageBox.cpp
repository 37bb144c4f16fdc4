// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waMessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QString>
#include <QStyle>
#include <QWindow>

namespace {

// What the window system shows for a window without a title: Qt gives an empty title the
// program's name instead, so the box's window is titled with one zero-width space, which shows
// as nothing. The box's own windowTitle() stays empty.
const QChar kEmptyTitle(0x200B);

// The width a window manager's title bar needs for caption in full: the text in a bold title
// font, with a fifth to spare for a larger face, and the bar's icon and buttons.
int TitleBarWidth(const QString& caption, const QWidget& box) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(caption);
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return text + text / 5 + 5 * bar;
}

// Keeps box at least as wide as its caption needs. QMessageBox sizes itself from its layout when
// it shows, and from its title only with a margin too small for most window managers.
void FitCaption(QMessageBox& box, const QString& caption) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || caption.isEmpty())
        return;
    grid->addItem(
        new QSpacerItem(TitleBarWidth(caption, box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void TwaMessageBoxSink::ShowInformation(const std::string& caption, const std::string& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QString title = QString::fromStdString(caption);
    // On the heap and watched: whatever runs while the box is open may delete it, or the window
    // it belongs to, which deletes it with its children.
    const QPointer<QMessageBox> box = new QMessageBox(
        QMessageBox::Information, title, QString::fromStdString(text), QMessageBox::Ok, active);
    FitCaption(*box, title);
    if (title.isEmpty()) {
        box->winId();
        box->windowHandle()->setTitle(kEmptyTitle);
    }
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
