// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Room in a table for a cell editor larger than its cell: while the editor is open, its column's
// section of the view's horizontal header is widened to the editor's width and its row's section
// of the vertical header raised to its height, so that the editor covers no other cell. When the
// view lets the editor go, each section gets its width or height back unless it was resized
// meanwhile. A section the header sizes itself (stretched, fitted to its contents) is left as it
// is, and so is a view without headers: there the editor overlaps the next cell. It lives as a
// child of the editor.
#pragma once

#include <QHeaderView>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class QModelIndex;

class TwaEditorRoom : public QObject {
    Q_OBJECT

  public:
    // Makes room for the editor of index in view, once: later calls for the same editor do not
    // grow it again, so that a resize by the user while it is open stays. The next call, once
    // the view has laid itself out for the grown sections, scrolls the cell into sight.
    static void Make(QWidget* editor, QAbstractItemView* view, const QModelIndex& index);
    // The sections as they were before, for an editor the view is letting go.
    static void Give(QWidget* editor);

  private:
    // One header's section, grown from its former size to the editor's.
    struct Grown {
        QPointer<QHeaderView> header;
        int section = -1;
        int former = 0;
        int grown = 0;
    };

    explicit TwaEditorRoom(QWidget* editor);
    // Grows section by the pixels the cell lacks, if its header lets it be resized.
    static Grown Grow(QHeaderView* header, int section, int lacking);

    Grown column_;
    Grown row_;
    bool scrollPending_ = false;
};
