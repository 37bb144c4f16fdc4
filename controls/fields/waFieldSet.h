// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

#include "waControlsExport.h"

class TwaFieldCombo;
class TwaFieldEdit;

/// The field children of a control, numbered as its value core numbers them: each child with
/// what it is (an edit or a drop-down), whether it takes the control's colours, and for an edit
/// the copy of its text that the value core reads. The control registers a child once; a child
/// deleted by anyone is gone from here too. Over these children it answers what the value core's
/// field interface asks and sets what every field shares (tab stops, read-only).
class WA_CONTROLS_AUTOTEST_EXPORT TwaFieldSet {
  public:
    /// One registered field child.
    struct Field {
        QPointer<QWidget> widget;     ///< the child
        QPointer<TwaFieldEdit> edit;  ///< the child as a field edit, or null
        QPointer<TwaFieldCombo> box;  ///< the child as a drop-down, or null
        bool coloured = false;        ///< the child takes the control's Color and disabled colours
        /// An edit's text as the value core reads it, kept with every change of the edit's text.
        std::string text;
    };

    /// widget becomes field number field (a strong focus); coloured fields take the control's
    /// colours.
    void Register(int field, QWidget* widget, bool coloured);
    ///@{
    /// Null for a number without a field, or one whose child is gone.
    const Field* At(int field) const;
    QWidget* Widget(int field) const;
    ///@}
    /// The number of widget; Count() when it is none of the fields.
    int IndexOf(const QWidget* widget) const;
    /// One more than the highest field number registered.
    int Count() const { return static_cast<int>(fields_.size()); }
    /// The fields by number; a number without a field has an empty entry.
    const std::vector<Field>& Fields() const { return fields_; }

    /// The value core's view. With no child, texts are empty, indices -1 and writes do nothing.
    std::string Text(int field) const;
    /// The same text is not written again: the caret, the selection and the undo history stay as
    /// they are, and no change fires.
    void SetText(int field, const std::string& text) const;
    /// The child is shown (not hidden by the layout).
    bool IsVisible(int field) const;
    /// A drop-down's selected item; -1 for none and for an edit.
    int ItemIndex(int field) const;

    /// Selects without notifying; true when the selection changed.
    bool SetItemIndex(int field, int index) const;
    /// Gives a drop-down its items with none selected; false when field is no drop-down.
    bool SetItems(int field, const std::vector<std::string>& items) const;
    /// An edit's text changed: its copy follows.
    void TextChanged(const QWidget* field);

    /// Every field a tab stop (strong focus) or reached by the mouse only (click focus); a
    /// policy a field has already is not written again.
    void SetTabStops(bool value) const;
    /// Edits read-only, drop-downs locked with their lists closed, or both writable again.
    void SetReadOnly(bool value) const;

  private:
    std::vector<Field> fields_;
};
