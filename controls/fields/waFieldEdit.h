// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A numeric field of the controls: one line, right-aligned, no input method. Whatever way the
// user enters text (keys, paste, the context menu, the middle button, drag and drop), only
// ASCII digits go in, and no more than MaxLength of them; text written by program code is
// taken as it is. The control that holds it hears of its changes and keys through its signals,
// and so of the context menu's Copy and Paste while WholeValueMenu is on.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include "waControlsExport.h"
#include "waFieldPalette.h"

class WA_CONTROLS_EXPORT TwaFieldEdit : public QLineEdit, public TwaFieldColours {
    Q_OBJECT

  public:
    explicit TwaFieldEdit(QWidget* parent);

    // The most characters the user can bring the text to; default 2. Lowering it below the
    // length of the current text keeps the text's last MaxLength characters (a four-digit year
    // becomes its two-digit form), as a program write.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);

    // The background colour shown: the one ShowColor shows, else the palette's base colour
    // (the default). SetColor writes it into the palette and ends what ShowColor shows.
    QColor Color() const;
    void SetColor(const QColor& value);
    // Shows value as the background without writing the palette, as the focus comes and goes;
    // the palette's own colour shows it again. The palette's text colours stay as they are.
    void ShowColor(const QColor& value);

    // The context menu's Copy and Paste only ask for the copy or paste of the whole value
    // (CopyRequested, PasteRequested); Paste is enabled while the edit is writable and the
    // clipboard holds text. Default false: the menu does what a line edit's does.
    bool WholeValueMenu() const { return wholeValueMenu_; }
    void SetWholeValueMenu(bool value) { wholeValueMenu_ = value; }

    // The edit's own handling of a key: a line edit's, except that erasing a word does nothing.
    void TypeKey(QKeyEvent* event);

  signals:
    // The text changed, by the user or by program code.
    void Changed();
    // A key press, for a receiver that handles it in place of the edit (which then may give
    // the key, as it is or changed, to TypeKey). With nothing connected the edit handles it.
    void KeyPressed(QKeyEvent* event);
    // The context menu's Copy or Paste while WholeValueMenu is on.
    void CopyRequested();
    void PasteRequested();

  protected:
    void initStyleOption(QStyleOptionFrame* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    friend class TwaDigitGuard;
    void TextChanged(const QString& text);

    int maxLength_ = 2;
    bool wholeValueMenu_ = false;
    // The text before the change being checked: the guard compares against it.
    QString lastText_;
    // What ShowColor shows; invalid while the palette's colour shows.
    QColor shown_;
    bool painting_ = false;
};
