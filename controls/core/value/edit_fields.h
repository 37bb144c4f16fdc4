// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wa_core_export.h"

namespace wa {

/// What a field child is.
enum class FieldKind {
    Edit,  ///< a numeric field edit
    Combo  ///< a drop-down
};

/// The small field interface through which the value cores of both controls see their children.
///
/// A field is numbered by its control (the date-time control's DateField, the period control's
/// ShihanField). An edit has a text; a drop-down has items and an item index (-1 for none), and
/// its text is the text of the selected item. The widgets implement this over their Qt children;
/// InMemoryEditFields serves tests and any host without a window.
class WA_CORE_AUTOTEST_EXPORT EditFields {
  public:
    /// Fields with a lifetime of their own.
    EditFields() = default;
    ///@{
    /// A copy is another set of fields, with a lifetime of its own.
    EditFields(const EditFields&) : EditFields() {}
    EditFields& operator=(const EditFields&) { return *this; }
    ///@}
    /// Ends the lifetime: Lifetime() expires.
    virtual ~EditFields() = default;
    /// The text of field: an edit's text, a drop-down's selected item ("" for none).
    virtual std::string Text(int field) const = 0;
    /// Edits only; a drop-down's text follows its item index.
    virtual void SetText(int field, const std::string& text) = 0;
    /// The field is shown in the current layout.
    virtual bool IsVisible(int field) const = 0;
    ///@{
    /// Drop-downs only; an edit answers -1 and ignores writes.
    virtual int ItemIndex(int field) const = 0;
    virtual void SetItemIndex(int field, int index) = 0;
    virtual void SetItems(int field, const std::vector<std::string>& items) = 0;
    ///@}
    /// Moves the focus to field, or with none to the control's first focusable field; the
    /// control decides what can take it (visible, enabled, control shown and enabled).
    virtual void FocusField(std::optional<int> field) = 0;
    /// Shows a fault at field (none: the control's first focusable field) in place of the
    /// message box; true when it did, so that no box opens. None here.
    virtual bool ShowFault(const std::string& /*message*/, std::optional<int> /*field*/) {
        return false;
    }

    /// Expires when these fields are destroyed. Code that lets the program's events run (a
    /// message box) checks it before it touches them again.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

  private:
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

/// Fields held in memory, for tests, probes on a copy of the fields, and a host without a
/// window; FocusField only records its calls.
class WA_CORE_AUTOTEST_EXPORT InMemoryEditFields : public EditFields {
  public:
    /// One field.
    struct Field {
        FieldKind kind = FieldKind::Edit;  ///< edit or drop-down
        std::string text;                  ///< edits
        std::vector<std::string> items;    ///< drop-downs
        int itemIndex = -1;                ///< drop-downs: the selected item, -1 for none
        bool visible = true;               ///< shown
    };
    /// One field of each kind, in order, numbered from 0.
    explicit InMemoryEditFields(std::vector<FieldKind> kinds);

    ///@{
    /// EditFields over fields; a field number outside them is a programming error, answered
    /// with std::out_of_range.
    std::string Text(int field) const override;
    void SetText(int field, const std::string& text) override;
    bool IsVisible(int field) const override;
    int ItemIndex(int field) const override;
    void SetItemIndex(int field, int index) override;
    void SetItems(int field, const std::vector<std::string>& items) override;
    void FocusField(std::optional<int> field) override;
    ///@}

    std::vector<Field> fields;  ///< the fields, by number

    /// Every FocusField call, in order (nullopt for "the first field").
    std::vector<std::optional<int>> focusCalls;
};

/// Copies what a validation reads of the first count fields (texts, item indices, visibility)
/// into to, whose kinds must match: a drop-down gets the selected item's text at its index. A
/// count beyond the fields of to copies them all.
WA_CORE_AUTOTEST_EXPORT void CopyFieldState(const EditFields& from, InMemoryEditFields& to,
                                            int count);
/// The same for fields to whose drop-downs hold the same items as from's: the items stay, so that
/// any of them can be selected in to.
WA_CORE_AUTOTEST_EXPORT void CopyFieldSelections(const EditFields& from, InMemoryEditFields& to,
                                                 int count);

///@{
/// The one way faults travel in both controls: show the message when displayError is set,
/// move the focus, then end the current action with the silent abort (EAbort). The fields may
/// be destroyed while the message box is open (the program's events run meanwhile): the focus
/// then stays where it is and nothing of them is touched; the abort still follows.
[[noreturn]] WA_CORE_AUTOTEST_EXPORT void ReportFault(EditFields& fields, bool displayError,
                                                      const std::string& caption,
                                                      const std::string& message,
                                                      std::optional<int> field);
///@}

}  // namespace wa
