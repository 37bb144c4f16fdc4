// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The records example: ./run example, or records [DATABASE_FILE] (by default records.sqlite in
// the user's data folder, made with a few people the first time).
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardPaths>

#include "records_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wacontrols-records"));
    QString file;
    if (argc > 1) {
        file = QString::fromLocal8Bit(argv[1]);
    } else {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
        file = folder + QStringLiteral("/records.sqlite");
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(file);
    if (!database.open() || !RecordsModel::Prepare(database)) {
        QMessageBox::critical(nullptr, QStringLiteral("社員記録"), database.lastError().text());
        return 1;
    }
    RecordsWindow window(database);
    window.show();
    return QApplication::exec();
}
