// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A unit caption behind a field edit: its text centred on one line in a light-gray box with a
// flat one-pixel frame. Both controls use it; the period control knows it as
// TwaShihanEditLabel.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "waControlsExport.h"
#include "waFieldPalette.h"

class WA_CONTROLS_EXPORT TwaDateEditLabel : public QWidget, public TwaFieldColours {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QString Text READ Text WRITE SetText)

  public:
    explicit TwaDateEditLabel(QWidget* parent = nullptr);

    // The background; default the palette's window colour. The controls set RGB 228, 228, 228.
    QColor Color() const;
    void SetColor(const QColor& value);
    // Default empty.
    QString Text() const { return text_; }
    void SetText(const QString& value);

    // The control that owns the caption (not owned); while there is none, only the background
    // is painted. Default none; a control gives each of its captions itself.
    QWidget* waDate() const { return FwaDate; }
    void SetwaDate(QWidget* value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> FwaDate;
    QString text_;
};

using TwaShihanEditLabel = TwaDateEditLabel;
