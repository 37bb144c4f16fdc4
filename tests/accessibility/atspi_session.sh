#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The WaControls developers
# SPDX-License-Identifier: MIT
# atspi_session.sh PROGRAM CLIENT: inside a D-Bus session of its own (dbus-launch), starts the
# accessibility bus, the program with Qt's AT-SPI bridge on, and the client, whose exit status
# is the result. Run it in a virtual display.
set -u
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
program=$!
/usr/bin/python3 "$2"
status=$?
kill "$program" "$launcher" 2>/dev/null
wait "$program" "$launcher" 2>/dev/null
exit "$status"
