// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "form_components.h"

#include <QColor>
#include <QWidget>

#include "anchors.h"
#include "application.h"
#include "check_box.h"
#include "font_dialog.h"
#include "font_picture.h"
#include "panel.h"
#include "speed_button.h"
#include "status_bar.h"
#include "waFieldHost.h"

namespace wa {

// Creates the components of a form and gives them their designed look. The Make functions for
// visible parts pass the new component through Placed, which sets its name and bounds and returns
// the same pointer for further settings. Captions are decoded here as UTF-8, while Placed reads
// object names as Latin-1. The remaining functions work on components that already exist: they
// configure the control, set anchors, and carry out two shared click actions.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

SpeedButton* MakeSpeedButton(QWidget* parent, const char* name, const QRect& place,
                             const char* caption) {
    return Placed(new SpeedButton(Utf8(caption), parent), name, place);
}

// Only top varies, so these panels line up in one column covering x 3 to 158.
Panel* MakeReadoutPanel(QWidget* parent, const char* name, int top) {
    auto* panel = Placed(new Panel(parent), name, QRect(3, top, 156, 22));
    panel->SetCaptionAlignment(Qt::AlignLeft);
    panel->SetBevelInner(Bevel::Raised);
    panel->SetBevelOuter(Bevel::Lowered);
    return panel;
}

Panel* MakeControlPanel(QWidget* parent, const QRect& place, bool paintsBackground) {
    auto* panel = Placed(new Panel(parent), "Panel3", place);
    panel->SetBevelInner(Bevel::Lowered);
    panel->SetBevelOuter(Bevel::Space);
    panel->SetColor(QColor(192, 192, 192));
    // The two flags are opposites: the silver set above shows only when false is passed here.
    panel->SetParentBackground(!paintsBackground);
    return panel;
}

SpeedButton* MakeFontButton(QWidget* parent, const QRect& place) {
    auto* button = Placed(new SpeedButton(QString(), parent), "SpeedButton6", place);
    button->SetPicture(FontIcon(), kFontPictureSize);
    return button;
}

Panel* MakeSwitchPanel(QWidget* parent, const QRect& place) {
    auto* panel = Placed(new Panel(parent), "Panel7", place);
    panel->SetBevelInner(Bevel::None);
    panel->SetBevelOuter(Bevel::None);
    return panel;
}

CheckBox* MakeSwitch(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    return Placed(new CheckBox(Utf8(caption), parent), name, place);
}

StatusBar* MakeStatusBar(QWidget* parent, const QRect& place) {
    auto* bar = Placed(new StatusBar(parent), "StatusBar1", place);
    bar->SetPanelWidths({50, 50});
    return bar;
}

FontDialog* MakeFontDialog(QWidget* owner) {
    // The dialog component is a QObject without geometry, so it cannot go through Placed and is
    // named directly. owner becomes its QObject parent and deletes it.
    auto* dialog = new FontDialog(owner);
    dialog->setObjectName(QStringLiteral("FontDialog1"));
    dialog->SetFont(FormFont(12));
    return dialog;
}

void PlaceDesignedControl(TwaFieldHost& control, const QRect& place) {
    control.setGeometry(place);
    control.setFont(FormFont(21));
}

// Each value is written out even where it equals the control's default, so the result does not
// depend on what was set before.
void ApplyFieldHostDesign(TwaFieldHost& control) {
    control.SetAutoSelect(true);
    control.SetDisableColor(QColor(128, 128, 128));
    control.SetDisableFontColor(Qt::white);
    control.SetDropDownKey(true);
    control.SetEnterNext(true);
    control.SetExitCheck(false);
    control.SetFocusedColor(QColor(0, 255, 255));
    control.SetTabStop(true);
    control.SetColor(Qt::white);
}

void AnchorFormParts(Panel* controlPanel, SpeedButton* fontButton, Panel* switchPanel,
                     StatusBar* statusBar) {
    // Anchoring opposite edges stretches a part, anchoring one edge moves it. When the form grows
    // 40 pixels wider, this panel widens by 40 and the font button shifts right by 40.
    SetAnchors(controlPanel, Anchor::Left | Anchor::Top | Anchor::Right | Anchor::Bottom);
    SetAnchors(fontButton, Anchor::Right | Anchor::Bottom);
    SetAnchors(switchPanel, Anchor::Left | Anchor::Bottom);
    // Aligned to the bottom edge across the full width.
    SetAnchors(statusBar, Anchor::Left | Anchor::Right | Anchor::Bottom);
}

void FollowEraDropDown(CheckBox* eraDisplay, bool on) {
    // This has to precede setEnabled: an exception leaving the box's handler then skips the next
    // line and the enabled state is untouched.
    eraDisplay->SetState(on);
    eraDisplay->setEnabled(on);
}

void ChooseFont(FontDialog* dialog, QWidget* control) {
    // Loaded anew on each call, so neither the 12 pixel starting font nor an earlier choice
    // carries over. Execute also returns true when the user confirms without a change, and the
    // control then gets its own font again.
    dialog->SetFont(control->font());
    if (dialog->Execute())
        control->setFont(dialog->Font());
}

}  // namespace wa
