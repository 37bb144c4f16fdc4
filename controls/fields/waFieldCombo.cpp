// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldCombo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "waFieldPalette.h"

namespace {

class TwaComboItemDelegate : public QStyledItemDelegate {
  public:
    explicit TwaComboItemDelegate(TwaFieldCombo* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        box_->DrawItem(*painter, index.row(), option.rect,
                       TwaComboItemState{option.state.testFlag(QStyle::State_Selected), false});
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), box_->ItemHeight()};
    }

  private:
    TwaFieldCombo* box_;
};

}  // namespace

TwaFieldCombo::TwaFieldCombo(QWidget* parent)
    : QComboBox(parent), TwaFieldColours(this, QPalette::Base) {
    setEditable(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { changed_ = true; });
    connect(this, &QComboBox::activated, this, &TwaFieldCombo::Activated);
}

QColor TwaFieldCombo::Color() const {
    return FieldBackground(this);
}

void TwaFieldCombo::SetColor(const QColor& value) {
    SetBackground(value);
    update();
}

void TwaFieldCombo::SetItemHeight(int value) {
    if (value == itemHeight_)
        return;
    itemHeight_ = value;
    RelayList();
}

void TwaFieldCombo::RelayList() {
    if (listBuilt_)
        view()->doItemsLayout();
}

void TwaFieldCombo::BuildList() {
    if (listBuilt_)
        return;
    listBuilt_ = true;
    staleHint_ = false;
    setItemDelegate(new TwaComboItemDelegate(this));
    view()->installEventFilter(this);
    // What QComboBox does on a font change, skipped until now: the popup gets the font, and
    // the size hint is measured again. From now on QComboBox passes new fonts on itself.
    QEvent fontChange(QEvent::FontChange);
    QComboBox::changeEvent(&fontChange);
}

QSize TwaFieldCombo::sizeHint() const {
    // QComboBox keeps the hint it measured; only a font change that reached it measures again.
    if (staleHint_)
        const_cast<TwaFieldCombo*>(this)->BuildList();
    hintMeasured_ = true;
    return QComboBox::sizeHint();
}

int TwaFieldCombo::FaceFrameHeight() const {
    // The drop-downs of a form share their style and font: measuring the frame asks for the
    // size hint, which loads the font of each new drop-down.
    struct Measured {
        const QStyle* style;
        QString styleName;
        QString fontKey;
        int height;
    };
    static std::optional<Measured> last;
    const QString fontKey = font().key();
    if (last && last->style == style() && last->styleName == style()->name() &&
        last->fontKey == fontKey)
        return last->height;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), sizeHint());
    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    last = Measured{style(), style()->name(), fontKey, option.rect.height() - face.height()};
    return last->height;
}

void TwaFieldCombo::SetItems(const QStringList& items) {
    clear();
    addItems(items);
    SetIndexQuietly(-1);
}

void TwaFieldCombo::SetIndexQuietly(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    changed_ = false;
}

void TwaFieldCombo::CloseList() {
    if (!listOpen_)
        return;
    const int row = view()->currentIndex().row();
    hidePopup();
    if (row >= 0 && row != currentIndex()) {
        changed_ = false;
        setCurrentIndex(row);
        emit activated(row);
    }
}

void TwaFieldCombo::Activated() {
    if (!changed_)
        return;
    changed_ = false;
    emit Chosen();
}

void TwaFieldCombo::DrawItem(QPainter& painter, int index, const QRect& rect,
                             TwaComboItemState state) {
    const QPalette& colours = palette();
    painter.setFont(font());
    painter.setBrush(state.selected ? colours.color(QPalette::Highlight) : Color());
    painter.setPen(state.selected ? colours.color(QPalette::HighlightedText)
                                  : FieldFontColor(this));
    emit ItemPainting(&painter, index, rect, state);
}

void TwaFieldCombo::showPopup() {
    // A read-only control's lists do not open.
    if (locked_)
        return;
    BuildList();
    changed_ = false;
    listOpen_ = true;
    emit ListOpening();
    QComboBox::showPopup();
}

void TwaFieldCombo::hidePopup() {
    QComboBox::hidePopup();
    listOpen_ = false;
    update();
}

void TwaFieldCombo::changeEvent(QEvent* event) {
    // QComboBox builds its whole popup (window, view, scroll bars) to give it a new font; a list
    // never opened gets the font when it opens.
    if (event->type() == QEvent::FontChange && !listBuilt_) {
        staleHint_ = hintMeasured_;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        RelayList();
}

void TwaFieldCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = SharedPalette(option.palette);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The platform's own fill; with no selection there is no item to draw.
    painter.fillRect(face, Color());
    if (currentIndex() >= 0)
        DrawItem(painter, currentIndex(), face, TwaComboItemState{hasFocus() && !listOpen_, true});
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void TwaFieldCombo::keyPressEvent(QKeyEvent* event) {
    changed_ = false;
    if (isSignalConnected(QMetaMethod::fromSignal(&TwaFieldCombo::KeyPressed)))
        emit KeyPressed(event);
    else
        TypeKey(event);
}

void TwaFieldCombo::TypeKey(QKeyEvent* event) {
    // A locked drop-down passes on only the keys that choose nothing.
    const int k = event->key();
    if (!locked_ || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape ||
        k == Qt::Key_Tab || k == Qt::Key_Backtab)
        QComboBox::keyPressEvent(event);
}

void TwaFieldCombo::ForwardToList(QKeyEvent* event) {
    forwarding_ = event;
    QCoreApplication::sendEvent(view(), event);
    forwarding_ = nullptr;
}

void TwaFieldCombo::wheelEvent(QWheelEvent* event) {
    changed_ = false;
    if (locked_) {
        event->accept();
    } else if (!hasFocus()) {
        // The wheel reaches the widget under the pointer, not the focused one: a drop-down
        // that does not have the focus is never changed by it, the turn goes on to the parent.
        event->ignore();
    } else {
        QComboBox::wheelEvent(event);
    }
}

bool TwaFieldCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress && event != forwarding_ &&
        isSignalConnected(QMetaMethod::fromSignal(&TwaFieldCombo::ListKeyPressed))) {
        bool eaten = true;
        emit ListKeyPressed(static_cast<QKeyEvent*>(event), &eaten);
        return eaten;
    }
    return QComboBox::eventFilter(watched, event);
}
