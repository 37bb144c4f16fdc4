// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The item delegate of the period control, for item views and QDataWidgetMapper.
#pragma once

#include <memory>

#include "value_text.h"
#include "waEraItemDelegate.h"
#include "waShihanEdit.h"

/// \brief Shows a model's days as the periods TwaShihanEdit shows and edits them with one.
///
/// A value (QDate, QDateTime or ISO 8601 text; see TwaDateEditDelegate) is shown as the period
/// it falls in, in the form of the control's fields: "令和6年度 第２四半期", "2013年 下半期"
/// without era form. NULL and any other value show empty. The editor is a TwaShihanEdit with
/// the delegate's settings that fits the cell. Only a period the control's check accepts is
/// written: its first day as a QDate on the edit role, its last day as a QDate on
/// LastDateRole; an emptied editor writes NULL on both.
class WA_CONTROLS_EXPORT TwaShihanEditDelegate : public TwaEraItemDelegate {
    Q_OBJECT
    Q_PROPERTY(TwaShihanEdit::TwaShihanEditStyle EditStyle READ EditStyle WRITE SetEditStyle NOTIFY
                   EditStyleChanged)
    Q_PROPERTY(int LastDateRole READ LastDateRole WRITE SetLastDateRole NOTIFY LastDateRoleChanged)

  public:
    explicit TwaShihanEditDelegate(QObject* parent = nullptr);

    /// \brief Fiscal or calendar years, quarters or half-years. Default NendoShihanki. A value
    /// that is no member of the enumeration is refused: the style stays, the writer returns
    /// false.
    TwaShihanEdit::TwaShihanEditStyle EditStyle() const { return style_; }
    bool SetEditStyle(TwaShihanEdit::TwaShihanEditStyle value);
    void setEditStyle(TwaShihanEdit::TwaShihanEditStyle value) { SetEditStyle(value); }
    /// \brief The role the period's last day is written on. Default Qt::UserRole. A role
    /// below Qt::UserRole other than the edit role's would overwrite what the view shows and
    /// is refused (false returned, the role kept).
    int LastDateRole() const { return lastDateRole_; }
    bool SetLastDateRole(int role);
    void setLastDateRole(int role) { SetLastDateRole(role); }

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    /// Writes nothing, and reports nothing, while the control's input is not acceptable
    /// (hasAcceptableInput); the editor's own keys report it. Another editor
    /// (a QDataWidgetMapper's form shares one delegate) is served as QStyledItemDelegate does.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  signals:
    void EditStyleChanged();
    void LastDateRoleChanged();

  protected:
    TwaEraFieldHost* MakeControl(QWidget* parent) const override;
    void TextSettingsChanged() override;

  private:
    TwaShihanEdit* Configured(TwaShihanEdit* control) const;

    TwaShihanEdit::TwaShihanEditStyle style_ = TwaShihanEdit::NendoShihanki;
    int lastDateRole_ = Qt::UserRole;
    std::unique_ptr<wa::ShihanValueText> text_;
};
