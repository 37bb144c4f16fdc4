// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>
#include <vector>

#include "field_layout.h"
#include "waControlsExport.h"

class QWidget;

/// How a control applies a layout of the core to its children, keeps the size that layout gave
/// it, and names what it shows for assistive technology.
class WA_CONTROLS_AUTOTEST_EXPORT TwaFieldLayout {
  public:
    /// Marks the layout running; only then does SetSize change the control's size.
    class ResizeScope {
      public:
        ///@{
        /// Marks layout running until the scope ends.
        explicit ResizeScope(TwaFieldLayout& layout) : layout_(layout) { layout_.resizing_ = true; }
        ~ResizeScope() { layout_.resizing_ = false; }
        ///@}

        ResizeScope(const ResizeScope&) = delete;
        ResizeScope& operator=(const ResizeScope&) = delete;

      private:
        TwaFieldLayout& layout_;
    };

    /// A copy of a font that a child keeps: a later change of the control's font does not reach
    /// it.
    static QFont Detached(QFont font);
    /// The face the drop-downs and captions are shown in: the control's font when its children
    /// are made. A child that keeps a font of its own keeps that one's face instead.
    void SetChildFace(const QFont& font) { face_ = font; }
    /// A child just made with the control as its parent follows the control's font; one made
    /// after the control has taken another font than the face of the others keeps the font it
    /// finds. font is the control's.
    void AdoptChild(QWidget* child, const QFont& font) const;
    /// The children's bounds as a core layout takes them, in the same order.
    static void ReadBounds(std::span<QWidget* const> children, std::span<wa::Bounds> bounds);
    ///@{
    /// Places one child: shown with bounds and the font of its kind (a drop-down takes the
    /// control's font size and colour, an edit its whole font, a caption its size, no style and
    /// black), or hidden with width 0 where it was, in the font of its kind still. font and
    /// fontColor are the control's.
    void PlaceField(QWidget* child, const QRect& bounds, bool visible, const QFont& font,
                    const QColor& fontColor) const;
    ///@}
    ///@{
    /// Each child placed where the layout put it, in the same order.
    void PlaceFields(std::span<QWidget* const> children,
                     std::span<const wa::ChildPlacement> placements, const QFont& font,
                     const QColor& fontColor) const;
    ///@}
    /// How much higher a drop-down is than one of its items (TwaFieldCombo::FaceFrameHeight):
    /// a placed drop-down's items are that much lower than its bounds.
    void SetComboFrameHeight(int value) { comboFrameHeight_ = value; }

    /// The size of control, while a layout runs: it becomes the control's fixed size.
    void SetSize(QWidget& control, QSize size);
    /// Takes back the size of the last layout after a change from outside (setMinimumSize,
    /// setFixedWidth …), which resizes the control without asking.
    void KeepSize(QWidget& control);

    /// A field and the name assistive technology reads for it.
    struct NamedField {
        QWidget* field;  ///< the field child
        QString name;    ///< what it holds: its unit caption, "元号" …
    };
    /// Names each field for assistive technology and describes the control by its shown fields;
    /// the control's name is name unless the application has set another one. Naming a widget
    /// makes its accessible interface at once, which costs a field more than the rest of its
    /// naming: unless assistive technology is active, the names wait for GiveNames.
    void NameFields(QWidget& control, std::span<const NamedField> fields, const QString& name);
    /// Gives the names NameFields chose last, if they wait: for assistive technology that
    /// becomes active or reads the control.
    void GiveNames(QWidget& control);

  private:
    /// Gives child font: a child follows the control's font (controlFont) while that is the
    /// font it is to show, so that it holds no copy of its own, and keeps a copy otherwise.
    static void GiveFont(QWidget* child, const QFont& font, const QFont& controlFont);
    /// Gives child the font of its kind (see PlaceField); font is the control's.
    void GiveKindFont(QWidget* child, const QFont& font) const;

    bool resizing_ = false;
    QFont face_;
    int comboFrameHeight_ = 0;
    /// The size the control's own layout last gave it.
    QSize size_;
    ///@{
    /// The accessible name and description the control last gave itself.
    QString givenName_;
    QString givenDescription_;
    ///@}
    ///@{
    /// The names waiting for GiveNames.
    std::vector<NamedField> unnamed_;
    QString name_;
    QString description_;
    bool namesWait_ = false;
    ///@}
};
