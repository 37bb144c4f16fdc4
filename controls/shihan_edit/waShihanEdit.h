// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QString>

#include "era_calendar.h"
#include "waControlsExport.h"
#include "waDateEditLabel.h"
#include "waEraFieldHost.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"

class TwaShihanEditPrivate;

/// The period entry control: an era drop-down, a year field, its caption ("年度" or "年") and a
/// drop-down for a quarter or half-year, in one row. The value, its validation and its display
/// live in wa::ShihanEditValue; the arithmetic of the layout in wa::LayoutShihanEdit. The widget
/// builds the children at its first parent, lays them out and sizes itself, refusing every
/// other size change. It shares its field handling with the date-time control; unlike that one,
/// Delete on a drop-down raises no OnChange, entering a field leaves Focused alone (only
/// FocusField sets it), and a mouse-wheel turn is swallowed while a combo box has the focus.
///
/// Until the control has a parent it has no children: its writers only store (the first parent
/// sets every default again), and its value reads return what is stored without validating.
///
/// Reading FirstDate, LastDate, GengoYear, Year, GengoStr, GengoYearStr, YearStr or ShihanStr
/// validates the fields first, and so does writing Gengo while the control holds a value;
/// writing Date may find a date without a period. A fault is shown in a message box (with an
/// empty caption) when DisplayError is set, the focus goes to the field at fault, and the call
/// ends in wa::EAbort, which the caller catches (or Qt's event loop never sees, since every
/// handler of the control drops it). Validate() checks the fields the same way without the
/// abort; a host slot that reads anyway runs its body through wa::DropAbort (abort.h).
///
/// Through the meta-object system (property(), setProperty(), uic, QUiLoader, item delegates,
/// QDataWidgetMapper) nothing throws and no message box opens: a property read gives what the
/// fields form when they would validate, found on a copy of them, otherwise the same of the
/// last valid period told (below); a property write that cannot be stored is refused, the value
/// staying, and the focus stays where it is. The writers under Qt's names (setDate, setGengo …)
/// do the same.
///
/// The Qt face beside these: firstDateValue() and lastDateValue() read the period as QDate,
/// setFirstDateValue() writes a date, under the rules of the meta-object system above.
/// periodChanged() tells when the period that reads of FirstDate and LastDate would return changes,
/// by a write or by the user's editing: an edit counts as soon as the fields form a period that
/// would validate, found without any report, message box or focus move. Fields that would not
/// validate tell nothing and keep the last period told; an empty control tells two invalid dates.
/// Nothing is told while reading or designing.
class WA_CONTROLS_EXPORT TwaShihanEdit : public TwaEraFieldHost {
    Q_OBJECT
    Q_DECLARE_PRIVATE(TwaShihanEdit)
    /// \property EditStyle
    /// \brief Fiscal or calendar year, quarters or half-years.
    /// The property is read by editStyle(), written by setEditStyle(), notified by
    /// editStyleChanged().
    Q_PROPERTY(
        TwaShihanEditStyle EditStyle READ editStyle WRITE setEditStyle NOTIFY editStyleChanged)
    /// \property EditGengo
    /// \brief The era drop-down is offered.
    /// The property is read by editGengo(), written by setEditGengo(), notified by
    /// editGengoChanged().
    Q_PROPERTY(bool EditGengo READ editGengo WRITE setEditGengo NOTIFY editGengoChanged)
    /// \property Yeardigit
    /// \brief Two or four digits of a Western year.
    /// The property is read by yeardigit(), written by setYeardigit(), notified by
    /// yeardigitChanged().
    Q_PROPERTY(TwaYeardigitsSet Yeardigit READ yeardigit WRITE setYeardigit NOTIFY yeardigitChanged)

    /// \property Date
    /// \brief The value last written, returned without any check; 1872-12-31 until one is written.
    /// The property is read by Date(), written by setDate(), notified by dateChanged().
    Q_PROPERTY(double Date READ Date WRITE setDate NOTIFY dateChanged)
    /// \property FirstDate
    /// \brief FirstDate() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(double FirstDate READ FirstDateProperty NOTIFY periodChanged)
    /// \property LastDate
    /// \brief LastDate() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(double LastDate READ LastDateProperty NOTIFY periodChanged)
    /// \property GengoYear
    /// \brief GengoYear() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(int GengoYear READ GengoYearProperty NOTIFY periodChanged)
    /// \property Year
    /// \brief Year() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(int Year READ YearProperty NOTIFY periodChanged)
    /// \property GengoStr
    /// \brief GengoStr() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(QString GengoStr READ GengoStrProperty NOTIFY periodChanged)
    /// \property GengoYearStr
    /// \brief GengoYearStr() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(QString GengoYearStr READ GengoYearStrProperty NOTIFY periodChanged)
    /// \property YearStr
    /// \brief YearStr() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(QString YearStr READ YearStrProperty NOTIFY periodChanged)
    /// \property ShihanStr
    /// \brief ShihanStr() for the meta-object system, read quietly as firstDateValue() is: never
    /// throws, never shows a message box, never moves the focus.
    /// The property is notified by periodChanged(), read-only.
    Q_PROPERTY(QString ShihanStr READ ShihanStrProperty NOTIFY periodChanged)
    /// \property GengoCombo
    /// \brief The children; null before the first parent.
    /// The property is read by GengoCombo(), read-only.
    Q_PROPERTY(TwaFieldCombo* GengoCombo READ GengoCombo)
    /// \property ShihanCombo
    /// \brief The children; null before the first parent.
    /// The property is read by ShihanCombo(), read-only.
    Q_PROPERTY(TwaFieldCombo* ShihanCombo READ ShihanCombo)
    /// \property YearEdit
    /// \brief The children; null before the first parent.
    /// The property is read by YearEdit(), read-only.
    Q_PROPERTY(TwaFieldEdit* YearEdit READ YearEdit)
    /// \property YearLabel
    /// \brief The children; null before the first parent.
    /// The property is read by YearLabel(), read-only.
    Q_PROPERTY(TwaShihanEditLabel* YearLabel READ YearLabel)
    /// \property firstDateValue
    /// \brief The same days as QDate, over the same rules; invalid while the control is empty.
    /// The property is read by firstDateValue(), written by setFirstDateValue(), notified by
    /// firstDateValueChanged(), the control's USER property.
    Q_PROPERTY(QDate firstDateValue READ firstDateValue WRITE setFirstDateValue NOTIFY
                   firstDateValueChanged USER true)
    /// \property lastDateValue
    /// \brief The same days as QDate, over the same rules; invalid while the control is empty.
    /// The property is read by lastDateValue(), notified by lastDateValueChanged(), read-only.
    Q_PROPERTY(QDate lastDateValue READ lastDateValue NOTIFY lastDateValueChanged)

  public:
    /// The periods offered (EditStyle), numbered as wa::TwaShihanEditStyle.
    enum TwaShihanEditStyle : int {
        NendoShihanki = 0,  ///< quarters of the fiscal year (the default)
        NenShihanki = 1,    ///< quarters of the calendar year
        NendoHanki = 2,     ///< halves of the fiscal year
        NenHanki = 3        ///< halves of the calendar year
    };
    Q_ENUM(TwaShihanEditStyle)
    /// Two or four year digits (Yeardigit), as wa::TwaYeardigitSet.
    enum TwaYeardigitsSet : int {
        yddigit2 = wa::yddigit2,  ///< two year digits
        yddigit4 = wa::yddigit4   ///< four year digits (the default)
    };
    Q_ENUM(TwaYeardigitsSet)

    /// A control with every default; given a parent, its fields exist from here on, otherwise
    /// from its first parent on.
    explicit TwaShihanEdit(QWidget* parent = nullptr);

    ///@{
    /// Fiscal or calendar year, quarters or half-years. Default NendoShihanki. A new value
    /// empties the control, refills the period drop-down, sets the caption and re-lays out,
    /// also while reading. A value that is no member of the enumeration is refused: the style
    /// stays, the writer returns false, and so does setProperty.
    TwaShihanEditStyle EditStyle() const;
    bool SetEditStyle(TwaShihanEditStyle value);
    ///@}
    ///@{
    /// The era drop-down is offered. Default true. False hides it and also turns Gengo off
    /// (without validating); true shows it and leaves Gengo off. A new value re-lays out and,
    /// unless reading or empty, shows the value again.
    bool EditGengo() const;
    void SetEditGengo(bool value);
    ///@}
    ///@{
    /// Two or four digits of a Western year. Default yddigit4. A new value re-lays out and,
    /// unless empty, shows the value again. A value that is no member is refused as for
    /// EditStyle.
    TwaYeardigitsSet Yeardigit() const;
    bool SetYeardigit(TwaYeardigitsSet value);
    ///@}

    ///@{
    /// The value last written, returned without any check; 1872-12-31 until one is written.
    /// Writing maps the date to its period and shows it (ignored while reading); a date whose
    /// period has no first day (NaN, infinities, a value past 9999-12-31 or before 0001-01-01,
    /// fiscal year 0) reports "正しくない日付がセットされました．　　" and changes nothing: Date
    /// and the fields keep the value written before.
    double Date() const;
    void SetDate(double value);
    ///@}
    ///@{
    /// The first and last day of the period, after validating. An empty control gives
    /// 1872-09-30 (quarters) or 1872-06-30 (half-years), and 1872-12-30.
    double FirstDate();
    double LastDate();
    ///@}
    ///@{
    /// \brief The first and last day of the period as QDate, for Qt (firstDateValue is the
    /// USER property, which item delegates and QDataWidgetMapper use). Never throw, never show
    /// a message box, never move the focus and never rewrite the fields: the period the fields
    /// form when they would validate, otherwise the last valid period told by
    /// periodChanged(). Invalid while the control is (or last told it was) empty. Before the
    /// first parent and while designing, the stored period.
    QDate firstDateValue();
    QDate lastDateValue();
    ///@}
    /// \brief Selects the period of a day, as Date does, for Qt; never throws and never shows
    /// a message box. An invalid QDate (what a null QVariant gives) empties the control when
    /// CanEmpty allows it. A day whose period the control cannot store or show so that it
    /// reads back the same (before 1873, after 9999, after the era display limit while Gengo
    /// is on, a two-digit year of another century) and an empty value CanEmpty refuses are
    /// refused: the value and the fields stay and the answer is false. (setProperty still
    /// answers true: Qt does not pass a writer's answer on.) Ignored while reading.
    bool setFirstDateValue(const QDate& value);
    ///@{
    /// The parts of the value, each validating first; 0 and empty texts while empty. YearStr is
    /// the four-digit Gregorian year also in era form; ShihanStr the selected period's name.
    int GengoYear();
    int Year();
    QString GengoStr();
    QString GengoYearStr();
    QString YearStr();
    QString ShihanStr();
    ///@}

    ///@{
    /// The children; null before the first parent.
    TwaFieldCombo* GengoCombo() const;
    TwaFieldCombo* ShihanCombo() const;
    TwaFieldEdit* YearEdit() const;
    TwaShihanEditLabel* YearLabel() const;
    ///@}

    ///@{
    /// The writers under the names Qt's conventions give them (set and the property's
    /// name), which code generated by uic from a form calls.
    bool setEditStyle(TwaShihanEditStyle value);
    void setEditGengo(bool value);
    bool setYeardigit(TwaYeardigitsSet value);
    ///@}
    /// The writer of the property Date: as SetDate, but a day without a period is refused, the
    /// value and the fields staying, with no message box and no focus move (false); nothing
    /// throws. While designing it is stored as SetDate stores it.
    bool setDate(double value);

    ///@{
    /// The readers under Qt's names, as the properties' own readers answer.
    TwaShihanEditStyle editStyle() const;
    bool editGengo() const;
    TwaYeardigitsSet yeardigit() const;
    ///@}

  signals:
    /// Emitted when the range (minimumDate, maximumDate) takes a new value, with both ends.
    void rangeChanged(const QDate& minimum, const QDate& maximum);
    /// Emitted when EditStyle takes a new value; a write of the same value emits nothing.
    void editStyleChanged(TwaShihanEditStyle value);
    /// Emitted when EditGengo takes a new value; a write of the same value emits nothing.
    void editGengoChanged(bool value);
    /// Emitted when Yeardigit takes a new value; a write of the same value emits nothing.
    void yeardigitChanged(TwaYeardigitsSet value);
    /// Emitted when Date takes a new value; a write of the same value emits nothing.
    void dateChanged(double value);
    /// The period that reads of FirstDate and LastDate would return has changed, by a write or
    /// by the user's editing, to first and last (both invalid for an empty control); see the
    /// class description.
    void periodChanged(const QDate& first, const QDate& last);
    /// Emitted right after periodChanged() when the period's first day changed, with it.
    void firstDateValueChanged(const QDate& value);
    /// Emitted right after periodChanged() when the period's last day changed, with it.
    void lastDateValueChanged(const QDate& value);

  protected:
    /// A control over its private object dd (see TwaFieldHost).
    TwaShihanEdit(TwaShihanEditPrivate& dd, QWidget* parent);

  private:
    ///@{
    /// The readers of the value properties for the meta-object system: as their namesakes, but
    /// quiet (see firstDateValue).
    double FirstDateProperty();
    double LastDateProperty();
    int GengoYearProperty();
    int YearProperty();
    QString GengoStrProperty();
    QString GengoYearStrProperty();
    QString YearStrProperty();
    QString ShihanStrProperty();
    ///@}
};
