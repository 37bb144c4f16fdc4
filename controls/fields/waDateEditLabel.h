// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

#include "waControlsExport.h"

class TwaDateEditLabelPrivate;

/// A unit caption behind a field edit: its text centred on one line in a light-gray box with a
/// flat one-pixel frame. Both controls use it; the period control knows it as
/// TwaShihanEditLabel.
class WA_CONTROLS_EXPORT TwaDateEditLabel : public QWidget {
    Q_OBJECT
    /// \property Color
    /// \brief The background; default the palette's window colour.
    /// The property is read by Color(), written by SetColor().
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    /// \property Text
    /// \brief The caption's text. Default empty.
    /// The property is read by Text(), written by SetText().
    Q_PROPERTY(QString Text READ Text WRITE SetText)

  public:
    /// An empty caption, a child of parent.
    explicit TwaDateEditLabel(QWidget* parent = nullptr);
    /// Destroys the caption.
    ~TwaDateEditLabel() override;

    ///@{
    /// The background; default the palette's window colour. The controls set RGB 228, 228, 228.
    QColor Color() const;
    void SetColor(const QColor& value);
    ///@}
    ///@{
    /// The caption's text. Default empty.
    QString Text() const;
    void SetText(const QString& value);
    ///@}

    ///@{
    /// The control that owns the caption (not owned); while there is none, only the background
    /// is painted. Default none; a control gives each of its captions itself.
    QWidget* waDate() const;
    void SetwaDate(QWidget* value);
    ///@}

    ///@{
    /// The settings under Qt's names: color() is Color, text() Text, setWaDate() writes
    /// waDate; each tells its new value through its …Changed signal.
    QColor color() const { return Color(); }
    void setColor(const QColor& value) { SetColor(value); }
    QString text() const { return Text(); }
    void setText(const QString& value) { SetText(value); }
    void setWaDate(QWidget* value) { SetwaDate(value); }
    ///@}

  signals:
    /// Color shows another colour: SetColor or a new palette.
    void colorChanged(const QColor& color);
    /// Text took a new value; a write of the same value tells nothing.
    void textChanged(const QString& text);
    /// waDate took another control (null: none); a write of the same control tells nothing.
    void waDateChanged(QWidget* waDate);

  protected:
    /// Paints the background and, while a control owns the caption, the frame and the text.
    void paintEvent(QPaintEvent* event) override;
    /// Tells of the colour a new palette shows.
    void changeEvent(QEvent* event) override;

  private:
    friend class TwaDateEditLabelPrivate;
    const std::unique_ptr<TwaDateEditLabelPrivate> d;
};

using TwaShihanEditLabel = TwaDateEditLabel;
