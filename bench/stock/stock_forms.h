// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The two programs' main forms as someone would build them from Qt's stock widgets alone: the
// same widgets by kind and count, names, places, texts, tooltips, fonts and window size, with one
// QDateTimeEdit in place of Koyomi's date-time control and an era drop-down, a year spin box, a
// caption and a period drop-down in place of Kibetsu's period control. They are the yardstick
// of the programs' start; nothing of them is wired to do anything.
#pragma once

class QWidget;

namespace stock {

// Builds Koyomi's form on form, a top-level widget without children: its title, size, colours
// and font, and every widget in the real form's order.
void BuildKoyomiForm(QWidget& form);
// The same for Kibetsu's form.
void BuildKibetsuForm(QWidget& form);

}  // namespace stock
