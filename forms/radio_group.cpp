// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include "abort.h"
#include "fitted_font.h"

namespace wa {

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    // Moving the choice from one button to another reports two toggles, one for the button let go
    // and one for the button picked; only the second counts here.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == itemIndex_)
            return;
        // Stored before the handler runs, so a handler that asks for ItemIndex() sees the new
        // item.
        itemIndex_ = id;
        DropAbort([this] { Click(); });
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    // The buttons are deleted at once, so pointers obtained earlier from Item() must not be used
    // after this call.
    qDeleteAll(items_);
    items_.clear();
    itemIndex_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        // The button's id is its position in items_, which lets the toggle handler take the id as
        // the item index.
        group_->addButton(item, i);
        items_.append(item);
        // A child added to a parent that is already visible stays hidden until it is shown.
        item->show();
    }
    // Replacing the items resizes nothing, so no resize event would place the new buttons.
    ArrangeItems();
}

QStringList RadioGroup::Items() const {
    QStringList texts;
    for (const QRadioButton* item : items_)
        texts.append(item->text());
    return texts;
}

int RadioGroup::ItemCount() const {
    return static_cast<int>(items_.size());
}

QRadioButton* RadioGroup::Item(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

void RadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= items_.size())
        index = -1;
    // Past this check an index of -1 means that some item is selected now, so items_[itemIndex_]
    // below is a valid access.
    if (index == itemIndex_)
        return;
    {
        // Silences idToggled while the buttons change; otherwise its handler would run Click()
        // inside DropAbort, and an abort would not reach the caller. The block ends before
        // Click(), so signals work again while the handler runs.
        const QSignalBlocker blocker(group_);
        if (index >= 0) {
            items_[index]->setChecked(true);
        } else {
            // An exclusive group keeps one button checked; let go of it for the moment.
            group_->setExclusive(false);
            items_[itemIndex_]->setChecked(false);
            group_->setExclusive(true);
        }
    }
    itemIndex_ = index;
    if (index >= 0)
        Click();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    DropAbort([this] { ArrangeItems(); });
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    // The font decides both the caption's height and how far each item must be condensed.
    if (event->type() == QEvent::FontChange)
        DropAbort([this] { ArrangeItems(); });
}

// The items share the height below the caption line evenly, as a column of equal rows.
void RadioGroup::ArrangeItems() {
    if (items_.isEmpty())
        return;
    const int count = static_cast<int>(items_.size());
    const int captionHeight = QFontMetrics(font()).height();
    const int room = height() - captionHeight - 5;
    const int rowHeight = std::max(1, room / count);
    // Pixels that do not divide evenly are split above and below the column. With a height of 125,
    // a caption height of 16 and 5 items, room is 104, each row 20, and the 4 left over move the
    // top from 17 to 19.
    const int top = captionHeight + 1 + (room % count) / 2;
    const int itemWidth = std::max(0, width() - 10);
    // The round mark and its gap take part of the row, so only the rest is left for the text.
    const int mark = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (int i = 0; i < count; ++i) {
        items_[i]->setGeometry(8, top + i * rowHeight, itemWidth, rowHeight);
        // An item wider than its row is drawn condensed rather than cut off at its end.
        items_[i]->setFont(FittedFont(font(), items_[i]->text(), itemWidth - mark));
    }
}

// Lets an abort from the handler pass through; the toggle handler wraps this call in DropAbort,
// SetItemIndex does not.
void RadioGroup::Click() {
    if (onClick_)
        onClick_(this);
}

}  // namespace wa
