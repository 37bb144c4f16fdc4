// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's copy and paste of the whole value and the fields' context menu.

#include "waFieldHost.h"
#include "waFieldHost_p.h"

#include <QApplication>
#include <QClipboard>
#include <QToolTip>

#include "abort.h"
#include "shown_text.h"
#include "waFieldCombo_p.h"
#include "waFieldEdit.h"
#include "waShownText.h"

namespace {

// The tooltip of a paste that changed nothing.
constexpr const char* kPasteRefused =
    WA_TRANSLATE_NOOP("WaControls", "貼り付けた文字列は日付として読めません");

}  // namespace

void TwaFieldHost::PrepareContextMenu(TwaFieldEdit* edit) {
    Q_D(TwaFieldHost);
    bool whole = false;
    wa::DropAbort([&] { whole = d->CopiesWholeValue(); });
    // The menu's Copy and Paste then tell this control, which copies or pastes the whole value.
    edit->SetWholeValueMenu(whole);
}

void TwaFieldHost::CopyFrom(QWidget* field) {
    Q_D(TwaFieldHost);
    if (!d->CopiesWholeValue()) {
        if (auto* edit = qobject_cast<TwaFieldEdit*>(field))
            edit->copy();
        return;
    }
    const QString text = d->WholeValueText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TwaFieldHost::PasteInto(QWidget* field) {
    Q_D(TwaFieldHost);
    if (d->FReadOnly)
        return;
    std::vector<std::pair<TwaFieldCombo*, int>> boxes;
    for (const TwaFieldSet::Field& f : d->fields_.Fields()) {
        if (auto* box = qobject_cast<TwaFieldCombo*>(f.widget))
            boxes.emplace_back(box, box->currentIndex());
    }
    // One change: the value signals tell the pasted value, not each field on the way.
    const bool pasted = d->Changing([&] {
        if (!d->PasteWholeValue(QGuiApplication::clipboard()->text()))
            return false;
        // The edits told of their new texts themselves; a drop-down is told as for a choice.
        for (const auto& [box, before] : boxes) {
            if (box->currentIndex() != before)
                FieldChange(box);
        }
        return true;
    });
    if (!pasted) {
        // Nothing changed: the user is told why at the field, not left guessing.
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())),
                           TwaShownText(kPasteRefused), field);
        QApplication::beep();
        return;
    }
    if (auto* edit = qobject_cast<TwaFieldEdit*>(field))
        edit->selectAll();
}
