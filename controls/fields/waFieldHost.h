// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abort.h"
#include "date_time.h"
#include "waControlsExport.h"
#include "waEnumGuard.h"
#include "waFieldCombo.h"

class QKeyEvent;
class QPainter;
class TwaDateEditLabel;
class TwaFieldEdit;
class TwaFieldHostPrivate;
class TwaFieldSet;
struct TwaKeyAction;
struct TwaKeyRules;
class TwaInlineError;

/// What a composite control of fields needs, whatever its value: a widget that builds its field
/// children once, at its first parent, hosts them without a layout manager, and binds their keys,
/// focus, colours and drawing to one set of handlers. Its state lives in a private object that
/// the control owns; that object is also the view its value core has of the fields. The
/// controls with an era drop-down derive from TwaEraFieldHost, which adds the era settings.
///
/// A control derives from it with a private class of its own, which builds the children, lays
/// them out and tells the value; the five field handlers are virtual for further derivation.
///
/// Every event of the handler properties is also a Qt signal, emitted at the same moment, just
/// after the handler: OnChange changed(), OnClick clicked(), OnEnter entered(), OnExit
/// exited(), OnKeyPress keyPressed() and OnKeyDown keyDown() with the key as the handler left
/// it (not emitted for a key it consumed). Every setting emits its NOTIFY signal when a write
/// or a side effect gives it a new value; a write of the same value emits nothing.
///
/// For assistive technology the control is a group whose children are its shown fields, each
/// named by what it holds (its unit caption, "元号", "午前午後", …); the captions themselves are
/// not in the tree. The control's own accessible name and description (the names of the shown
/// fields) are set at every layout unless the application has set its own.
class WA_CONTROLS_EXPORT TwaFieldHost : public TwaEnumGuard {
    Q_OBJECT
    Q_DECLARE_PRIVATE(TwaFieldHost)
    /// \property AutoSelect
    /// \brief Entering a field selects its whole text; otherwise the caret goes to the start.
    /// The property is read by autoSelect(), written by setAutoSelect(), notified by
    /// autoSelectChanged().
    Q_PROPERTY(bool AutoSelect READ autoSelect WRITE setAutoSelect NOTIFY autoSelectChanged)
    /// \property DisableColor
    /// \brief Field background and text colour while the control is disabled.
    /// The property is read by disableColor(), written by setDisableColor(), notified by
    /// disableColorChanged().
    Q_PROPERTY(
        QColor DisableColor READ disableColor WRITE setDisableColor NOTIFY disableColorChanged)
    /// \property DisableFontColor
    /// \brief Field background and text colour while the control is disabled.
    /// The property is read by disableFontColor(), written by setDisableFontColor(), notified by
    /// disableFontColorChanged().
    Q_PROPERTY(QColor DisableFontColor READ disableFontColor WRITE setDisableFontColor NOTIFY
                   disableFontColorChanged)
    /// \property DropDownKey
    /// \brief Down opens a closed drop-down's list.
    /// The property is read by dropDownKey(), written by setDropDownKey(), notified by
    /// dropDownKeyChanged().
    Q_PROPERTY(bool DropDownKey READ dropDownKey WRITE setDropDownKey NOTIFY dropDownKeyChanged)
    /// \property EnterNext
    /// \brief Enter moves to the next tab stop, Shift+Enter to the previous one.
    /// The property is read by enterNext(), written by setEnterNext(), notified by
    /// enterNextChanged().
    Q_PROPERTY(bool EnterNext READ enterNext WRITE setEnterNext NOTIFY enterNextChanged)
    /// \property ExitCheck
    /// \brief Leaving the control validates it; a fault puts the focus back.
    /// The property is read by exitCheck(), written by setExitCheck(), notified by
    /// exitCheckChanged().
    Q_PROPERTY(bool ExitCheck READ exitCheck WRITE setExitCheck NOTIFY exitCheckChanged)
    /// \property FocusedColor
    /// \brief Background of the field that has the focus.
    /// The property is read by focusedColor(), written by setFocusedColor(), notified by
    /// focusedColorChanged().
    Q_PROPERTY(
        QColor FocusedColor READ focusedColor WRITE setFocusedColor NOTIFY focusedColorChanged)
    /// \property TabStop
    /// \brief Whether Tab reaches the fields; the control's own widget is never a tab stop.
    /// The property is read by tabStop(), written by setTabStop(), notified by tabStopChanged().
    Q_PROPERTY(bool TabStop READ tabStop WRITE setTabStop NOTIFY tabStopChanged)
    /// \property Color
    /// \brief Background of the fields while enabled; the control's own background follows its
    /// parent. The property is read by color(), written by setColor(), notified by colorChanged().
    Q_PROPERTY(QColor Color READ color WRITE setColor NOTIFY colorChanged)
    /// \property Focused
    /// \brief A field has, or is being given, the focus.
    /// The property is read by focused(), notified by focusedChanged(), read-only.
    Q_PROPERTY(bool Focused READ focused NOTIFY focusedChanged)
    /// \property CanEmpty
    /// \brief All fields may be left empty: a validation that finds every field empty leaves the
    /// control empty instead of reporting it. The property is read by canEmpty(), written by
    /// setCanEmpty(), notified by canEmptyChanged().
    Q_PROPERTY(bool CanEmpty READ canEmpty WRITE setCanEmpty NOTIFY canEmptyChanged)
    /// \property DisplayError
    /// \brief Faults are shown in a message box before the focus moves.
    /// The property is read by displayError(), written by setDisplayError(), notified by
    /// displayErrorChanged().
    Q_PROPERTY(bool DisplayError READ displayError WRITE setDisplayError NOTIFY displayErrorChanged)
    /// \property SpinKeys
    /// \brief Up and Down in a focused numeric field step its number by one within the field's
    /// range (wa::FieldValue::SteppedText; in the controls with eras the month, day, hour, minute
    /// and second wrap round, the year stops at the years the control accepts), select the new text
    /// and fire OnChange once when it changed; OnKeyDown sees the key first. The property is read
    /// by SpinKeys(), written by setSpinKeys(), notified by spinKeysChanged().
    Q_PROPERTY(bool SpinKeys READ spinKeys WRITE setSpinKeys NOTIFY spinKeysChanged)
    /// \property ReadOnly
    /// \brief The fields show the value and can be focused, selected and copied, but no key, paste,
    /// wheel turn or drop-down list changes anything (the lists do not open); the edits look as
    /// Qt's read-only line edits do, in Color, not the disabled colours. The property is read by
    /// readOnly(), written by setReadOnly(), notified by readOnlyChanged().
    Q_PROPERTY(bool ReadOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    /// \property ThemeColors
    /// \brief The fields take their colours from the control's palette and follow it.
    /// The property is read by themeColors(), written by setThemeColors(), notified by
    /// themeColorsChanged().
    Q_PROPERTY(bool ThemeColors READ themeColors WRITE setThemeColors NOTIFY themeColorsChanged)
    /// \property InlineErrors
    /// \brief Faults are shown at the field instead of in a message box.
    /// The property is read by inlineErrors(), written by setInlineErrors(), notified by
    /// inlineErrorsChanged().
    Q_PROPERTY(bool InlineErrors READ inlineErrors WRITE setInlineErrors NOTIFY inlineErrorsChanged)
    /// \property IsEmpty
    /// \brief Every field shows an empty text, hidden fields included.
    /// The property is read by isEmpty(), notified by isEmptyChanged(), read-only.
    Q_PROPERTY(bool IsEmpty READ isEmpty NOTIFY isEmptyChanged)
    /// \property acceptableInput
    /// \brief The fields would validate now, or are all empty while CanEmpty allows it: a
    /// read of the value would succeed. The property is read by hasAcceptableInput(), notified by
    /// acceptableInputChanged(), read-only.
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput NOTIFY acceptableInputChanged)

  public:
    ///@{
    /// Sender is the field child. The key-press handler may change the character, the key-down
    /// handler the key (a Qt::Key; 0 consumes it).
    using KeyPressEvent = std::function<void(QWidget* Sender, QChar& Key)>;
    using KeyDownEvent =
        std::function<void(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
    using NotifyEvent = std::function<void(QWidget* Sender)>;
    ///@}
    //
    // A handler may end in wa::EAbort to end the action that fired it: Qt never sees it. When
    // the handler is one that the control's own rewrite of its fields fires (OnChange while
    // SetDateTime shows the new value, for example), the rewrite is not cut short, so that the
    // fields still show the whole value: it runs to its end without firing further handlers.
    // A call that may end in the abort anyway (a value read or write, Gengo, SetEditEmpty, the
    // exit check) then ends in wa::EAbort to its caller; a setting that re-lays out or shows
    // the value again (EditStyle, Yeardigit …) returns normally.

    ~TwaFieldHost() override;

    ///@{
    /// Entering a field selects its whole text; otherwise the caret goes to the start. Default
    /// true.
    bool AutoSelect() const;
    void SetAutoSelect(bool value);
    ///@}
    ///@{
    /// Field background and text colour while the control is disabled. Defaults gray
    /// (128, 128, 128) and white; a new value recolours the fields.
    QColor DisableColor() const;
    void SetDisableColor(const QColor& value);
    QColor DisableFontColor() const;
    void SetDisableFontColor(const QColor& value);
    ///@}
    ///@{
    /// Down opens a closed drop-down's list. Default true.
    bool DropDownKey() const;
    void SetDropDownKey(bool value);
    ///@}
    ///@{
    /// Enter moves to the next tab stop, Shift+Enter to the previous one. Default true.
    bool EnterNext() const;
    void SetEnterNext(bool value);
    ///@}
    ///@{
    /// Leaving the control validates it; a fault puts the focus back. Default false. The check
    /// runs once the focus change has been delivered (queued), so that its message box never
    /// runs inside Qt's focus-change signal; it is dropped when the focus is back inside by
    /// then.
    bool ExitCheck() const;
    void SetExitCheck(bool value);
    ///@}
    ///@{
    /// Background of the field that has the focus. Default aqua (0, 255, 255).
    QColor FocusedColor() const;
    void SetFocusedColor(const QColor& value);
    ///@}
    ///@{
    /// Whether Tab reaches the fields; the control's own widget is never a tab stop. Default
    /// true. While the focus is inside, every field is a tab stop.
    bool TabStop() const;
    void SetTabStop(bool value);
    ///@}
    ///@{
    /// Background of the fields while enabled; the control's own background follows its
    /// parent. Default white; a new value recolours the fields. Their text takes the control's
    /// text colour (its palette's WindowText) with its font: a change of either re-lays out.
    QColor Color() const;
    void SetColor(const QColor& value);
    ///@}
    /// A field has, or is being given, the focus.
    bool Focused() const;

    ///@{
    /// The key-press handler, fired for every character typed in a field, with the field as
    /// sender; it may change the character. Empty by default.
    const KeyPressEvent& OnKeyPress() const;
    void SetOnKeyPress(KeyPressEvent handler);
    ///@}
    ///@{
    /// The key-down handler, fired for every key pressed in a field before the control acts on
    /// it, with the field as sender; it may change the key, 0 consumes it. Empty by default.
    const KeyDownEvent& OnKeyDown() const;
    void SetOnKeyDown(KeyDownEvent handler);
    ///@}
    ///@{
    /// The change handler, fired with the field as sender whenever a field's text or a
    /// drop-down's selection changes, by the user or by the control's own rewrite. Empty by
    /// default.
    const NotifyEvent& OnChange() const;
    void SetOnChange(NotifyEvent handler);
    ///@}
    ///@{
    /// The click handler, fired with the drop-down as sender when the user chooses one of its
    /// items. Empty by default.
    const NotifyEvent& OnClick() const;
    void SetOnClick(NotifyEvent handler);
    ///@}
    ///@{
    /// The control's own enter and exit, with the control as sender: the focus moving into it
    /// from outside, and leaving it for another widget of the same window (fired before the
    /// exit check).
    const NotifyEvent& OnEnter() const;
    void SetOnEnter(NotifyEvent handler);
    const NotifyEvent& OnExit() const;
    void SetOnExit(NotifyEvent handler);
    ///@}

    ///@{
    /// All fields may be left empty: a validation that finds every field empty leaves the
    /// control empty instead of reporting it. Default true.
    bool CanEmpty() const;
    void SetCanEmpty(bool value);
    ///@}
    ///@{
    /// Faults are shown in a message box before the focus moves. Default true.
    bool DisplayError() const;
    void SetDisplayError(bool value);
    ///@}
    ///@{
    /// Up and Down in a focused numeric field step its number by one within the field's range
    /// (wa::FieldValue::SteppedText; in the controls with eras the month, day, hour, minute and
    /// second wrap round, the year stops at the years the control accepts), select the new text and
    /// fire OnChange once when it changed; OnKeyDown sees the key first. Up and Down in a drop-down
    /// keep their meaning. Default false: the keys do what they always did (Up nothing; Down in a
    /// numeric field is consumed while DropDownKey is on).
    bool SpinKeys() const;
    void SetSpinKeys(bool value);
    ///@}
    ///@{
    /// The fields show the value and can be focused, selected and copied, but no key, paste,
    /// wheel turn or drop-down list changes anything (the lists do not open); the coloured
    /// fields show the palette's window colour, with text that reads on it (a written Color
    /// instead; the focus colour while focused), not the disabled colours. Program code still
    /// writes the value, and reading it validates as usual. Default false.
    bool ReadOnly() const;
    void SetReadOnly(bool value);
    ///@}
    ///@{
    /// \brief The fields take their colours from the control's palette and follow it.
    ///
    /// On: Color is the palette's Base, FocusedColor its Highlight, DisableColor and
    /// DisableFontColor the Disabled group's Base and Text, the fields' text its Text and the
    /// captions its Button and ButtonText; a palette change recolours the fields. A colour
    /// written with a value other than the one shown (SetColor …) keeps that value either way.
    /// Off: the designed colours. Default false.
    bool ThemeColors() const;
    void SetThemeColors(bool value);
    ///@}
    ///@{
    /// \brief Faults are shown at the field instead of in a message box.
    ///
    /// Where validation would open its box (with or without DisplayError), the field at fault
    /// gets a red frame and the message as its tooltip and accessible description, errorChanged
    /// tells the message, and the focus moves as it would; no box opens. The mark goes, with
    /// errorChanged(""), as soon as the fields form a value that would validate. Reads from
    /// C++ still end in wa::EAbort after a fault. Default false.
    bool InlineErrors() const;
    void SetInlineErrors(bool value);
    ///@}
    /// The message of the fault marked in place; empty while none is.
    QString ErrorMessage() const;
    /// Every field shows an empty text, hidden fields included. Does not validate.
    bool IsEmpty() const;
    /// Empties the value and the fields.
    void SetEditEmpty();

    /// \brief The fields would validate now, or are all empty while CanEmpty allows it: a read of
    /// the value would succeed. Found on a copy of the fields, so that nothing is reported,
    /// shown, focused or recorded. True before the first parent, while reading and while
    /// designing. Property acceptableInput, as QLineEdit names it; acceptableInputChanged()
    /// tells when it changes.
    bool hasAcceptableInput() const;

    /// Validates the fields as a value read does, with the same error kinds, message box (when
    /// DisplayError is set) and focus move, and answers whether the read would succeed: false
    /// where it would end in wa::EAbort. Never throws. The way for a host to check the fields
    /// before it reads them; wa::DropAbort (abort.h) runs a handler body that reads them
    /// anyway and drops the abort.
    bool Validate() noexcept;

    /// The children exist (from the first parent on).
    bool Built() const;
    /// \brief The size the fields' layout gives the control, which is the only size it takes.
    QSize sizeHint() const override;
    ///@{
    /// The state in which a form applies its stored settings (see TwaReadingScope): writers
    /// skip the steps that re-lay out or re-show the value. Loaded ends it.
    bool Reading() const;
    void SetReading(bool reading);
    void Loaded();
    ///@}
    ///@{
    /// The state of a control placed in a form editor such as Qt Designer: writes store and
    /// show, no read validates, no message box opens, the focus is never moved and nothing
    /// throws; the value signals stay silent. Default false.
    bool Designing() const;
    void SetDesigning(bool designing);
    ///@}

    ///@{
    /// The writers under the names Qt's conventions give them (set and the property's
    /// name), which code generated by uic from a form calls.
    void setAutoSelect(bool value);
    void setDisableColor(const QColor& value);
    void setDisableFontColor(const QColor& value);
    void setDropDownKey(bool value);
    void setEnterNext(bool value);
    void setExitCheck(bool value);
    void setFocusedColor(const QColor& value);
    void setTabStop(bool value);
    void setColor(const QColor& value);
    void setCanEmpty(bool value);
    void setDisplayError(bool value);
    void setSpinKeys(bool value);
    void setReadOnly(bool value);
    ///@}
    /// Qt's name of SetThemeColors.
    void setThemeColors(bool value);
    /// Qt's name of SetInlineErrors.
    void setInlineErrors(bool value);

    ///@{
    /// The readers under Qt's names, as the properties' own readers answer.
    bool autoSelect() const;
    QColor disableColor() const;
    QColor disableFontColor() const;
    bool dropDownKey() const;
    bool enterNext() const;
    bool exitCheck() const;
    QColor focusedColor() const;
    bool tabStop() const;
    QColor color() const;
    bool canEmpty() const;
    bool displayError() const;
    bool spinKeys() const;
    bool readOnly() const;
    bool themeColors() const;
    bool inlineErrors() const;
    bool focused() const;
    bool isEmpty() const;
    ///@}

  signals:
    /// Emitted right after OnChange, at the same moment.
    void changed();
    /// Emitted right after OnClick, at the same moment.
    void clicked();
    /// Emitted right after OnEnter: the focus has moved into the control from outside.
    void entered();
    /// Emitted right after OnExit: the focus has left the control for another widget of its
    /// window.
    void exited();
    /// Emitted right after OnKeyPress with the character typed in field as the handler left
    /// it.
    void keyPressed(QWidget* field, QChar key);
    /// Emitted right after OnKeyDown with the key pressed in field and its modifiers, the key
    /// as the handler left it; not emitted for a key the handler consumed.
    void keyDown(QWidget* field, int key, Qt::KeyboardModifiers modifiers);
    /// \brief Editing is over, as QLineEdit tells it: the focus left the control (not when it
    /// moves between the control's own fields), or Enter (without Shift) was pressed in the
    /// last field that can take the focus. After Enter, the focus leaving without a change of
    /// the fields in between tells nothing more. The control's own widget also receives a
    /// FocusOut event when the focus leaves it for outside, just before this signal, so that
    /// item delegates and QDataWidgetMapper::AutoSubmit commit as for Qt's own editors.
    void editingFinished();
    /// Emitted when acceptableInput takes a new value, with it.
    void acceptableInputChanged(bool value);

    /// Emitted when AutoSelect takes a new value; a write of the same value emits nothing.
    void autoSelectChanged(bool value);
    /// Emitted when DisableColor takes a new value; a write of the same value emits nothing.
    void disableColorChanged(const QColor& value);
    /// Emitted when DisableFontColor takes a new value; a write of the same value emits nothing.
    void disableFontColorChanged(const QColor& value);
    /// Emitted when DropDownKey takes a new value; a write of the same value emits nothing.
    void dropDownKeyChanged(bool value);
    /// Emitted when EnterNext takes a new value; a write of the same value emits nothing.
    void enterNextChanged(bool value);
    /// Emitted when ExitCheck takes a new value; a write of the same value emits nothing.
    void exitCheckChanged(bool value);
    /// Emitted when FocusedColor takes a new value; a write of the same value emits nothing.
    void focusedColorChanged(const QColor& value);
    /// Emitted when TabStop takes a new value; a write of the same value emits nothing.
    void tabStopChanged(bool value);
    /// Emitted when Color takes a new value; a write of the same value emits nothing.
    void colorChanged(const QColor& value);
    /// Emitted when Focused takes a new value, with it.
    void focusedChanged(bool value);
    /// Emitted when CanEmpty takes a new value; a write of the same value emits nothing.
    void canEmptyChanged(bool value);
    /// Emitted when DisplayError takes a new value; a write of the same value emits nothing.
    void displayErrorChanged(bool value);
    /// Emitted when SpinKeys takes a new value; a write of the same value emits nothing.
    void spinKeysChanged(bool value);
    /// Emitted when ReadOnly takes a new value; a write of the same value emits nothing.
    void readOnlyChanged(bool value);
    /// Emitted when ThemeColors takes a new value; a write of the same value emits nothing.
    void themeColorsChanged(bool value);
    /// Emitted when InlineErrors takes a new value; a write of the same value emits nothing.
    void inlineErrorsChanged(bool value);
    /// The fault marked in place (InlineErrors) changed: its message, empty once it is gone.
    void errorChanged(const QString& message);
    /// Emitted when IsEmpty takes a new value, with it, once the change that emptied or filled
    /// the fields is over.
    void isEmptyChanged(bool value);

  protected:
    /// \brief A control over its private object dd, which the control then owns: dd holds the
    /// traits and the value core, whose address is taken here and used from the first parent on.
    TwaFieldHost(TwaFieldHostPrivate& dd, QWidget* parent);
    /// The control's private object, of the most derived control's private class.
    const std::unique_ptr<TwaFieldHostPrivate> d_ptr;

    /// The derived constructor calls this last: a control given a parent at construction is
    /// built there, otherwise at its first parent change.
    void BuildIfParented();

    ///@{
    /// The five handlers every field child is bound to.
    virtual void FieldKeyPress(QWidget* Sender, QChar& Key);
    virtual void FieldKeyDown(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift);
    virtual void FieldChange(QWidget* Sender);
    virtual void FieldClick(QWidget* Sender);
    virtual void FieldEnter(QWidget* Sender);
    void FieldExit(QWidget* Sender);
    ///@}
    /// The list of Sender is about to open.
    void ComboDropDown(TwaFieldCombo* Sender);
    ///@{
    /// Draws one item (or the closed face) on a canvas prepared with the drop-down's font and
    /// colours, or the highlight colours for a selected item.
    void ComboDrawItem(TwaFieldCombo* Sender, QPainter& Canvas, int Index, QRect Rect,
                       TwaComboItemState State);
    ///@}
    /// The focus has left the control for another widget of its window.
    void DoExit();
    /// The fields in the colours of the control's enabled state (Color or the disabled
    /// colours); nothing before the children exist.
    void ApplyEnabledColors();

    /// Takes away the mark of a fault shown in place, if any, telling errorChanged("").
    void ClearInlineError();

    /// The colour of the control's text.
    QColor FontColor() const;
    /// The background of an enabled read-only control's fields; nothing while it is editable.
    std::optional<QColor> ReadOnlyLook() const;
    /// The captions in the scheme's caption colours.
    void ApplyCaptionColours();
    /// Runs change, then tells of each colour property whose shown value it changed.
    template <class Change>
    void ChangeColours(Change change);

    ///@{
    /// Qt's event handlers, reimplemented: a font or palette change re-lays the fields out and
    /// an enabled change recolours them, a size the layout did not give is taken back, the
    /// focus given to the control goes on to a field, the first parent builds the children,
    /// the wheel is swallowed as the traits say, and what the focus and accessibility parts
    /// send (the application's focus changes, the exit check due, the names wanted) is carried
    /// out. None of them lets wa::EAbort out.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    ///@}

  private:
    /// A field edit's text changed: fires FieldChange, unless a handler has ended the running
    /// operation (see RunOperation); then the value signals, outside an operation.
    void FieldTextChanged(QWidget* field);
    /// The user chose an item of a drop-down: FieldClick and FieldChange, then the value
    /// signals.
    void FieldChosen(TwaFieldCombo* box);
    /// Leaves an operation; true when a handler aborted during it.
    bool LeaveOperation();
    ///@{
    /// The control's own enter and exit as the focus part tells them, and the exit check DoExit
    /// queued, when it is due, with what follows it when it passes.
    void ControlEntered();
    void ControlLeft();
    void ExitCheckDue();
    void FinishExit();
    void FieldFocusMoved(QWidget* field, bool entered, Qt::FocusReason reason);
    void FieldFocusIn(QWidget* field, Qt::FocusReason reason);
    void FieldFocusOut(QWidget* field, Qt::FocusReason reason);
    bool SwallowsWheel() const;
    ///@}
    ///@{
    /// A key pressed in a field, on a closed drop-down or in its open list: runs the key-down
    /// handler and then the key-press handler on each character the key types, carries out
    /// what the key rules make of the key, and gives the field what is left of it.
    void FieldKey(QWidget* field, QKeyEvent* event);
    void ListKey(TwaFieldCombo* box, QKeyEvent* event);
    ///@}
    /// What became of a key in the handlers.
    struct RoutedKey {
        int key;         ///< the key after the key-down handler (0: consumed)
        bool typed;      ///< the key types characters
        QString passed;  ///< the characters left after the key-press handler
    };
    /// Runs the key through both handlers.
    RoutedKey RouteKey(QWidget* field, const QKeyEvent& event);
    /// The settings the key rules follow now.
    TwaKeyRules KeyRules() const;
    /// Carries out what the key rules made of a key pressed in field.
    void CarryOut(QWidget* field, const TwaKeyAction& action);
    ///@{
    /// The clipboard operations of a field, for its keys and its context menu.
    void CopyFrom(QWidget* field);
    void PasteInto(QWidget* field);
    void StepField(TwaFieldEdit* edit, int delta);
    ///@}
    /// Delete on a drop-down: no item selected any more.
    void ClearChoice(TwaFieldCombo* box);
    /// The context menu of edit is about to open: its Copy and Paste take the whole value or
    /// not, as the control does now.
    void PrepareContextMenu(TwaFieldEdit* edit);
    /// Registers a field child under its number (TwaFieldSet::Register).
    void RegisterField(int field, QWidget* widget, bool coloured);
    /// Sets Focused, telling of a new value.
    void SetFocused(bool value);
    /// The last field that can take the focus, in keyboard order; null for none.
    QWidget* LastField() const;
    /// isEmptyChanged and AnnounceValue, once no change is running.
    void Announce();
};
