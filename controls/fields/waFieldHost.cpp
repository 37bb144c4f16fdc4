// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldHost.h"
#include "waFieldHost_p.h"
#include "waKeyRouter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>

#include "abort.h"
#include "date_time.h"
#include "shown_text.h"
#include "waChildColours.h"
#include "waDateEditLabel.h"
#include "waFieldAccessible.h"
#include "waFieldCombo_p.h"
#include "waFieldEdit.h"
#include "waFocusTracker.h"
#include "waInlineError.h"
#include "waMessageBox.h"
#include "waQtSerial.h"
#include "waShownText.h"

namespace {

// The tooltip of a paste that changed nothing.
constexpr const char* kPasteRefused =
    WA_TRANSLATE_NOOP("WaControls", "貼り付けた文字列は日付として読めません");

}  // namespace

TwaFieldHostPrivate::~TwaFieldHostPrivate() = default;

TwaFieldHost::TwaFieldHost(TwaFieldHostPrivate& dd, QWidget* parent)
    : TwaEnumGuard(parent), d_ptr(&dd) {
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
    for (const TwaFieldSet::Field& f : d->fields_.Fields()) {
        if (f.widget)
            disconnect(f.widget, nullptr, this, nullptr);
    }
}

void TwaFieldHost::SetDisableColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (!d->colors_.SetDisableColor(value))
        return;
    ApplyEnabledColors();
    emit disableColorChanged(DisableColor());
}

void TwaFieldHost::SetDisableFontColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (!d->colors_.SetDisableFontColor(value))
        return;
    ApplyEnabledColors();
    emit disableFontColorChanged(DisableFontColor());
}

void TwaFieldHost::SetColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (!d->colors_.SetColor(value))
        return;
    ApplyEnabledColors();
    emit colorChanged(Color());
}

void TwaFieldHost::SetTabStop(bool value) {
    Q_D(TwaFieldHost);
    const bool changed = value != d->FTabStop;
    d->FTabStop = value;
    setFocusPolicy(Qt::NoFocus);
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
    d->FieldsChanged();
    Announce();
    emit canEmptyChanged(CanEmpty());
}

void TwaFieldHost::SetDisplayError(bool value) {
    Q_D(TwaFieldHost);
    const bool old = DisplayError();
    d->valueCore->SetDisplayError(value);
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

template <class Change>
void TwaFieldHost::ChangeColours(Change change) {
    const QColor color = Color();
    const QColor focused = FocusedColor();
    const QColor disabled = DisableColor();
    const QColor disabledText = DisableFontColor();
    change();
    if (Color() != color)
        emit colorChanged(Color());
    if (FocusedColor() != focused)
        emit focusedColorChanged(FocusedColor());
    if (DisableColor() != disabled)
        emit disableColorChanged(DisableColor());
    if (DisableFontColor() != disabledText)
        emit disableFontColorChanged(DisableFontColor());
}

void TwaFieldHost::SetThemeColors(bool value) {
    Q_D(TwaFieldHost);
    if (value == ThemeColors())
        return;
    ChangeColours([&] {
        d->colors_.SetTheme(value ? std::optional(palette()) : std::nullopt);
        // Placing gives every field its text colour; the coloured ones and the captions take
        // their colours anew.
        if (d->built_) {
            d->RunSetting([this, d] { d->ArrangeFields(false); });
            ApplyEnabledColors();
            ApplyCaptionColours();
        }
    });
    emit themeColorsChanged(ThemeColors());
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
    SetReading(false);
    d->FieldsChanged();
    Announce();
}

void TwaFieldHost::Announce() {
    Q_D(TwaFieldHost);
    if (d->changing_ > 0 || d->operations_ > 0 || !d->built_ || d->reading_ || Designing())
        return;
    d->AnnounceRecord();
    if (!d->fieldsChanged_)
        return;
    d->fieldsChanged_ = false;
    const bool empty = IsEmpty();
    if (empty != d->toldEmpty_) {
        d->toldEmpty_ = empty;
        emit IsEmptyChanged();
    }
    d->AnnounceValue();
}

// ---- wa::EditFields ----

std::string TwaFieldHostPrivate::Text(int field) const {
    return fields_.Text(field);
}

void TwaFieldHostPrivate::SetText(int field, const std::string& text) {
    fields_.SetText(field, text);
}

bool TwaFieldHostPrivate::IsVisible(int field) const {
    return fields_.IsVisible(field);
}

int TwaFieldHostPrivate::ItemIndex(int field) const {
    return fields_.ItemIndex(field);
}

void TwaFieldHostPrivate::SetItemIndex(int field, int index) {
    if (fields_.SetItemIndex(field, index))
        FieldsChanged();
}

void TwaFieldHostPrivate::SetItems(int field, const std::vector<std::string>& items) {
    // The fields start with no selection.
    if (fields_.SetItems(field, items))
        FieldsChanged();
}

void TwaFieldHostPrivate::FocusField(std::optional<int> field) {
    Q_Q(TwaFieldHost);
    if (!q->isEnabled() || q->isHidden() || q->Designing())
        return;
    if (field) {
        QWidget* w = fields_.Widget(*field);
        if (TwaFieldFocus::CanTakeFocus(w))
            w->setFocus(Qt::OtherFocusReason);
    } else {
        for (int candidate : firstFocus_) {
            QWidget* w = fields_.Widget(candidate);
            if (TwaFieldFocus::CanTakeFocus(w)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    q->SetFocused(true);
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

// ---- building ----

void TwaFieldHost::BuildIfParented() {
    Q_D(TwaFieldHost);
    if (d->built_ || !parentWidget())
        return;
    d->built_ = true;
    d->focus_->Start();
    InstallDefaultMessageSink();
    InstallTextTranslator();
    d->colors_.SetDefaultColor();
    d->BuildChildren();
}

TwaFieldCombo* TwaFieldHostPrivate::InitCombo(int field, const QString& name, bool coloured) {
    Q_Q(TwaFieldHost);
    auto* box = new TwaFieldCombo(q);
    box->setObjectName(name);
    box->setFont(TwaFieldLayout::Detached(q->font()));
    box->move(0, box->y());
    q->RegisterField(field, box, coloured);
    // The item is drawn in the closed drop-down's face, so the drop-down is higher than an
    // item by the face's frame.
    layout_.SetComboFrameHeight(box->FaceFrameHeight());
    QObject::connect(box, &TwaFieldCombo::Chosen, q,
                     [q, box] { wa::DropAbort([&] { q->FieldChosen(box); }); });
    QObject::connect(box, &TwaFieldCombo::ListOpening, q,
                     [q, box] { wa::DropAbort([&] { q->ComboDropDown(box); }); });
    QObject::connect(
        box, &TwaFieldCombo::ItemPainting, q,
        [q, box](QPainter* painter, int index, QRect rect, TwaComboItemState state) {
            wa::DropAbort([&] { q->ComboDrawItem(box, *painter, index, rect, state); });
        });
    box->SetControlKeys(true);
    box->SetGuardsWheel(traits.swallowWheelOnCombo);
    QObject::connect(box, &TwaFieldCombo::KeyPressed, q,
                     [q, box](QKeyEvent* event) { q->FieldKey(box, event); });
    QObject::connect(box, &TwaFieldCombo::ListKeyPressed, q,
                     [q, box](QKeyEvent* event) { q->ListKey(box, event); });
    QObject::connect(box, &TwaFieldCombo::FocusMoved, q,
                     [q, box](bool entered, Qt::FocusReason reason) {
                         q->FieldFocusMoved(box, entered, reason);
                     });
    return box;
}

TwaFieldEdit* TwaFieldHostPrivate::InitFieldEdit(int field, const QString& name) {
    Q_Q(TwaFieldHost);
    auto* edit = new TwaFieldEdit(q);
    edit->setObjectName(name);
    edit->setFont(TwaFieldLayout::Detached(q->font()));
    edit->SetColor(colors_.Color());
    edit->SetMaxLength(2);
    q->RegisterField(field, edit, true);
    edit->SetControlKeys(true);
    QObject::connect(edit, &TwaFieldEdit::Changed, q, [q, edit] { q->FieldTextChanged(edit); });
    QObject::connect(edit, &TwaFieldEdit::KeyPressed, q,
                     [q, edit](QKeyEvent* event) { q->FieldKey(edit, event); });
    QObject::connect(edit, &TwaFieldEdit::FocusMoved, q,
                     [q, edit](bool entered, Qt::FocusReason reason) {
                         q->FieldFocusMoved(edit, entered, reason);
                     });
    QObject::connect(edit, &TwaFieldEdit::Clicked, q,
                     [q, edit] { wa::DropAbort([&] { q->FieldClick(edit); }); });
    QObject::connect(edit, &TwaFieldEdit::ContextMenuOpening, q,
                     [q, edit] { q->PrepareContextMenu(edit); });
    return edit;
}

TwaDateEditLabel* TwaFieldHostPrivate::InitUnitLabel(const QString& name, const QString& text) {
    Q_Q(TwaFieldHost);
    auto* label = new TwaDateEditLabel(q);
    label->setObjectName(name);
    label->setFont(TwaFieldLayout::Detached(q->font()));
    label->SetColor(colors_.CaptionColor());
    label->SetText(text);
    label->setFocusPolicy(Qt::NoFocus);
    label->SetwaDate(q);
    return label;
}

void TwaFieldHostPrivate::SetCommonDefaults() {
    colors_.SetDefaults();
    FDropDownKey = true;
    FEnterNext = true;
    FExitCheck = false;
    FTabStop = true;
    FSpinKeys = false;
    FReadOnly = false;
}

// ---- Qt's date types ----

QDateTime TwaFieldHostPrivate::QtDateTime(wa::TDateTime value) {
    return wa::QtDateTimeOf(value);
}

wa::TDateTime TwaFieldHostPrivate::Serial(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    return wa::SerialOf(local.date(), local.time());
}

wa::TDateTime TwaFieldHostPrivate::SerialDay(QDate day) {
    return wa::SerialOf(day);
}

// ---- layout ----

QColor TwaFieldHost::FontColor() const {
    return palette().color(QPalette::WindowText);
}

std::optional<QColor> TwaFieldHost::ReadOnlyLook() const {
    Q_D(const TwaFieldHost);
    if (!d->FReadOnly)
        return std::nullopt;
    return palette().color(QPalette::Window);
}

void TwaFieldHost::ApplyCaptionColours() {
    Q_D(TwaFieldHost);
    for (QObject* child : children()) {
        if (auto* label = qobject_cast<TwaDateEditLabel*>(child)) {
            label->SetColor(d->colors_.CaptionColor());
            SetFieldFontColor(label, d->colors_.CaptionFontColor());
        }
    }
}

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
    if (colors_.Themed())
        q->ApplyCaptionColours();
}

// ---- colours ----

void TwaFieldHost::ApplyEnabledColors() {
    Q_D(TwaFieldHost);
    if (!d->built_)
        return;
    d->colors_.Apply(d->fields_, isEnabled(), d->colors_.TextColor(FontColor()), ReadOnlyLook());
}

// ---- Qt entry points of the control itself ----

bool TwaFieldHost::event(QEvent* e) {
    Q_D(TwaFieldHost);
    if (e->type() == TwaFocusChangeEvent::EventType()) {
        switch (d->focus_->FocusChanged(static_cast<TwaFocusChangeEvent*>(e)->Now())) {
            case TwaFieldFocus::ControlMove::Entered:
                ControlEntered();
                break;
            case TwaFieldFocus::ControlMove::Left:
                ControlLeft();
                break;
            case TwaFieldFocus::ControlMove::None:
                break;
        }
        return true;
    }
    if (e->type() == TwaFieldFocus::ExitCheckEventType()) {
        if (d->focus_->TakeExitCheck())
            ExitCheckDue();
        return true;
    }
    if (e->type() == FieldNamesWantedEventType()) {
        if (d->built_)
            wa::DropAbort([this, d] { d->layout_.GiveNames(*this); });
        return true;
    }
    // While the control's own widget holds the focus (no field could take it), Tab stays here
    // instead of moving the focus on.
    if (e->type() == QEvent::KeyPress && hasFocus()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            e->accept();
            return true;
        }
    }
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::ParentChange)
        wa::DropAbort([&] { BuildIfParented(); });
    return result;
}

void TwaFieldHost::changeEvent(QEvent* e) {
    Q_D(TwaFieldHost);
    QWidget::changeEvent(e);
    wa::DropAbort([&] {
        // The fields take the control's colours only when told.
        if (e->type() == QEvent::PaletteChange) {
            if (d->colors_.Themed())
                ChangeColours([this, d] { d->colors_.SetTheme(palette()); });
            FieldsFollowParentPalette(this);
        }
        // The text colour of the control's font is its palette's.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
            d->RunSetting([this, d] { d->ArrangeFields(false); });
        else if (e->type() == QEvent::EnabledChange)
            ApplyEnabledColors();
    });
}

void TwaFieldHost::resizeEvent(QResizeEvent* e) {
    Q_D(TwaFieldHost);
    QWidget::resizeEvent(e);
    // Size limits written from outside (setMinimumSize, setFixedWidth …) resize the widget
    // without asking; the control takes back the size of its own layout.
    wa::DropAbort([&] { d->layout_.KeepSize(*this); });
}

void TwaFieldHost::focusInEvent(QFocusEvent* e) {
    Q_D(TwaFieldHost);
    QWidget::focusInEvent(e);
    wa::DropAbort([&] {
        if (d->built_)
            d->FocusField(std::nullopt);
    });
}

void TwaFieldHost::wheelEvent(QWheelEvent* e) {
    bool swallow = false;
    wa::DropAbort([&] { swallow = SwallowsWheel(); });
    if (swallow)
        e->accept();
    else
        QWidget::wheelEvent(e);
}

void TwaFieldHost::PrepareContextMenu(TwaFieldEdit* edit) {
    Q_D(TwaFieldHost);
    bool whole = false;
    wa::DropAbort([&] { whole = d->CopiesWholeValue(); });
    // Connected only while the menu asks for the whole value: a connection costs each field.
    if (whole && !edit->WholeValueMenu()) {
        connect(edit, &TwaFieldEdit::CopyRequested, this,
                [this, edit] { wa::DropAbort([&] { CopyFrom(edit); }); });
        connect(edit, &TwaFieldEdit::PasteRequested, this,
                [this, edit] { wa::DropAbort([&] { PasteInto(edit); }); });
    } else if (!whole && edit->WholeValueMenu()) {
        disconnect(edit, &TwaFieldEdit::CopyRequested, this, nullptr);
        disconnect(edit, &TwaFieldEdit::PasteRequested, this, nullptr);
    }
    edit->SetWholeValueMenu(whole);
}

void TwaFieldHost::FieldFocusMoved(QWidget* field, bool entered, Qt::FocusReason reason) {
    wa::DropAbort([&] {
        if (entered)
            FieldFocusIn(field, reason);
        else
            FieldFocusOut(field, reason);
    });
}

bool TwaFieldHost::SwallowsWheel() const {
    Q_D(const TwaFieldHost);
    return d->traits.swallowWheelOnCombo && InsideComboBox(QApplication::focusWidget());
}

// ---- field focus ----

void TwaFieldHost::FieldFocusIn(QWidget* field, Qt::FocusReason reason) {
    Q_D(TwaFieldHost);
    const TwaFieldFocus::FieldMove move = d->focus_->FieldFocusIn(field, reason);
    if (move.left)
        FieldExit(move.left);
    if (move.entered)
        FieldEnter(move.entered);
}

void TwaFieldHost::FieldFocusOut(QWidget* field, Qt::FocusReason reason) {
    Q_D(TwaFieldHost);
    d->exitReason_ = reason;
    if (QWidget* left = d->focus_->FieldFocusOut(field, reason))
        FieldExit(left);
}

QWidget* TwaFieldHost::LastField() const {
    Q_D(const TwaFieldHost);
    const std::vector<TwaFieldSet::Field>& fields = d->fields_.Fields();
    for (auto f = fields.rbegin(); f != fields.rend(); ++f) {
        if (TwaFieldFocus::CanTakeFocus(f->widget))
            return f->widget;
    }
    return nullptr;
}

void TwaFieldHost::FieldEnter(QWidget* Sender) {
    Q_D(TwaFieldHost);
    d->fgTabStop = d->FTabStop;
    if (!d->FTabStop)
        d->fields_.SetTabStops(true);
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender)) {
        // A list without an edit has no text to select.
        if (!box->isHidden()) {
            if (!box->hasFocus())
                box->setFocus();
            box->SetColor(d->colors_.FocusedColor());
        }
    } else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender)) {
        if (!edit->hasFocus())
            edit->setFocus();
        edit->ShowColor(d->colors_.FocusedColor());
        // Moving the caret or the selection tells the input method and assistive technology: a
        // field that already shows what entering gives it is left as it is.
        const qsizetype length = edit->text().size();
        if (d->FAutoSelect) {
            if (edit->selectionLength() != length || edit->cursorPosition() != length)
                edit->selectAll();
        } else if (edit->hasSelectedText() || edit->cursorPosition() != 0) {
            edit->deselect();
            edit->setCursorPosition(0);
        }
    }
    if (d->traits.enterSetsFocused)
        SetFocused(true);
}

void TwaFieldHost::FieldExit(QWidget* Sender) {
    Q_D(TwaFieldHost);
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender))
        box->SetColor(d->colors_.FieldColor(ReadOnlyLook()));
    else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender))
        edit->ShowColor(d->colors_.FieldColor(ReadOnlyLook()));
}

void TwaFieldHost::DoExit() {
    Q_D(TwaFieldHost);
    if (d->FOnExit)
        d->FOnExit(this);
    emit exited();
    // The control's own widget never holds the focus; those that wait for it to lose the focus
    // (item delegates, QDataWidgetMapper) are told here. Either may delete the control.
    const QPointer<TwaFieldHost> alive(this);
    QFocusEvent out(QEvent::FocusOut, d->exitReason_);
    QCoreApplication::sendEvent(this, &out);
    if (!alive)
        return;
    if (!std::exchange(d->finishedByEnter_, false))
        emit editingFinished();
    if (!alive)
        return;
    if (!d->FExitCheck || Designing()) {
        FinishExit();
        return;
    }
    d->focus_->QueueExitCheck();
}

void TwaFieldHost::ControlEntered() {
    Q_D(TwaFieldHost);
    d->finishedByEnter_ = false;
    wa::DropAbort([this, d] {
        if (d->FOnEnter)
            d->FOnEnter(this);
        emit entered();
    });
}

void TwaFieldHost::ControlLeft() {
    Q_D(TwaFieldHost);
    wa::DropAbort([this, d] {
        if (QWidget* field = d->focus_->TakeEntered())
            FieldExit(field);
        DoExit();
    });
}

void TwaFieldHost::ExitCheckDue() {
    Q_D(TwaFieldHost);
    wa::DropAbort([this, d] {
        // A failed check reports, puts the focus back on the field at fault and aborts: the
        // control stays entered and its tab stops stay as they are.
        d->RunOperation([this, d] { d->valueCore->ValidateInput(); });
        FinishExit();
    });
}

void TwaFieldHost::FinishExit() {
    Q_D(TwaFieldHost);
    // Entering lifted the fields' tab stops only on a control that is no tab stop; a tab stop
    // whose setting stayed has its fields as the exit would leave them.
    if (!d->fgTabStop || d->fgTabStop != d->FTabStop)
        SetTabStop(d->fgTabStop);
    SetFocused(false);
}

// ---- keys ----

void TwaFieldHost::FieldKeyPress(QWidget* Sender, QChar& Key) {
    Q_D(TwaFieldHost);
    if (d->FOnKeyPress)
        d->FOnKeyPress(Sender, Key);
    if (Key != QChar(0))
        emit keyPressed(Sender, Key);
    const QChar refused = TwaKeyRouter::FilterCharacter(Sender, Key);
    if (refused != QChar(0))
        d->ComboCharacter(qobject_cast<TwaFieldCombo*>(Sender), refused);
}

void TwaFieldHost::FieldKeyDown(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    Q_D(TwaFieldHost);
    if (d->FOnKeyDown)
        d->FOnKeyDown(Sender, Key, Shift);
    if (Key != 0)
        emit keyDown(Sender, Key, Shift);
    if (Key != 0 && d->ControlKey(Sender, Key, Shift)) {
        Key = 0;
        return;
    }
    const TwaKeyAction action = TwaKeyRouter::KeyDown(Sender, Key, Shift, KeyRules());
    const int pressed = Key;
    if (!action.passes)
        Key = 0;
    CarryOut(Sender, action);
    const bool enter = pressed == Qt::Key_Return || pressed == Qt::Key_Enter;
    if (enter && action.passes && !Shift.testFlag(Qt::ShiftModifier) && Sender == LastField()) {
        d->finishedByEnter_ = true;
        emit editingFinished();
    }
}

void TwaFieldHost::CarryOut(QWidget* field, const TwaKeyAction& action) {
    Q_D(TwaFieldHost);
    auto* box = qobject_cast<TwaFieldCombo*>(field);
    switch (action.kind) {
        case TwaKeyAction::Kind::None:
            break;
        case TwaKeyAction::Kind::Copy:
            CopyFrom(field);
            break;
        case TwaKeyAction::Kind::Paste:
            PasteInto(field);
            break;
        case TwaKeyAction::Kind::Step:
            if (auto* edit = qobject_cast<TwaFieldEdit*>(field))
                StepField(edit, action.delta);
            break;
        case TwaKeyAction::Kind::MoveOn:
            if (box && !box->isHidden())
                box->CloseList();
            // The choice the list closed with may have changed the setting.
            if (d->FEnterNext)
                TwaFieldFocus::PostTab(this, field, action.backward);
            break;
        case TwaKeyAction::Kind::NextField:
            if (box)
                box->CloseList();
            TwaFieldFocus::FocusNextField(d->fields_, field, !action.backward);
            break;
        case TwaKeyAction::Kind::OpenList:
            if (box)
                box->showPopup();
            break;
        case TwaKeyAction::Kind::ClearChoice:
            if (box)
                ClearChoice(box);
            break;
    }
}

TwaFieldHost::RoutedKey TwaFieldHost::RouteKey(QWidget* field, const QKeyEvent& event) {
    RoutedKey routed{event.key(), false, {}};
    FieldKeyDown(field, routed.key, event.modifiers());
    const QString typed = TwaKeyRouter::TypedCharacters(event);
    routed.typed = !typed.isEmpty();
    for (QChar c : typed) {
        QChar key = c;
        FieldKeyPress(field, key);
        if (key != QChar(0))
            routed.passed += key;
    }
    return routed;
}

void TwaFieldHost::FieldKey(QWidget* field, QKeyEvent* event) {
    Q_D(TwaFieldHost);
    auto* edit = qobject_cast<TwaFieldEdit*>(field);
    auto* box = qobject_cast<TwaFieldCombo*>(field);
    event->accept();
    bool passOn = false;
    wa::DropAbort([&] {
        const RoutedKey routed = RouteKey(field, *event);
        // Only the characters that survived the handlers go in; a key that types nothing does
        // nothing more, so no shortcut such as Ctrl+V runs.
        if (routed.typed) {
            for (QChar c : routed.passed) {
                // A read-only field takes no character; Escape still goes on to the window. A
                // character typed before may have changed that. Escape is left to the window.
                if (!d->FReadOnly || c == QChar(27))
                    passOn = !(edit ? edit->TypeCharacter(c) : box->TypeCharacter(c)) || passOn;
            }
            return;
        }
        if (routed.key == 0)
            return;
        QKeyEvent changed(event->type(), routed.key, event->modifiers(), QString(),
                          event->isAutoRepeat());
        QKeyEvent* given = routed.key == event->key() ? event : &changed;
        if (edit)
            edit->TypeKey(given);
        else
            box->TypeKey(given);
        passOn = !given->isAccepted();
    });
    event->setAccepted(!passOn);
}

void TwaFieldHost::ListKey(TwaFieldCombo* box, QKeyEvent* event) {
    // A plain Tab closes the list with the highlighted item chosen and moves on in the
    // window's order.
    if (bool backward = false; TwaKeyRouter::ListTab(*event, backward)) {
        wa::DropAbort([&] {
            box->CloseList();
            TwaFieldFocus::PostTab(this, box, backward);
        });
        return;
    }
    const QPointer<TwaFieldCombo> alive(box);
    bool eaten = true;
    wa::DropAbort([&] {
        const RoutedKey routed = RouteKey(box, *event);
        if (routed.typed) {
            for (QChar c : routed.passed) {
                if (c == QChar(27))
                    eaten = false;
                else if (c != QChar(8))
                    box->view()->keyboardSearch(QString(c));
            }
        } else if (routed.key == event->key()) {
            eaten = false;
        } else if (routed.key != 0) {
            QKeyEvent changed(event->type(), routed.key, event->modifiers(), QString(),
                              event->isAutoRepeat());
            box->ForwardToList(&changed);
        }
    });
    // The list sees the key the handlers and rules left as it was; its delivery there goes on
    // to the list's parents as any key's does, and ends with it.
    if (!eaten && alive) {
        box->ForwardToList(event);
        event->accept();
    }
}

TwaKeyRules TwaFieldHost::KeyRules() const {
    Q_D(const TwaFieldHost);
    return TwaKeyRules{.readOnly = d->FReadOnly,
                       .spinKeys = d->FSpinKeys,
                       .enterNext = d->FEnterNext,
                       .dropDownKey = d->FDropDownKey,
                       .copiesWholeValue = d->CopiesWholeValue()};
}

void TwaFieldHost::ClearChoice(TwaFieldCombo* box) {
    Q_D(TwaFieldHost);
    const bool shown = !box->currentText().isEmpty();
    d->Changing([&] {
        box->SetIndexQuietly(-1);
        d->FieldsChanged();
        if (shown && d->traits.deleteFiresChange) {
            if (d->FOnChange)
                d->FOnChange(box);
            emit changed();
        }
    });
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

void TwaFieldHost::StepField(TwaFieldEdit* edit, int delta) {
    Q_D(TwaFieldHost);
    const std::optional<std::string> text =
        d->valueCore->SteppedText(d->fields_.IndexOf(edit), delta);
    if (!text)
        return;
    // A new text fires the change, as typing does; the same text fires nothing.
    edit->setText(QString::fromStdString(*text));
    edit->selectAll();
}

void TwaFieldHost::FieldChange(QWidget* Sender) {
    Q_D(TwaFieldHost);
    if (d->FOnChange)
        d->FOnChange(Sender);
    emit changed();
}

void TwaFieldHost::FieldChosen(TwaFieldCombo* box) {
    Q_D(TwaFieldHost);
    d->FieldsChanged();
    d->Changing([&] {
        FieldClick(box);
        FieldChange(box);
    });
}

void TwaFieldHost::FieldClick(QWidget* Sender) {
    Q_D(TwaFieldHost);
    if (d->FOnClick)
        d->FOnClick(Sender);
    emit clicked();
}

// ---- drawing ----

void TwaFieldHost::ComboDropDown(TwaFieldCombo* Sender) {
    Q_D(TwaFieldHost);
    Sender->SetColor(d->colors_.FocusedColor());
}

void TwaFieldHost::ComboDrawItem(TwaFieldCombo* Sender, QPainter& Canvas, int Index, QRect Rect,
                                 TwaComboItemState State) {
    Q_D(TwaFieldHost);
    d->colors_.DrawItem(*Sender, Canvas, Index, Rect, State, d->FAutoSelect);
}

bool TwaFieldHost::autoSelect() const {
    return AutoSelect();
}

QColor TwaFieldHost::disableColor() const {
    return DisableColor();
}

QColor TwaFieldHost::disableFontColor() const {
    return DisableFontColor();
}

bool TwaFieldHost::dropDownKey() const {
    return DropDownKey();
}

bool TwaFieldHost::enterNext() const {
    return EnterNext();
}

bool TwaFieldHost::exitCheck() const {
    return ExitCheck();
}

QColor TwaFieldHost::focusedColor() const {
    return FocusedColor();
}

bool TwaFieldHost::tabStop() const {
    return TabStop();
}

QColor TwaFieldHost::color() const {
    return Color();
}

bool TwaFieldHost::canEmpty() const {
    return CanEmpty();
}

bool TwaFieldHost::displayError() const {
    return DisplayError();
}

bool TwaFieldHost::spinKeys() const {
    return SpinKeys();
}

bool TwaFieldHost::readOnly() const {
    return ReadOnly();
}

bool TwaFieldHost::themeColors() const {
    return ThemeColors();
}

bool TwaFieldHost::inlineErrors() const {
    return InlineErrors();
}

bool TwaFieldHost::AutoSelect() const {
    Q_D(const TwaFieldHost);
    return d->FAutoSelect;
}

void TwaFieldHost::SetAutoSelect(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FAutoSelect, value, &TwaFieldHost::autoSelectChanged);
}

QColor TwaFieldHost::DisableColor() const {
    Q_D(const TwaFieldHost);
    return d->colors_.DisableColor();
}

QColor TwaFieldHost::DisableFontColor() const {
    Q_D(const TwaFieldHost);
    return d->colors_.DisableFontColor();
}

bool TwaFieldHost::DropDownKey() const {
    Q_D(const TwaFieldHost);
    return d->FDropDownKey;
}

void TwaFieldHost::SetDropDownKey(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FDropDownKey, value, &TwaFieldHost::dropDownKeyChanged);
}

bool TwaFieldHost::EnterNext() const {
    Q_D(const TwaFieldHost);
    return d->FEnterNext;
}

void TwaFieldHost::SetEnterNext(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FEnterNext, value, &TwaFieldHost::enterNextChanged);
}

bool TwaFieldHost::ExitCheck() const {
    Q_D(const TwaFieldHost);
    return d->FExitCheck;
}

void TwaFieldHost::SetExitCheck(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FExitCheck, value, &TwaFieldHost::exitCheckChanged);
}

QColor TwaFieldHost::FocusedColor() const {
    Q_D(const TwaFieldHost);
    return d->colors_.FocusedColor();
}

void TwaFieldHost::SetFocusedColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (d->colors_.SetFocusedColor(value))
        emit focusedColorChanged(FocusedColor());
}

bool TwaFieldHost::TabStop() const {
    Q_D(const TwaFieldHost);
    return d->FTabStop;
}

QColor TwaFieldHost::Color() const {
    Q_D(const TwaFieldHost);
    return d->colors_.Color();
}

bool TwaFieldHost::Focused() const {
    Q_D(const TwaFieldHost);
    return d->FFocused;
}

const TwaFieldHost::KeyPressEvent& TwaFieldHost::OnKeyPress() const {
    Q_D(const TwaFieldHost);
    return d->FOnKeyPress;
}

void TwaFieldHost::SetOnKeyPress(KeyPressEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnKeyPress = std::move(handler);
}

const TwaFieldHost::KeyDownEvent& TwaFieldHost::OnKeyDown() const {
    Q_D(const TwaFieldHost);
    return d->FOnKeyDown;
}

void TwaFieldHost::SetOnKeyDown(KeyDownEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnKeyDown = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnChange() const {
    Q_D(const TwaFieldHost);
    return d->FOnChange;
}

void TwaFieldHost::SetOnChange(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnChange = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnClick() const {
    Q_D(const TwaFieldHost);
    return d->FOnClick;
}

void TwaFieldHost::SetOnClick(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnClick = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnEnter() const {
    Q_D(const TwaFieldHost);
    return d->FOnEnter;
}

void TwaFieldHost::SetOnEnter(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnEnter = std::move(handler);
}

const TwaFieldHost::NotifyEvent& TwaFieldHost::OnExit() const {
    Q_D(const TwaFieldHost);
    return d->FOnExit;
}

void TwaFieldHost::SetOnExit(NotifyEvent handler) {
    Q_D(TwaFieldHost);
    d->FOnExit = std::move(handler);
}

bool TwaFieldHost::CanEmpty() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->CanEmpty();
}

bool TwaFieldHost::DisplayError() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->DisplayError();
}

bool TwaFieldHost::SpinKeys() const {
    Q_D(const TwaFieldHost);
    return d->FSpinKeys;
}

void TwaFieldHost::SetSpinKeys(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FSpinKeys, value, &TwaFieldHost::spinKeysChanged);
}

bool TwaFieldHost::ReadOnly() const {
    Q_D(const TwaFieldHost);
    return d->FReadOnly;
}

bool TwaFieldHost::ThemeColors() const {
    Q_D(const TwaFieldHost);
    return d->colors_.Themed();
}

bool TwaFieldHost::InlineErrors() const {
    Q_D(const TwaFieldHost);
    return d->FInlineErrors;
}

bool TwaFieldHost::IsEmpty() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->IsEmpty();
}

bool TwaFieldHost::Built() const {
    Q_D(const TwaFieldHost);
    return d->built_;
}

QSize TwaFieldHost::sizeHint() const {
    return size();
}

bool TwaFieldHost::Reading() const {
    Q_D(const TwaFieldHost);
    return d->reading_;
}

bool TwaFieldHost::Designing() const {
    Q_D(const TwaFieldHost);
    return d->valueCore->Designing();
}

void TwaFieldHost::SetDesigning(bool designing) {
    Q_D(TwaFieldHost);
    d->valueCore->SetDesigning(designing);
}

void TwaFieldHost::setAutoSelect(bool value) {
    SetAutoSelect(value);
}

void TwaFieldHost::setDisableColor(const QColor& value) {
    SetDisableColor(value);
}

void TwaFieldHost::setDisableFontColor(const QColor& value) {
    SetDisableFontColor(value);
}

void TwaFieldHost::setDropDownKey(bool value) {
    SetDropDownKey(value);
}

void TwaFieldHost::setEnterNext(bool value) {
    SetEnterNext(value);
}

void TwaFieldHost::setExitCheck(bool value) {
    SetExitCheck(value);
}

void TwaFieldHost::setFocusedColor(const QColor& value) {
    SetFocusedColor(value);
}

void TwaFieldHost::setTabStop(bool value) {
    SetTabStop(value);
}

void TwaFieldHost::setColor(const QColor& value) {
    SetColor(value);
}

void TwaFieldHost::setCanEmpty(bool value) {
    SetCanEmpty(value);
}

void TwaFieldHost::setDisplayError(bool value) {
    SetDisplayError(value);
}

void TwaFieldHost::setSpinKeys(bool value) {
    SetSpinKeys(value);
}

void TwaFieldHost::setReadOnly(bool value) {
    SetReadOnly(value);
}

void TwaFieldHost::setThemeColors(bool value) {
    SetThemeColors(value);
}

void TwaFieldHost::setInlineErrors(bool value) {
    SetInlineErrors(value);
}

void TwaFieldHostPrivate::TellAcceptable(bool acceptable) {
    Q_Q(TwaFieldHost);
    Store(toldAcceptable_, acceptable, &TwaFieldHost::acceptableInputChanged);
    if (acceptable)
        q->ClearInlineError();
}

void TwaFieldHostPrivate::FieldsChanged() {
    fieldsChanged_ = true;
    finishedByEnter_ = false;
}

void TwaFieldHostPrivate::SetFirstFocusCandidates(std::vector<int> fields) {
    firstFocus_ = std::move(fields);
}

void TwaFieldHostPrivate::SetLayoutSize(QSize size) {
    layout_.SetSize(*q_ptr, size);
}

void TwaFieldHostPrivate::PlaceField(QWidget* child, const QRect& bounds, bool visible) {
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

void TwaFieldHost::RegisterField(int field, QWidget* widget, bool coloured) {
    Q_D(TwaFieldHost);
    d->fields_.Register(field, widget, coloured);
}

void TwaFieldHost::SetFocused(bool value) {
    Q_D(TwaFieldHost);
    d->Store(d->FFocused, value, &TwaFieldHost::FocusedChanged);
}
