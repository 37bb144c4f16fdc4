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
    if (auto* table = qobject_cast<QTableView*>(view)) {
        // A table's cell is its section less the grid line.
        const int grid = table->showGrid() ? 1 : 0;
        room->column_ = Grow(table->horizontalHeader(), index.column(), editor->width() + grid);
        room->row_ = Grow(table->verticalHeader(), index.row(), editor->height() + grid);
    } else if (auto* tree = qobject_cast<QTreeView*>(view)) {
        // A tree's rows have no header to grow.
        room->column_ = Grow(tree->header(), index.column(), editor->width());
    }
    room->scrollPending_ = room->column_.header || room->row_.header;
}

TwaEditorRoom::Grown TwaEditorRoom::Grow(QHeaderView* header, int section, int needed) {
    if (!header || section < 0 || section >= header->count())
        return {};
    const int former = header->sectionSize(section);
    const QHeaderView::ResizeMode mode = header->sectionResizeMode(section);
    if (former >= needed || (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed))
        return {};
    header->resizeSection(section, needed);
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
