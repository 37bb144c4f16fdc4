// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the item delegates of both controls share: the era settings of the text they show and
// of the editor they open, the conversion of a model's value, and the editor's work in a cell
// (TwaCellEditor): it fits the cell's height and font, starts in the first typing field, and
// commits only what its own check accepts.
#pragma once

#include <QHash>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

#include "date_time.h"
#include "era_calendar.h"
#include "waControlsExport.h"

class TwaEraFieldHost;

class WA_CONTROLS_EXPORT TwaEraItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
    Q_PROPERTY(bool Gengo READ Gengo WRITE SetGengo NOTIFY GengoChanged)
    Q_PROPERTY(bool ShowGannen READ ShowGannen WRITE SetShowGannen NOTIFY ShowGannenChanged)
    Q_PROPERTY(int Yeardigit READ Yeardigit WRITE SetYeardigit NOTIFY YeardigitChanged)

  public:
    /// \brief The years are shown and edited in era form (平成25年). Default true; false shows
    /// Western years.
    bool Gengo() const { return gengo_; }
    void SetGengo(bool value);
    /// \brief Era year 1 is shown as "元" (令和元年), as the control's ShowGannen. Default false.
    bool ShowGannen() const { return showGannen_; }
    void SetShowGannen(bool value);
    /// \brief Two or four year digits in the editor's year field, as the controls' Yeardigit:
    /// TwaDateEdit::yddigit2 or yddigit4 (the same values as TwaShihanEdit's). Default yddigit4.
    /// Another value is refused: the setting stays and the writer returns false.
    int Yeardigit() const { return yeardigit_; }
    bool SetYeardigit(int value);

    void setGengo(bool value) { SetGengo(value); }
    void setShowGannen(bool value) { SetShowGannen(value); }
    void setYeardigit(int value) { SetYeardigit(value); }

    /// The editor's own size for the view's font, so that a column can be made wide enough
    /// for it; never smaller than the text's.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// Places the editor at the cell's left, vertically centred; the control keeps the size
    /// its fields need. In a QTableView (or a QTreeView's columns) a cell narrower or lower than
    /// the editor gets room while it is open: the column's header section is widened to the
    /// editor's width and the row's raised to its height, so that no other cell is covered, and
    /// both get their size back when the editor closes, unless resized meanwhile. A section
    /// that its header sizes itself (stretched or fitted to contents) is left as it is.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    /// Gives the sections widened for editor their size back, then lets Qt destroy it.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    /// Qt's own filter, except that a cell editor of these delegates ends its edit itself when
    /// the focus leaves it: an input its check refuses keeps it open instead of being dropped.
    bool eventFilter(QObject* object, QEvent* event) override;

  signals:
    void GengoChanged();
    void ShowGannenChanged();
    void YeardigitChanged();

  protected:
    explicit TwaEraItemDelegate(QObject* parent);

    // A model's value as a value of the controls: a QDate, a QDateTime (taken in local time) or
    // an ISO 8601 text of either; nullopt for NULL, an invalid date or another text.
    static std::optional<wa::TDateTime> Serial(const QVariant& value);
    // A day of the controls as QDate, a value as QDateTime.
    static QDate QtDate(wa::TDateTime value);
    static QDateTime QtDateTime(wa::TDateTime value);
    // Makes a settled control a cell editor: the view's font, shrunk until the control fits
    // the cell's height, and the keys and focus of TwaCellEditor over fields (in tab order).
    void PrepareEditor(TwaEraFieldHost* control, const QStyleOptionViewItem& option,
                       std::vector<QWidget*> fields) const;
    // A control with the delegate's settings, for measuring; the caller owns it.
    virtual TwaEraFieldHost* MakeControl(QWidget* parent) const = 0;
    // A setting changed: the editor is measured again and the shown text made anew.
    void SettingsChanged();
    virtual void TextSettingsChanged() = 0;

  private:
    bool gengo_ = true;
    bool showGannen_ = false;
    int yeardigit_ = wa::yddigit4;
    // The editor's size for a font, measured once per font.
    mutable QHash<QString, QSize> editorSizes_;
};
