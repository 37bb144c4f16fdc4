// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Running a program's main form.
#pragma once

#include <QIcon>
#include <QString>

#include "abort.h"
#include "application.h"

namespace wa {

class MainForm;

// Shows form and runs the event loop until it closes; returns the loop's exit status.
//
// With the environment variable WA_SCREENSHOT set to a file path (a check of the real window),
// the form is shown, saved as a PNG picture of its window once it is on the screen, and closed;
// the status is then 0, or 3 when the picture could not be written. With WA_EXIT_AFTER_FIRST_PAINT
// set, the loop ends with status 0 right after the form's first paint (a start-up measure).
int RunMainForm(MainForm& form);

// What the desktop knows a program by.
struct ProgramIdentity {
    // The executable's name; on X11 also the class of its windows (StartupWMClass).
    const char* name;
    // The reverse-DNS id of its desktop entry, which is also the name of its icon.
    const char* desktopId;
};

// The icon the program carries as resources, :/icons/hicolor/SIZExSIZE/apps/DESKTOPID.png in
// every size there is: the same pictures as the installed icon theme's. Null when there is none.
QIcon ProgramIcon(const QString& desktopId);

// Gives the running application the identity's name, desktop entry and icon, which every
// window then shows. Needs the QApplication.
void ApplyProgramIdentity(const ProgramIdentity& identity);

// A whole program: the application object with the program's identity, then Form (a MainForm)
// as the one main form, run by RunMainForm until it closes. A silent abort from creating the
// form ends the program with status 0, as the event loop would have dropped it.
template <class Form>
int RunProgram(int argc, char** argv, const ProgramIdentity& identity) {
    Application application(argc, argv);
    ApplyProgramIdentity(identity);
    int status = 0;
    DropAbort([&] {
        Form form;
        status = RunMainForm(form);
    });
    return status;
}

}  // namespace wa
