// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "abort.h"
#include "edit_fields.h"
#include "field_value.h"
#include "waColorScheme.h"
#include "waControlsExport.h"
#include "waFieldCombo_p.h"
#include "waFieldEdit_p.h"
#include "waFieldFocus.h"
#include "waFieldHost.h"
#include "waFieldLayout.h"
#include "waFieldSet.h"

class TwaInlineError;

/// What sets the controls apart in the behaviour the field host gives them, fixed at
/// construction.
struct TwaFieldHostTraits {
    /// Entering a field sets Focused; otherwise only FocusField sets it.
    bool enterSetsFocused = true;
    /// Delete on a drop-down that shows a selection fires OnChange.
    bool deleteFiresChange = true;
    /// A wheel turn that reaches the control or a field is swallowed while a combo box has the
    /// focus, so that it never changes a focused drop-down's selection.
    bool swallowWheelOnCombo = false;
};

/// The state of a TwaFieldHost that its users never see, the machinery that runs the
/// control's operations and tells their outcome, the set-up and layout of the children, and the
/// view its value core has of the fields; it hears first of what each field child tells. The parts
/// it wires together each do one job: the field set (TwaFieldSet), the application of a layout
/// (TwaFieldLayout), the focus (TwaFieldFocus), the colours of the fields (TwaColorScheme) and
/// their accessibility (waFieldAccessible). A control derives its own private class from it
/// (through TwaEraFieldHostPrivate for the controls with eras), holds its value core there and
/// points valueCore at it; the host takes that core and the traits when it is constructed with the
/// private object.
class WA_CONTROLS_AUTOTEST_EXPORT TwaFieldHostPrivate : public wa::EditFields,
                                                        public TwaFieldEditListener,
                                                        public TwaFieldComboListener {
    Q_DECLARE_PUBLIC(TwaFieldHost)

  public:
    explicit TwaFieldHostPrivate(TwaFieldHostTraits hostTraits = {}) : traits(hostTraits) {}
    ~TwaFieldHostPrivate() override;
    TwaFieldHostPrivate(const TwaFieldHostPrivate&) = delete;
    TwaFieldHostPrivate& operator=(const TwaFieldHostPrivate&) = delete;

    ///@{
    /// wa::EditFields over the field children, the value core's view of them; with no
    /// children, texts are empty, indices -1 and writes do nothing.
    std::string Text(int field) const override;
    void SetText(int field, const std::string& text) override;
    bool IsVisible(int field) const override;
    int ItemIndex(int field) const override;
    void SetItemIndex(int field, int index) override;
    void SetItems(int field, const std::vector<std::string>& items) override;
    ///@}
    /// Nothing while the control is disabled or hidden. Otherwise focuses the field, or with
    /// none the first shown and enabled of the candidates, if it can take the focus, and sets
    /// Focused.
    void FocusField(std::optional<int> field) override;
    /// Marks the field while InlineErrors is on (a red frame, the message as its tooltip and
    /// accessible description); false, so that the box opens, while it is off.
    bool ShowFault(const std::string& message, std::optional<int> field) override;

    ///@{
    /// What the field children tell, given to the host's handlers; a handler's wa::EAbort ends
    /// there, except in the key handling, which keeps its own.
    void EditTextChanged(TwaFieldEdit* edit) override;
    void EditKeyPressed(TwaFieldEdit* edit, QKeyEvent* event) override;
    void EditFocusMoved(TwaFieldEdit* edit, bool entered, Qt::FocusReason reason) override;
    void EditClicked(TwaFieldEdit* edit) override;
    void EditContextMenuOpening(TwaFieldEdit* edit) override;
    void EditCopyRequested(TwaFieldEdit* edit) override;
    void EditPasteRequested(TwaFieldEdit* edit) override;
    void ComboChosen(TwaFieldCombo* box) override;
    void ComboListOpening(TwaFieldCombo* box) override;
    void ComboItemPainting(TwaFieldCombo* box, QPainter* painter, int index, QRect rect,
                           TwaComboItemState state) override;
    void ComboKeyPressed(TwaFieldCombo* box, QKeyEvent* event) override;
    void ComboListKeyPressed(TwaFieldCombo* box, QKeyEvent* event) override;
    void ComboFocusMoved(TwaFieldCombo* box, bool entered, Qt::FocusReason reason) override;
    ///@}

    ///@{
    /// What each control does in its own way, called by the host.
    /// Creates the children and sets every default; runs once.
    virtual void BuildChildren() = 0;
    /// Lays the children out and sizes the control through SetLayoutSize; clear empties the
    /// value first. Does nothing before the children exist.
    virtual void ArrangeFields(bool clear) = 0;
    /// Emits the control's value signals when what a read would return differs from what they
    /// last told; called when the fields or a setting that decides how they read may have
    /// changed. Never validates visibly and never throws.
    virtual void AnnounceValue() = 0;
    /// Emits the signals of what the last change recorded besides the value (ErrorKinds); called
    /// after every change.
    virtual void AnnounceRecord() {}
    /// What hasAcceptableInput answers once the control is built and neither reading nor
    /// designing; a host whose value cannot be tried out silently accepts everything.
    virtual bool InputAcceptable() const { return true; }
    /// A key the control answers itself, after the key-down handler and before the rules of
    /// the fields: true when it took the key, which the field then does not see. None here.
    virtual bool ControlKey(QWidget*, int, Qt::KeyboardModifiers) { return false; }
    /// A character typed on a drop-down that it does not take (anything but Backspace and
    /// Escape), as the key-press handler left it: nothing here.
    virtual void ComboCharacter(TwaFieldCombo*, QChar) {}
    ///@}
    ///@{
    /// A control that keeps its whole value on the clipboard: a copy in any field (the copy keys,
    /// the context menu's Copy) puts WholeValueText there instead of the selection, and a paste
    /// (the paste keys, the context menu's Paste) gives the clipboard's text to PasteWholeValue,
    /// which fills the fields or, returning false, changes nothing. WholeValueText may end in
    /// wa::EAbort, which leaves the clipboard alone; an empty text is not copied. By default a
    /// control does not.
    virtual bool CopiesWholeValue() const { return false; }
    virtual QString WholeValueText() { return {}; }
    virtual bool PasteWholeValue(const QString&) { return false; }
    ///@}

    /// Runs op, a call of the control's interface that may rewrite its fields: a handler that
    /// the rewrite fires and that ends in wa::EAbort lets op run to its end without further
    /// handlers, and op then ends in wa::EAbort. The control may be deleted while op shows a
    /// message box: nothing of it is touched afterwards. When the outermost call is over, the
    /// value signals tell what a read would now return. While designing, nothing throws: an
    /// abort ends only op, which then gives a default value.
    template <class Op>
    auto RunOperation(Op&& op) -> decltype(op());
    /// Runs op, a read or write of the Qt face, as RunOperation does with the value core quiet (a
    /// fault is recorded but shows no message box and moves no focus), and lets nothing out:
    /// op's result, or nothing when a fault, a handler's abort or any exception cut it short;
    /// for an op without a result, whether it ran to its end.
    template <class Op>
    auto RunQuietly(Op&& op) noexcept;
    /// Runs op, the re-layout or re-display of a setting, as RunOperation does, except that a
    /// handler's abort ends only that handler: a setting, also one written through Qt's
    /// property system, never ends in wa::EAbort.
    template <class Op>
    void RunSetting(Op&& op) {
        wa::DropAbort([&] { RunOperation(op); });
    }
    /// Runs body, several changes of the fields made as one, such as a paste: the value signals
    /// tell what they lead to once body is over, not what each step gave.
    template <class Body>
    auto Changing(Body&& body) -> decltype(body());
    /// Runs RunOperation(body) for a setting stored before a step that may end in the silent
    /// abort: tell (which emits the setting's signal) follows when read gives another value
    /// afterwards, completed or aborted.
    template <class Read, class Tell, class Body>
    void ChangingSetting(Read read, Tell tell, Body&& body) {
        const auto old = read();
        const auto told = [&] {
            if (!(read() == old))
                tell();
        };
        try {
            RunOperation(std::forward<Body>(body));
        } catch (const wa::EAbort&) {
            told();
            throw;
        }
        told();
    }
    /// Stores value in field and emits signal with it when it differs.
    template <class T, class Owner, class Arg>
    void Store(T& field, const T& value, void (Owner::*signal)(Arg)) {
        if (field == value)
            return;
        field = value;
        emit(static_cast<Owner*>(q_ptr)->*signal)(field);
    }

    ///@{
    /// Set-up of the children, each with the control as parent, following its font
    /// (TwaFieldLayout::AdoptChild). A field is registered under its number; coloured fields take
    /// Color and the disabled colours in ApplyEnabledColors, every drop-down is enabled and
    /// disabled with the control.
    TwaFieldCombo* InitCombo(int field, const QString& name, bool coloured);
    TwaFieldEdit* InitFieldEdit(int field, const QString& name);
    TwaDateEditLabel* InitUnitLabel(const QString& name, const QString& text);
    ///@}

    /// AnnounceValue found whether the fields would validate: acceptableInputChanged follows a
    /// change.
    void TellAcceptable(bool acceptable);

    /// The fields, their visibility or a setting that decides how they read changed: the next
    /// announcement looks at the value again.
    void FieldsChanged();

    /// The fields FocusField tries, in order, when it is given none.
    void SetFirstFocusCandidates(std::vector<int> fields);
    /// The defaults the controls share: the colours, DropDownKey, EnterNext, ExitCheck,
    /// SpinKeys, ReadOnly and TabStop (stored only).
    void SetCommonDefaults();

    /// Marks the layout running; only then does SetLayoutSize change the size.
    class ResizeScope : public TwaFieldLayout::ResizeScope {
      public:
        /// Marks host's layout running for the scope's lifetime.
        explicit ResizeScope(TwaFieldHostPrivate& host)
            : TwaFieldLayout::ResizeScope(host.layout_) {}
    };
    /// Gives the control size, inside a ResizeScope; every other size change is refused.
    void SetLayoutSize(QSize size);
    /// Places one child with the control's font and text colour (TwaFieldLayout::PlaceField).
    void PlaceField(QWidget* child, const QRect& bounds, bool visible);
    ///@{
    /// The children's bounds as a core layout takes them, and each child placed where it put
    /// it, in the same order.
    static void ReadBounds(std::span<QWidget* const> children, std::span<wa::Bounds> bounds);
    void PlaceFields(std::span<QWidget* const> children,
                     std::span<const wa::ChildPlacement> placements);
    ///@}
    /// A value of the controls as a local QDateTime, milliseconds kept; invalid for one without
    /// a calendar date.
    static QDateTime QtDateTime(wa::TDateTime value);
    /// A QDateTime, taken in local time, as a value of the controls, also beyond the days they
    /// handle: their writers decide what to do with it.
    static wa::TDateTime Serial(const QDateTime& value);
    /// A day as a value of the controls (midnight), whatever the local time zone does that day.
    static wa::TDateTime SerialDay(QDate day);

    ///@{
    /// Names each field for assistive technology and describes the control by its shown fields;
    /// the control's name is name unless the application has set another one.
    using NamedField = TwaFieldLayout::NamedField;
    void NameFields(std::span<const NamedField> fields, const QString& name);
    ///@}

    /// The child registered under field; null for none.
    QWidget* FieldWidget(int field) const;

    /// The public object; set when it is constructed with this one.
    TwaFieldHost* q_ptr = nullptr;
    /// What sets the control apart in the host's behaviour.
    const TwaFieldHostTraits traits;
    /// The control's value core, a member of the derived private class.
    wa::FieldValue* valueCore = nullptr;
    /// TabStop as it was when a field was last entered; false until one is.
    bool fgTabStop = false;
    bool built_ = false;
    bool reading_ = false;
    ///@{
    /// Batches of changes running (Changing), a change of the fields since the last
    /// announcement, and IsEmpty as last told.
    int changing_ = 0;
    bool fieldsChanged_ = false;
    bool toldEmpty_ = true;
    ///@}
    ///@{
    /// hasAcceptableInput as last told; editingFinished told by Enter, with no change since; the
    /// reason of the last field's focus loss.
    bool toldAcceptable_ = true;
    bool finishedByEnter_ = false;
    Qt::FocusReason exitReason_ = Qt::OtherFocusReason;
    ///@}
    ///@{
    /// Operations running (nested ones counted) and whether a handler aborted in them.
    int operations_ = 0;
    bool handlerAborted_ = false;
    TwaFieldSet fields_;
    TwaFieldLayout layout_;
    /// Made with the control, which it watches.
    std::optional<TwaFieldFocus> focus_;
    TwaColorScheme colors_;
    std::vector<int> firstFocus_;
    ///@}

    bool FAutoSelect = true;
    bool FDropDownKey = false;
    bool FEnterNext = false;
    bool FExitCheck = false;
    bool FTabStop = false;
    bool FFocused = false;
    bool FSpinKeys = false;
    bool FReadOnly = false;
    bool FInlineErrors = false;
    /// Made at the first fault shown in place.
    TwaInlineError* inlineError_ = nullptr;
    TwaFieldHost::KeyPressEvent FOnKeyPress;
    TwaFieldHost::KeyDownEvent FOnKeyDown;
    TwaFieldHost::NotifyEvent FOnChange;
    TwaFieldHost::NotifyEvent FOnClick;
    TwaFieldHost::NotifyEvent FOnEnter;
    TwaFieldHost::NotifyEvent FOnExit;
};

#include "waFieldHostOperations_p.h"
