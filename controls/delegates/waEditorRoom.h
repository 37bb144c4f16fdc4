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

class TwaEditorRoom : public QObject {
    Q_OBJECT

  public:
    // Makes room for editor at (row, column) of view, once: later calls for the same editor do
    // nothing, so that a resize by the user while it is open stays.
    static void Make(QWidget* editor, QAbstractItemView* view, int row, int column);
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
    static Grown Grow(QHeaderView* header, int section, int needed);

    Grown column_;
    Grown row_;
};
