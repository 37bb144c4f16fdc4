// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the tests of the demonstration forms share: a test main that runs the suite under the
// programs' own application object, so that the font substitutions and the locale are those of
// the real programs, with an abort net that fails the test instead of dropping the abort; a
// clock pinned for one test; and an answer to the next font dialog.
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDialog>
#include <QString>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "abort.h"
#include "application.h"
#include "date_time.h"

#define WA_FORMS_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {            \
        forms_test::Application app(argc, argv); \
        TestClass test;                          \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&test, argc, argv);  \
    }

namespace forms_test {

// The programs' application object, except that a silent abort reaching it fails the running
// test: every handler of the forms drops the abort itself, and one that reaches the net is a
// missing guard.
class Application : public wa::Application {
  public:
    using wa::Application::Application;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const wa::EAbort&) {
            QTest::qFail("a silent abort reached the application object", __FILE__, __LINE__);
            return true;
        }
    }
};

inline QString Q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Pins the program's clock for one test and lets it go again.
class PinnedClock {
  public:
    explicit PinnedClock(wa::TDateTime value) { wa::PinClock(value); }
    ~PinnedClock() { wa::PinClock(std::nullopt); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};

// How the next font dialog is answered.
enum class FontAnswer { Cancel, ConfirmAsShown, ConfirmChosen };

// Answers the next font dialog once it is up: cancels it, confirms the font it showed, or
// confirms chosen. context is the test object; shown, when given, receives the font the dialog
// showed when it came up.
inline void AnswerFontDialog(QObject* context, FontAnswer answer, const QFont& chosen = QFont(),
                             QFont* shown = nullptr) {
    QTimer::singleShot(0, context, [answer, chosen, shown] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (shown)
            *shown = dialog->currentFont();
        if (answer == FontAnswer::Cancel) {
            dialog->reject();
            return;
        }
        if (answer == FontAnswer::ConfirmChosen)
            dialog->setCurrentFont(chosen);
        dialog->accept();
    });
}

}  // namespace forms_test
