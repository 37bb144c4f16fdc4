// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period entry control: an era drop-down, a year field, its caption ("年度" or "年") and a
// drop-down for a quarter or half-year, in one row. The value, its validation and its display
// live in wa::ShihanEditValue; the arithmetic of the layout in wa::LayoutShihanEdit. The widget
// builds the children at its first parent, lays them out and sizes itself, refusing every
// other size change. It shares its field handling with the date-time control; unlike that one,
// Delete on a drop-down raises no OnChange, entering a field leaves Focused alone (only
// FocusField sets it), and a mouse-wheel turn is swallowed while a combo box has the focus.
//
// Until the control has a parent it has no children: its writers only store (the first parent
// sets every default again), and its value reads return what is stored without validating.
//
// Reading FirstDate, LastDate, GengoYear, Year, GengoStr, GengoYearStr, YearStr or ShihanStr
// validates the fields first, and so does writing Gengo while the control holds a value;
// writing Date may find a date without a period. A fault is shown in a message box (with an
// empty caption) when DisplayError is set, the focus goes to the field at fault, and the call
// ends in wa::EAbort, which the caller catches (or Qt's event loop never sees, since every
// handler of the control drops it). The same holds for these through the meta-object system.
// Validate() checks the fields the same way without the abort; a host slot that reads anyway
// runs its body through wa::DropAbort (abort.h).
//
// The Qt face beside these: firstDateValue() and lastDateValue() read the period as QDate,
// SetDateValue() writes a date. periodChanged() tells when the period that reads of FirstDate
// and LastDate would return changes, by a write or by the user's editing: an edit counts as
// soon as the fields form a period that would validate, found without any report, message box
// or focus move. Fields that would not validate tell nothing and keep the last period told; an
// empty control tells two invalid dates. Nothing is told while reading or designing.
#pragma once

#include <QDate>
#include <QString>

#include "shihan_edit_value.h"
#include "waControlsExport.h"
#include "waDateEditLabel.h"
#include "waEraFieldHost.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"

class WA_CONTROLS_EXPORT TwaShihanEdit : public TwaEraFieldHost {
    Q_OBJECT
    Q_PROPERTY(
        TwaShihanEditStyle EditStyle READ EditStyle WRITE SetEditStyle NOTIFY EditStyleChanged)
    Q_PROPERTY(bool EditGengo READ EditGengo WRITE SetEditGengo NOTIFY EditGengoChanged)
    Q_PROPERTY(TwaYeardigitsSet Yeardigit READ Yeardigit WRITE SetYeardigit NOTIFY YeardigitChanged)

    Q_PROPERTY(double Date READ Date WRITE SetDate NOTIFY DateChanged)
    Q_PROPERTY(double FirstDate READ FirstDate NOTIFY periodChanged)
    Q_PROPERTY(double LastDate READ LastDate NOTIFY periodChanged)
    Q_PROPERTY(int GengoYear READ GengoYear NOTIFY periodChanged)
    Q_PROPERTY(int Year READ Year NOTIFY periodChanged)
    Q_PROPERTY(QString GengoStr READ GengoStr NOTIFY periodChanged)
    Q_PROPERTY(QString GengoYearStr READ GengoYearStr NOTIFY periodChanged)
    Q_PROPERTY(QString YearStr READ YearStr NOTIFY periodChanged)
    Q_PROPERTY(QString ShihanStr READ ShihanStr NOTIFY periodChanged)
    Q_PROPERTY(TwaFieldCombo* GengoCombo READ GengoCombo)
    Q_PROPERTY(TwaFieldCombo* ShihanCombo READ ShihanCombo)
    Q_PROPERTY(TwaFieldEdit* YearEdit READ YearEdit)
    Q_PROPERTY(TwaShihanEditLabel* YearLabel READ YearLabel)
    Q_PROPERTY(
        QDate firstDateValue READ firstDateValue WRITE SetDateValue NOTIFY periodChanged USER true)
    Q_PROPERTY(QDate lastDateValue READ lastDateValue NOTIFY periodChanged)

  public:
    enum TwaShihanEditStyle : int {
        NendoShihanki = wa::NendoShihanki,
        NenShihanki = wa::NenShihanki,
        NendoHanki = wa::NendoHanki,
        NenHanki = wa::NenHanki
    };
    Q_ENUM(TwaShihanEditStyle)
    enum TwaYeardigitsSet : int { yddigit2 = wa::yddigit2, yddigit4 = wa::yddigit4 };
    Q_ENUM(TwaYeardigitsSet)

    explicit TwaShihanEdit(QWidget* parent = nullptr);

    // Fiscal or calendar year, quarters or half-years. Default NendoShihanki. A new value
    // empties the control, refills the period drop-down, sets the caption and re-lays out,
    // also while reading. A value that is no member of the enumeration is refused: the style
    // stays, the writer returns false, and so does setProperty.
    TwaShihanEditStyle EditStyle() const {
        return static_cast<TwaShihanEditStyle>(value_.EditStyle());
    }
    bool SetEditStyle(TwaShihanEditStyle value);
    // The era drop-down is offered. Default true. False hides it and also turns Gengo off
    // (without validating); true shows it and leaves Gengo off. A new value re-lays out and,
    // unless reading or empty, shows the value again.
    bool EditGengo() const { return value_.EditGengo(); }
    void SetEditGengo(bool value);
    // Two or four digits of a Western year. Default yddigit4. A new value re-lays out and,
    // unless empty, shows the value again. A value that is no member is refused as for
    // EditStyle.
    TwaYeardigitsSet Yeardigit() const { return static_cast<TwaYeardigitsSet>(value_.Yeardigit()); }
    bool SetYeardigit(TwaYeardigitsSet value);

    // The value last written, returned without any check; 1872-12-31 until one is written.
    // Writing maps the date to its period and shows it (ignored while reading); a date whose
    // period has no first day reports "正しくない日付がセットされました．　　".
    double Date() const { return value_.Date(); }
    void SetDate(double value);
    // The first and last day of the period, after validating. An empty control gives
    // 1872-09-30 (quarters) or 1872-06-30 (half-years), and 1872-12-30.
    double FirstDate() { return DateValue(1); }
    double LastDate() { return DateValue(2); }
    // The same days as QDate, over the same rules; invalid while the control is empty.
    // Writing a date selects its period as Date does; an invalid one empties the control.
    QDate firstDateValue() { return PeriodDay(1); }
    QDate lastDateValue() { return PeriodDay(2); }
    void SetDateValue(const QDate& value);
    // The parts of the value, each validating first; 0 and empty texts while empty. YearStr is
    // the four-digit Gregorian year also in era form; ShihanStr the selected period's name.
    int GengoYear() { return Int(1); }
    int Year() { return Int(2); }
    QString GengoStr() { return Str(0); }
    QString GengoYearStr() { return Str(1); }
    QString YearStr() { return Str(2); }
    QString ShihanStr() { return Str(3); }

    // The children; null before the first parent.
    TwaFieldCombo* GengoCombo() const { return FGengoCombo; }
    TwaFieldCombo* ShihanCombo() const { return FShihanCombo; }
    TwaFieldEdit* YearEdit() const { return FYearEdit; }
    TwaShihanEditLabel* YearLabel() const { return FYearLabel; }

    // The writers under the names Qt's conventions give them (set and the property's
    // name), which code generated by uic from a form calls.
    void setEditStyle(TwaShihanEditStyle value) { SetEditStyle(value); }
    void setEditGengo(bool value) { SetEditGengo(value); }
    void setYeardigit(TwaYeardigitsSet value) { SetYeardigit(value); }
    void setDate(double value) { SetDate(value); }
    void setFirstDateValue(const QDate& value) { SetDateValue(value); }

  signals:
    void EditStyleChanged();
    void EditGengoChanged();
    void YeardigitChanged();
    void DateChanged();
    void periodChanged(const QDate& first, const QDate& last);

  protected:
    void BuildChildren() override;
    void ArrangeFields(bool clear) override;
    void AnnounceValue() override;

  private:
    double DateValue(int index) {
        return RunOperation([&] { return value_.DateValue(index); });
    }
    QDate PeriodDay(int index);
    int Int(int index) {
        return RunOperation([&] { return value_.IntValue(index); });
    }
    QString Str(int index) {
        return RunOperation([&] { return QString::fromStdString(value_.StrValue(index)); });
    }

    wa::ShihanEditValue value_;
    TwaFieldCombo* FGengoCombo = nullptr;
    TwaFieldCombo* FShihanCombo = nullptr;
    TwaFieldEdit* FYearEdit = nullptr;
    TwaShihanEditLabel* FYearLabel = nullptr;
    // The period the signal last told; both invalid while empty.
    QDate toldFirst_;
    QDate toldLast_;
};
