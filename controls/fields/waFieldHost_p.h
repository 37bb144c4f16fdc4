// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include "edit_fields.h"
#include "field_value.h"
#include "waFieldHost.h"

/// The state of a TwaFieldHost that its users never see, and the view its value core has of
/// the fields. A control derives its own private class from it (through TwaEraFieldHostPrivate
/// for the controls with eras), holds its value core there and points valueCore at it; the
/// host takes that core and the traits when it is constructed with the private object.
class TwaFieldHostPrivate : public wa::EditFields {
    Q_DECLARE_PUBLIC(TwaFieldHost)

  public:
    explicit TwaFieldHostPrivate(TwaFieldHostTraits hostTraits = {}) : traits(hostTraits) {}
    ~TwaFieldHostPrivate() override;
    TwaFieldHostPrivate(const TwaFieldHostPrivate&) = delete;
    TwaFieldHostPrivate& operator=(const TwaFieldHostPrivate&) = delete;

    ///@{
    /// wa::EditFields over the host's field children, for the value core; the host answers.
    std::string Text(int field) const override;
    void SetText(int field, const std::string& text) override;
    bool IsVisible(int field) const override;
    int ItemIndex(int field) const override;
    void SetItemIndex(int field, int index) override;
    void SetItems(int field, const std::vector<std::string>& items) override;
    void FocusField(std::optional<int> field) override;
    bool ShowFault(const std::string& message, std::optional<int> field) override;
    ///@}

    /// The public object; set when it is constructed with this one.
    TwaFieldHost* q_ptr = nullptr;
    /// What sets the control apart in the host's behaviour.
    const TwaFieldHostTraits traits;
    /// The control's value core, a member of the derived private class.
    wa::FieldValue* valueCore = nullptr;

  private:
    const wa::EditFields& Fields() const { return *q_ptr; }
    wa::EditFields& Fields() { return *q_ptr; }
};
