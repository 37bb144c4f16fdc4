// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A framed group of radio items, one column, whose click handler runs whenever the selected
// item really changes, whether the user picked it or code selected it.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include "notify_event.h"

class QButtonGroup;
class QRadioButton;

namespace wa {

class RadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    explicit RadioGroup(const QString& caption, QWidget* parent = nullptr);

    // Replaces the items; none is selected afterwards and no handler runs. Default no items.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemCount() const;
    QRadioButton* Item(int index) const;

    // The selected item, -1 for none (the default).
    int ItemIndex() const { return itemIndex_; }
    // Selects an item from code. An index below -1 or past the last item selects none. Selecting
    // another item runs the click handler after the change, and its EAbort reaches the caller;
    // selecting none or the selected item again runs nothing.
    void SetItemIndex(int index);

    // The handler of OnClick (default none). A user's pick of another item runs it and drops a
    // silent abort that ends it; picking the selected item again runs nothing.
    void SetOnClick(NotifyEvent handler) { onClick_ = std::move(handler); }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ArrangeItems();
    void Click();

    QButtonGroup* group_;
    QList<QRadioButton*> items_;
    int itemIndex_ = -1;
    NotifyEvent onClick_;
};

}  // namespace wa
