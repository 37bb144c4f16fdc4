// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The keys the date-time control answers itself, beyond the rules every field follows: today's
// date (Ctrl+;) and the current time (Ctrl+:, with or without Shift, which a keyboard may need
// for the colon), and the calendar (Alt+Down, F4).
#pragma once

#include <Qt>

#include <optional>

enum class TwaDateKey { TodayDate, TodayTime, OpenCalendar };

// What key with modifiers asks for; nullopt for any other key. The keypad modifier is ignored.
std::optional<TwaDateKey> DateKeyOf(int key, Qt::KeyboardModifiers modifiers);
