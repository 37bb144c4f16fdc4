// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waFieldSet.h"

#include <QStringList>

#include "waFieldCombo.h"
#include "waFieldEdit.h"

// Keeps a control's child fields in a vector indexed by field number and answers lookups by number
// or widget. Registering casts the child once to find out whether it is an edit or a drop-down,
// and the other methods branch on those guarded pointers, so that a deleted child gives an empty
// answer or no action. An edit is read from a stored copy of its text, which starts empty and is
// only right if TextChanged is called after each change. The field number must not be negative,
// and using a number again replaces its entry.
void TwaFieldSet::Register(int field, QWidget* widget, bool coloured) {
    if (field >= Count())
        fields_.resize(static_cast<std::size_t>(field) + 1);
    fields_[static_cast<std::size_t>(field)] = Field{widget,
                                                     qobject_cast<TwaFieldEdit*>(widget),
                                                     qobject_cast<TwaFieldCombo*>(widget),
                                                     coloured,
                                                     {}};
    widget->setFocusPolicy(Qt::StrongFocus);
}

const TwaFieldSet::Field* TwaFieldSet::At(int field) const {
    if (field < 0 || field >= Count())
        return nullptr;
    return &fields_[static_cast<std::size_t>(field)];
}

QWidget* TwaFieldSet::Widget(int field) const {
    const Field* f = At(field);
    return f ? f->widget : nullptr;
}

int TwaFieldSet::IndexOf(const QWidget* widget) const {
    int field = 0;
    // Running off the end gives Count(), which At answers with null.
    while (field < Count() && fields_[static_cast<std::size_t>(field)].widget != widget)
        ++field;
    return field;
}

std::string TwaFieldSet::Text(int field) const {
    const Field* f = At(field);
    // The pointer is tested, not the copy: the text of a deleted edit is still stored but no
    // longer returned.
    if (f && f->edit)
        return f->text;
    if (f && f->box)
        return f->box->currentIndex() >= 0 ? f->box->currentText().toStdString() : std::string();
    return {};
}

void TwaFieldSet::SetText(int field, const std::string& text) const {
    const Field* f = At(field);
    // The comparison uses the stored copy, so a missed TextChanged could make this skip a needed
    // write or repeat one.
    if (f && f->edit && f->text != text)
        f->edit->setText(QString::fromStdString(text));
}

bool TwaFieldSet::IsVisible(int field) const {
    const QWidget* w = Widget(field);
    return w && !w->isHidden();
}

int TwaFieldSet::ItemIndex(int field) const {
    const Field* f = At(field);
    return f && f->box ? f->box->currentIndex() : -1;
}

bool TwaFieldSet::SetItemIndex(int field, int index) const {
    const Field* f = At(field);
    TwaFieldCombo* box = f ? f->box : nullptr;
    if (!box)
        return false;
    // The answer comes from the box before and after, not from index: choosing item 2 while 2 is
    // selected returns false.
    const int before = box->currentIndex();
    box->SetIndexQuietly(index);
    return box->currentIndex() != before;
}

namespace {

// The items as Qt's texts, shared by every drop-down given the same items: a form's controls
// hold one copy of each list of eras.
QStringList SharedTexts(const std::vector<std::string>& items) {
    struct Known {
        std::vector<std::string> items;
        QStringList texts;
    };
    // A few lists are in use at a time (the eras, the AM/PM items, the periods).
    constexpr std::size_t kKept = 8;
    // There is no lock, so calls have to stay on one thread, as they do for widgets.
    static std::vector<Known> known;
    for (const Known& k : known) {
        if (k.items == items)
            return k.texts;
    }
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(QString::fromStdString(item));
    // The list added first goes, however recently it was used, since a hit does not reorder. A
    // ninth list pushes out the first; drop-downs holding that one keep their texts, because
    // QStringList shares its data by reference count.
    if (known.size() == kKept)
        known.erase(known.begin());
    known.push_back({items, texts});
    return texts;
}

}  // namespace

bool TwaFieldSet::SetItems(int field, const std::vector<std::string>& items) const {
    const Field* f = At(field);
    TwaFieldCombo* box = f ? f->box : nullptr;
    if (!box)
        return false;
    box->SetItems(SharedTexts(items));
    return true;
}

void TwaFieldSet::TextChanged(const QWidget* field) {
    for (Field& f : fields_) {
        // Entries without a child would match a null field; the edit test skips them, and
        // drop-downs too.
        if (f.widget == field && f.edit)
            f.text = f.edit->text().toStdString();
    }
}

void TwaFieldSet::SetTabStops(bool value) const {
    const Qt::FocusPolicy policy = value ? Qt::StrongFocus : Qt::ClickFocus;
    for (const Field& f : fields_) {
        if (f.widget && f.widget->focusPolicy() != policy)
            f.widget->setFocusPolicy(policy);
    }
}

void TwaFieldSet::SetReadOnly(bool value) const {
    // A child that is neither edit nor drop-down passes through both branches unchanged.
    for (const Field& f : fields_) {
        if (f.edit) {
            f.edit->setReadOnly(value);
        } else if (f.box) {
            f.box->SetLocked(value);
            if (value)
                f.box->hidePopup();
        }
    }
}
