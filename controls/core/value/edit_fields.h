// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The small field interface through which the value cores of both controls see their children.
//
// A field is numbered by its control (the date-time control's DateField, the period control's
// ShihanField). An edit has a text; a drop-down has items and an item index (-1 for none), and
// its text is the text of the selected item. The widgets implement this over their Qt children;
// InMemoryEditFields serves tests and any host without a window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "wa_core_export.h"

namespace wa {

enum class FieldKind { Edit, Combo };

class WA_CORE_EXPORT EditFields {
  public:
    EditFields() = default;
    // A copy is another set of fields, with a lifetime of its own.
    EditFields(const EditFields&) : EditFields() {}
    EditFields& operator=(const EditFields&) { return *this; }
    virtual ~EditFields() = default;
    virtual std::string Text(int field) const = 0;
    // Edits only; a drop-down's text follows its item index.
    virtual void SetText(int field, const std::string& text) = 0;
    virtual bool IsVisible(int field) const = 0;
    // Drop-downs only; an edit answers -1 and ignores writes.
    virtual int ItemIndex(int field) const = 0;
    virtual void SetItemIndex(int field, int index) = 0;
    virtual void SetItems(int field, const std::vector<std::string>& items) = 0;
    // Moves the focus to field, or with none to the control's first focusable field; the
    // control decides what can take it (visible, enabled, control shown and enabled).
    virtual void FocusField(std::optional<int> field) = 0;
    // Shows a fault at field (none: the control's first focusable field) in place of the
    // message box; true when it did, so that no box opens. None here.
    virtual bool ShowFault(const std::string& /*message*/, std::optional<int> /*field*/) {
        return false;
    }

    // Expires when these fields are destroyed. Code that lets the program's events run (a
    // message box) checks it before it touches them again.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

  private:
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

class WA_CORE_EXPORT InMemoryEditFields : public EditFields {
  public:
    struct Field {
        FieldKind kind = FieldKind::Edit;
        std::string text;                // edits
        std::vector<std::string> items;  // drop-downs
        int itemIndex = -1;
        bool visible = true;
    };
    explicit InMemoryEditFields(std::vector<FieldKind> kinds);

    std::string Text(int field) const override;
    void SetText(int field, const std::string& text) override;
    bool IsVisible(int field) const override;
    int ItemIndex(int field) const override;
    void SetItemIndex(int field, int index) override;
    void SetItems(int field, const std::vector<std::string>& items) override;
    void FocusField(std::optional<int> field) override;

    std::vector<Field> fields;
    // Every FocusField call, in order (nullopt for "the first field").
    std::vector<std::optional<int>> focusCalls;
};

// Copies what a validation reads of the first count fields (texts, item indices, visibility)
// into to, whose kinds must match: a drop-down gets the selected item's text at its index. A
// count beyond the fields of to copies them all.
void CopyFieldState(const EditFields& from, InMemoryEditFields& to, int count);
// The same for fields to whose drop-downs hold the same items as from's: the items stay, so that
// any of them can be selected in to.
void CopyFieldSelections(const EditFields& from, InMemoryEditFields& to, int count);

// The one way faults travel in both controls: show the message when displayError is set,
// move the focus, then end the current action with the silent abort (EAbort). The fields may
// be destroyed while the message box is open (the program's events run meanwhile): the focus
// then stays where it is and nothing of them is touched; the abort still follows.
[[noreturn]] WA_CORE_EXPORT void ReportFault(EditFields& fields, bool displayError,
                                             const std::string& caption, const std::string& message,
                                             std::optional<int> field);

}  // namespace wa
