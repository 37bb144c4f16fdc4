// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include "waControlsExport.h"

/// The base widget of the two controls. Qt lets a property's writer report nothing, so a write
/// through the meta-object system (QObject::setProperty, QMetaProperty::write) that would give
/// an enumeration property of a control a value outside its enumeration is refused here, before
/// it reaches the writer: the property keeps its value and the write returns false. Only the
/// properties declared by the controls themselves are checked; strings still name members, and
/// a flags property is left alone.
class WA_CONTROLS_EXPORT TwaEnumGuard : public QWidget {
  public:
    using QWidget::QWidget;
    /// The meta-object system's entry point: refuses a write of a value outside an enumeration
    /// property's enumeration, passes everything else on.
    int qt_metacall(QMetaObject::Call call, int id, void** argv) override;
};
