// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A status bar of text panels with a size grip at its right end. Every panel but the last has
// its own width; the last reaches to the right edge. It uses the application's font, not the
// font of the form that holds it.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QSizeGrip;

namespace wa {

class StatusBar : public QWidget {
    Q_OBJECT

  public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Replaces the panels with one empty panel for each width (pixels; negative counts as 0).
    void SetPanelWidths(const QList<int>& widths);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Empty for an index that names no panel; writing one does nothing.
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);
    // Where a panel is drawn, in the bar's coordinates; empty for an index that names no panel.
    QRect PanelRect(int index) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Item {
        int width = 0;
        QString text;
    };
    QList<Item> panels_;
    QSizeGrip* grip_;
};

}  // namespace wa
