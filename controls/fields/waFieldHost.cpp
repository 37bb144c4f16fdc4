// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldHost.h"
#include "waFieldHost_p.h"

#include "abort.h"
#include "waFieldAccessible.h"
#include "waInlineError.h"

TwaFieldHostPrivate::~TwaFieldHostPrivate() = default;

// dd must come from new, since d_ptr deletes it. It was made before the control existed, so the
// parts that need the control are filled in here.
TwaFieldHost::TwaFieldHost(TwaFieldHostPrivate& dd, QWidget* parent)
    : TwaEnumGuard(parent), d_ptr(&dd) {
    // Private methods that use Q_Q, such as ShowFault, read this pointer, so it is set before the
    // rest of the setup.
    dd.q_ptr = this;
    dd.focus_.emplace(*this);
    // The control's own widget is never a tab stop; SetFocus on it passes the focus on.
    setFocusPolicy(Qt::NoFocus);
    InstallFieldsAccessibility(staticMetaObject.className());
    TwaFieldHostPrivate::ResizeScope resizing(dd);
    dd.SetLayoutSize(size());
}

TwaFieldHost::~TwaFieldHost() {
    // The children outlive this part of the control; whatever Qt still tells them while they
    // go must not reach it.
    Q_D(TwaFieldHost);
    d->built_ = false;
    d->focus_->Stop();
    // d_ptr frees the private object after this body, but before QWidget's destructor deletes the
    // children, so no field may keep its listener.
    for (const TwaFieldSet::Field& f : d->fields_.Fields()) {
        if (f.edit)
            TwaFieldEditPrivate::Get(f.edit)->listener = nullptr;
        else if (f.box)
            TwaFieldComboPrivate::Get(f.box)->listener = nullptr;
    }
}

void TwaFieldHost::SetTabStop(bool value) {
    Q_D(TwaFieldHost);
    const bool changed = value != d->FTabStop;
    d->FTabStop = value;
    setFocusPolicy(Qt::NoFocus);
    // Passed on even when the value is unchanged; only the signal depends on a change.
    d->fields_.SetTabStops(value);
    if (changed)
        emit tabStopChanged(TabStop());
}

void TwaFieldHost::SetCanEmpty(bool value) {
    Q_D(TwaFieldHost);
    if (value == CanEmpty())
        return;
    // Empty fields read as a fault or as an empty value.
    d->valueCore->SetCanEmpty(value);
    // No text changed, but without this mark Announce would return before AnnounceValue.
    d->FieldsChanged();
    Announce();
    emit canEmptyChanged(CanEmpty());
}

void TwaFieldHost::SetDisplayError(bool value) {
    Q_D(TwaFieldHost);
    const bool old = DisplayError();
    d->valueCore->SetDisplayError(value);
    // Compares what the value core answers before and after, not the value passed in.
    if (DisplayError() != old)
        emit displayErrorChanged(DisplayError());
}

void TwaFieldHost::SetReadOnly(bool value) {
    Q_D(TwaFieldHost);
    const bool changed = value != d->FReadOnly;
    d->FReadOnly = value;
    d->fields_.SetReadOnly(value);
    if (!changed)
        return;
    ApplyEnabledColors();
    emit readOnlyChanged(ReadOnly());
}

void TwaFieldHost::SetEditEmpty() {
    Q_D(TwaFieldHost);
    d->RunOperation([this, d] { d->valueCore->SetEditEmpty(); });
}

bool TwaFieldHost::hasAcceptableInput() const {
    Q_D(const TwaFieldHost);
    return !d->built_ || d->reading_ || Designing() || d->InputAcceptable();
}

bool TwaFieldHost::Validate() noexcept {
    Q_D(TwaFieldHost);
    return wa::DropAbort(
        [this, d] { d->RunOperation([this, d] { d->valueCore->ValidateForRead(); }); });
}

// Operations nest: an inner one reports the abort but leaves the flag for the outer. With
// operations_ at 2, the first call returns true and keeps it; the second returns true and clears
// it.
bool TwaFieldHost::LeaveOperation() {
    Q_D(TwaFieldHost);
    --d->operations_;
    const bool aborted = d->handlerAborted_;
    if (d->operations_ == 0)
        d->handlerAborted_ = false;
    return aborted;
}

void TwaFieldHost::FieldTextChanged(QWidget* field) {
    Q_D(TwaFieldHost);
    // The bookkeeping comes before any handler and also runs after an abort. If the handler aborts
    // on the second of three rewritten fields, the third is still recorded but fires nothing.
    d->fields_.TextChanged(field);
    d->FieldsChanged();
    if (d->operations_ == 0) {
        // The user's edit, or program code writing the child itself: the value signals follow.
        const QPointer<TwaFieldHost> alive(this);
        wa::DropAbort([&] { FieldChange(field); });
        if (alive)
            Announce();
        return;
    }
    if (d->handlerAborted_)
        return;
    // The handler may delete the control and d with it, so alive is tested before the flag is
    // written. LeaveOperation later hands the abort on.
    const QPointer<TwaFieldHost> alive(this);
    if (!wa::DropAbort([&] { FieldChange(field); }) && alive)
        d->handlerAborted_ = true;
}

void TwaFieldHost::SetReading(bool reading) {
    Q_D(TwaFieldHost);
    d->reading_ = reading;
    d->valueCore->SetReading(reading);
}

void TwaFieldHost::Loaded() {
    Q_D(TwaFieldHost);
    // Reading has to end first, because Announce returns at once while reading_ is set.
    SetReading(false);
    d->FieldsChanged();
    Announce();
}

void TwaFieldHost::Announce() {
    Q_D(TwaFieldHost);
    // A call stopped here loses nothing: fieldsChanged_ stays set until a later call gets through.
    if (d->changing_ > 0 || d->operations_ > 0 || !d->built_ || d->reading_ || Designing())
        return;
    d->AnnounceRecord();
    if (!d->fieldsChanged_)
        return;
    // Cleared before the signals, so that a change made by a slot sets it again instead of being
    // wiped out afterwards.
    d->fieldsChanged_ = false;
    const bool empty = IsEmpty();
    if (empty != d->toldEmpty_) {
        d->toldEmpty_ = empty;
        emit isEmptyChanged(empty);
    }
    d->AnnounceValue();
}

// ---- faults in place ----

void TwaFieldHost::SetInlineErrors(bool value) {
    Q_D(TwaFieldHost);
    if (value == d->FInlineErrors)
        return;
    d->FInlineErrors = value;
    if (!value)
        ClearInlineError();
    emit inlineErrorsChanged(InlineErrors());
}

QString TwaFieldHost::ErrorMessage() const {
    Q_D(const TwaFieldHost);
    return d->inlineError_ ? d->inlineError_->Message() : QString();
}

bool TwaFieldHostPrivate::ShowFault(const std::string& message, std::optional<int> field) {
    Q_Q(TwaFieldHost);
    if (!FInlineErrors || !built_ || q->Designing())
        return false;
    // A field named by the caller is marked even if hidden. Otherwise the first field in
    // firstFocus_ that exists and is not hidden is taken; isHidden, unlike isVisible, does not
    // rule out fields whose control is not shown yet.
    QWidget* at = field ? fields_.Widget(*field) : nullptr;
    for (auto it = firstFocus_.begin(); !at && it != firstFocus_.end(); ++it) {
        if (QWidget* w = fields_.Widget(*it); w && !w->isHidden())
            at = w;
    }
    if (!at)
        return false;
    if (!inlineError_)
        inlineError_ = new TwaInlineError(q);
    const QString text = QString::fromStdString(message);
    if (inlineError_->Mark(at, text))
        emit q->errorChanged(text);
    return true;
}

void TwaFieldHost::ClearInlineError() {
    Q_D(TwaFieldHost);
    if (d->inlineError_ && d->inlineError_->Clear())
        emit errorChanged(QString());
}

void TwaFieldHostPrivate::TellAcceptable(bool acceptable) {
    Q_Q(TwaFieldHost);
    Store(toldAcceptable_, acceptable, &TwaFieldHost::acceptableInputChanged);
    // Runs on every acceptable result, not just a new one.
    if (acceptable)
        q->ClearInlineError();
}

// Only sets marks; telling is left to Announce. Clearing finishedByEnter_ lets an edit made after
// Enter count as new editing when the focus leaves.
void TwaFieldHostPrivate::FieldsChanged() {
    fieldsChanged_ = true;
    finishedByEnter_ = false;
}

void TwaFieldHost::SetFocused(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FFocused, value, &TwaFieldHost::focusedChanged);
}
