// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>

#include "waControlsExport.h"
#include "waFieldHost.h"

class TwaEraFieldHostPrivate;

/// The field host of the controls with an era drop-down: the era settings and the range of days
/// over a value core derived from wa::EraEditValue, whose era drop-down and year field are fields
/// kEraField and kYearField. Everything else the controls share is TwaFieldHost's.
class WA_CONTROLS_EXPORT TwaEraFieldHost : public TwaFieldHost {
    Q_OBJECT
    Q_DECLARE_PRIVATE(TwaEraFieldHost)
    /// \property Gengo
    /// \brief Show the year as an era year.
    /// The property is read by gengo(), written by setGengo(), notified by gengoChanged().
    Q_PROPERTY(bool Gengo READ gengo WRITE setGengo NOTIFY gengoChanged)
    /// \property ShowGannen
    /// \brief Era year 1 is shown as "元" in the year field (平成元年, 令和元年度) and in
    /// GengoYearStr, and a year field holding "元" reads as 1; the user still types digits, the
    /// first of which takes the place of a "元" in the field. The property is read by showGannen(),
    /// written by setShowGannen(), notified by showGannenChanged().
    Q_PROPERTY(bool ShowGannen READ showGannen WRITE setShowGannen NOTIFY showGannenChanged)
    /// \property EraInitials
    /// \brief Typing an era's initial on the era drop-down, closed or open, selects that era (see
    /// wa::EraItemOfInitial): M 明治, T 大正, S 昭和, H 平成, R 令和, W or 西 for 西暦, in either
    /// case. The property is read by eraInitials(), written by setEraInitials(), notified by
    /// eraInitialsChanged().
    Q_PROPERTY(bool EraInitials READ eraInitials WRITE setEraInitials NOTIFY eraInitialsChanged)
    /// \property BaseDate
    /// \brief 1873-01-01, the earliest date the control handles.
    /// The property is read by baseDate(), read-only.
    Q_PROPERTY(double BaseDate READ baseDate CONSTANT)
    /// \property minimumDate
    /// \brief The first day of the range. The property is read by minimumDate(), written by
    /// setMinimumDate(), notified by minimumDateChanged().
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged)
    /// \property maximumDate
    /// \brief The last day of the range. The property is read by maximumDate(), written by
    /// setMaximumDate(), notified by maximumDateChanged().
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged)
    /// \property RangePolicy
    /// \brief What a value outside the range does. The property is read by rangePolicy(),
    /// written by setRangePolicy(), notified by rangePolicyChanged().
    Q_PROPERTY(
        TwaRangePolicy RangePolicy READ rangePolicy WRITE setRangePolicy NOTIFY rangePolicyChanged)

  public:
    /// What a value outside the range does (see RangePolicy), numbered as wa::TwaRangePolicy.
    enum TwaRangePolicy : int {
        rpReport = 0,   ///< report it as a fault, as any other
        rpClamp = 1,    ///< put the nearest end in its place
        rpRestore = 2,  ///< bring back the value told before
        rpClear = 3,    ///< empty the control
        rpRefuse = 4    ///< undo the keystroke, paste or step that formed it
    };
    Q_ENUM(TwaRangePolicy)

    ///@{
    /// Show the year as an era year. Default true; stays false while EditGengo is false. A new
    /// value validates the fields unless reading (the period control also not while empty), so
    /// it may end in wa::EAbort.
    bool Gengo() const;
    void SetGengo(bool value);
    ///@}
    /// \brief Gengo's writer for Qt (property Gengo, uic): stores the form and shows the value
    /// in it as SetGengo does, but never throws and never shows a message box or moves the
    /// focus: fields that do not validate stay as they are, with the fault in ErrorKinds.
    void setGengo(bool value);
    ///@{
    /// Era year 1 is shown as "元" in the year field (平成元年, 令和元年度) and in GengoYearStr,
    /// and a year field holding "元" reads as 1; the user still types digits, the first of which
    /// takes the place of a "元" in the field. Western years are unaffected. Default false. A
    /// new value rewrites a year field showing era year 1 in the new form and validates nothing.
    bool ShowGannen() const;
    void SetShowGannen(bool value);
    ///@}
    ///@{
    /// Typing an era's initial on the era drop-down, closed or open, selects that era (see
    /// wa::EraItemOfInitial): M 明治, T 大正, S 昭和, H 平成, R 令和, W or 西 for 西暦, in either
    /// case. On the closed drop-down it is the user's choice (OnClick, then OnChange, when the
    /// selection changes); in the open list it moves the highlight, which Enter then takes.
    /// Default false: letters select nothing.
    bool EraInitials() const;
    void SetEraInitials(bool value);
    ///@}
    /// 1873-01-01, the earliest date the control handles.
    double BaseDate() const;

    ///@{
    /// \brief The first and last day of the range, which the value must keep to.
    ///
    /// Defaults 1873-01-01 and 9999-12-31: no range beyond the control's own limits. The era
    /// drop-down offers only the eras that have a day inside, and SpinKeys stop at the ends. The
    /// range stays through style and other setting changes; a value already shown is left as it
    /// is. A writer refuses (returns false, nothing changed) a first day after the last one.
    /// TwaDateEdit takes the range from the start of the first day to the end of the last one
    /// (see its MinDate and MaxDate), and an invalid QDate removes that end. TwaShihanEdit takes
    /// a period as inside when one of its days is, and refuses an invalid QDate.
    QDate minimumDate() const;
    bool setMinimumDate(const QDate& value);
    QDate maximumDate() const;
    bool setMaximumDate(const QDate& value);
    bool setDateRange(const QDate& minimum, const QDate& maximum);
    ///@}
    ///@{
    /// \brief What a value outside the range does. Default rpReport.
    ///
    /// rpReport: reading or validating reports it with derOutOfRange and a message naming the
    /// range, the focus on the year field, as for any other fault; a write of it is refused
    /// that way. rpClamp: the value of the nearest end takes its place at once (the period
    /// control: the period of that end). rpRestore: the value told before it comes back.
    /// rpClear: the control is emptied. rpRefuse: the keystroke, paste or step that would form
    /// it is undone; a write of it is ignored. The fields are checked each time they form a
    /// value, so partial typing ("2" on the way to "2020") is not refused. A value that is no
    /// member is refused: the writer returns false.
    TwaRangePolicy RangePolicy() const;
    bool SetRangePolicy(TwaRangePolicy value);
    ///@}

    ///@{
    /// The writers under the names Qt's conventions give them, which code generated by uic
    /// from a form calls.
    void setShowGannen(bool value);
    void setEraInitials(bool value);
    bool setRangePolicy(TwaRangePolicy value);
    ///@}

    ///@{
    /// The readers under Qt's names, as the properties' own readers answer.
    bool gengo() const;
    bool showGannen() const;
    bool eraInitials() const;
    double baseDate() const;
    TwaRangePolicy rangePolicy() const;
    ///@}

  signals:
    /// Emitted when Gengo takes a new value; a write of the same value emits nothing.
    void gengoChanged(bool value);
    /// Emitted when ShowGannen takes a new value; a write of the same value emits nothing.
    void showGannenChanged(bool value);
    /// Emitted when EraInitials takes a new value; a write of the same value emits nothing.
    void eraInitialsChanged(bool value);
    /// Emitted when minimumDate takes a new value.
    void minimumDateChanged(const QDate& value);
    /// Emitted when maximumDate takes a new value.
    void maximumDateChanged(const QDate& value);
    /// Emitted when RangePolicy takes a new value.
    void rangePolicyChanged(TwaRangePolicy value);

  protected:
    /// A control over its private object dd (see TwaFieldHost), whose eraValue is its value
    /// core.
    TwaEraFieldHost(TwaEraFieldHostPrivate& dd, QWidget* parent);
};
