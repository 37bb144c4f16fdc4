// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Acts as the user of the README's example, which is built from the README itself with its
// main() renamed: once the example's window is up, types a date, checks it, types a wrong
// month, checks again and answers the message box, then ends the example's event loop with 0,
// or with 1 and a message at the first thing that is not as the README says.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <WaControls/waDateEdit.h>

#include "consumer_checks.h"

int example_main(int argc, char** argv);

namespace {

void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

int Scenario() {
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->findChild<TwaDateEdit*>())
            window = top;
    }
    if (!window || !QTest::qWaitForWindowExposed(window))
        return Fail("the example shows no window");
    auto* birthday = window->findChild<TwaDateEdit*>();
    auto* shown = window->findChild<QLabel*>();
    auto* check = window->findChild<QPushButton*>();
    if (!birthday || !shown || !check)
        return Fail("the example's window lacks its widgets");

    const BoxAnswerer user;

    Type(birthday->YearEdit(), QStringLiteral("2001"));
    Type(birthday->MonthEdit(), QStringLiteral("2"));
    Type(birthday->DayEdit(), QStringLiteral("3"));
    if (shown->text() != QStringLiteral("2001-02-03T00:00:00"))
        return std::fprintf(stderr, "typing told %s\n", qPrintable(shown->text())), 1;
    QTest::mouseClick(check, Qt::LeftButton);
    if (shown->text() != QStringLiteral("生年月日 2001-02-03") || user.answered != 0)
        return std::fprintf(stderr, "the check of 2001-02-03 showed %s\n",
                            qPrintable(shown->text())),
               1;

    // On the way to 13 the month is 1, a date that would validate; 13 is none and tells nothing.
    Type(birthday->MonthEdit(), QStringLiteral("13"));
    if (shown->text() != QStringLiteral("2001-01-03T00:00:00"))
        return std::fprintf(stderr, "typing 13 told %s\n", qPrintable(shown->text())), 1;
    QTest::mouseClick(check, Qt::LeftButton);
    if (user.answered != 1 || shown->text() != QStringLiteral("2001-01-03T00:00:00"))
        return Fail("month 13 was not refused with a message box");
    // The window's focus, which stays where the report put it while the box had the activation.
    if (window->focusWidget() != birthday->YearEdit())
        return Fail("the focus is not on the year after the refusal");
    return 0;
}

void Drive() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(Scenario()); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Drive)

int main(int argc, char** argv) {
    return example_main(argc, argv);
}
