// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "records_window.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QSqlError>
#include <QVBoxLayout>

RecordsWindow::RecordsWindow(const QSqlDatabase& database, QWidget* parent)
    : QWidget(parent), model_(database) {
    setWindowTitle(QStringLiteral("社員記録"));
    moments_.SetEditStyle(TwaDateEdit::desYearMonthDayHM);
    periods_.SetLastDateRole(RecordsModel::kPeriodEndRole);

    table_.setModel(&model_);
    table_.hideColumn(RecordsModel::Id);
    table_.setItemDelegateForColumn(RecordsModel::Born, &dates_);
    table_.setItemDelegateForColumn(RecordsModel::Joined, &moments_);
    table_.setItemDelegateForColumn(RecordsModel::Review, &periods_);
    table_.setItemDelegateForColumn(RecordsModel::ReviewEnd, &dates_);
    table_.setSelectionBehavior(QAbstractItemView::SelectItems);
    table_.resizeColumnsToContents();

    name_ = new QLineEdit(this);
    born_ = new TwaDateEdit(this);
    review_ = new TwaShihanEdit(this);
    save_ = new QPushButton(QStringLiteral("保存"), this);
    status_ = new QLabel(this);

    // One delegate serves a mapper's every widget: the date delegate takes the date control
    // and leaves the name to Qt's; the period has a mapper of its own, for its last day.
    form_.setModel(&model_);
    form_.setItemDelegate(&formDates_);
    form_.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    form_.addMapping(name_, RecordsModel::Name);
    form_.addMapping(born_, RecordsModel::Born);
    reviewForm_.setModel(&model_);
    formPeriods_.SetLastDateRole(RecordsModel::kPeriodEndRole);
    reviewForm_.setItemDelegate(&formPeriods_);
    reviewForm_.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    reviewForm_.addMapping(review_, RecordsModel::Review);
    connect(table_.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowRow(current.row()); });
    connect(save_, &QPushButton::clicked, this, &RecordsWindow::Save);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("氏名"), name_);
    form->addRow(QStringLiteral("生年月日"), born_);
    form->addRow(QStringLiteral("評価期間"), review_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(&table_);
    column->addLayout(form);
    column->addWidget(save_);
    column->addWidget(status_);
    // Wide enough for every column fitted to its editor, so that no row needs scrolling sideways.
    resize(1100, 440);
    table_.setCurrentIndex(model_.index(0, RecordsModel::Name));
}

void RecordsWindow::ShowRow(int row) {
    form_.setCurrentIndex(row);
    reviewForm_.setCurrentIndex(row);
}

bool RecordsWindow::Save() {
    // The controls' own check: a refused input is reported by them (message box, focus).
    if (!born_->Validate() || !review_->Validate()) {
        status_->setText(QStringLiteral("入力に誤りがあります。保存していません。"));
        return false;
    }
    const int row = form_.currentIndex();
    form_.submit();
    reviewForm_.submit();
    if (!model_.submitAll()) {
        status_->setText(model_.lastError().text());
        model_.revertAll();
        return false;
    }
    // The model reads the table anew: the form and the current cell follow the same row.
    table_.setCurrentIndex(model_.index(row, RecordsModel::Name));
    ShowRow(row);
    status_->setText(QStringLiteral("保存しました。"));
    return true;
}
