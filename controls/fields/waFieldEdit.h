// A numeric field of the controls: one line, right-aligned, no input method. Whatever way the
// user enters text (keys, paste, the context menu, the middle button, drag and drop), only
// ASCII digits go in, and no more than MaxLength of them; text written by program code is
// taken as it is. Keys and focus changes go to the owning control's field handlers; so do the
// context menu's Copy and Paste of a control that keeps its whole value on the clipboard.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include "waControlsExport.h"

class TwaFieldHost;

class WA_CONTROLS_EXPORT TwaFieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TwaFieldEdit(TwaFieldHost* host);

    // The most characters the user can bring the text to; default 2. Lowering it below the
    // length of the current text keeps the text's last MaxLength characters (a four-digit year
    // becomes its two-digit form), as a program write.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);

    // The background colour; default the palette's base colour.
    QColor Color() const;
    void SetColor(const QColor& value);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    friend class TwaDigitGuard;
    friend class TwaFieldHost;
    void TextChanged(const QString& text);

    // Null once the control is being destroyed: from then on nothing reaches its handlers.
    TwaFieldHost* host_;
    int maxLength_ = 2;
    // The text before the change being checked: the guard compares against it.
    QString lastText_;
};
