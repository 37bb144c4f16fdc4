// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "edit_fields.h"

#include "abort.h"
#include "message_box.h"

namespace wa {

// Each field starts visible and blank, a drop-down without items or selection, so SetItems has to
// come before SetItemIndex can select anything.
InMemoryEditFields::InMemoryEditFields(std::vector<FieldKind> kinds) {
    for (FieldKind kind : kinds)
        fields.push_back(Field{kind, {}, {}, -1, true});
}

std::string InMemoryEditFields::Text(int field) const {
    const Field& f = fields.at(field);
    if (f.kind == FieldKind::Edit)
        return f.text;
    // The members of Field are public, so an index can be set without SetItemIndex and its check;
    // one outside the items reads as no selection.
    if (f.itemIndex < 0 || f.itemIndex >= static_cast<int>(f.items.size()))
        return {};
    return f.items[f.itemIndex];
}

void InMemoryEditFields::SetText(int field, const std::string& text) {
    Field& f = fields.at(field);
    if (f.kind == FieldKind::Edit)
        f.text = text;
}

bool InMemoryEditFields::IsVisible(int field) const {
    return fields.at(field).visible;
}

int InMemoryEditFields::ItemIndex(int field) const {
    const Field& f = fields.at(field);
    return f.kind == FieldKind::Combo ? f.itemIndex : -1;
}

void InMemoryEditFields::SetItemIndex(int field, int index) {
    Field& f = fields.at(field);
    if (f.kind != FieldKind::Combo)
        return;
    // Like a list box: an index outside the items selects nothing.
    f.itemIndex = (index >= 0 && index < static_cast<int>(f.items.size())) ? index : -1;
}

// The selection is dropped because the old index could name a different item in the new list; a
// caller that wants one selected sets the index afterwards.
void InMemoryEditFields::SetItems(int field, const std::vector<std::string>& items) {
    Field& f = fields.at(field);
    f.items = items;
    f.itemIndex = -1;
}

void InMemoryEditFields::FocusField(std::optional<int> field) {
    focusCalls.push_back(field);
}

// EditFields offers no way to read a drop-down's whole list, so only the selected item is carried
// over, which is enough for Text and ItemIndex to answer as they do in from.
void CopyFieldState(const EditFields& from, InMemoryEditFields& to, int count) {
    const int fields = static_cast<int>(to.fields.size());
    for (int field = 0; field < count && field < fields; ++field) {
        InMemoryEditFields::Field& f = to.fields.at(field);
        f.visible = from.IsVisible(field);
        if (f.kind == FieldKind::Edit) {
            f.text = from.Text(field);
            continue;
        }
        f.itemIndex = from.ItemIndex(field);
        f.items.clear();
        if (f.itemIndex >= 0) {
            // Blank items fill the places before the selected one so that its index stays the
            // same: index 2 gives three items, the first two blank and the third holding the text.
            f.items.resize(static_cast<std::size_t>(f.itemIndex) + 1);
            f.items.back() = from.Text(field);
        }
    }
}

void CopyFieldSelections(const EditFields& from, InMemoryEditFields& to, int count) {
    const int fields = static_cast<int>(to.fields.size());
    for (int field = 0; field < count && field < fields; ++field) {
        InMemoryEditFields::Field& f = to.fields.at(field);
        f.visible = from.IsVisible(field);
        if (f.kind == FieldKind::Edit)
            f.text = from.Text(field);
        else
            to.SetItemIndex(field, from.ItemIndex(field));
    }
}

void ReportFault(EditFields& fields, bool displayError, const std::string& caption,
                 const std::string& message, std::optional<int> field) {
    // Taken before anything is shown, since afterwards fields may no longer exist to be asked for
    // it.
    const std::weak_ptr<const void> alive = fields.Lifetime();
    // ShowFault is asked first even when displayError is false; that flag holds back only the
    // message box.
    if (!fields.ShowFault(message, field) && displayError)
        ShowInformationBox(caption, message);
    if (!alive.expired())
        fields.FocusField(field);
    // Thrown on every path, with or without a message, so the caller's remaining steps, such as
    // storing a value, do not run.
    throw EAbort();
}

}  // namespace wa
