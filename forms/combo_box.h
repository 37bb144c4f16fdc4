// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A drop-down box with editable text whose change handler runs on every change the user makes
// (each key that edits the text, a paste, an item picked from the list) and never when code
// sets the text. As the controls' drop-downs, it takes a turn of the mouse wheel only while it
// has the focus, and the wheel gives it none.
#pragma once

#include <QComboBox>

#include "notify_event.h"

namespace wa {

class ComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Replaces the list items (default none), keeping the text; no item is selected afterwards
    // and no handler runs.
    void SetItems(const QStringList& items);

    // The background of the text and the list (default the palette's base colour); the text
    // keeps the palette's colour where that reads on it, else black or white.
    void SetColor(const QColor& color);

    // Default empty. Runs no handler.
    void SetText(const QString& text);
    QString Text() const;

    // The handler of OnChange (default none); a silent abort that ends it is dropped.
    void SetOnChange(NotifyEvent handler) { onChange_ = std::move(handler); }

    // The list opens with rows one line of the font high plus kRowMargin above and below.
    void showPopup() override;
    static constexpr int kRowMargin = 2;

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    void Change();

    NotifyEvent onChange_;
    bool rowsSet_ = false;
};

}  // namespace wa
