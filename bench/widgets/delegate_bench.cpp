// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The item delegate of the date-time control against Qt's own in a view's two jobs: painting a
// column of dates (ours in era form, Qt's in the locale's short form, both in the same font),
// and opening the cell editor (Qt's opens a QDateTimeEdit for a QDate).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <cstdio>

#include "caption_window.h"
#include "harness.h"
#include "waDateEditDelegate.h"

namespace {

constexpr int kRows = 10000;

// One column of dates, a different day in each row.
void FillDateColumn(QStandardItemModel& model) {
    model.setRowCount(kRows);
    model.setColumnCount(1);
    for (int row = 0; row < kRows; ++row)
        model.setData(model.index(row, 0), QDate(1950, 1, 1).addDays(row * 3));
}

QStyleOptionViewItem CellOption(const QWidget& view, int row) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.rect = QRect(0, (row % 32) * 24, 240, 24);
    option.features |= QStyleOptionViewItem::HasDisplay;
    return option;
}

}  // namespace

WA_BENCHMARK(delegate_paint) {
    QStandardItemModel model;
    FillDateColumn(model);
    // The view in the forms' font, a Japanese face: a date in era form is Japanese text, which
    // a view of Western text would draw in a fallback face.
    QFont::insertSubstitution(FormsFont().family(), QStringLiteral("VL Gothic"));
    QWidget view;
    view.setFont(FormsFont());
    QImage canvas(240, 32 * 24, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    const TwaDateEditDelegate ours;
    const QStyledItemDelegate qts;
    auto paintAll = [&](const QStyledItemDelegate& delegate) {
        for (int row = 0; row < kRows; ++row)
            delegate.paint(&painter, CellOption(view, row), model.index(row, 0));
    };
    const auto [oursPaint, qtsPaint] = wa::bench::Interleaved(
        "paint 10000 date cells, TwaDateEditDelegate", [&] { paintAll(ours); },
        "paint 10000 date cells, QStyledItemDelegate", [&] { paintAll(qts); }, 3);
    wa::bench::Report(oursPaint);
    wa::bench::Report(qtsPaint);
    wa::bench::GoalAtMost("delegate-paint",
                          oursPaint.nanosecondsPerCall / qtsPaint.nanosecondsPerCall, 1.5);
}

WA_BENCHMARK(delegate_edit_open) {
    QStandardItemModel model;
    FillDateColumn(model);
    QWidget view;
    view.resize(400, 300);
    view.show();
    const TwaDateEditDelegate ours;
    // Qt's default editor of a QDate cell is a QDateTimeEdit (QDateEdit).
    const QStyledItemDelegate qts;
    int row = 0;
    auto open = [&](const QStyledItemDelegate& delegate) {
        const QModelIndex index = model.index(row++ % kRows, 0);
        const QStyleOptionViewItem option = CellOption(view, index.row());
        QWidget* editor = delegate.createEditor(&view, option, index);
        delegate.setEditorData(editor, index);
        delegate.updateEditorGeometry(editor, option, index);
        editor->show();
        delete editor;
    };
    const auto [oursOpen, qtsOpen] = wa::bench::Interleaved(
        "open a cell editor, TwaDateEditDelegate", [&] { open(ours); },
        "open a cell editor, QStyledItemDelegate (QDateTimeEdit)", [&] { open(qts); });
    wa::bench::Report(oursOpen);
    wa::bench::Report(qtsOpen);
    wa::bench::GoalAtMost("delegate-edit-open",
                          oursOpen.nanosecondsPerCall / qtsOpen.nanosecondsPerCall, 3.0);
}
