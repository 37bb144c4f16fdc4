// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The table of people as the window edits it: one row a person, with a date of birth, the
// moment they joined and the business period of their last review, stored as its first and
// last day. The period's column takes its last day on kPeriodEndRole and keeps it in its own
// column.
#pragma once

#include <QSqlTableModel>

class RecordsModel : public QSqlTableModel {
    Q_OBJECT

  public:
    enum Column { Id, Name, Born, Joined, Review, ReviewEnd };
    // The role the period delegate writes the period's last day on.
    static constexpr int kPeriodEndRole = Qt::UserRole;

    // Opens the table of database, made with a few people when it does not exist yet. The
    // edits wait for submitAll().
    explicit RecordsModel(const QSqlDatabase& database, QObject* parent = nullptr);

    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Creates the table and its first rows when the database has none; false on an SQL error.
    static bool Prepare(QSqlDatabase& database);
};
