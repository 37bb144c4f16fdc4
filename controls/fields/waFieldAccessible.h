// A control of fields for assistive technology: a group whose children are its shown fields, in
// keyboard order, without the unit captions, whose text is in the fields' names (see
// TwaFieldLayout::NameFields).
#pragma once

// Gives every widget of class className, or of a class derived from it, that interface. The
// first call installs it, for its class; className lives as long as the program (a meta-object's
// class name).
void InstallFieldsAccessibility(const char* className);
