// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The state of a drop-down of the controls.
#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

#include <optional>
#include <utility>

#include "waChildNotice_p.h"
#include "waFieldCombo.h"
#include "waFieldPalette.h"

// What a drop-down tells the control that holds it, called before the signal of the same notice:
// one connection for each notice and field would cost a control more than its fields' own state.
class TwaFieldComboListener {
  public:
    virtual void ComboChosen(TwaFieldCombo* box) = 0;
    virtual void ComboListOpening(TwaFieldCombo* box) = 0;
    virtual void ComboItemPainting(TwaFieldCombo* box, QPainter* painter, int index, QRect rect,
                                   TwaComboItemState state) = 0;
    virtual void ComboKeyPressed(TwaFieldCombo* box, QKeyEvent* event) = 0;
    virtual void ComboListKeyPressed(TwaFieldCombo* box, QKeyEvent* event) = 0;
    virtual void ComboFocusMoved(TwaFieldCombo* box, bool entered, Qt::FocusReason reason) = 0;

  protected:
    ~TwaFieldComboListener() = default;
};

// The drop-down's colours over its parent's palette are its own.
class TwaFieldComboPrivate : public TwaFieldColours {
  public:
    explicit TwaFieldComboPrivate(TwaFieldCombo* box) : TwaFieldColours(box, QPalette::Base) {}

    static TwaFieldComboPrivate* Get(TwaFieldCombo* box) { return box->d.get(); }

    // Tells the listener, if there is one, through tell; false when that deleted the drop-down.
    template <class Tell>
    bool TellListener(TwaFieldCombo* box, Tell&& tell) const {
        return TellChildListener(box, listener, std::forward<Tell>(tell));
    }

    // The control that hears of the drop-down's notices first; none for one on its own.
    TwaFieldComboListener* listener = nullptr;

    bool locked = false;
    bool guardsWheel = false;
    bool controlKeys = false;
    std::optional<int> itemHeight;
    bool listOpen = false;
    bool listBuilt = false;
    // SetItems has given the drop-down items once.
    bool filled = false;
    // The size hint was measured, and the font has changed since, unknown to QComboBox.
    bool hintMeasured = false;
    bool staleHint = false;
    // The selection changed since the user's current action began; an activation without a
    // change (the same item chosen again) is no change.
    bool changed = false;
    // A key event given on to the list itself, not to be told again.
    QKeyEvent* forwarding = nullptr;
    // The colour colorChanged last told (the palette's at construction).
    QColor toldColor;
};

// The widget, or one of its parents, is a combo box.
inline bool InsideComboBox(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w))
            return true;
    }
    return false;
}
