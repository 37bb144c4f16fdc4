// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMetaEnum>

/// Whether value is a member of its Q_ENUM: the writers of the controls store nothing else.
template <class Enum>
bool IsEnumMember(Enum value) {
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)) != nullptr;
}
