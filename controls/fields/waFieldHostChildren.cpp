// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's children: the fields' text and items as the value core sees them, building
// the fields and captions, placing them, and the conversion between Qt's date types and serials.

#include "waFieldHost.h"
#include "waFieldHost_p.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

#include "abort.h"
#include "date_time.h"
#include "waDateEditLabel.h"
#include "waFieldCombo_p.h"
#include "waFieldEdit.h"
#include "waMessageBox.h"
#include "waQtSerial.h"
#include "waShownText.h"

// ---- wa::EditFields ----

std::string TwaFieldHostPrivate::Text(int field) const {
    return fields_.Text(field);
}

// Unlike SetItemIndex, this doesn't call FieldsChanged; an edit tells of its new text itself,
// through EditTextChanged.
void TwaFieldHostPrivate::SetText(int field, const std::string& text) {
    fields_.SetText(field, text);
}

bool TwaFieldHostPrivate::IsVisible(int field) const {
    return fields_.IsVisible(field);
}

int TwaFieldHostPrivate::ItemIndex(int field) const {
    return fields_.ItemIndex(field);
}

// FieldsChanged runs only when the field set returns true, so a call it turns down costs no
// refresh.
void TwaFieldHostPrivate::SetItemIndex(int field, int index) {
    if (fields_.SetItemIndex(field, index))
        FieldsChanged();
}

void TwaFieldHostPrivate::SetItems(int field, const std::vector<std::string>& items) {
    // The fields start with no selection.
    if (fields_.SetItems(field, items))
        FieldsChanged();
}

// With a field given, only that one is tried and there is no fallback. Without one, the candidates
// are tried in order.
void TwaFieldHostPrivate::FocusField(std::optional<int> field) {
    Q_Q(TwaFieldHost);
    // isHidden() is true only for a control hidden itself, so the call still goes through while
    // just a parent is hidden.
    if (!q->isEnabled() || q->isHidden() || q->Designing())
        return;
    if (field) {
        QWidget* w = fields_.Widget(*field);
        if (TwaFieldFocus::CanTakeFocus(w))
            w->setFocus(Qt::OtherFocusReason);
    } else {
        // With candidates {2, 0, 1} and field 2 unable to take the focus, field 0 gets it and 1 is
        // not tried.
        for (int candidate : firstFocus_) {
            QWidget* w = fields_.Widget(candidate);
            if (TwaFieldFocus::CanTakeFocus(w)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    // Reached even when no field could take the focus.
    q->SetFocused(true);
}

// ---- building ----

void TwaFieldHost::BuildIfParented() {
    // Builds the children once, as soon as there is a parent. event() calls this on each
    // ParentChange, so a later move to another parent returns here without building again.
    Q_D(TwaFieldHost);
    if (d->built_ || !parentWidget())
        return;
    // Set before the children exist: ApplyEnabledColors returns early while this is false, and a
    // nested call must not build twice.
    d->built_ = true;
    d->focus_->Start();
    InstallDefaultMessageSink();
    InstallTextTranslator();
    // The colours have to be set before the children are built, because InitFieldEdit and
    // InitUnitLabel read them from colors_ as they create a child.
    d->colors_.SetDefaultColor();
    d->layout_.SetChildFace(font());
    d->BuildChildren();
}

// The box is a child of the control, which deletes it; the returned pointer doesn't own it.
TwaFieldCombo* TwaFieldHostPrivate::InitCombo(int field, const QString& name, bool coloured) {
    Q_Q(TwaFieldHost);
    auto* box = new TwaFieldCombo(q);
    box->setObjectName(name);
    layout_.AdoptChild(box, q->font());
    box->move(0, box->y());
    q->RegisterField(field, box, coloured);
    // The item is drawn in the closed drop-down's face, so the drop-down is higher than an
    // item by the face's frame.
    layout_.SetComboFrameHeight(box->FaceFrameHeight());
    // From here on the box's notices arrive at the Combo... methods below, which pass them to the
    // control.
    TwaFieldComboPrivate::Get(box)->listener = this;
    box->SetControlKeys(true);
    // The same trait makes SwallowsWheel accept wheel events on the control while the focus is
    // inside a drop-down.
    box->SetGuardsWheel(traits.swallowWheelOnCombo);
    return box;
}

TwaFieldEdit* TwaFieldHostPrivate::InitFieldEdit(int field, const QString& name) {
    Q_Q(TwaFieldHost);
    auto* edit = new TwaFieldEdit(q);
    edit->setObjectName(name);
    layout_.AdoptChild(edit, q->font());
    edit->SetColor(colors_.Color());
    // A starting limit that fits "12" but not "2026"; a longer field needs its caller to raise it.
    edit->SetMaxLength(2);
    q->RegisterField(field, edit, true);
    // Connected after the set-up above, so this object isn't told of it.
    TwaFieldEditPrivate::Get(edit)->listener = this;
    edit->SetControlKeys(true);
    return edit;
}

// ---- what the fields tell ----

void TwaFieldHostPrivate::EditTextChanged(TwaFieldEdit* edit) {
    q_ptr->FieldTextChanged(edit);
}

void TwaFieldHostPrivate::EditKeyPressed(TwaFieldEdit* edit, QKeyEvent* event) {
    q_ptr->FieldKey(edit, event);
}

// No guard is needed here: FieldFocusMoved drops aborts itself.
void TwaFieldHostPrivate::EditFocusMoved(TwaFieldEdit* edit, bool entered, Qt::FocusReason reason) {
    q_ptr->FieldFocusMoved(edit, entered, reason);
}

void TwaFieldHostPrivate::EditClicked(TwaFieldEdit* edit) {
    // FieldClick runs the user's click handler; an abort raised there must end here rather than
    // travel through Qt's event handling.
    wa::DropAbort([&] { q_ptr->FieldClick(edit); });
}

void TwaFieldHostPrivate::EditContextMenuOpening(TwaFieldEdit* edit) {
    q_ptr->PrepareContextMenu(edit);
}

void TwaFieldHostPrivate::EditCopyRequested(TwaFieldEdit* edit) {
    wa::DropAbort([&] { q_ptr->CopyFrom(edit); });
}

void TwaFieldHostPrivate::EditPasteRequested(TwaFieldEdit* edit) {
    wa::DropAbort([&] { q_ptr->PasteInto(edit); });
}

void TwaFieldHostPrivate::ComboChosen(TwaFieldCombo* box) {
    // FieldChosen refreshes the fields first, then tells the click and the change inside one
    // Changing call.
    wa::DropAbort([&] { q_ptr->FieldChosen(box); });
}

void TwaFieldHostPrivate::ComboListOpening(TwaFieldCombo* box) {
    wa::DropAbort([&] { q_ptr->ComboDropDown(box); });
}

void TwaFieldHostPrivate::ComboItemPainting(TwaFieldCombo* box, QPainter* painter, int index,
                                            QRect rect, TwaComboItemState state) {
    // The painter is dereferenced, so it must not be null.
    wa::DropAbort([&] { q_ptr->ComboDrawItem(box, *painter, index, rect, state); });
}

void TwaFieldHostPrivate::ComboKeyPressed(TwaFieldCombo* box, QKeyEvent* event) {
    q_ptr->FieldKey(box, event);
}

void TwaFieldHostPrivate::ComboListKeyPressed(TwaFieldCombo* box, QKeyEvent* event) {
    q_ptr->ListKey(box, event);
}

void TwaFieldHostPrivate::ComboFocusMoved(TwaFieldCombo* box, bool entered,
                                          Qt::FocusReason reason) {
    q_ptr->FieldFocusMoved(box, entered, reason);
}

// Captions are not registered as fields. Loops over fields_ therefore pass them by, and
// ApplyCaptionColours finds them among the control's children by their type.
TwaDateEditLabel* TwaFieldHostPrivate::InitUnitLabel(const QString& name, const QString& text) {
    Q_Q(TwaFieldHost);
    auto* label = new TwaDateEditLabel(q);
    label->setObjectName(name);
    layout_.AdoptChild(label, q->font());
    label->SetColor(colors_.CaptionColor());
    label->SetText(text);
    label->setFocusPolicy(Qt::NoFocus);
    label->SetwaDate(q);
    return label;
}

// Writes the members directly, so no property setter runs and no change signal is emitted.
void TwaFieldHostPrivate::SetCommonDefaults() {
    colors_.SetDefaults();
    FDropDownKey = true;
    FEnterNext = true;
    // While this is false, DoExit finishes the exit at once instead of queuing the check.
    FExitCheck = false;
    // While this is true, FieldEnter leaves the fields' tab stops alone.
    FTabStop = true;
    FSpinKeys = false;
    FReadOnly = false;
}

// ---- layout ----

void TwaFieldHostPrivate::PlaceFields(std::span<QWidget* const> children,
                                      std::span<const wa::ChildPlacement> placements) {
    Q_Q(TwaFieldHost);
    // The fields shown decide how they read.
    FieldsChanged();
    layout_.PlaceFields(children, placements, q->font(), colors_.TextColor(q->FontColor()));
    // Placing gave the fields the control's text colour and the captions theirs; a disabled
    // or read-only control keeps showing its own colours, and so do the palette's.
    if (!q->isEnabled() || FReadOnly || colors_.Themed())
        q->ApplyEnabledColors();
    // ApplyEnabledColors covers only the registered fields, so the captions need their own pass.
    if (colors_.Themed())
        q->ApplyCaptionColours();
}

// The order is the order of preference in FocusField. The new list replaces the earlier one.
void TwaFieldHostPrivate::SetFirstFocusCandidates(std::vector<int> fields) {
    firstFocus_ = std::move(fields);
}

// The size goes through layout_ because resizeEvent restores the layout's own size after a resize
// from outside.
void TwaFieldHostPrivate::SetLayoutSize(QSize size) {
    layout_.SetSize(*q_ptr, size);
}

void TwaFieldHostPrivate::PlaceField(QWidget* child, const QRect& bounds, bool visible) {
    // The plain font colour is passed here, without the TextColor step of PlaceFields, and no
    // enabled or theme colours are applied afterwards.
    layout_.PlaceField(child, bounds, visible, q_ptr->font(), q_ptr->FontColor());
}

void TwaFieldHostPrivate::ReadBounds(std::span<QWidget* const> children,
                                     std::span<wa::Bounds> bounds) {
    TwaFieldLayout::ReadBounds(children, bounds);
}

void TwaFieldHostPrivate::NameFields(std::span<const NamedField> fields, const QString& name) {
    layout_.NameFields(*q_ptr, fields, name);
}

QWidget* TwaFieldHostPrivate::FieldWidget(int field) const {
    return fields_.Widget(field);
}

// Registration is what lets PasteInto, LastField and the colouring reach a child.
void TwaFieldHost::RegisterField(int field, QWidget* widget, bool coloured) {
    Q_D(TwaFieldHost);
    d->fields_.Register(field, widget, coloured);
}

// ---- Qt's date types ----

QDateTime TwaFieldHostPrivate::QtDateTime(wa::TDateTime value) {
    return wa::QtDateTimeOf(value);
}

wa::TDateTime TwaFieldHostPrivate::Serial(const QDateTime& value) {
    // Converted before the date and time are split, since no zone is passed on: 20:00 UTC on 1
    // January becomes 05:00 on 2 January at UTC+9.
    const QDateTime local = value.toLocalTime();
    return wa::SerialOf(local.date(), local.time());
}

// A QDate has no zone, so the day is taken as it stands.
wa::TDateTime TwaFieldHostPrivate::SerialDay(QDate day) {
    return wa::SerialOf(day);
}
