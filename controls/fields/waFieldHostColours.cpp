// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// The field host's colours: the colour settings, the theme, the read-only look and the colours
// of the enabled and disabled fields and captions.

#include "waFieldHost.h"
#include "waFieldHost_p.h"

#include "abort.h"
#include "waChildColours.h"
#include "waDateEditLabel.h"

void TwaFieldHost::SetDisableColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (!d->colors_.SetDisableColor(value))
        return;
    ApplyEnabledColors();
    emit disableColorChanged(DisableColor());
}

void TwaFieldHost::SetDisableFontColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (!d->colors_.SetDisableFontColor(value))
        return;
    ApplyEnabledColors();
    emit disableFontColorChanged(DisableFontColor());
}

void TwaFieldHost::SetColor(const QColor& value) {
    Q_D(TwaFieldHost);
    if (!d->colors_.SetColor(value))
        return;
    ApplyEnabledColors();
    emit colorChanged(Color());
}

template <class Change>
void TwaFieldHost::ChangeColours(Change change) {
    const QColor color = Color();
    const QColor focused = FocusedColor();
    const QColor disabled = DisableColor();
    const QColor disabledText = DisableFontColor();
    change();
    if (Color() != color)
        emit colorChanged(Color());
    if (FocusedColor() != focused)
        emit focusedColorChanged(FocusedColor());
    if (DisableColor() != disabled)
        emit disableColorChanged(DisableColor());
    if (DisableFontColor() != disabledText)
        emit disableFontColorChanged(DisableFontColor());
}

void TwaFieldHost::SetThemeColors(bool value) {
    Q_D(TwaFieldHost);
    if (value == ThemeColors())
        return;
    ChangeColours([&] {
        d->colors_.SetTheme(value ? std::optional(palette()) : std::nullopt);
        // Placing gives every field its text colour; the coloured ones and the captions take
        // their colours anew.
        if (d->built_) {
            d->RunSetting([this, d] { d->ArrangeFields(false); });
            ApplyEnabledColors();
            ApplyCaptionColours();
        }
    });
    emit themeColorsChanged(ThemeColors());
}

QColor TwaFieldHost::FontColor() const {
    return palette().color(QPalette::WindowText);
}

std::optional<QColor> TwaFieldHost::ReadOnlyLook() const {
    Q_D(const TwaFieldHost);
    if (!d->FReadOnly)
        return std::nullopt;
    return palette().color(QPalette::Window);
}

void TwaFieldHost::ApplyCaptionColours() {
    Q_D(TwaFieldHost);
    for (QObject* child : children()) {
        if (auto* label = qobject_cast<TwaDateEditLabel*>(child)) {
            label->SetColor(d->colors_.CaptionColor());
            SetFieldFontColor(label, d->colors_.CaptionFontColor());
        }
    }
}

// ---- colours ----

void TwaFieldHost::ApplyEnabledColors() {
    Q_D(TwaFieldHost);
    if (!d->built_)
        return;
    d->colors_.Apply(d->fields_, isEnabled(), d->colors_.TextColor(FontColor()), ReadOnlyLook());
}

void TwaFieldHost::changeEvent(QEvent* e) {
    Q_D(TwaFieldHost);
    QWidget::changeEvent(e);
    wa::DropAbort([&] {
        // The fields take the control's colours only when told.
        if (e->type() == QEvent::PaletteChange) {
            if (d->colors_.Themed())
                ChangeColours([this, d] { d->colors_.SetTheme(palette()); });
            FieldsFollowParentPalette(this);
        }
        // The text colour of the control's font is its palette's.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
            d->RunSetting([this, d] { d->ArrangeFields(false); });
        else if (e->type() == QEvent::EnabledChange)
            ApplyEnabledColors();
    });
}
