// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A control at work as an item view's cell editor: the focus starts in its first field that
// takes typing; Enter commits and closes, Escape reverts; Tab and Shift+Tab move between its
// fields and, past the last or the first, commit and go on to the next or previous cell; the
// focus leaving it for another widget of its window commits too. A commit happens only when the
// control's own check passes: otherwise it reports as it always does (message box per
// DisplayError, focus on the field at fault) and stays open. The view gets the focus back
// whenever the editor closes from the inside. It lives as a child of the control.
#pragma once

#include <QAbstractItemDelegate>
#include <QObject>
#include <QPointer>
#include <vector>

class TwaFieldHost;

class TwaCellEditor : public QObject {
    Q_OBJECT

  public:
    // fields: the control's fields in tab order.
    TwaCellEditor(TwaFieldHost* control, QAbstractItemDelegate* delegate,
                  std::vector<QWidget*> fields);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<QWidget*> Reachable() const;
    bool FieldKey(QWidget* field, int key, Qt::KeyboardModifiers modifiers);
    void Finish(bool commit, QAbstractItemDelegate::EndEditHint hint);
    void FocusChanged(QWidget* from, QWidget* to);

    TwaFieldHost* control_;
    QPointer<QAbstractItemDelegate> delegate_;
    std::vector<QWidget*> fields_;
    bool finishing_ = false;
};
