// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A drop-down list of the controls: items cannot be typed into or searched by letter, and
// both the closed face and the items of the open list are painted by the owning control's
// ComboDrawItem. Only the user's choices notify the control (click, then change); selections
// made by program code do not. The mouse wheel changes a drop-down only while it has the focus.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QRect>
#include <QStringList>

#include <optional>

#include "waControlsExport.h"
#include "waFieldPalette.h"

class QPainter;

struct TwaComboItemState {
    // The item is highlighted: the selected item of the open list, or the face of a focused
    // drop-down whose list is closed.
    bool selected = false;
    // The face of the closed drop-down, not an item of the list.
    bool face = false;
};

class WA_CONTROLS_EXPORT TwaFieldCombo : public QComboBox, public TwaFieldColours {
    Q_OBJECT

  public:
    explicit TwaFieldCombo(QWidget* parent);

    // The background colour; default the palette's base colour.
    QColor Color() const;
    void SetColor(const QColor& value);

    // The height of one item of the open list; default the font's line height. A new value
    // lays the list's items out again.
    int ItemHeight() const { return itemHeight_ ? *itemHeight_ : fontMetrics().height(); }
    void SetItemHeight(int value);

    // How much higher the closed drop-down is than the face its item is drawn in: the frame
    // around the face, at the height the drop-down asks for; measured once for a style and a
    // font.
    int FaceFrameHeight() const;

    bool ListOpen() const { return listOpen_; }
    // Closes the open list, taking the item highlighted in it as the user's choice.
    void CloseList();
    // Gives the drop-down its items and selects none, without notifying. The items go into the
    // model every combo box starts with: another model, even one shared by every drop-down with
    // the same items, costs more time than all the rest of the drop-down (Qt disconnects the old
    // model and connects the new one by the names of their signals).
    void SetItems(const QStringList& items);
    // Selects index without notifying; an index outside the items selects nothing.
    void SetIndexQuietly(int index);

    // A locked drop-down (a read-only control's) does not open its list, takes no wheel turn
    // and passes on only the keys that choose nothing. Default false.
    bool Locked() const { return locked_; }
    void SetLocked(bool value) { locked_ = value; }

    // The drop-down's own handling of a key on the closed list: QComboBox's, within Locked.
    void TypeKey(QKeyEvent* event);
    // Gives a key to the open list itself, past the ListKeyPressed signal.
    void ForwardToList(QKeyEvent* event);

    // Paints item index (or the face) into rect through ItemPainting, on a painter prepared
    // with this drop-down's font and colours, or the highlight colours.
    void DrawItem(QPainter& painter, int index, const QRect& rect, TwaComboItemState state);

    QSize sizeHint() const override;
    void showPopup() override;
    void hidePopup() override;

  signals:
    // The user chose another item (click, then change).
    void Chosen();
    // The list is about to open.
    void ListOpening();
    // An item, or the face, to be drawn on the prepared painter.
    void ItemPainting(QPainter* painter, int index, QRect rect, TwaComboItemState state);
    // A key press on the closed drop-down, for a receiver that handles it in place of the
    // drop-down (which then may give it, as it is or changed, to TypeKey). With nothing
    // connected the drop-down handles it.
    void KeyPressed(QKeyEvent* event);
    // A key press in the open list; the receiver leaves eaten true when the list must not see
    // it. With nothing connected the list handles it.
    void ListKeyPressed(QKeyEvent* event, bool* eaten);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Activated();
    // The list places its items by the heights they had when it last laid them out; after a
    // change of their height or font it must lay them out again.
    void RelayList();
    // The open list's delegate, key filter and font, given the first time it opens: until
    // then the drop-down has no popup.
    void BuildList();

    bool locked_ = false;
    std::optional<int> itemHeight_;
    bool listOpen_ = false;
    bool listBuilt_ = false;
    // The size hint was measured, and the font has changed since, unknown to QComboBox.
    mutable bool hintMeasured_ = false;
    bool staleHint_ = false;
    // The selection changed since the user's current action began; an activation without a
    // change (the same item chosen again) is no change.
    bool changed_ = false;
    // A key event the list handler passes on to the list itself, not to be routed again.
    QKeyEvent* forwarding_ = nullptr;
};
