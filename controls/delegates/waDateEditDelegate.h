// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include "waDateEdit.h"
#include "waEraItemDelegate.h"

class TwaDateEditDelegatePrivate;

/// \brief Shows a model's dates as TwaDateEdit shows them and edits them with one.
///
/// The shown text is the one a TwaDateEdit of the same settings copies (Ctrl+C with PasteDate):
/// "平成25年12月25日", "令和元年5月1日" with ShowGannen, "2013年12月25日 9時30分" without era
/// form. A model's value may be a QDate, a QDateTime or an ISO 8601 text of either; NULL and any
/// other value show empty. The editor is a TwaDateEdit with the delegate's settings that fits
/// the cell (see TwaEraItemDelegate). An empty or NULL value loads it empty. Only an input the
/// control's check accepts is written, as a QDate by the styles without a time and as a
/// QDateTime by the others; an emptied editor writes NULL
/// (an emptied editor whose CanEmpty is off fails the check).
/// The item delegate of the date-time control, for item views and QDataWidgetMapper.
class WA_CONTROLS_EXPORT TwaDateEditDelegate : public TwaEraItemDelegate {
    Q_OBJECT
    Q_DECLARE_PRIVATE(TwaDateEditDelegate)
    /// \property EditStyle
    /// \brief The fields of the editor and the parts of the shown text.
    /// The property is read by editStyle(), written by setEditStyle(), notified by
    /// editStyleChanged().
    Q_PROPERTY(TwaDateEdit::TwaDateEditStyle EditStyle READ editStyle WRITE setEditStyle NOTIFY
                   editStyleChanged)

  public:
    /// A delegate with every default, owned by parent (usually the view).
    explicit TwaDateEditDelegate(QObject* parent = nullptr);

    ///@{
    /// \brief The fields of the editor and the parts of the shown text. Default
    /// desYearMonthDay. A value that is no member of the enumeration is refused: the style
    /// stays and the writer returns false.
    TwaDateEdit::TwaDateEditStyle EditStyle() const;
    bool SetEditStyle(TwaDateEdit::TwaDateEditStyle value);
    bool setEditStyle(TwaDateEdit::TwaDateEditStyle value);
    ///@}

    /// The control's text of the value; empty for NULL and for what the control would refuse.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    /// A TwaDateEdit with the delegate's settings, fitted to the cell.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    ///@{
    /// The readers under Qt's names, as the properties' own readers answer.
    TwaDateEdit::TwaDateEditStyle editStyle() const;
    ///@}

  signals:
    /// Emitted when EditStyle takes a new value; a write of the same value emits nothing.
    void editStyleChanged(TwaDateEdit::TwaDateEditStyle value);
};
