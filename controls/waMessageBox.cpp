#include "waMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

void TwaMessageBoxSink::ShowInformation(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void InstallDefaultMessageSink() {
    static TwaMessageBoxSink programSink;
    if (!wa::CurrentMessageSink())
        wa::SetMessageSink(&programSink);
}
