// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The radio group of a demonstration form that chooses its control's edit style: the items and
// the style each stands for, in item order.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "radio_group.h"

namespace wa {

template <class Style, std::size_t N>
using StyleItems = std::array<std::pair<const char*, Style>, N>;

template <class Style, std::size_t N>
QStringList StyleItemTexts(const StyleItems<Style, N>& items) {
    QStringList texts;
    for (const auto& item : items)
        texts.append(QString::fromUtf8(item.first));
    return texts;
}

// Selects the item that stands for style, testing every item in turn; selecting another item
// runs the group's handler, whose EAbort reaches the caller.
template <class Style, std::size_t N>
void SelectStyleItem(RadioGroup* group, const StyleItems<Style, N>& items, Style style) {
    for (std::size_t item = 0; item < N; ++item) {
        if (style == items[item].second)
            group->SetItemIndex(static_cast<int>(item));
    }
}

// The style of the selected item; none while no item is selected.
template <class Style, std::size_t N>
std::optional<Style> SelectedStyle(const RadioGroup* group, const StyleItems<Style, N>& items) {
    const int item = group->ItemIndex();
    if (item < 0 || item >= static_cast<int>(N))
        return std::nullopt;
    return items[static_cast<std::size_t>(item)].second;
}

}  // namespace wa
