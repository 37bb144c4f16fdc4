// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A control of fields for assistive technology: a group whose children are its shown fields, in
// keyboard order, without the unit captions, whose text is in the fields' names (see
// TwaFieldLayout::NameFields).
#pragma once

class QWidget;

// Gives every widget of class className, or of a class derived from it, that interface. The
// first call installs it, for its class; className lives as long as the program (a meta-object's
// class name). giveNames(control) gives the control and its fields the names that wait for
// assistive technology (TwaFieldLayout::GiveNames): the interface calls it before it reads the
// control's names or children, and for every such control when assistive technology becomes
// active.
void InstallFieldsAccessibility(const char* className, void (*giveNames)(QWidget* control));

// Whether assistive technology is active: as the platform says, or as the platform last told
// the application (QAccessible::setActive), which the platform's own answer may not follow.
bool FieldsAccessibilityActive();
