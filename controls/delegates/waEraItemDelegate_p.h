// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "date_time.h"
#include "era_calendar.h"
#include "waEnumMember.h"
#include "waEraItemDelegate.h"

class QAbstractItemModel;
class QModelIndex;
class QStyleOptionViewItem;
class TwaEraFieldHost;

/// The state of a TwaEraItemDelegate and what each delegate does with its own control; the
/// delegates of the two controls derive their private classes from it.
class TwaEraItemDelegatePrivate {
    Q_DECLARE_PUBLIC(TwaEraItemDelegate)

  public:
    TwaEraItemDelegatePrivate() = default;
    virtual ~TwaEraItemDelegatePrivate();
    TwaEraItemDelegatePrivate(const TwaEraItemDelegatePrivate&) = delete;
    TwaEraItemDelegatePrivate& operator=(const TwaEraItemDelegatePrivate&) = delete;

    /// A model's value as a value of the controls: a QDate, a QDateTime (taken in local time) or
    /// an ISO 8601 text of either; nullopt for NULL, an invalid date or another text.
    static std::optional<wa::TDateTime> Serial(const QVariant& value);
    ///@{
    /// A day of the controls as QDate, a value as QDateTime.
    static QDate QtDate(wa::TDateTime value);
    static QDateTime QtDateTime(wa::TDateTime value);
    ///@}
    /// Makes a settled control a cell editor: the view's font, shrunk until the control fits
    /// the cell's height, and the keys and focus of TwaCellEditor over fields (in tab order).
    void PrepareEditor(TwaEraFieldHost* control, const QStyleOptionViewItem& option,
                       std::vector<QWidget*> fields) const;
    /// editor as this delegate's own control; null for any other widget.
    virtual TwaEraFieldHost* EditorControl(QWidget* editor) const = 0;
    /// Shows value in control, an editor of this delegate; false when the control refuses it.
    virtual bool LoadValue(TwaEraFieldHost* control, wa::TDateTime value) const = 0;
    /// Writes the acceptable value of control, an editor of this delegate, to index of model.
    virtual void StoreValue(TwaEraFieldHost* control, QAbstractItemModel* model,
                            const QModelIndex& index) const = 0;
    /// Gives control the delegate's ShowGannen and Gengo.
    void ApplyEraSettings(TwaEraFieldHost* control) const;
    /// A control with the delegate's settings, for measuring; the caller owns it.
    virtual TwaEraFieldHost* MakeControl(QWidget* parent) const = 0;
    ///@{
    /// A setting changed: the editor is measured again and the shown text made anew.
    void SettingsChanged();
    virtual void TextSettingsChanged() = 0;
    ///@}

    /// The public object; set when it is constructed with this one.
    TwaEraItemDelegate* q_ptr = nullptr;
    bool gengo_ = true;
    bool showGannen_ = false;
    int yeardigit_ = wa::yddigit4;
    /// The editor's size for a font, measured once per font.
    mutable QHash<QString, QSize> editorSizes_;
};

/// The private class of the delegate of one control: the control it makes and configures, the
/// style it keeps for it and the text it shows. The date and the period delegates each say how
/// a value goes into their control and back (LoadValue, StoreValue). Text shows a value from
/// TextSettings, whose style is CoreStyle.
template <class Control, class Text, class TextSettings, class CoreStyle>
class TwaControlItemDelegatePrivate : public TwaEraItemDelegatePrivate {
  public:
    /// The control's edit style and year-digit setting.
    using Style = decltype(std::declval<const Control&>().EditStyle());
    using Yeardigit = decltype(std::declval<const Control&>().Yeardigit());

    explicit TwaControlItemDelegatePrivate(Style style) : style_(style) {}

    TwaEraFieldHost* MakeControl(QWidget* parent) const override {
        return Configured(new Control(parent));
    }
    TwaEraFieldHost* EditorControl(QWidget* editor) const override {
        return qobject_cast<Control*>(editor);
    }
    void TextSettingsChanged() override {
        text_ =
            std::make_unique<Text>(TextSettings{static_cast<CoreStyle>(style_), gengo_, showGannen_,
                                                static_cast<wa::TwaYeardigitSet>(yeardigit_)});
    }
    /// The text a cell of value shows: empty for NULL or a value that is no date.
    QString DisplayText(const QVariant& value) const {
        const auto serial = Serial(value);
        return serial ? QString::fromStdString(text_->Text(*serial)) : QString();
    }
    /// Takes value as the style, telling it by the delegate's signal changed when it is new;
    /// false, changing nothing, for a value that is no member of the enumeration.
    template <class Delegate>
    bool StoreStyle(Style value, void (Delegate::*changed)(Style)) {
        if (!IsEnumMember(value))
            return false;
        if (value != style_) {
            style_ = value;
            SettingsChanged();
            emit(static_cast<Delegate*>(q_ptr)->*changed)(value);
        }
        return true;
    }
    /// control with the delegate's settings.
    Control* Configured(Control* control) const {
        control->SetEditStyle(style_);
        control->SetYeardigit(static_cast<Yeardigit>(yeardigit_));
        ApplyEraSettings(control);
        return control;
    }

    Style style_;
    std::unique_ptr<Text> text_;
};
