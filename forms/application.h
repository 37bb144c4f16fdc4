// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The one application object of a program and what it sets up before the first form exists.
#pragma once

#include <QApplication>
#include <QFont>

namespace wa {

// The family the forms are designed in. It is rarely installed; InstallFormFontSubstitutions
// makes Qt draw it with a Japanese gothic that is.
inline constexpr const char* kFormFontFamily = "ＭＳ Ｐゴシック";

// Maps kFormFontFamily to VL Gothic or, where VL Gothic is not installed, to every installed
// Japanese gothic, those with half-width digits first, so that the forms keep their designed
// widths as far as the system's gothics allow. Harmless to call more than once. Needs a
// QGuiApplication.
void InstallFormFontSubstitutions();

// kFormFontFamily at a character height of pixelHeight pixels (dots, not points, so that the
// forms keep their pixel layout at any screen resolution).
QFont FormFont(int pixelHeight);

// The program's QApplication. Construction installs the form font substitutions, a Japanese
// default locale and Qt's own Japanese translations; the controls install the message sink
// that shows the modal information box when the first is made. notify() is the last net for the
// silent abort: an EAbort that reaches it is dropped without a message. Every handler still catches
// the abort itself (wa::DropAbort); the net only keeps a missed one from ending the program.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace wa
