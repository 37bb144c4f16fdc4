// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's own Qt events and the fields' change, click and drawing notices.

#include "waFieldHost.h"
#include "waFieldHost_p.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include "abort.h"
#include "waFieldAccessible.h"
#include "waFieldCombo_p.h"
#include "waFocusTracker.h"

// ---- Qt entry points of the control itself ----

bool TwaFieldHost::event(QEvent* e) {
    Q_D(TwaFieldHost);
    if (e->type() == TwaFocusChangeEvent::EventType()) {
        switch (d->focus_->FocusChanged(static_cast<TwaFocusChangeEvent*>(e)->Now())) {
            case TwaFieldFocus::ControlMove::Entered:
                ControlEntered();
                break;
            case TwaFieldFocus::ControlMove::Left:
                ControlLeft();
                break;
            case TwaFieldFocus::ControlMove::None:
                break;
        }
        return true;
    }
    if (e->type() == TwaFieldFocus::ExitCheckEventType()) {
        if (d->focus_->TakeExitCheck())
            ExitCheckDue();
        return true;
    }
    if (e->type() == FieldNamesWantedEventType()) {
        if (d->built_)
            wa::DropAbort([this, d] { d->layout_.GiveNames(*this); });
        return true;
    }
    // While the control's own widget holds the focus (no field could take it), Tab stays here
    // instead of moving the focus on.
    if (e->type() == QEvent::KeyPress && hasFocus()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            e->accept();
            return true;
        }
    }
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::ParentChange)
        wa::DropAbort([&] { BuildIfParented(); });
    return result;
}

void TwaFieldHost::resizeEvent(QResizeEvent* e) {
    Q_D(TwaFieldHost);
    QWidget::resizeEvent(e);
    // Size limits written from outside (setMinimumSize, setFixedWidth …) resize the widget
    // without asking; the control takes back the size of its own layout.
    wa::DropAbort([&] { d->layout_.KeepSize(*this); });
}

void TwaFieldHost::focusInEvent(QFocusEvent* e) {
    Q_D(TwaFieldHost);
    QWidget::focusInEvent(e);
    wa::DropAbort([&] {
        if (d->built_)
            d->FocusField(std::nullopt);
    });
}

void TwaFieldHost::wheelEvent(QWheelEvent* e) {
    bool swallow = false;
    wa::DropAbort([&] { swallow = SwallowsWheel(); });
    if (swallow)
        e->accept();
    else
        QWidget::wheelEvent(e);
}

bool TwaFieldHost::SwallowsWheel() const {
    Q_D(const TwaFieldHost);
    return d->traits.swallowWheelOnCombo && InsideComboBox(QApplication::focusWidget());
}

void TwaFieldHost::FieldChange(QWidget* Sender) {
    Q_D(TwaFieldHost);
    if (d->FOnChange)
        d->FOnChange(Sender);
    emit changed();
}

void TwaFieldHost::FieldChosen(TwaFieldCombo* box) {
    Q_D(TwaFieldHost);
    d->FieldsChanged();
    d->Changing([&] {
        FieldClick(box);
        FieldChange(box);
    });
}

void TwaFieldHost::FieldClick(QWidget* Sender) {
    Q_D(TwaFieldHost);
    // A click handler may delete the control: nothing of it is touched afterwards.
    const QPointer<TwaFieldHost> alive(this);
    if (d->FOnClick)
        d->FOnClick(Sender);
    if (alive)
        emit clicked();
}

// ---- drawing ----

void TwaFieldHost::ComboDropDown(TwaFieldCombo* Sender) {
    Q_D(TwaFieldHost);
    Sender->SetColor(d->colors_.FocusedColor());
}

void TwaFieldHost::ComboDrawItem(TwaFieldCombo* Sender, QPainter& Canvas, int Index, QRect Rect,
                                 TwaComboItemState State) {
    Q_D(TwaFieldHost);
    d->colors_.DrawItem(*Sender, Canvas, Index, Rect, State, d->FAutoSelect);
}
