#include "waMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

void TwaMessageBoxSink::ShowInformation(const std::string& caption, const std::string& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, active);
    box.exec();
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
