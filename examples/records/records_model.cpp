// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "records_model.h"

#include <QSqlError>
#include <QSqlQuery>

// Buffers edits to the people table until they are submitted and redirects a period's last day to
// its own column; Prepare has to run first, because the constructor reads the table's columns and
// rows.
RecordsModel::RecordsModel(const QSqlDatabase& database, QObject* parent)
    : QSqlTableModel(parent, database) {
    setTable(QStringLiteral("people"));
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    setSort(Id, Qt::AscendingOrder);
    // Headers go in after setTable, which resets the model and supplies the columns they are set
    // on.
    setHeaderData(Name, Qt::Horizontal, QStringLiteral("氏名"));
    setHeaderData(Born, Qt::Horizontal, QStringLiteral("生年月日"));
    setHeaderData(Joined, Qt::Horizontal, QStringLiteral("入社日時"));
    setHeaderData(Review, Qt::Horizontal, QStringLiteral("評価期間"));
    setHeaderData(ReviewEnd, Qt::Horizontal, QStringLiteral("期間末日"));
    select();
}

bool RecordsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // QSqlTableModel refuses roles other than EditRole, so the last day is written as an ordinary
    // edit of the same row's ReviewEnd cell.
    if (role == kPeriodEndRole && index.column() == Review)
        return QSqlTableModel::setData(index.siblingAtColumn(ReviewEnd), value, Qt::EditRole);
    return QSqlTableModel::setData(index, value, role);
}

bool RecordsModel::Prepare(QSqlDatabase& database) {
    if (database.tables().contains(QStringLiteral("people")))
        return true;
    QSqlQuery query(database);
    // The column order must match the Column enum, whose values serve as column indexes.
    if (!query.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, "
                                   "born DATE, joined DATETIME, review DATE, review_end DATE)")))
        return false;
    // SQLite numbers the omitted ids 1 to 3; the third row has only NULL dates.
    return query.exec(QStringLiteral(
        "INSERT INTO people (name, born, joined, review, review_end) VALUES "
        "('山田 太郎', '1984-12-24', '2007-04-01T09:00:00.000', '2024-07-01', '2024-09-30'), "
        "('鈴木 花子', '1989-01-08', '2013-10-01T10:30:00.000', '2024-10-01', '2024-12-31'), "
        "('佐藤 次郎', NULL, NULL, NULL, NULL)"));
}
