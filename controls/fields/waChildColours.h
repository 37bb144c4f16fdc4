// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The colours of the field children (field edits, drop-downs and unit captions) written from
// outside them: by the control that holds them and the parts that colour and place them.
#pragma once

#include <QColor>

#include "waControlsExport.h"

class QWidget;

///@{
/// field is a field child; any other widget is left alone.
WA_CONTROLS_EXPORT void SetFieldBackground(QWidget* field, const QColor& color);
WA_CONTROLS_EXPORT void SetFieldFontColor(QWidget* field, const QColor& color);
///@}
/// Every field child of parent takes the colours of parent's palette again.
WA_CONTROLS_EXPORT void FieldsFollowParentPalette(const QWidget* parent);
