// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The records window: the people of the database in a table whose date cells show and edit era
// dates (TwaDateEditDelegate, TwaShihanEditDelegate), and below it a form over the table's
// current row (QDataWidgetMapper, AutoSubmit) with a name, a TwaDateEdit and a TwaShihanEdit.
// Save writes every edit, of the form and of the cells, to the database; a date the form's
// controls do not accept stops it with their own report, and nothing is written.
#pragma once

#include <QDataWidgetMapper>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "records_model.h"
#include "waDateEditDelegate.h"
#include "waShihanEditDelegate.h"

class RecordsWindow : public QWidget {
    Q_OBJECT

  public:
    // database must hold the table RecordsModel::Prepare makes.
    explicit RecordsWindow(const QSqlDatabase& database, QWidget* parent = nullptr);

    QTableView* Table() { return &table_; }
    QLineEdit* NameEdit() { return name_; }
    TwaDateEdit* BornEdit() { return born_; }
    TwaShihanEdit* ReviewEdit() { return review_; }
    QPushButton* SaveButton() { return save_; }
    QLabel* Status() { return status_; }

    // The form's edits into the model, then the model's into the database; false, with nothing
    // written, while a control of the form refuses its input or the database an edit.
    bool Save();

  private:
    void ShowRow(int row);

    RecordsModel model_;
    TwaDateEditDelegate dates_;
    TwaDateEditDelegate moments_;
    TwaShihanEditDelegate periods_;
    // A delegate tells every view and mapper it serves of an edit: the form has its own.
    TwaDateEditDelegate formDates_;
    TwaShihanEditDelegate formPeriods_;
    QTableView table_;
    QDataWidgetMapper form_;
    QDataWidgetMapper reviewForm_;
    QLineEdit* name_;
    TwaDateEdit* born_;
    TwaShihanEdit* review_;
    QPushButton* save_;
    QLabel* status_;
};
