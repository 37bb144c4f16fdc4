// Running a program's main form.
#pragma once

namespace wa {

class MainForm;

// Shows form and runs the event loop until it closes; returns the loop's exit status.
//
// With the environment variable WA_SCREENSHOT set to a file path (a check of the real window),
// the form is shown, saved as a PNG picture of its window once it is on the screen, and closed;
// the status is then 0, or 3 when the picture could not be written.
int RunMainForm(MainForm& form);

}  // namespace wa
