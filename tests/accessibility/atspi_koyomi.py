# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
"""Reads the real Koyomi window over the AT-SPI bus as a screen reader would: the date-time
control is found by its accessible name, its fields by their Japanese names, and a field's text
follows a button pressed through the bus. Exits non-zero with a message on the first fault."""
import sys
import time

import pyatspi

FIELDS = [("combo box", "元号"), ("text", "年"), ("text", "月"), ("text", "日")]


def wait_for(find, what, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"not found over AT-SPI: {what}")


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def descendant(node, role, name):
    return pyatspi.findDescendant(
        node, lambda n: n is not None and n.getRoleName() == role and n.name == name)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    app = wait_for(lambda: application("koyomi"), "the koyomi application")
    control = wait_for(lambda: descendant(app, "panel", "日付時刻入力"), "the date-time control")
    fields = [(child.getRoleName(), child.name) for child in control]
    if fields != FIELDS:
        sys.exit(f"the control's fields read {fields}, expected {FIELDS}")
    if control.description != "元号、年、月、日":
        sys.exit(f"the control is described as {control.description!r}")

    year = control[1]
    button = descendant(app, "push button", "現在の日付時刻をセット")
    if button is None:
        sys.exit("no button to set the current date and time")
    button.queryAction().doAction(0)
    shown = wait_for(lambda: text_of(year) or None, "a year in the year field", 10)
    if not shown.isdigit():
        sys.exit(f"the year field reads {shown!r}")
    print("fields:", ", ".join(name for _, name in fields), "| year:", shown)


main()
