// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waCellEditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

#include "abort.h"
#include "waFieldEdit.h"
#include "waFieldHost.h"

// Makes a control of several fields behave as one item-view editor by filtering events of the
// control and its fields. Focus given to the control is passed to a typing field, and key presses
// in a field go to FieldKey, which moves between fields or ends the edit. Focus leaving the
// control for elsewhere in the window ends it too, through a queued check. These endings meet in
// Finish, which signals the delegate and sets finishing_ so that later calls do nothing.
TwaCellEditor::TwaCellEditor(TwaFieldHost* control, QAbstractItemDelegate* delegate,
                             std::vector<QWidget*> fields)
    : QObject(control), control_(control), delegate_(delegate), fields_(std::move(fields)) {
    control_->installEventFilter(this);
    for (QWidget* field : fields_)
        field->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TwaCellEditor::FocusChanged);
}

// Worked out afresh on each call, in the order of fields_. isHidden tests a field's own hidden
// state, so fields count even before the control is shown.
std::vector<QWidget*> TwaCellEditor::Reachable() const {
    std::vector<QWidget*> reachable;
    std::copy_if(fields_.begin(), fields_.end(), std::back_inserter(reachable),
                 [](QWidget* field) { return !field->isHidden() && field->isEnabled(); });
    return reachable;
}

bool TwaCellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_) {
        // The view focuses the editor: the focus goes on to the first field that takes typing.
        if (event->type() == QEvent::FocusIn) {
            const std::vector<QWidget*> reachable = Reachable();
            const auto typing = std::find_if(reachable.begin(), reachable.end(), [](QWidget* w) {
                return qobject_cast<TwaFieldEdit*>(w) != nullptr;
            });
            if (typing != reachable.end()) {
                (*typing)->setFocus(static_cast<QFocusEvent*>(event)->reason());
                // Stops the control's own handling of the focus event; without a reachable typing
                // field the event goes through and the control keeps the focus.
                return true;
            }
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    bool eaten = false;
    wa::DropAbort(
        [&] { eaten = FieldKey(static_cast<QWidget*>(watched), key->key(), key->modifiers()); });
    return eaten;
}

bool TwaCellEditor::FieldKey(QWidget* field, int key, Qt::KeyboardModifiers modifiers) {
    // Shift is let through because Shift+Tab needs it.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The key is eaten even when validation fails, so the editor stays open with its value
            // uncommitted.
            if (control_->Validate())
                Finish(true, QAbstractItemDelegate::SubmitModelCache);
            return true;
        case Qt::Key_Escape:
            Finish(false, QAbstractItemDelegate::RevertModelCache);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            const bool forward = key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier);
            const std::vector<QWidget*> reachable = Reachable();
            const auto at = std::find(reachable.begin(), reachable.end(), field);
            if (at == reachable.end())
                return false;
            // With three reachable fields, Tab on the last gives 3 and Backtab on the first gives
            // -1; both fall outside the range and leave the cell if the value validates.
            const std::ptrdiff_t next = (at - reachable.begin()) + (forward ? 1 : -1);
            if (next >= 0 && next < std::ssize(reachable)) {
                reachable[static_cast<std::size_t>(next)]->setFocus(
                    forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            } else if (control_->Validate()) {
                Finish(true, forward ? QAbstractItemDelegate::EditNextItem
                                     : QAbstractItemDelegate::EditPreviousItem);
            }
            return true;
        }
        default:
            return false;
    }
}

void TwaCellEditor::Finish(bool commit, QAbstractItemDelegate::EndEditHint hint) {
    if (finishing_ || !delegate_)
        return;
    // Set before the focus moves below, since that move runs FocusChanged, which must not start a
    // second ending.
    finishing_ = true;
    // The view takes the focus before the editor goes, so that its keys work again; moving on
    // to another cell then focuses that cell's editor.
    QWidget* view = control_->parentWidget();
    while (view && !qobject_cast<QAbstractItemView*>(view))
        view = view->parentWidget();
    // Focus that already lies outside the control is left where the user put it.
    if (view && control_->isAncestorOf(QApplication::focusWidget()))
        view->setFocus(Qt::OtherFocusReason);
    // The commit goes first, while the editor still holds its value; closing lets the view dispose
    // of it.
    if (commit)
        emit delegate_->commitData(control_);
    emit delegate_->closeEditor(control_, hint);
}

void TwaCellEditor::FocusChanged(QWidget* from, QWidget* to) {
    // Only a move to another widget of the same window: a drop-down's list, a message box or
    // another application leave the editor open.
    if (finishing_ || !from || !to || !control_->isAncestorOf(from) || control_->isAncestorOf(to) ||
        to->window() != control_->window())
        return;
    // After the focus change has been delivered: the check may open a message box.
    QMetaObject::invokeMethod(
        this,
        [this] {
            wa::DropAbort([&] {
                // By the time the queued call runs, the edit may have ended, the control may be
                // hidden or the focus may have returned, so the state is tested again.
                if (finishing_ || !control_->isVisible() ||
                    control_->isAncestorOf(QApplication::focusWidget()))
                    return;
                if (control_->Validate())
                    Finish(true, QAbstractItemDelegate::NoHint);
            });
        },
        Qt::QueuedConnection);
}
