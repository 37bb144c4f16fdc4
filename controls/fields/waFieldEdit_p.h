// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The state of a field edit.
#pragma once

#include <QColor>
#include <QString>

#include <utility>

#include "waChildNotice_p.h"
#include "waFieldEdit.h"
#include "waFieldPalette.h"

class QKeyEvent;

// What an edit tells the control that holds it, called before the signal of the same notice:
// one connection for each notice and field would cost a control more than its fields' own state.
class TwaFieldEditListener {
  public:
    virtual void EditTextChanged(TwaFieldEdit* edit) = 0;
    virtual void EditKeyPressed(TwaFieldEdit* edit, QKeyEvent* event) = 0;
    virtual void EditFocusMoved(TwaFieldEdit* edit, bool entered, Qt::FocusReason reason) = 0;
    virtual void EditClicked(TwaFieldEdit* edit) = 0;
    virtual void EditContextMenuOpening(TwaFieldEdit* edit) = 0;
    /// The context menu's Copy or Paste, while WholeValueMenu is on.
    virtual void EditCopyRequested(TwaFieldEdit* edit) = 0;
    virtual void EditPasteRequested(TwaFieldEdit* edit) = 0;

  protected:
    ~TwaFieldEditListener() = default;
};

// The edit's colours over its parent's palette are its own.
class TwaFieldEditPrivate : public TwaFieldColours {
  public:
    explicit TwaFieldEditPrivate(TwaFieldEdit* edit) : TwaFieldColours(edit, QPalette::Base) {}

    static TwaFieldEditPrivate* Get(TwaFieldEdit* edit) { return edit->d.get(); }

    // Tells the listener, if there is one, through tell; false when that deleted the edit.
    template <class Tell>
    bool TellListener(TwaFieldEdit* edit, Tell&& tell) const {
        return TellChildListener(edit, listener, std::forward<Tell>(tell));
    }

    // The control that hears of the edit's notices first; none for an edit on its own.
    TwaFieldEditListener* listener = nullptr;

    int maxLength = 2;
    bool wholeValueMenu = false;
    bool controlKeys = false;
    // The text before the change being checked: the digit guard compares against it.
    QString lastText;
    // What ShowColor shows; invalid while the palette's colour shows.
    QColor shown;
    bool painting = false;
    // The colour colorChanged last told (the palette's at construction).
    QColor toldColor;
};
