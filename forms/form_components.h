// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The components both demonstration forms build alike: each named after itself (its
// objectName) and placed at its designed pixel bounds, the two readout panels, the silver panel
// that holds the control with its font button, the switch panel and its check boxes, the
// status bar, the font dialog, the anchors they keep when the window is resized, and the two
// handlers whose work is the same for either control.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QObject;
class QWidget;
class TwaFieldHost;

namespace wa {

class CheckBox;
class FontDialog;
class Panel;
class SpeedButton;
class StatusBar;

// A form's texts, written as UTF-8 literals.
QString Utf8(const char* text);

// Names component and places it in its parent's client area; returns it.
template <class Component>
Component* Placed(Component* component, const char* name, const QRect& place) {
    component->setObjectName(QString::fromLatin1(name));
    component->setGeometry(place);
    return component;
}

// Binds the click of each component (anything with SetOnClick) to the form's handler that
// follows it: BindClicks(form, CheckBox1, &TForm1::CheckBox1Click, SpeedButton1, ...).
template <class Form, class Component, class Handler, class... More>
void BindClicks(Form* form, Component* component, Handler handler, More... more) {
    component->SetOnClick(std::bind_front(handler, form));
    if constexpr (sizeof...(more) > 0)
        BindClicks(form, more...);
}

SpeedButton* MakeSpeedButton(QWidget* parent, const char* name, const QRect& place,
                             const char* caption);
// 156 x 22 at x 3: no caption at start, text left-aligned, inner bevel raised, outer lowered.
Panel* MakeReadoutPanel(QWidget* parent, const char* name, int top);
// Panel3, the silver panel the control sits on: inner bevel lowered, outer a flat space. With
// paintsBackground false it shows its parent's background instead of its silver.
Panel* MakeControlPanel(QWidget* parent, const QRect& place, bool paintsBackground);
// SpeedButton6: the font picture, no caption.
SpeedButton* MakeFontButton(QWidget* parent, const QRect& place);
// Panel7, which holds the switches: no caption, no bevel.
Panel* MakeSwitchPanel(QWidget* parent, const QRect& place);
CheckBox* MakeSwitch(QWidget* parent, const char* name, const QRect& place, const char* caption);
// StatusBar1: two empty panels of 50 pixels.
StatusBar* MakeStatusBar(QWidget* parent, const QRect& place);
// FontDialog1, starting from the form font at 12 pixels.
FontDialog* MakeFontDialog(QWidget* owner);

// The design settings both forms store for their control that start the reading of its
// settings: its place on the control panel and the form font at a character height of 21
// pixels. Call inside the control's reading scope, before its own settings.
void PlaceDesignedControl(TwaFieldHost& control, const QRect& place);
// The design settings of the field handling both forms store alike, each the control's
// default: AutoSelect, DropDownKey and EnterNext on, ExitCheck off, fields white, aqua while
// focused, white on gray while disabled, and the fields tab stops. Call inside the control's
// reading scope, after its own settings.
void ApplyFieldHostDesign(TwaFieldHost& control);

// The control panel keeps its distance to all four edges of the form, the font button to the
// control panel's right and bottom edges, the switch panel to the form's left and bottom, and
// the status bar runs along the bottom across the full width. Call once every component is
// placed and the form has its designed size.
void AnchorFormParts(Panel* controlPanel, SpeedButton* fontButton, Panel* switchPanel,
                     StatusBar* statusBar);

// The second half of the era drop-down switch, after it has written EditGengo: era display
// follows it (eraDisplay's state is set, running its handler when it changes) and can only be
// switched on again with it. An EAbort from eraDisplay's handler ends this with the box left
// as it was enabled before, which is how a wrong input greys out a checked box.
void FollowEraDropDown(CheckBox* eraDisplay, bool on);

// The font button: the dialog starts from control's font, and a confirmed choice becomes the
// control's font; a cancel changes nothing.
void ChooseFont(FontDialog* dialog, QWidget* control);

}  // namespace wa
