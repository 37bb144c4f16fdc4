// The main form of the date-time entry demonstration: one era date-time control, switches for
// its properties, buttons that put values into it and read them out, and panels and a status
// bar that show what it returns.
#pragma once

#include <QString>

#include "main_form.h"

class TwaDateEdit;

namespace wa {
class CheckBox;
class ComboBox;
class FontDialog;
class Panel;
class RadioGroup;
class SpeedButton;
class StatusBar;
}  // namespace wa

class TForm1 : public wa::MainForm {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    wa::SpeedButton* SpeedButton1;
    wa::SpeedButton* SpeedButton2;
    wa::Panel* Panel1;
    wa::Panel* Panel2;
    wa::SpeedButton* SpeedButton3;
    wa::SpeedButton* SpeedButton4;
    wa::SpeedButton* SpeedButton5;
    wa::Panel* Panel3;
    TwaDateEdit* waDateEdit1;
    wa::SpeedButton* SpeedButton6;
    wa::StatusBar* StatusBar1;
    wa::Panel* Panel7;
    wa::CheckBox* CheckBox1;
    wa::CheckBox* CheckBox2;
    wa::CheckBox* CheckBox3;
    wa::CheckBox* CheckBox4;
    wa::CheckBox* CheckBox5;
    wa::CheckBox* CheckBox6;
    wa::CheckBox* CheckBox7;
    wa::CheckBox* CheckBox8;
    wa::CheckBox* CheckBox20;
    wa::CheckBox* CheckBox21;
    wa::RadioGroup* RadioGroup1;
    wa::Panel* Panel4;
    wa::ComboBox* ComboBox1;
    wa::Panel* Panel5;
    wa::ComboBox* ComboBox2;
    wa::Panel* Panel6;
    wa::ComboBox* ComboBox3;
    wa::FontDialog* FontDialog1;

    // Makes every switch show the control's setting; the switches whose state changes run their
    // handlers, which write the setting back (and turn era display on, see CheckBox20Click).
    void FormShow(QObject* Sender) override;

    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    // Writes Gengo; on a wrong input the control reports it and the abort ends this handler
    // and the one that changed the box, the box and Gengo keeping their new values.
    void CheckBox3Click(QObject* Sender);
    void CheckBox4Click(QObject* Sender);
    void CheckBox5Click(QObject* Sender);
    void CheckBox6Click(QObject* Sender);
    void CheckBox7Click(QObject* Sender);
    void CheckBox8Click(QObject* Sender);
    // The era drop-down on or off; era display follows it and can only be switched on with it.
    void CheckBox20Click(QObject* Sender);
    void CheckBox21Click(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    // Shared by the three label boxes: the sender's text becomes its caption.
    void ComboBox1Change(QObject* Sender);
    // Puts the current date and time into the control.
    void SpeedButton1Click(QObject* Sender);
    // Puts the birth date of someone two years old tomorrow into the control and shows the
    // ordinary and the legal age on today.
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    // Reads the value and every value property into the status bar, or lists the error kinds
    // of a wrong input in a box of its own when the control shows none.
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);

  private:
    void CreateComponents();
    void LoadDesignSettings();
    void BindHandlers();
    QString ValueReadout();
};
