// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <memory>

#include "waControlsExport.h"

class TwaFieldEditPrivate;

/// A numeric field of the controls: one line, right-aligned, no input method. Whatever way the
/// user enters text (keys, paste, the context menu, the middle button, drag and drop), only
/// ASCII digits go in, and no more than MaxLength of them; text written by program code is
/// taken as it is. Its signals tell of its changes, focus, clicks and keys, and of the context
/// menu's Copy and Paste while WholeValueMenu is on; the control that holds it hears of each
/// before it is emitted.
class WA_CONTROLS_EXPORT TwaFieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    /// An empty field, a child of parent (the owning control).
    explicit TwaFieldEdit(QWidget* parent);
    /// Destroys the field.
    ~TwaFieldEdit() override;

    ///@{
    /// The most characters the user can bring the text to; default 2, a negative value is 0.
    /// Lowering it below the length of the current text keeps the text's last MaxLength
    /// characters (a four-digit year becomes its two-digit form), as a program write.
    int MaxLength() const;
    void SetMaxLength(int value);
    ///@}

    ///@{
    /// The background colour shown: the one ShowColor shows, else the palette's base colour
    /// (the default). SetColor writes it into the palette and ends what ShowColor shows.
    QColor Color() const;
    void SetColor(const QColor& value);
    ///@}
    /// Shows value as the background without writing the palette, as the focus comes and goes;
    /// the palette's own colour shows it again. The palette's text colours stay as they are.
    void ShowColor(const QColor& value);

    ///@{
    /// The context menu's Copy and Paste only ask for the copy or paste of the whole value
    /// (CopyRequested, PasteRequested); Paste is enabled while the edit is writable and the
    /// clipboard holds text. Default false: the menu does what a line edit's does.
    bool WholeValueMenu() const;
    void SetWholeValueMenu(bool value);
    ///@}

    ///@{
    /// Every key press goes out through KeyPressed, for the owning control to decide on; the
    /// edit then types only what it is given through TypeKey and TypeCharacter. Default false:
    /// the edit handles its keys itself (as TypeKey does) and tells nothing of them.
    bool ControlKeys() const;
    void SetControlKeys(bool value);
    ///@}

    /// The edit's own handling of a key: a line edit's, except that erasing a word does nothing.
    void TypeKey(QKeyEvent* event);
    /// Types one character a key typed: Backspace erases, any other character but Escape goes
    /// in (within the digit rule). False for Escape, which the edit leaves to its parent.
    bool TypeCharacter(QChar c);

    ///@{
    /// The settings under Qt's names: color() is Color, wholeValueMenu() WholeValueMenu,
    /// controlKeys() ControlKeys; each tells its new value through its …Changed signal.
    /// MaxLength keeps its one name: QLineEdit's own maxLength() is another limit.
    QColor color() const { return Color(); }
    void setColor(const QColor& value) { SetColor(value); }
    bool wholeValueMenu() const { return WholeValueMenu(); }
    void setWholeValueMenu(bool value) { SetWholeValueMenu(value); }
    bool controlKeys() const { return ControlKeys(); }
    void setControlKeys(bool value) { SetControlKeys(value); }
    ///@}

  signals:
    /// The text changed, by the user or by program code.
    void Changed();
    /// A key press while ControlKeys is on, in place of the edit's own handling.
    void KeyPressed(QKeyEvent* event);
    ///@{
    /// The context menu's Copy or Paste while WholeValueMenu is on.
    void CopyRequested();
    void PasteRequested();
    ///@}
    /// The context menu is about to be built: a receiver may still set WholeValueMenu.
    void ContextMenuOpening();
    /// The edit got (entered) or lost the focus, after its own handling of the change.
    void FocusMoved(bool entered, Qt::FocusReason reason);
    /// The left button was released over the edit, after the edit's own handling.
    void Clicked();
    /// Color shows another colour: SetColor, ShowColor or a new palette.
    void colorChanged(const QColor& color);
    /// WholeValueMenu took a new value; a write of the same value tells nothing.
    void wholeValueMenuChanged(bool wholeValueMenu);
    /// ControlKeys took a new value; a write of the same value tells nothing.
    void controlKeysChanged(bool controlKeys);

  protected:
    ///@{
    /// QLineEdit's handlers, reimplemented: the frame is drawn in the colour ShowColor shows,
    /// keys go out through KeyPressed while ControlKeys is on, focus changes and clicks are
    /// told after the edit's handling, and the context menu's Copy and Paste ask for the whole
    /// value while WholeValueMenu is on.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    ///@}

  private:
    friend class TwaFieldEditPrivate;
    const std::unique_ptr<TwaFieldEditPrivate> d;
};
