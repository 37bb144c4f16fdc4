// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the two demonstration forms have alike around their control: the components both
// place, the switches for the properties both controls share, and the handlers whose work is
// the same for either control.
//
// Form derives from MainForm and from ControlFormParts<Form, Control>, whose friend it makes,
// and names the member that holds its Control in a public static kControl. Its constructor
// calls LoadForm, which runs its CreateComponents (creating them in its own tab order, with
// CreateReadoutColumn, CreatePropertySwitches and CreateExtensionSwitches for the shared ones),
// LoadDesignSettings and BindHandlers. Control has ExitCheck, EnterNext,
// Gengo, DisplayError, CanEmpty, Yeardigit (yddigit2 or yddigit4), AutoSelect, EditGengo and
// SetEditEmpty.
#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>
#include <span>

#include "anchors.h"
#include "check_box.h"
#include "extension_switches.h"
#include "form_components.h"
#include "panel.h"
#include "speed_button.h"

class QObject;
class QWidget;

namespace wa {

class FontDialog;
class RadioGroup;
class StatusBar;

template <class Form, class Control>
class ControlFormParts {
  public:
    SpeedButton* SpeedButton1 = nullptr;
    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    SpeedButton* SpeedButton3 = nullptr;
    SpeedButton* SpeedButton4 = nullptr;
    SpeedButton* SpeedButton5 = nullptr;
    Panel* Panel3 = nullptr;
    SpeedButton* SpeedButton6 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    Panel* Panel7 = nullptr;
    CheckBox* CheckBox1 = nullptr;
    CheckBox* CheckBox2 = nullptr;
    CheckBox* CheckBox3 = nullptr;
    CheckBox* CheckBox4 = nullptr;
    CheckBox* CheckBox5 = nullptr;
    CheckBox* CheckBox6 = nullptr;
    CheckBox* CheckBox8 = nullptr;
    CheckBox* CheckBox20 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    ExtensionSwitches* GroupBox1 = nullptr;
    FontDialog* FontDialog1 = nullptr;

    // Each switch writes its box's new state.
    void CheckBox1Click(QObject*) { Switched().SetExitCheck(CheckBox1->isChecked()); }
    void CheckBox2Click(QObject*) { Switched().SetEnterNext(CheckBox2->isChecked()); }
    // Writes Gengo; a control holding a wrong input reports it, and the abort ends this handler
    // and the one that changed the box, the box and Gengo keeping their new values.
    void CheckBox3Click(QObject*) { Switched().SetGengo(CheckBox3->isChecked()); }
    void CheckBox4Click(QObject*) { Switched().SetDisplayError(CheckBox4->isChecked()); }
    void CheckBox5Click(QObject*) { Switched().SetCanEmpty(CheckBox5->isChecked()); }
    void CheckBox6Click(QObject*) {
        Switched().SetYeardigit(CheckBox6->isChecked() ? Control::yddigit2 : Control::yddigit4);
    }
    void CheckBox8Click(QObject*) { Switched().SetAutoSelect(CheckBox8->isChecked()); }
    // The era drop-down on or off; era display follows it and can only be switched on with it.
    void CheckBox20Click(QObject*) {
        const bool on = CheckBox20->isChecked();
        Switched().SetEditGengo(on);
        FollowEraDropDown(CheckBox3, on);
    }
    // "フォーカスセット": the control's first field that can take the focus gets it.
    void SpeedButton3Click(QObject*) { Switched().setFocus(Qt::OtherFocusReason); }
    // "入力クリア".
    void SpeedButton4Click(QObject*) { Switched().SetEditEmpty(); }
    // The font button.
    void SpeedButton6Click(QObject*) { ChooseFont(FontDialog1, &Switched()); }

  protected:
    // Loads the form as a stored design is read: the form is named "Form1", its components are
    // created, the control's stored settings applied, and the handlers bound.
    void LoadForm() {
        Form& form = Self();
        form.setObjectName(QStringLiteral("Form1"));
        form.CreateComponents();
        form.LoadDesignSettings();
        form.BindHandlers();
    }

    // The readout panels Panel1 and Panel2 and the buttons SpeedButton3 to SpeedButton5 in the
    // column at the form's left, in this tab order; checkCaption is SpeedButton5's.
    void CreateReadoutColumn(QWidget* form, const char* checkCaption) {
        Panel1 = MakeReadoutPanel(form, "Panel1", 70);
        Panel2 = MakeReadoutPanel(form, "Panel2", 93);
        SpeedButton3 =
            MakeSpeedButton(form, "SpeedButton3", QRect(27, 122, 105, 25), "フォーカスセット");
        SpeedButton4 = MakeSpeedButton(form, "SpeedButton4", QRect(27, 151, 105, 25), "入力クリア");
        SpeedButton5 = MakeSpeedButton(form, "SpeedButton5", QRect(27, 179, 105, 25), checkCaption);
    }

    // CheckBox1 to CheckBox6 at the top left of Panel7, in this tab order, unchecked.
    void CreatePropertySwitches() {
        CheckBox1 = MakeSwitch(Panel7, "CheckBox1", QRect(1, 2, 100, 17), "ExitCheck");
        CheckBox2 = MakeSwitch(Panel7, "CheckBox2", QRect(1, 25, 100, 17), "EnterNext");
        CheckBox3 = MakeSwitch(Panel7, "CheckBox3", QRect(1, 48, 100, 17), "和暦表示");
        CheckBox4 = MakeSwitch(Panel7, "CheckBox4", QRect(1, 72, 100, 17), "エラー表示");
        CheckBox5 = MakeSwitch(Panel7, "CheckBox5", QRect(1, 95, 100, 17), "空白許可");
        CheckBox6 = MakeSwitch(Panel7, "CheckBox6", QRect(1, 118, 100, 17), "年2桁表示");
    }

    // GroupBox1, the switches of the control's opt-in properties, in free space of the form at
    // topLeft; it keeps its distance to the form's left and bottom edges, as the switch panel.
    void CreateExtensionSwitches(QPoint topLeft, int width, std::span<const ExtensionSwitch> rows) {
        GroupBox1 = new ExtensionSwitches(&Self(), topLeft, width, &Switched(), rows);
        SetAnchors(GroupBox1, Anchor::Left | Anchor::Bottom);
    }

    // Binds the components to the handlers above; the form binds the rest.
    void BindSharedHandlers() {
        BindClicks(&Self(), CheckBox1, &ControlFormParts::CheckBox1Click, CheckBox2,
                   &ControlFormParts::CheckBox2Click, CheckBox3, &ControlFormParts::CheckBox3Click,
                   CheckBox4, &ControlFormParts::CheckBox4Click, CheckBox5,
                   &ControlFormParts::CheckBox5Click, CheckBox6, &ControlFormParts::CheckBox6Click,
                   CheckBox8, &ControlFormParts::CheckBox8Click, CheckBox20,
                   &ControlFormParts::CheckBox20Click, SpeedButton3,
                   &ControlFormParts::SpeedButton3Click, SpeedButton4,
                   &ControlFormParts::SpeedButton4Click, SpeedButton6,
                   &ControlFormParts::SpeedButton6Click);
    }

    // The first steps of FormShow, in this order: CheckBox1 to CheckBox6 each show their
    // property. A box whose state changes runs its handler, and an EAbort from one ends the
    // rest.
    void ShowPropertySwitches() {
        CheckBox1->SetState(Switched().ExitCheck());
        CheckBox2->SetState(Switched().EnterNext());
        CheckBox3->SetState(Switched().Gengo());
        CheckBox4->SetState(Switched().DisplayError());
        CheckBox5->SetState(Switched().CanEmpty());
        CheckBox6->SetState(Switched().Yeardigit() == Control::yddigit2);
    }

  private:
    Form& Self() { return static_cast<Form&>(*this); }
    Control& Switched() { return *(Self().*Form::kControl); }
};

}  // namespace wa
