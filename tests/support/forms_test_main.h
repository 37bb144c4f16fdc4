// What the tests of the demonstration forms share: a test main that runs the suite under the
// programs' own application object, so that the font substitutions, the locale and the abort
// net are those of the real programs; a clock pinned for one test; and an answer to the next
// font dialog.
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDialog>
#include <QString>
#include <QTest>
#include <QTimer>
#include <optional>
#include <string>

#include "application.h"
#include "date_time.h"

#define WA_FORMS_TEST_MAIN(TestClass)           \
    int main(int argc, char** argv) {           \
        wa::Application app(argc, argv);        \
        TestClass test;                         \
        QTEST_SET_MAIN_SOURCE_PATH              \
        return QTest::qExec(&test, argc, argv); \
    }

namespace forms_test {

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
