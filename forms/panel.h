// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A panel: a container with an outer and an inner bevel and an optional one-line caption.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

namespace wa {

// A lowered bevel is shadow above and left, light below and right; a raised one the reverse; a
// space is a flat gap. Each takes one pixel.
enum class Bevel { None, Lowered, Raised, Space };

class Panel : public QFrame {
    Q_OBJECT

  public:
    explicit Panel(QWidget* parent = nullptr);

    // Default empty. Drawn on one line inside the bevels, vertically centred.
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    // The room inside the bevels, where the caption is drawn.
    QRect CaptionRect() const;
    // The font the caption is drawn in: the panel's font, condensed just enough to keep a
    // caption wider than CaptionRect() whole instead of cutting off its end.
    QFont CaptionFont() const;
    // Horizontal placement of the caption: Qt::AlignLeft, Qt::AlignHCenter (the default) or
    // Qt::AlignRight; other flags are ignored.
    void SetCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment CaptionAlignment() const { return alignment_; }

    // Defaults: outer raised, inner none.
    void SetBevelOuter(Bevel bevel);
    Bevel BevelOuter() const { return outer_; }
    void SetBevelInner(Bevel bevel);
    Bevel BevelInner() const { return inner_; }

    // The panel's colour (default the palette's button colour) fills it only when it paints
    // its own background; by default it lets its parent's background show through.
    void SetColor(const QColor& color);
    QColor Color() const { return color_; }
    void SetParentBackground(bool parentBackground);
    bool ParentBackground() const { return parentBackground_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    QColor color_;
    bool parentBackground_ = true;
};

}  // namespace wa
