// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QComboBox>
#include <QRect>
#include <QStringList>

#include <memory>

#include "waControlsExport.h"

class QPainter;
class TwaFieldComboPrivate;

/// How a drop-down's item, or its closed face, is to be drawn.
struct TwaComboItemState {
    /// The item is highlighted: the selected item of the open list, or the face of a focused
    /// drop-down whose list is closed.
    bool selected = false;
    /// The face of the closed drop-down, not an item of the list.
    bool face = false;
};

/// A drop-down list of the controls: items cannot be typed into or searched by letter, and
/// both the closed face and the items of the open list are painted by the owning control's
/// ComboDrawItem. Only the user's choices notify the control (click, then change); selections
/// made by program code do not. The mouse wheel changes a drop-down only while it has the focus.
/// Its signals tell of its choices, focus, painting and keys; the control that holds it hears of
/// each before it is emitted.
class WA_CONTROLS_EXPORT TwaFieldCombo : public QComboBox {
    Q_OBJECT

  public:
    /// A drop-down without items, a child of parent (the owning control).
    explicit TwaFieldCombo(QWidget* parent);
    /// Destroys the drop-down.
    ~TwaFieldCombo() override;

    ///@{
    /// The background colour; default the palette's base colour.
    QColor Color() const;
    void SetColor(const QColor& value);
    ///@}

    ///@{
    /// The height of one item of the open list; default the font's line height. A new value
    /// lays the list's items out again.
    int ItemHeight() const;
    void SetItemHeight(int value);
    ///@}

    /// How much higher the closed drop-down is than the face its item is drawn in: the frame
    /// around the face, at the height the drop-down asks for; measured once for a style and a
    /// font.
    int FaceFrameHeight() const;

    /// The list is open.
    bool ListOpen() const;
    /// Closes the open list, taking the item highlighted in it as the user's choice.
    void CloseList();
    /// Gives the drop-down its items and selects none, without notifying. The items go into the
    /// model every combo box starts with: another model, even one shared by every drop-down with
    /// the same items, costs more time than all the rest of the drop-down (Qt disconnects the old
    /// model and connects the new one by the names of their signals).
    void SetItems(const QStringList& items);
    /// Selects index without notifying; an index outside the items selects nothing.
    void SetIndexQuietly(int index);

    ///@{
    /// A locked drop-down (a read-only control's) does not open its list, takes no wheel turn
    /// and passes on only the keys that choose nothing. Default false.
    bool Locked() const;
    void SetLocked(bool value);
    ///@}
    ///@{
    /// A wheel turn is swallowed while any drop-down (this one or another) has the focus, so
    /// that it never changes a focused drop-down's selection. Default false.
    bool GuardsWheel() const;
    void SetGuardsWheel(bool value);
    ///@}
    ///@{
    /// Every key press goes out through KeyPressed (list closed) or ListKeyPressed (list open),
    /// for the owning control to decide on; the drop-down then handles only the keys it is
    /// given through TypeKey, TypeCharacter and ForwardToList. Default false: the drop-down
    /// handles its keys itself and tells nothing of them.
    bool ControlKeys() const;
    void SetControlKeys(bool value);
    ///@}

    /// The drop-down's own handling of a key on the closed list: QComboBox's, within Locked.
    void TypeKey(QKeyEvent* event);
    /// Types one character a key typed on the closed list: Backspace does nothing (there is
    /// nothing to erase), any other character but Escape searches the items as the drop-down
    /// would. False for Escape, which the drop-down leaves to its parent.
    bool TypeCharacter(QChar c);
    /// Gives a key to the open list itself, past the ListKeyPressed signal. Down in a list that
    /// highlights nothing (opened with no item chosen) highlights its first shown item, as Down
    /// on the closed drop-down chooses it, rather than the second.
    void ForwardToList(QKeyEvent* event);

    ///@{
    /// The settings under Qt's names: color() is Color, itemHeight() ItemHeight, locked()
    /// Locked, guardsWheel() GuardsWheel, controlKeys() ControlKeys; each tells its new value
    /// through its …Changed signal.
    QColor color() const { return Color(); }
    void setColor(const QColor& value) { SetColor(value); }
    int itemHeight() const { return ItemHeight(); }
    void setItemHeight(int value) { SetItemHeight(value); }
    bool locked() const { return Locked(); }
    void setLocked(bool value) { SetLocked(value); }
    bool guardsWheel() const { return GuardsWheel(); }
    void setGuardsWheel(bool value) { SetGuardsWheel(value); }
    bool controlKeys() const { return ControlKeys(); }
    void setControlKeys(bool value) { SetControlKeys(value); }
    ///@}

    /// Paints item index (or the face) into rect through ItemPainting, on a painter prepared
    /// with this drop-down's font and colours, or the highlight colours.
    void DrawItem(QPainter& painter, int index, const QRect& rect, TwaComboItemState state);

    /// QComboBox's size hint, measured again after a font change QComboBox does not see.
    QSize sizeHint() const override;
    ///@{
    /// Opens and closes the list, as QComboBox does, except that a Locked drop-down's list
    /// never opens and the list is built the first time it opens; ListOpening comes first.
    void showPopup() override;
    void hidePopup() override;
    ///@}

  signals:
    /// The user chose another item (click, then change).
    void Chosen();
    /// The list is about to open.
    void ListOpening();
    /// An item, or the face, to be drawn on the prepared painter.
    void ItemPainting(QPainter* painter, int index, QRect rect, TwaComboItemState state);
    /// A key press on the closed drop-down while ControlKeys is on, in place of its own
    /// handling.
    void KeyPressed(QKeyEvent* event);
    /// A key press in the open list while ControlKeys is on: the list sees only what is given
    /// to ForwardToList.
    void ListKeyPressed(QKeyEvent* event);
    /// The drop-down got (entered) or lost the focus, after its own handling of the change.
    void FocusMoved(bool entered, Qt::FocusReason reason);
    /// Color shows another colour: SetColor or a new palette.
    void colorChanged(const QColor& color);
    /// SetItemHeight gave the items another height.
    void itemHeightChanged(int itemHeight);
    ///@{
    /// The setting took a new value; a write of the same value tells nothing.
    void lockedChanged(bool locked);
    void guardsWheelChanged(bool guardsWheel);
    void controlKeysChanged(bool controlKeys);
    ///@}

  protected:
    ///@{
    /// QComboBox's event handlers, reimplemented: the face is painted through ItemPainting,
    /// keys go out through KeyPressed and ListKeyPressed, focus changes are told after the
    /// drop-down's handling, the wheel counts only while the drop-down has the focus and is not
    /// Locked or guarded, and a font change lays the list out again.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    ///@}

  private:
    // The list places its items by the heights they had when it last laid them out; after a
    // change of their height or font it must lay them out again.
    void RelayList();
    // The open list's delegate, key filter and font, given the first time it opens: until
    // then the drop-down has no popup.
    void BuildList();

    friend class TwaFieldComboPrivate;
    const std::unique_ptr<TwaFieldComboPrivate> d;
};
