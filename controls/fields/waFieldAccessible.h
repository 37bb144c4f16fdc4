// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A control of fields for assistive technology: a group whose children are its shown fields, in
// keyboard order, without the unit captions, whose text is in the fields' names (see
// TwaFieldLayout::NameFields).
#pragma once

#include <QEvent>

// Gives every widget of class className, or of a class derived from it, that interface. The
// first call installs it, for its class; className lives as long as the program (a meta-object's
// class name). The interface sends the control an event of FieldNamesWantedEventType before it
// reads the control's names or children, and sends one to every such control when assistive
// technology becomes active: the control then gives itself and its fields the names that wait
// for assistive technology (TwaFieldLayout::GiveNames).
void InstallFieldsAccessibility(const char* className);

// The type of the event that asks a control for its fields' names.
QEvent::Type FieldNamesWantedEventType();

// Whether assistive technology is active: as the platform says, or as the platform last told
// the application (QAccessible::setActive), which the platform's own answer may not follow.
bool FieldsAccessibilityActive();
