// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The font dialog of a form: a component that is not shown on the form, holds a font and lets
// the user pick another in a modal dialog.
#pragma once

#include <QFont>
#include <QObject>

class QWidget;

namespace wa {

class FontDialog : public QObject {
    Q_OBJECT

  public:
    // owner (not null) is the form: it owns the component and the dialog is modal over it.
    explicit FontDialog(QWidget* owner);

    // Default the application's font.
    QFont Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }

    // Shows the dialog, modally, starting from Font(), in the family it is drawn in. On
    // confirmation Font() becomes the chosen font (and stays as it was when the user changed
    // nothing) and the answer is true; on cancel nothing changes and the answer is false.
    bool Execute();

  private:
    QWidget* owner_;
    QFont font_;
};

}  // namespace wa
