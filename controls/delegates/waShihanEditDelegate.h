// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include "waEraItemDelegate.h"
#include "waShihanEdit.h"

class TwaShihanEditDelegatePrivate;

/// \brief Shows a model's days as the periods TwaShihanEdit shows and edits them with one.
///
/// A value (QDate, QDateTime or ISO 8601 text; see TwaDateEditDelegate) is shown as the period
/// it falls in, in the form of the control's fields: "令和6年度 第２四半期", "2013年 下半期"
/// without era form. NULL and any other value show empty. The editor is a TwaShihanEdit with
/// the delegate's settings that fits the cell. Only a period the control's check accepts is
/// written: its first day as a QDate on the edit role, its last day as a QDate on
/// LastDateRole; an emptied editor writes NULL on both.
/// The item delegate of the period control, for item views and QDataWidgetMapper.
class WA_CONTROLS_EXPORT TwaShihanEditDelegate : public TwaEraItemDelegate {
    Q_OBJECT
    Q_DECLARE_PRIVATE(TwaShihanEditDelegate)
    /// \property EditStyle
    /// \brief Fiscal or calendar years, quarters or half-years.
    /// The property is read by editStyle(), written by setEditStyle(), notified by
    /// editStyleChanged().
    Q_PROPERTY(TwaShihanEdit::TwaShihanEditStyle EditStyle READ editStyle WRITE setEditStyle NOTIFY
                   editStyleChanged)
    /// \property LastDateRole
    /// \brief The role the period's last day is written on.
    /// The property is read by lastDateRole(), written by setLastDateRole(), notified by
    /// lastDateRoleChanged().
    Q_PROPERTY(int LastDateRole READ lastDateRole WRITE setLastDateRole NOTIFY lastDateRoleChanged)

  public:
    /// A delegate with every default, owned by parent (usually the view).
    explicit TwaShihanEditDelegate(QObject* parent = nullptr);

    ///@{
    /// \brief Fiscal or calendar years, quarters or half-years. Default NendoShihanki. A value
    /// that is no member of the enumeration is refused: the style stays, the writer returns
    /// false.
    TwaShihanEdit::TwaShihanEditStyle EditStyle() const;
    bool SetEditStyle(TwaShihanEdit::TwaShihanEditStyle value);
    bool setEditStyle(TwaShihanEdit::TwaShihanEditStyle value);
    ///@}
    ///@{
    /// \brief The role the period's last day is written on. Default Qt::UserRole. A role
    /// below Qt::UserRole other than the edit role's would overwrite what the view shows and
    /// is refused (false returned, the role kept).
    int LastDateRole() const;
    bool SetLastDateRole(int role);
    bool setLastDateRole(int role);
    ///@}

    /// The control's text of the period of the value's day ("令和6年度 第２四半期"); empty for
    /// NULL and for what the control would refuse.
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    /// A TwaShihanEdit with the delegate's settings, fitted to the cell.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    ///@{
    /// The readers under Qt's names, as the properties' own readers answer.
    TwaShihanEdit::TwaShihanEditStyle editStyle() const;
    int lastDateRole() const;
    ///@}

  signals:
    /// Emitted when EditStyle takes a new value; a write of the same value emits nothing.
    void editStyleChanged(TwaShihanEdit::TwaShihanEditStyle value);
    /// Emitted when LastDateRole takes a new value; a write of the same value emits nothing.
    void lastDateRoleChanged(int value);
};
