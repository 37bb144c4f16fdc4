// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The main form of the date-time entry demonstration: one era date-time control, switches for
// its properties, buttons that put values into it and read them out, and panels and a status
// bar that show what it returns.
#pragma once

#include <QString>

#include "control_form_parts.h"
#include "main_form.h"

class TwaDateEdit;

namespace wa {
class ComboBox;
}  // namespace wa

// The components and handlers it shares with the period form come from wa::ControlFormParts:
// SpeedButton1, Panel1, Panel2, SpeedButton3 to SpeedButton6, Panel3, StatusBar1, Panel7,
// CheckBox1 to CheckBox6, CheckBox8, CheckBox20, RadioGroup1, GroupBox1 and FontDialog1;
// CheckBox1Click to CheckBox6Click, CheckBox8Click, CheckBox20Click, SpeedButton3Click,
// SpeedButton4Click and SpeedButton6Click.
class TForm1 : public wa::MainForm, public wa::ControlFormParts<TForm1, TwaDateEdit> {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    wa::SpeedButton* SpeedButton2 = nullptr;
    TwaDateEdit* waDateEdit1 = nullptr;
    static constexpr TwaDateEdit* TForm1::*kControl = &TForm1::waDateEdit1;
    wa::CheckBox* CheckBox7 = nullptr;
    wa::CheckBox* CheckBox21 = nullptr;
    wa::Panel* Panel4 = nullptr;
    wa::ComboBox* ComboBox1 = nullptr;
    wa::Panel* Panel5 = nullptr;
    wa::ComboBox* ComboBox2 = nullptr;
    wa::Panel* Panel6 = nullptr;
    wa::ComboBox* ComboBox3 = nullptr;

    // Makes every switch show the control's setting; the switches whose state changes run their
    // handlers, which write the setting back (and turn era display on, see CheckBox20Click).
    void FormShow(QObject* Sender) override;

    void CheckBox7Click(QObject* Sender);
    void CheckBox21Click(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    // Shared by the three label boxes: the sender's text becomes its caption.
    void ComboBox1Change(QObject* Sender);
    // Puts the current date and time into the control.
    void SpeedButton1Click(QObject* Sender);
    // Puts the birth date of someone two years old tomorrow into the control and shows the
    // ordinary and the legal age on today.
    void SpeedButton2Click(QObject* Sender);
    // Reads the value and every value property into the status bar, or lists the error kinds
    // of a wrong input in a box of its own when the control shows none.
    void SpeedButton5Click(QObject* Sender);

  private:
    friend class wa::ControlFormParts<TForm1, TwaDateEdit>;
    void CreateComponents();
    void LoadDesignSettings();
    void BindHandlers();
    QString ValueReadout();
};
