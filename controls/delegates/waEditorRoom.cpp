// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEditorRoom.h"

#include <QTableView>
#include <QTreeView>

#include <utility>

TwaEditorRoom::TwaEditorRoom(QWidget* editor) : QObject(editor) {}

void TwaEditorRoom::Make(QWidget* editor, QAbstractItemView* view, const QModelIndex& index) {
    if (!view)
        return;
    if (auto* room = editor->findChild<TwaEditorRoom*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The view's scroll range knows the grown sections only now.
        if (std::exchange(room->scrollPending_, false))
            view->scrollTo(index);
        return;
    }
    auto* room = new TwaEditorRoom(editor);
    // What the cell lacks: a table's cell is its section less the grid line, a tree's first
    // column's less the indentation.
    const QRect cell = view->visualRect(index);
    const int wider = editor->width() - cell.width();
    const int higher = editor->height() - cell.height();
    if (auto* table = qobject_cast<QTableView*>(view)) {
        room->column_ = Grow(table->horizontalHeader(), index.column(), wider);
        room->row_ = Grow(table->verticalHeader(), index.row(), higher);
    } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
        // A tree's rows have no header to grow.
        room->column_ = Grow(tree->header(), index.column(), wider);
    }
    room->scrollPending_ = room->column_.header || room->row_.header;
}

TwaEditorRoom::Grown TwaEditorRoom::Grow(QHeaderView* header, int section, int lacking) {
    if (!header || lacking <= 0 || section < 0 || section >= header->count())
        return {};
    const QHeaderView::ResizeMode mode = header->sectionResizeMode(section);
    if (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed)
        return {};
    const int former = header->sectionSize(section);
    header->resizeSection(section, former + lacking);
    return {header, section, former, header->sectionSize(section)};
}

void TwaEditorRoom::Give(QWidget* editor) {
    auto* room = editor->findChild<TwaEditorRoom*>(QString(), Qt::FindDirectChildrenOnly);
    if (!room)
        return;
    for (const Grown& grown : {room->column_, room->row_}) {
        if (grown.header && grown.section < grown.header->count() &&
            grown.header->sectionSize(grown.section) == grown.grown)
            grown.header->resizeSection(grown.section, grown.former);
    }
    delete room;
}
