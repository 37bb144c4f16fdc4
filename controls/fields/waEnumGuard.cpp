// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEnumGuard.h"

#include <QMetaProperty>

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

template <class Integer>
std::int64_t Read(const void* data) {
    Integer value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// The integer a written enumeration value holds, read from storage of its type's size.
std::optional<std::int64_t> StoredInteger(const void* data, qsizetype size) {
    switch (size) {
        case 1:
            return Read<std::int8_t>(data);
        case 2:
            return Read<std::int16_t>(data);
        case 4:
            return Read<std::int32_t>(data);
        case 8:
            return Read<std::int64_t>(data);
        default:
            return std::nullopt;
    }
}

bool IsMember(const QMetaEnum& enumeration, std::int64_t value) {
    return value >= INT32_MIN && value <= INT32_MAX &&
           enumeration.valueToKey(static_cast<int>(value)) != nullptr;
}

}  // namespace

int TwaEnumGuard::qt_metacall(QMetaObject::Call call, int id, void** argv) {
    // id is the property's index in this object's meta-object: no class has taken its share
    // off yet, and the controls' own properties follow QWidget's. argv holds the converted value,
    // the variant and the status that QMetaProperty::write returns.
    if (call == QMetaObject::WriteProperty && id >= QWidget::staticMetaObject.propertyCount()) {
        const QMetaProperty property = metaObject()->property(id);
        if (property.isEnumType() && !property.isFlagType() && argv[0]) {
            const auto value = StoredInteger(argv[0], property.metaType().sizeOf());
            if (!value || !IsMember(property.enumerator(), *value)) {
                if (argv[2])
                    *static_cast<int*>(argv[2]) = 0;
                return -1;
            }
        }
    }
    return QWidget::qt_metacall(call, id, argv);
}
