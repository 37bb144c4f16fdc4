// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldHost.h"
#include "waFieldHost_p.h"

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

std::string TwaFieldHostPrivate::Text(int field) const {
    return Fields().Text(field);
}

void TwaFieldHostPrivate::SetText(int field, const std::string& text) {
    Fields().SetText(field, text);
}

bool TwaFieldHostPrivate::IsVisible(int field) const {
    return Fields().IsVisible(field);
}

int TwaFieldHostPrivate::ItemIndex(int field) const {
    return Fields().ItemIndex(field);
}

void TwaFieldHostPrivate::SetItemIndex(int field, int index) {
    Fields().SetItemIndex(field, index);
}

void TwaFieldHostPrivate::SetItems(int field, const std::vector<std::string>& items) {
    Fields().SetItems(field, items);
}

void TwaFieldHostPrivate::FocusField(std::optional<int> field) {
    Fields().FocusField(field);
}

bool TwaFieldHostPrivate::ShowFault(const std::string& message, std::optional<int> field) {
    return Fields().ShowFault(message, field);
}

TwaFieldHost::TwaFieldHost(TwaFieldHostPrivate& dd, QWidget* parent)
    : TwaEnumGuard(parent),
      d_ptr(&dd),
      traits_(dd.traits),
      valueCore_(*dd.valueCore),
      focus_(*this) {
    dd.q_ptr = this;
    // The control's own widget is never a tab stop; SetFocus on it passes the focus on.
    setFocusPolicy(Qt::NoFocus);
    InstallFieldsAccessibility(staticMetaObject.className());
    ResizeScope resizing(*this);
    SetLayoutSize(size());
}

TwaFieldHost::~TwaFieldHost() {
    // The children outlive this part of the control; whatever Qt still tells them while they
    // go must not reach it.
    built_ = false;
    focus_.Stop();
    for (const TwaFieldSet::Field& f : fields_.Fields()) {
        if (f.widget)
            disconnect(f.widget, nullptr, this, nullptr);
    }
}

void TwaFieldHost::SetDisableColor(const QColor& value) {
    if (!colors_.SetDisableColor(value))
        return;
    ApplyEnabledColors();
    emit disableColorChanged(DisableColor());
}

void TwaFieldHost::SetDisableFontColor(const QColor& value) {
    if (!colors_.SetDisableFontColor(value))
        return;
    ApplyEnabledColors();
    emit disableFontColorChanged(DisableFontColor());
}

void TwaFieldHost::SetColor(const QColor& value) {
    if (!colors_.SetColor(value))
        return;
    ApplyEnabledColors();
    emit colorChanged(Color());
}

void TwaFieldHost::SetTabStop(bool value) {
    const bool changed = value != FTabStop;
    FTabStop = value;
    setFocusPolicy(Qt::NoFocus);
    fields_.SetTabStops(value);
    if (changed)
        emit tabStopChanged(TabStop());
}

void TwaFieldHost::SetCanEmpty(bool value) {
    if (value == CanEmpty())
        return;
    // Empty fields read as a fault or as an empty value.
    valueCore_.SetCanEmpty(value);
    FieldsChanged();
    Announce();
    emit canEmptyChanged(CanEmpty());
}

void TwaFieldHost::SetDisplayError(bool value) {
    const bool old = DisplayError();
    valueCore_.SetDisplayError(value);
    if (DisplayError() != old)
        emit displayErrorChanged(DisplayError());
}

void TwaFieldHost::SetReadOnly(bool value) {
    const bool changed = value != FReadOnly;
    FReadOnly = value;
    fields_.SetReadOnly(value);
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
    if (value == ThemeColors())
        return;
    ChangeColours([&] {
        colors_.SetTheme(value ? std::optional(palette()) : std::nullopt);
        // Placing gives every field its text colour; the coloured ones and the captions take
        // their colours anew.
        if (built_) {
            RunSetting([this] { ArrangeFields(false); });
            ApplyEnabledColors();
            ApplyCaptionColours();
        }
    });
    emit themeColorsChanged(ThemeColors());
}

void TwaFieldHost::SetEditEmpty() {
    RunOperation([this] { valueCore_.SetEditEmpty(); });
}

bool TwaFieldHost::hasAcceptableInput() const {
    return !built_ || reading_ || Designing() || InputAcceptable();
}

bool TwaFieldHost::Validate() noexcept {
    return wa::DropAbort([this] { RunOperation([this] { valueCore_.ValidateForRead(); }); });
}

bool TwaFieldHost::LeaveOperation() {
    --operations_;
    const bool aborted = handlerAborted_;
    if (operations_ == 0)
        handlerAborted_ = false;
    return aborted;
}

void TwaFieldHost::FieldTextChanged(QWidget* field) {
    fields_.TextChanged(field);
    FieldsChanged();
    if (operations_ == 0) {
        // The user's edit, or program code writing the child itself: the value signals follow.
        const QPointer<TwaFieldHost> alive(this);
        wa::DropAbort([&] { FieldChange(field); });
        if (alive)
            Announce();
        return;
    }
    if (handlerAborted_)
        return;
    const QPointer<TwaFieldHost> alive(this);
    if (!wa::DropAbort([&] { FieldChange(field); }) && alive)
        handlerAborted_ = true;
}

void TwaFieldHost::SetReading(bool reading) {
    reading_ = reading;
    valueCore_.SetReading(reading);
}

void TwaFieldHost::Loaded() {
    SetReading(false);
    FieldsChanged();
    Announce();
}

void TwaFieldHost::Announce() {
    if (changing_ > 0 || operations_ > 0 || !built_ || reading_ || Designing())
        return;
    AnnounceRecord();
    if (!fieldsChanged_)
        return;
    fieldsChanged_ = false;
    const bool empty = IsEmpty();
    if (empty != toldEmpty_) {
        toldEmpty_ = empty;
        emit IsEmptyChanged();
    }
    AnnounceValue();
}

// ---- wa::EditFields ----

std::string TwaFieldHost::Text(int field) const {
    return fields_.Text(field);
}

void TwaFieldHost::SetText(int field, const std::string& text) {
    fields_.SetText(field, text);
}

bool TwaFieldHost::IsVisible(int field) const {
    return fields_.IsVisible(field);
}

int TwaFieldHost::ItemIndex(int field) const {
    return fields_.ItemIndex(field);
}

void TwaFieldHost::SetItemIndex(int field, int index) {
    if (fields_.SetItemIndex(field, index))
        FieldsChanged();
}

void TwaFieldHost::SetItems(int field, const std::vector<std::string>& items) {
    // The fields start with no selection.
    if (fields_.SetItems(field, items))
        FieldsChanged();
}

void TwaFieldHost::FocusField(std::optional<int> field) {
    if (!isEnabled() || isHidden() || Designing())
        return;
    if (field) {
        QWidget* w = FieldWidget(*field);
        if (TwaFieldFocus::CanTakeFocus(w))
            w->setFocus(Qt::OtherFocusReason);
    } else {
        for (int candidate : firstFocus_) {
            QWidget* w = FieldWidget(candidate);
            if (TwaFieldFocus::CanTakeFocus(w)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    SetFocused(true);
}

// ---- faults in place ----

void TwaFieldHost::SetInlineErrors(bool value) {
    if (value == FInlineErrors)
        return;
    FInlineErrors = value;
    if (!value)
        ClearInlineError();
    emit inlineErrorsChanged(InlineErrors());
}

QString TwaFieldHost::ErrorMessage() const {
    return inlineError_ ? inlineError_->Message() : QString();
}

bool TwaFieldHost::ShowFault(const std::string& message, std::optional<int> field) {
    if (!FInlineErrors || !built_ || Designing())
        return false;
    QWidget* at = field ? FieldWidget(*field) : nullptr;
    for (auto it = firstFocus_.begin(); !at && it != firstFocus_.end(); ++it) {
        if (QWidget* w = FieldWidget(*it); w && !w->isHidden())
            at = w;
    }
    if (!at)
        return false;
    if (!inlineError_)
        inlineError_ = new TwaInlineError(this);
    const QString text = QString::fromStdString(message);
    if (inlineError_->Mark(at, text))
        emit errorChanged(text);
    return true;
}

void TwaFieldHost::ClearInlineError() {
    if (inlineError_ && inlineError_->Clear())
        emit errorChanged(QString());
}

// ---- building ----

void TwaFieldHost::BuildIfParented() {
    if (built_ || !parentWidget())
        return;
    built_ = true;
    focus_.Start();
    InstallDefaultMessageSink();
    InstallTextTranslator();
    colors_.SetDefaultColor();
    BuildChildren();
}

TwaFieldCombo* TwaFieldHost::InitCombo(int field, const QString& name, bool coloured) {
    auto* box = new TwaFieldCombo(this);
    box->setObjectName(name);
    box->setFont(TwaFieldLayout::Detached(font()));
    box->move(0, box->y());
    RegisterField(field, box, coloured);
    // The item is drawn in the closed drop-down's face, so the drop-down is higher than an
    // item by the face's frame.
    layout_.SetComboFrameHeight(box->FaceFrameHeight());
    connect(box, &TwaFieldCombo::Chosen, this,
            [this, box] { wa::DropAbort([&] { FieldChosen(box); }); });
    connect(box, &TwaFieldCombo::ListOpening, this,
            [this, box] { wa::DropAbort([&] { ComboDropDown(box); }); });
    connect(box, &TwaFieldCombo::ItemPainting, this,
            [this, box](QPainter* painter, int index, QRect rect, TwaComboItemState state) {
                wa::DropAbort([&] { ComboDrawItem(box, *painter, index, rect, state); });
            });
    box->SetControlKeys(true);
    box->SetGuardsWheel(traits_.swallowWheelOnCombo);
    connect(box, &TwaFieldCombo::KeyPressed, this,
            [this, box](QKeyEvent* event) { FieldKey(box, event); });
    connect(box, &TwaFieldCombo::ListKeyPressed, this,
            [this, box](QKeyEvent* event) { ListKey(box, event); });
    connect(box, &TwaFieldCombo::FocusMoved, this,
            [this, box](bool entered, Qt::FocusReason reason) {
                FieldFocusMoved(box, entered, reason);
            });
    return box;
}

TwaFieldEdit* TwaFieldHost::InitFieldEdit(int field, const QString& name) {
    auto* edit = new TwaFieldEdit(this);
    edit->setObjectName(name);
    edit->setFont(TwaFieldLayout::Detached(font()));
    edit->SetColor(colors_.Color());
    edit->SetMaxLength(2);
    RegisterField(field, edit, true);
    edit->SetControlKeys(true);
    connect(edit, &TwaFieldEdit::Changed, this, [this, edit] { FieldTextChanged(edit); });
    connect(edit, &TwaFieldEdit::KeyPressed, this,
            [this, edit](QKeyEvent* event) { FieldKey(edit, event); });
    connect(edit, &TwaFieldEdit::FocusMoved, this,
            [this, edit](bool entered, Qt::FocusReason reason) {
                FieldFocusMoved(edit, entered, reason);
            });
    connect(edit, &TwaFieldEdit::Clicked, this,
            [this, edit] { wa::DropAbort([&] { FieldClick(edit); }); });
    connect(edit, &TwaFieldEdit::ContextMenuOpening, this,
            [this, edit] { PrepareContextMenu(edit); });
    return edit;
}

TwaDateEditLabel* TwaFieldHost::InitUnitLabel(const QString& name, const QString& text) {
    auto* label = new TwaDateEditLabel(this);
    label->setObjectName(name);
    label->setFont(TwaFieldLayout::Detached(font()));
    label->SetColor(colors_.CaptionColor());
    label->SetText(text);
    label->setFocusPolicy(Qt::NoFocus);
    label->SetwaDate(this);
    return label;
}

void TwaFieldHost::SetCommonDefaults() {
    colors_.SetDefaults();
    FDropDownKey = true;
    FEnterNext = true;
    FExitCheck = false;
    FTabStop = true;
    FSpinKeys = false;
    FReadOnly = false;
}

// ---- Qt's date types ----

QDateTime TwaFieldHost::QtDateTime(wa::TDateTime value) {
    return wa::QtDateTimeOf(value);
}

wa::TDateTime TwaFieldHost::Serial(const QDateTime& value) {
    const QDateTime local = value.toLocalTime();
    return wa::SerialOf(local.date(), local.time());
}

wa::TDateTime TwaFieldHost::SerialDay(QDate day) {
    return wa::SerialOf(day);
}

// ---- layout ----

QColor TwaFieldHost::FontColor() const {
    return palette().color(QPalette::WindowText);
}

std::optional<QColor> TwaFieldHost::ReadOnlyLook() const {
    if (!FReadOnly)
        return std::nullopt;
    return palette().color(QPalette::Window);
}

void TwaFieldHost::ApplyCaptionColours() {
    for (QObject* child : children()) {
        if (auto* label = qobject_cast<TwaDateEditLabel*>(child)) {
            label->SetColor(colors_.CaptionColor());
            SetFieldFontColor(label, colors_.CaptionFontColor());
        }
    }
}

void TwaFieldHost::PlaceFields(std::span<QWidget* const> children,
                               std::span<const wa::ChildPlacement> placements) {
    // The fields shown decide how they read.
    FieldsChanged();
    layout_.PlaceFields(children, placements, font(), colors_.TextColor(FontColor()));
    // Placing gave the fields the control's text colour and the captions theirs; a disabled
    // or read-only control keeps showing its own colours, and so do the palette's.
    if (!isEnabled() || FReadOnly || colors_.Themed())
        ApplyEnabledColors();
    if (colors_.Themed())
        ApplyCaptionColours();
}

// ---- colours ----

void TwaFieldHost::ApplyEnabledColors() {
    if (!built_)
        return;
    colors_.Apply(fields_, isEnabled(), colors_.TextColor(FontColor()), ReadOnlyLook());
}

// ---- Qt entry points of the control itself ----

bool TwaFieldHost::event(QEvent* e) {
    if (e->type() == TwaFocusChangeEvent::EventType()) {
        switch (focus_.FocusChanged(static_cast<TwaFocusChangeEvent*>(e)->Now())) {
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
        if (focus_.TakeExitCheck())
            ExitCheckDue();
        return true;
    }
    if (e->type() == FieldNamesWantedEventType()) {
        if (built_)
            wa::DropAbort([this] { layout_.GiveNames(*this); });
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
    QWidget::changeEvent(e);
    wa::DropAbort([&] {
        // The fields take the control's colours only when told.
        if (e->type() == QEvent::PaletteChange) {
            if (colors_.Themed())
                ChangeColours([this] { colors_.SetTheme(palette()); });
            FieldsFollowParentPalette(this);
        }
        // The text colour of the control's font is its palette's.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
            RunSetting([this] { ArrangeFields(false); });
        else if (e->type() == QEvent::EnabledChange)
            ApplyEnabledColors();
    });
}

void TwaFieldHost::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Size limits written from outside (setMinimumSize, setFixedWidth …) resize the widget
    // without asking; the control takes back the size of its own layout.
    wa::DropAbort([&] { layout_.KeepSize(*this); });
}

void TwaFieldHost::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    wa::DropAbort([&] {
        if (built_)
            FocusField(std::nullopt);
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
    bool whole = false;
    wa::DropAbort([&] { whole = CopiesWholeValue(); });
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
    return traits_.swallowWheelOnCombo && InsideComboBox(QApplication::focusWidget());
}

// ---- field focus ----

void TwaFieldHost::FieldFocusIn(QWidget* field, Qt::FocusReason reason) {
    const TwaFieldFocus::FieldMove move = focus_.FieldFocusIn(field, reason);
    if (move.left)
        FieldExit(move.left);
    if (move.entered)
        FieldEnter(move.entered);
}

void TwaFieldHost::FieldFocusOut(QWidget* field, Qt::FocusReason reason) {
    exitReason_ = reason;
    if (QWidget* left = focus_.FieldFocusOut(field, reason))
        FieldExit(left);
}

QWidget* TwaFieldHost::LastField() const {
    const std::vector<TwaFieldSet::Field>& fields = fields_.Fields();
    for (auto f = fields.rbegin(); f != fields.rend(); ++f) {
        if (TwaFieldFocus::CanTakeFocus(f->widget))
            return f->widget;
    }
    return nullptr;
}

void TwaFieldHost::FieldEnter(QWidget* Sender) {
    fgTabStop = FTabStop;
    if (!FTabStop)
        fields_.SetTabStops(true);
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender)) {
        // A list without an edit has no text to select.
        if (!box->isHidden()) {
            if (!box->hasFocus())
                box->setFocus();
            box->SetColor(colors_.FocusedColor());
        }
    } else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender)) {
        if (!edit->hasFocus())
            edit->setFocus();
        edit->ShowColor(colors_.FocusedColor());
        // Moving the caret or the selection tells the input method and assistive technology: a
        // field that already shows what entering gives it is left as it is.
        const qsizetype length = edit->text().size();
        if (FAutoSelect) {
            if (edit->selectionLength() != length || edit->cursorPosition() != length)
                edit->selectAll();
        } else if (edit->hasSelectedText() || edit->cursorPosition() != 0) {
            edit->deselect();
            edit->setCursorPosition(0);
        }
    }
    if (traits_.enterSetsFocused)
        SetFocused(true);
}

void TwaFieldHost::FieldExit(QWidget* Sender) {
    if (auto* box = qobject_cast<TwaFieldCombo*>(Sender))
        box->SetColor(colors_.FieldColor(ReadOnlyLook()));
    else if (auto* edit = qobject_cast<TwaFieldEdit*>(Sender))
        edit->ShowColor(colors_.FieldColor(ReadOnlyLook()));
}

void TwaFieldHost::DoExit() {
    if (FOnExit)
        FOnExit(this);
    emit exited();
    // The control's own widget never holds the focus; those that wait for it to lose the focus
    // (item delegates, QDataWidgetMapper) are told here. Either may delete the control.
    const QPointer<TwaFieldHost> alive(this);
    QFocusEvent out(QEvent::FocusOut, exitReason_);
    QCoreApplication::sendEvent(this, &out);
    if (!alive)
        return;
    if (!std::exchange(finishedByEnter_, false))
        emit editingFinished();
    if (!alive)
        return;
    if (!FExitCheck || Designing()) {
        FinishExit();
        return;
    }
    focus_.QueueExitCheck();
}

void TwaFieldHost::ControlEntered() {
    finishedByEnter_ = false;
    wa::DropAbort([this] {
        if (FOnEnter)
            FOnEnter(this);
        emit entered();
    });
}

void TwaFieldHost::ControlLeft() {
    wa::DropAbort([this] {
        if (QWidget* field = focus_.TakeEntered())
            FieldExit(field);
        DoExit();
    });
}

void TwaFieldHost::ExitCheckDue() {
    wa::DropAbort([this] {
        // A failed check reports, puts the focus back on the field at fault and aborts: the
        // control stays entered and its tab stops stay as they are.
        RunOperation([this] { valueCore_.ValidateInput(); });
        FinishExit();
    });
}

void TwaFieldHost::FinishExit() {
    // Entering lifted the fields' tab stops only on a control that is no tab stop; a tab stop
    // whose setting stayed has its fields as the exit would leave them.
    if (!fgTabStop || fgTabStop != FTabStop)
        SetTabStop(fgTabStop);
    SetFocused(false);
}

// ---- keys ----

void TwaFieldHost::FieldKeyPress(QWidget* Sender, QChar& Key) {
    if (FOnKeyPress)
        FOnKeyPress(Sender, Key);
    if (Key != QChar(0))
        emit keyPressed(Sender, Key);
    const QChar refused = TwaKeyRouter::FilterCharacter(Sender, Key);
    if (refused != QChar(0))
        ComboCharacter(qobject_cast<TwaFieldCombo*>(Sender), refused);
}

void TwaFieldHost::FieldKeyDown(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    if (FOnKeyDown)
        FOnKeyDown(Sender, Key, Shift);
    if (Key != 0)
        emit keyDown(Sender, Key, Shift);
    if (Key != 0 && ControlKey(Sender, Key, Shift)) {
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
        finishedByEnter_ = true;
        emit editingFinished();
    }
}

void TwaFieldHost::CarryOut(QWidget* field, const TwaKeyAction& action) {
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
            if (FEnterNext)
                TwaFieldFocus::PostTab(this, field, action.backward);
            break;
        case TwaKeyAction::Kind::NextField:
            if (box)
                box->CloseList();
            TwaFieldFocus::FocusNextField(fields_, field, !action.backward);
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
                if (!FReadOnly || c == QChar(27))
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
    return TwaKeyRules{.readOnly = FReadOnly,
                       .spinKeys = FSpinKeys,
                       .enterNext = FEnterNext,
                       .dropDownKey = FDropDownKey,
                       .copiesWholeValue = CopiesWholeValue()};
}

void TwaFieldHost::ClearChoice(TwaFieldCombo* box) {
    const bool shown = !box->currentText().isEmpty();
    Changing([&] {
        box->SetIndexQuietly(-1);
        FieldsChanged();
        if (shown && traits_.deleteFiresChange) {
            if (FOnChange)
                FOnChange(box);
            emit changed();
        }
    });
}

void TwaFieldHost::CopyFrom(QWidget* field) {
    if (!CopiesWholeValue()) {
        if (auto* edit = qobject_cast<TwaFieldEdit*>(field))
            edit->copy();
        return;
    }
    const QString text = WholeValueText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TwaFieldHost::PasteInto(QWidget* field) {
    if (FReadOnly)
        return;
    std::vector<std::pair<TwaFieldCombo*, int>> boxes;
    for (const TwaFieldSet::Field& f : fields_.Fields()) {
        if (auto* box = qobject_cast<TwaFieldCombo*>(f.widget))
            boxes.emplace_back(box, box->currentIndex());
    }
    // One change: the value signals tell the pasted value, not each field on the way.
    const bool pasted = Changing([&] {
        if (!PasteWholeValue(QGuiApplication::clipboard()->text()))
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
    const std::optional<std::string> text = valueCore_.SteppedText(fields_.IndexOf(edit), delta);
    if (!text)
        return;
    // A new text fires the change, as typing does; the same text fires nothing.
    edit->setText(QString::fromStdString(*text));
    edit->selectAll();
}

void TwaFieldHost::FieldChange(QWidget* Sender) {
    if (FOnChange)
        FOnChange(Sender);
    emit changed();
}

void TwaFieldHost::FieldChosen(TwaFieldCombo* box) {
    FieldsChanged();
    Changing([&] {
        FieldClick(box);
        FieldChange(box);
    });
}

void TwaFieldHost::FieldClick(QWidget* Sender) {
    if (FOnClick)
        FOnClick(Sender);
    emit clicked();
}

// ---- drawing ----

void TwaFieldHost::ComboDropDown(TwaFieldCombo* Sender) {
    Sender->SetColor(colors_.FocusedColor());
}

void TwaFieldHost::ComboDrawItem(TwaFieldCombo* Sender, QPainter& Canvas, int Index, QRect Rect,
                                 TwaComboItemState State) {
    colors_.DrawItem(*Sender, Canvas, Index, Rect, State, FAutoSelect);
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
