// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The main form of the period entry demonstration: one quarter and half-year period control,
// switches for its properties, buttons that put today into it, focus it and clear it, and two
// panels that show the first and last day of the chosen period.
#pragma once

#include "control_form_parts.h"
#include "main_form.h"

class TwaShihanEdit;

// The components and handlers it shares with the date-time form come from
// wa::ControlFormParts: SpeedButton1, Panel1, Panel2, SpeedButton3 to SpeedButton6, Panel3,
// StatusBar1, Panel7, CheckBox1 to CheckBox6, CheckBox8, CheckBox20, RadioGroup1, GroupBox1
// and FontDialog1; CheckBox1Click to CheckBox6Click, CheckBox8Click, CheckBox20Click,
// SpeedButton3Click, SpeedButton4Click and SpeedButton6Click.
class TForm1 : public wa::MainForm, public wa::ControlFormParts<TForm1, TwaShihanEdit> {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    TwaShihanEdit* waShihanEdit1 = nullptr;
    static constexpr TwaShihanEdit* TForm1::*kControl = &TForm1::waShihanEdit1;

    // Makes every switch show the control's setting; the switches whose state changes run their
    // handlers, which write the same setting back, so the control is left as designed.
    void FormShow(QObject* Sender) override;

    // A new style empties the control; the panels keep their texts.
    void RadioGroup1Click(QObject* Sender);
    // Puts today into the control, which selects the year and the period holding it.
    void SpeedButton1Click(QObject* Sender);
    // Shows the first and last day of the chosen period, or empties both panels for an empty
    // control. A wrong input ends in the control's abort with the panels left as they were.
    void SpeedButton5Click(QObject* Sender);

  private:
    friend class wa::ControlFormParts<TForm1, TwaShihanEdit>;
    void CreateComponents();
    void LoadDesignSettings();
    void BindHandlers();
};
