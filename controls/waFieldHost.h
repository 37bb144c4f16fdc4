// What the two composite controls share: a widget that builds its field children once, at its
// first parent, hosts them without a layout manager, and binds their keys, focus, colours and
// drawing to one set of handlers. Its value core sees the fields through wa::EditFields, which
// this class implements over the Qt children.
//
// A control derives from it, builds its children in BuildChildren with InitCombo,
// InitFieldEdit and InitUnitLabel (the call order is the keyboard order), lays them out in
// ArrangeFields, and validates in ValidateInput. The differences between the controls are the
// traits given to the constructor; the five field handlers are virtual for further derivation.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "abort.h"
#include "edit_fields.h"
#include "era_edit_value.h"
#include "field_layout.h"
#include "waControlsExport.h"
#include "waEnumGuard.h"
#include "waFieldCombo.h"

class QKeyEvent;
class QPainter;
class TwaDateEditLabel;
class TwaFieldEdit;

struct TwaFieldHostTraits {
    // Entering a field sets Focused; otherwise only FocusField sets it.
    bool enterSetsFocused = true;
    // Delete on a drop-down that shows a selection fires OnChange.
    bool deleteFiresChange = true;
    // A wheel turn that reaches the control or a field is swallowed while a combo box has the
    // focus, so that it never changes a focused drop-down's selection.
    bool swallowWheelOnCombo = false;
    // The field number of the era drop-down.
    int eraField = 0;
};

class WA_CONTROLS_EXPORT TwaFieldHost : public TwaEnumGuard, public wa::EditFields {
    Q_OBJECT
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(QColor DisableColor READ DisableColor WRITE SetDisableColor)
    Q_PROPERTY(QColor DisableFontColor READ DisableFontColor WRITE SetDisableFontColor)
    Q_PROPERTY(bool DropDownKey READ DropDownKey WRITE SetDropDownKey)
    Q_PROPERTY(bool EnterNext READ EnterNext WRITE SetEnterNext)
    Q_PROPERTY(bool ExitCheck READ ExitCheck WRITE SetExitCheck)
    Q_PROPERTY(QColor FocusedColor READ FocusedColor WRITE SetFocusedColor)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Focused READ Focused)
    Q_PROPERTY(bool CanEmpty READ CanEmpty WRITE SetCanEmpty)
    Q_PROPERTY(bool Gengo READ Gengo WRITE SetGengo)
    Q_PROPERTY(bool DisplayError READ DisplayError WRITE SetDisplayError)
    Q_PROPERTY(bool ShowGannen READ ShowGannen WRITE SetShowGannen)
    Q_PROPERTY(bool SpinKeys READ SpinKeys WRITE SetSpinKeys)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool EraInitials READ EraInitials WRITE SetEraInitials)
    Q_PROPERTY(double BaseDate READ BaseDate)
    Q_PROPERTY(bool IsEmpty READ IsEmpty)

  public:
    // Sender is the field child. The key-press handler may change the character, the key-down
    // handler the key (a Qt::Key; 0 consumes it).
    using KeyPressEvent = std::function<void(QWidget* Sender, QChar& Key)>;
    using KeyDownEvent =
        std::function<void(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
    using NotifyEvent = std::function<void(QWidget* Sender)>;
    //
    // A handler may end in wa::EAbort to end the action that fired it: Qt never sees it. When
    // the handler is one that the control's own rewrite of its fields fires (OnChange while
    // SetDateTime shows the new value, for example), the rewrite is not cut short, so that the
    // fields still show the whole value: it runs to its end without firing further handlers.
    // A call that may end in the abort anyway (a value read or write, Gengo, SetEditEmpty, the
    // exit check) then ends in wa::EAbort to its caller; a setting that re-lays out or shows
    // the value again (EditStyle, Yeardigit …) returns normally.

    ~TwaFieldHost() override;

    // Entering a field selects its whole text; otherwise the caret goes to the start. Default
    // true.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    // Field background and text colour while the control is disabled. Defaults gray
    // (128, 128, 128) and white; a new value recolours the fields.
    QColor DisableColor() const { return FDisableColor; }
    void SetDisableColor(const QColor& value);
    QColor DisableFontColor() const { return FDisableFontColor; }
    void SetDisableFontColor(const QColor& value);
    // Down opens a closed drop-down's list. Default true.
    bool DropDownKey() const { return FDropDownKey; }
    void SetDropDownKey(bool value) { FDropDownKey = value; }
    // Enter moves to the next tab stop, Shift+Enter to the previous one. Default true.
    bool EnterNext() const { return FEnterNext; }
    void SetEnterNext(bool value) { FEnterNext = value; }
    // Leaving the control validates it; a fault puts the focus back. Default false. The check
    // runs once the focus change has been delivered (queued), so that its message box never
    // runs inside Qt's focus-change signal; it is dropped when the focus is back inside by
    // then.
    bool ExitCheck() const { return FExitCheck; }
    void SetExitCheck(bool value) { FExitCheck = value; }
    // Background of the field that has the focus. Default aqua (0, 255, 255).
    QColor FocusedColor() const { return FFocusedColor; }
    void SetFocusedColor(const QColor& value) { FFocusedColor = value; }
    // Whether Tab reaches the fields; the control's own widget is never a tab stop. Default
    // true. While the focus is inside, every field is a tab stop.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    // Background of the fields while enabled; the control's own background follows its
    // parent. Default white; a new value recolours the fields. Their text takes the control's
    // text colour (its palette's WindowText) with its font: a change of either re-lays out.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& value);
    // A field has, or is being given, the focus.
    bool Focused() const { return FFocused; }

    const KeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(KeyPressEvent handler) { FOnKeyPress = std::move(handler); }
    const KeyDownEvent& OnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyDown(KeyDownEvent handler) { FOnKeyDown = std::move(handler); }
    const NotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(NotifyEvent handler) { FOnChange = std::move(handler); }
    const NotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(NotifyEvent handler) { FOnClick = std::move(handler); }
    // The control's own enter and exit, with the control as sender: the focus moving into it
    // from outside, and leaving it for another widget of the same window (fired before the
    // exit check).
    const NotifyEvent& OnEnter() const { return FOnEnter; }
    void SetOnEnter(NotifyEvent handler) { FOnEnter = std::move(handler); }
    const NotifyEvent& OnExit() const { return FOnExit; }
    void SetOnExit(NotifyEvent handler) { FOnExit = std::move(handler); }

    // All fields may be left empty: a validation that finds every field empty leaves the
    // control empty instead of reporting it. Default true.
    bool CanEmpty() const { return valueCore_.CanEmpty(); }
    void SetCanEmpty(bool value) { valueCore_.SetCanEmpty(value); }
    // Show the year as an era year. Default true; stays false while EditGengo is false. A new
    // value validates the fields unless reading (the period control also not while empty), so
    // it may end in wa::EAbort.
    bool Gengo() const { return valueCore_.Gengo(); }
    void SetGengo(bool value);
    // Faults are shown in a message box before the focus moves. Default true.
    bool DisplayError() const { return valueCore_.DisplayError(); }
    void SetDisplayError(bool value) { valueCore_.SetDisplayError(value); }
    // Era year 1 is shown as "元" in the year field (平成元年, 令和元年度) and in GengoYearStr, and
    // a year field holding "元" reads as 1; the user still types digits, the first of which
    // takes the place of a "元" in the field. Western years are unaffected. Default false. A
    // new value rewrites a year field showing era year 1 in the new form and validates nothing.
    bool ShowGannen() const { return valueCore_.ShowGannen(); }
    void SetShowGannen(bool value) { valueCore_.SetShowGannen(value); }
    // Up and Down in a focused numeric field step its number by one within the field's range
    // (wa::EraEditValue::SteppedText: the month, day, hour, minute and second wrap round, the
    // year stops at the years the control accepts), select the new text and fire OnChange once
    // when it changed; OnKeyDown sees the key first. Up and Down in a drop-down keep their
    // meaning. Default false: the keys do what they always did (Up nothing; Down in a numeric
    // field is consumed while DropDownKey is on).
    bool SpinKeys() const { return FSpinKeys; }
    void SetSpinKeys(bool value) { FSpinKeys = value; }
    // The fields show the value and can be focused, selected and copied, but no key, paste,
    // wheel turn or drop-down list changes anything (the lists do not open); the edits look as
    // Qt's read-only line edits do, in Color, not the disabled colours. Program code still
    // writes the value, and reading it validates as usual. Default false.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Typing an era's initial on the era drop-down, closed or open, selects that era (see
    // wa::EraItemOfInitial): M 明治, T 大正, S 昭和, H 平成, R 令和, W or 西 for 西暦, in either
    // case. On the closed drop-down it is the user's choice (OnClick, then OnChange, when the
    // selection changes); in the open list it moves the highlight, which Enter then takes.
    // Default false: letters select nothing.
    bool EraInitials() const { return FEraInitials; }
    void SetEraInitials(bool value) { FEraInitials = value; }
    // 1873-01-01, the earliest date the control handles.
    double BaseDate() const { return valueCore_.BaseDate(); }
    // Every field shows an empty text, hidden fields included. Does not validate.
    bool IsEmpty() const { return valueCore_.IsEmpty(); }
    // Empties the value and the fields.
    void SetEditEmpty();

    // Validates the fields as a value read does, with the same error kinds, message box (when
    // DisplayError is set) and focus move, and answers whether the read would succeed: false
    // where it would end in wa::EAbort. Never throws. The way for a host to check the fields
    // before it reads them; wa::DropAbort (abort.h) runs a handler body that reads them
    // anyway and drops the abort.
    bool Validate() noexcept;

    // The children exist (from the first parent on).
    bool Built() const { return built_; }
    // The state in which a form applies its stored settings (see TwaReadingScope): writers
    // skip the steps that re-lay out or re-show the value. Loaded ends it.
    bool Reading() const { return reading_; }
    void SetReading(bool reading);
    void Loaded();

    // wa::EditFields over the field children; with no children, texts are empty, indices -1
    // and writes do nothing.
    std::string Text(int field) const override;
    void SetText(int field, const std::string& text) override;
    bool IsVisible(int field) const override;
    int ItemIndex(int field) const override;
    void SetItemIndex(int field, int index) override;
    void SetItems(int field, const std::vector<std::string>& items) override;
    // Nothing while the control is disabled or hidden. Otherwise focuses the field, or with
    // none the first shown and enabled of the candidates, if it can take the focus, and sets
    // Focused.
    void FocusField(std::optional<int> field) override;

    struct RoutedKey {
        int key;         // the key after the key-down handler (0: consumed)
        bool typed;      // the key types characters
        QString passed;  // the characters left after the key-press handler
    };

  protected:
    // Runs op, a call of the control's interface that may rewrite its fields: a handler that
    // the rewrite fires and that ends in wa::EAbort lets op run to its end without further
    // handlers, and op then ends in wa::EAbort. The control may be deleted while op shows a
    // message box: nothing of it is touched afterwards.
    template <class Op>
    decltype(auto) RunOperation(Op&& op) {
        const QPointer<TwaFieldHost> alive(this);
        ++operations_;
        const auto run = [&]() -> decltype(auto) {
            try {
                return op();
            } catch (...) {
                if (alive)
                    LeaveOperation();
                throw;
            }
        };
        if constexpr (std::is_void_v<decltype(run())>) {
            run();
            if (LeaveOperation())
                throw wa::EAbort();
        } else {
            auto result = run();
            if (LeaveOperation())
                throw wa::EAbort();
            return result;
        }
    }

    // Runs op, the re-layout or re-display of a setting, as RunOperation does, except that a
    // handler's abort ends only that handler: a setting, also one written through Qt's
    // property system, never ends in wa::EAbort.
    template <class Op>
    void RunSetting(Op&& op) {
        wa::DropAbort([&] { RunOperation(op); });
    }

    // value is the control's value core, a member of the derived control: only its address is
    // taken here, it is used from the first parent on.
    TwaFieldHost(QWidget* parent, TwaFieldHostTraits traits, wa::EraEditValue& value);

    // The derived constructor calls this last: a control given a parent at construction is
    // built there, otherwise at its first parent change.
    void BuildIfParented();
    // Creates the children and sets every default; runs once.
    virtual void BuildChildren() = 0;
    // Lays the children out and sizes the control through SetLayoutSize; clear empties the
    // value first. Does nothing before the children exist.
    virtual void ArrangeFields(bool clear) = 0;

    // The five handlers every field child is bound to.
    virtual void FieldKeyPress(QWidget* Sender, QChar& Key);
    virtual void FieldKeyDown(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift);
    virtual void FieldChange(QWidget* Sender);
    virtual void FieldClick(QWidget* Sender);
    virtual void FieldEnter(QWidget* Sender);
    void FieldExit(QWidget* Sender);
    void ComboDropDown(TwaFieldCombo* Sender);
    // Draws one item (or the closed face) on a canvas prepared with the drop-down's font and
    // colours, or the highlight colours for a selected item.
    void ComboDrawItem(TwaFieldCombo* Sender, QPainter& Canvas, int Index, QRect Rect,
                       TwaComboItemState State);
    // The focus has left the control for another widget of its window.
    void DoExit();
    void ApplyEnabledColors();

    // Set-up of the children, each with the control as parent and a copy of its font that
    // no longer follows it. A field is registered under its number; coloured fields take
    // Color and the disabled colours in ApplyEnabledColors, every drop-down is enabled and
    // disabled with the control.
    TwaFieldCombo* InitCombo(int field, const QString& name, bool coloured);
    TwaFieldEdit* InitFieldEdit(int field, const QString& name);
    TwaDateEditLabel* InitUnitLabel(const QString& name, const QString& text);
    // The fields FocusField tries, in order, when it is given none.
    void SetFirstFocusCandidates(std::vector<int> fields) { firstFocus_ = std::move(fields); }
    // The defaults the controls share: the colours, DropDownKey, EnterNext, ExitCheck,
    // SpinKeys, ReadOnly and TabStop (stored only).
    void SetCommonDefaults();

    // A control that keeps its whole value on the clipboard: a copy in any field (the copy keys,
    // the context menu's Copy) puts WholeValueText there instead of the selection, and a paste
    // (the paste keys, the context menu's Paste) gives the clipboard's text to PasteWholeValue,
    // which fills the fields or, returning false, changes nothing. WholeValueText may end in
    // wa::EAbort, which leaves the clipboard alone; an empty text is not copied. By default a
    // control does not.
    virtual bool CopiesWholeValue() const { return false; }
    virtual QString WholeValueText() { return {}; }
    virtual bool PasteWholeValue(const QString&) { return false; }

    // Marks the layout running (fgResize); only then does SetLayoutSize change the size.
    class ResizeScope {
      public:
        explicit ResizeScope(TwaFieldHost& host) : host_(host) { host_.fgResize = true; }
        ~ResizeScope() { host_.fgResize = false; }
        ResizeScope(const ResizeScope&) = delete;
        ResizeScope& operator=(const ResizeScope&) = delete;

      private:
        TwaFieldHost& host_;
    };
    void SetLayoutSize(QSize size);
    // Places one child: shown with bounds and the font of its kind (a drop-down takes the
    // control's font size and colour, an edit its whole font, a caption its size, no style and
    // black), or hidden with width 0 where it was.
    void PlaceField(QWidget* child, const QRect& bounds, bool visible);
    // The children's bounds as a core layout takes them, and each child placed where it put
    // it, in the same order.
    static void ReadBounds(std::span<QWidget* const> children, std::span<wa::Bounds> bounds);
    void PlaceFields(std::span<QWidget* const> children,
                     std::span<const wa::ChildPlacement> placements);
    // The colour of the control's text.
    QColor FontColor() const;

    QWidget* FieldWidget(int field) const;

    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

    int DefHeightItemHeightCombo = 0;
    bool fgResize = false;
    // TabStop as it was when a field was last entered; false until one is.
    bool fgTabStop = false;

  private:
    friend class TwaFieldEdit;
    friend class TwaFieldCombo;

    struct Field {
        QWidget* widget = nullptr;
        bool coloured = false;
    };

    RoutedKey RouteKey(QWidget* field, const QKeyEvent& event);
    // A field's key press, from Qt: routes it through the handlers, then gives each character
    // that survived them to typeChar (false: pass the key on to the parent, as for Escape) or,
    // for a key that types nothing, the key as the handlers left it to widgetKey, the field's
    // own handling. Drops the silent abort.
    void HandleFieldKey(QWidget* field, QKeyEvent* event,
                        const std::function<bool(QChar)>& typeChar,
                        const std::function<void(QKeyEvent*)>& widgetKey);
    // A field edit's text changed: fires FieldChange, unless a handler has ended the running
    // operation (see RunOperation).
    void FieldTextChanged(QWidget* field);
    // Leaves an operation; true when a handler aborted during it.
    bool LeaveOperation();
    // The exit check DoExit queued, and what follows it when it passes.
    void RunExitCheck();
    void FinishExit();
    void FieldFocusIn(QWidget* field, Qt::FocusReason reason);
    void FieldFocusOut(QWidget* field, Qt::FocusReason reason);
    bool SwallowsWheel() const;
    // The clipboard operations of a field, for its keys and its context menu.
    void CopyFrom(QWidget* field);
    void PasteInto(QWidget* field);
    void StepField(TwaFieldEdit* edit, int delta);
    void FocusChanged(QWidget* old, QWidget* now);
    void FocusNextField(QWidget* from, bool forward);
    void PostTab(QWidget* from, bool backward);
    void SetFieldsTabStop(bool value);
    void RegisterField(int field, QWidget* widget, bool coloured);
    static bool CanTakeFocus(const QWidget* widget);
    // With EraInitials on, selects the era of initial c in box when box is the era drop-down.
    void SelectEraOfInitial(TwaFieldCombo* box, QChar c);

    const TwaFieldHostTraits traits_;
    wa::EraEditValue& valueCore_;
    bool built_ = false;
    bool reading_ = false;
    // The size the control's own layout last gave it.
    QSize layoutSize_;
    // The focus is inside the control, as far as its window goes: a deactivated window or
    // another window taking the focus leaves it set.
    bool inside_ = false;
    bool exitCheckPending_ = false;
    // Operations running (nested ones counted) and whether a handler aborted in them.
    int operations_ = 0;
    bool handlerAborted_ = false;
    QPointer<QWidget> entered_;
    std::vector<Field> fields_;
    std::vector<int> firstFocus_;

    bool FAutoSelect = true;
    QColor FDisableColor;
    QColor FDisableFontColor;
    bool FDropDownKey = false;
    bool FEnterNext = false;
    bool FExitCheck = false;
    QColor FFocusedColor;
    bool FTabStop = false;
    QColor FColor;
    bool FFocused = false;
    bool FSpinKeys = false;
    bool FReadOnly = false;
    bool FEraInitials = false;
    KeyPressEvent FOnKeyPress;
    KeyDownEvent FOnKeyDown;
    NotifyEvent FOnChange;
    NotifyEvent FOnClick;
    NotifyEvent FOnEnter;
    NotifyEvent FOnExit;
};
