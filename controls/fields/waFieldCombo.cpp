// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldCombo.h"
#include "waFieldCombo_p.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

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
    : QComboBox(parent), d(std::make_unique<TwaFieldComboPrivate>(this)) {
    setEditable(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { d->changed = true; });
    connect(this, &QComboBox::activated, this, [this] {
        if (!d->changed)
            return;
        d->changed = false;
        if (d->TellListener(this, [this](TwaFieldComboListener& l) { l.ComboChosen(this); }))
            emit Chosen();
    });
    d->toldColor = Color();
}

TwaFieldCombo::~TwaFieldCombo() = default;

int TwaFieldCombo::ItemHeight() const {
    return d->itemHeight ? *d->itemHeight : fontMetrics().height();
}

bool TwaFieldCombo::ListOpen() const {
    return d->listOpen;
}

bool TwaFieldCombo::Locked() const {
    return d->locked;
}

void TwaFieldCombo::SetLocked(bool value) {
    if (value == d->locked)
        return;
    d->locked = value;
    emit lockedChanged(value);
}

bool TwaFieldCombo::GuardsWheel() const {
    return d->guardsWheel;
}

void TwaFieldCombo::SetGuardsWheel(bool value) {
    if (value == d->guardsWheel)
        return;
    d->guardsWheel = value;
    emit guardsWheelChanged(value);
}

bool TwaFieldCombo::ControlKeys() const {
    return d->controlKeys;
}

void TwaFieldCombo::SetControlKeys(bool value) {
    if (value == d->controlKeys)
        return;
    d->controlKeys = value;
    emit controlKeysChanged(value);
}

QColor TwaFieldCombo::Color() const {
    return FieldBackground(this);
}

void TwaFieldCombo::SetColor(const QColor& value) {
    d->SetBackground(value);
    update();
}

void TwaFieldCombo::SetItemHeight(int value) {
    if (value == d->itemHeight)
        return;
    d->itemHeight = value;
    RelayList();
    emit itemHeightChanged(value);
}

void TwaFieldCombo::RelayList() {
    if (d->listBuilt)
        view()->doItemsLayout();
}

void TwaFieldCombo::BuildList() {
    if (d->listBuilt)
        return;
    d->listBuilt = true;
    d->staleHint = false;
    setItemDelegate(new TwaComboItemDelegate(this));
    view()->installEventFilter(this);
    // What QComboBox does on a font change, skipped until now: the popup gets the font, and
    // the size hint is measured again. From now on QComboBox passes new fonts on itself.
    QEvent fontChange(QEvent::FontChange);
    QComboBox::changeEvent(&fontChange);
}

QSize TwaFieldCombo::sizeHint() const {
    // QComboBox keeps the hint it measured; only a font change that reached it measures again.
    if (d->staleHint)
        const_cast<TwaFieldCombo*>(this)->BuildList();
    d->hintMeasured = true;
    return QComboBox::sizeHint();
}

int TwaFieldCombo::FaceFrameHeight() const {
    // The drop-downs of a form share their style and font: measuring the frame asks for the
    // size hint, which loads the font of each new drop-down.
    struct Measured {
        const QStyle* style;
        QString styleName;
        QFont font;
        int height;
    };
    static std::optional<Measured> last;
    if (last && last->style == style() && last->styleName == style()->name() &&
        last->font == font())
        return last->height;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), sizeHint());
    const QRect face =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    last = Measured{style(), style()->name(), font(), option.rect.height() - face.height()};
    return last->height;
}

void TwaFieldCombo::SetItems(const QStringList& items) {
    // A new drop-down has nothing to clear: clearing tells assistive technology of a change.
    if (count() > 0)
        clear();
    auto* own = qobject_cast<QStandardItemModel*>(model());
    if (!d->filled && d->listener && !d->listBuilt && own && own->parent() == this) {
        // The first items a control gives the drop-down it has just made, whose model only the
        // combo box itself hears yet. Told of them, the combo box would select the first item,
        // which is undone below; but a selection leaves the model a table of persistent
        // indices (1.5 KiB) that a drop-down showing none does not need.
        QList<QStandardItem*> rows;
        rows.reserve(items.size());
        for (const QString& item : items)
            rows.append(new QStandardItem(item));
        const QSignalBlocker quiet(own);
        own->invisibleRootItem()->appendRows(rows);
    } else {
        addItems(items);
    }
    d->filled = true;
    SetIndexQuietly(-1);
}

void TwaFieldCombo::SetIndexQuietly(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    d->changed = false;
}

void TwaFieldCombo::CloseList() {
    if (!d->listOpen)
        return;
    const int row = view()->currentIndex().row();
    hidePopup();
    if (row >= 0 && row != currentIndex()) {
        d->changed = false;
        setCurrentIndex(row);
        emit activated(row);
    }
}

void TwaFieldCombo::DrawItem(QPainter& painter, int index, const QRect& rect,
                             TwaComboItemState state) {
    const QPalette& colours = palette();
    painter.setFont(font());
    painter.setBrush(state.selected ? colours.color(QPalette::Highlight) : Color());
    painter.setPen(state.selected ? colours.color(QPalette::HighlightedText)
                                  : FieldFontColor(this));
    if (d->TellListener(this, [&](TwaFieldComboListener& l) {
            l.ComboItemPainting(this, &painter, index, rect, state);
        }))
        emit ItemPainting(&painter, index, rect, state);
}

void TwaFieldCombo::showPopup() {
    // A read-only control's lists do not open.
    if (d->locked)
        return;
    BuildList();
    d->changed = false;
    d->listOpen = true;
    if (!d->TellListener(this, [this](TwaFieldComboListener& l) { l.ComboListOpening(this); }))
        return;
    const QPointer<TwaFieldCombo> alive(this);
    emit ListOpening();
    if (alive)
        QComboBox::showPopup();
}

void TwaFieldCombo::hidePopup() {
    QComboBox::hidePopup();
    d->listOpen = false;
    update();
}

void TwaFieldCombo::changeEvent(QEvent* event) {
    // QComboBox builds its whole popup (window, view, scroll bars) to give it a new font; a list
    // never opened gets the font when it opens.
    if (event->type() == QEvent::FontChange && !d->listBuilt) {
        d->staleHint = d->hintMeasured;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        RelayList();
    if (event->type() == QEvent::PaletteChange && Color() != d->toldColor) {
        d->toldColor = Color();
        emit colorChanged(d->toldColor);
    }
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
        DrawItem(painter, currentIndex(), face,
                 TwaComboItemState{hasFocus() && !d->listOpen, true});
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool TwaFieldCombo::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QComboBox::event(event);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A receiver of what the drop-down tells may delete it: nothing of it is touched afterwards.
    const QPointer<TwaFieldCombo> alive(this);
    const bool result = QComboBox::event(event);
    if (!alive)
        return result;
    const bool entered = type == QEvent::FocusIn;
    if (d->TellListener(
            this, [&](TwaFieldComboListener& l) { l.ComboFocusMoved(this, entered, reason); }))
        emit FocusMoved(entered, reason);
    return result;
}

void TwaFieldCombo::keyPressEvent(QKeyEvent* event) {
    d->changed = false;
    if (!d->controlKeys)
        TypeKey(event);
    else if (d->TellListener(this,
                             [&](TwaFieldComboListener& l) { l.ComboKeyPressed(this, event); }))
        emit KeyPressed(event);
}

void TwaFieldCombo::TypeKey(QKeyEvent* event) {
    // A locked drop-down passes on only the keys that choose nothing.
    const int k = event->key();
    if (!d->locked || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape ||
        k == Qt::Key_Tab || k == Qt::Key_Backtab)
        QComboBox::keyPressEvent(event);
}

bool TwaFieldCombo::TypeCharacter(QChar c) {
    if (c == QChar(27))
        return false;
    // A list has nothing to erase; another character searches the items as usual.
    if (c != QChar(8)) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        TypeKey(&typed);
    }
    return true;
}

void TwaFieldCombo::ForwardToList(QKeyEvent* event) {
    // A list opened with nothing chosen has no highlight; taking the focus, Qt's view made its
    // first shown item current, and Down would move on past it. Down highlights that item, as
    // Down on the closed drop-down chooses the first item.
    QAbstractItemView* list = view();
    const QModelIndex current = list->currentIndex();
    if (event->type() == QEvent::KeyPress && event->key() == Qt::Key_Down &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && current.isValid() &&
        !list->selectionModel()->hasSelection()) {
        list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    d->forwarding = event;
    QCoreApplication::sendEvent(list, event);
    d->forwarding = nullptr;
}

void TwaFieldCombo::wheelEvent(QWheelEvent* event) {
    // A guarded drop-down swallows the turn before it sees it.
    if (d->guardsWheel && InsideComboBox(QApplication::focusWidget())) {
        event->accept();
        return;
    }
    d->changed = false;
    if (d->locked) {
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
    if (watched == view() && event->type() == QEvent::KeyPress && event != d->forwarding &&
        d->controlKeys) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (d->TellListener(this,
                            [&](TwaFieldComboListener& l) { l.ComboListKeyPressed(this, key); }))
            emit ListKeyPressed(key);
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
