// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The main form of a program: one resizable window with a title bar, a system menu and a close
// box only, the button-face colour and the form font, laid out in pixels.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

namespace wa {

class MainForm : public QWidget {
    Q_OBJECT

  public:
    // clientSize is the designed size of the client area; the components are placed in it.
    MainForm(const QString& caption, QSize clientSize, QWidget* parent = nullptr);

  protected:
    // Runs once, when the window first shows, before it is centred and becomes visible; a
    // silent abort that ends it is dropped. The window then gives the keyboard focus to the
    // first component in tab order that can take it, unless FormShow has put it somewhere.
    virtual void FormShow(QObject* Sender) = 0;

    void showEvent(QShowEvent* event) override;

  private:
    void CentreOnScreen();
    void FocusFirstTabStop();

    bool shown_ = false;
};

}  // namespace wa
