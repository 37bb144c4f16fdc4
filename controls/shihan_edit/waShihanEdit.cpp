// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waShihanEdit.h"

#include <cmath>

#include "era_calendar.h"
#include "shihan_edit_layout.h"
#include "shown_text.h"
#include "waLayoutMetrics.h"
#include "waShownText.h"

using wa::FieldId;
using wa::ShihanField;

namespace {

constexpr TwaFieldHostTraits kShihanTraits{
    .enterSetsFocused = false, .deleteFiresChange = false, .swallowWheelOnCombo = true};

std::string ItemText(const TwaFieldCombo& box, int index) {
    return index < box.count() ? box.itemText(index).toStdString() : std::string();
}

}  // namespace

TwaShihanEdit::TwaShihanEdit(QWidget* parent)
    : TwaEraFieldHost(parent, kShihanTraits, value_), value_(*this) {
    BuildIfParented();
}

void TwaShihanEdit::BuildChildren() {
    FGengoCombo = InitCombo(FieldId(ShihanField::GengoCombo), QStringLiteral("GengoCombo"), true);
    SetItems(FieldId(ShihanField::GengoCombo), wa::EraSelectionItems());
    FYearEdit = InitFieldEdit(FieldId(ShihanField::YearEdit), QStringLiteral("YearEdit"));
    // The caption's text comes with the style, in the layout.
    FYearLabel = InitUnitLabel(QStringLiteral("YearLabel"), QString());
    FShihanCombo =
        InitCombo(FieldId(ShihanField::ShihanCombo), QStringLiteral("ShihanCombo"), true);

    // The short date format, the base date, the empty value and the value defaults.
    value_.Build();
    SetCommonDefaults();
    SetFirstFocusCandidates({FieldId(ShihanField::GengoCombo), FieldId(ShihanField::YearEdit),
                             FieldId(ShihanField::ShihanCombo)});
    ArrangeFields(true);
}

void TwaShihanEdit::ArrangeFields(bool clear) {
    if (!Built())
        return;
    ResizeScope resizing(*this);
    const wa::TwaShihanEditStyle style = value_.EditStyle();
    if (clear) {
        value_.SetEditEmpty();
        std::vector<std::string> entries = wa::ShihanEntries(style);
        for (std::string& entry : entries)
            entry = wa::ShownText(entry.c_str());
        SetItems(FieldId(ShihanField::ShihanCombo), entries);
        FYearLabel->SetText(TwaShownText(wa::ShihanYearCaption(style).c_str()));
    }

    QWidget* const children[wa::kShihanChildCount] = {FGengoCombo, FYearEdit, FYearLabel,
                                                      FShihanCombo};
    wa::ShihanEditLayoutInput input;
    input.editGengo = value_.EditGengo();
    input.yeardigit = value_.Yeardigit();
    input.caption = FYearLabel->Text().toStdString();
    input.eraEntry = ItemText(*FGengoCombo, 1);
    input.periodEntry = ItemText(*FShihanCombo, 1);
    ReadBounds(children, input.previous);
    const wa::ShihanEditLayout layout = wa::LayoutShihanEdit(input, TwaFontLayoutMetrics(font()));

    PlaceFields(children, layout.children);
    FYearEdit->SetMaxLength(layout.yearMaxLength);
    SetLayoutSize(QSize(layout.width, layout.height));

    const bool quarters = wa::MonthsPerPeriod(style) == 3;
    const NamedField named[] = {
        {FGengoCombo, TwaShownText(WA_TRANSLATE_NOOP("WaControls", "元号"))},
        {FYearEdit, FYearLabel->Text()},
        {FShihanCombo, quarters ? TwaShownText(WA_TRANSLATE_NOOP("WaControls", "四半期"))
                                : TwaShownText(WA_TRANSLATE_NOOP("WaControls", "半期"))}};
    NameFields(named, TwaShownText(WA_TRANSLATE_NOOP("WaControls", "期間入力")));
}

bool TwaShihanEdit::SetEditStyle(TwaShihanEditStyle value) {
    if (!IsEnumMember(value))
        return false;
    if (value == EditStyle())
        return true;
    value_.StoreEditStyle(static_cast<wa::TwaShihanEditStyle>(value));
    // Unlike the date-time control, also while reading: a stored style always empties the
    // control and refills its period drop-down.
    RunSetting([this] { ArrangeFields(true); });
    emit EditStyleChanged();
    return true;
}

void TwaShihanEdit::SetEditGengo(bool value) {
    if (value == EditGengo())
        return;
    const bool gengo = Gengo();
    value_.StoreEditGengo(value);
    RunSetting([this] {
        ArrangeFields(false);
        if (!Reading() && !value_.StoredIsEmpty())
            value_.ShowValue();
    });
    emit EditGengoChanged();
    if (Gengo() != gengo)
        emit GengoChanged();
}

bool TwaShihanEdit::SetYeardigit(TwaYeardigitsSet value) {
    if (!IsEnumMember(value))
        return false;
    if (value == Yeardigit())
        return true;
    value_.StoreYeardigit(static_cast<wa::TwaYeardigitsSet>(value));
    RunSetting([this] {
        ArrangeFields(false);
        if (!value_.StoredIsEmpty())
            value_.ShowValue();
    });
    emit YeardigitChanged();
    return true;
}

void TwaShihanEdit::SetDate(double value) {
    // A date without a period is refused before it is stored; NaN equals NaN here.
    const auto stored = [this] {
        return std::isnan(Date()) ? std::nullopt : std::optional<double>(Date());
    };
    ChangingSetting(stored, &TwaShihanEdit::DateChanged, [&] { value_.SetDate(value); });
}

bool TwaShihanEdit::setDate(double value) {
    if (Built() && !Reading() && !Designing() && !value_.HasPeriod(value))
        return false;
    return RunQuietly([&] { SetDate(value); });
}

bool TwaShihanEdit::SetDateValue(const QDate& value) {
    const double old = Date();
    const auto written = RunQuietly([&] {
        return value.isValid() ? value_.WriteExactly(SerialDay(value)) : value_.EmptyExactly();
    });
    // NaN equals NaN here, as for SetDate.
    if (!(Date() == old || (std::isnan(Date()) && std::isnan(old))))
        emit DateChanged();
    return written.value_or(false);
}

QDate TwaShihanEdit::PeriodDay(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) {
               const double day = value.DateValue(index);
               return value.StoredIsEmpty() ? QDate() : QtDateTime(day).date();
           })
        .value_or(QDate());
}

double TwaShihanEdit::QuietDate(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) { return value.DateValue(index); })
        .value_or(wa::kEmptyMarker);
}

int TwaShihanEdit::QuietInt(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) { return value.IntValue(index); })
        .value_or(0);
}

QString TwaShihanEdit::QuietStr(int index) {
    return ReadQuietly([index](wa::ShihanEditValue& value) {
               return QString::fromStdString(value.StrValue(index));
           })
        .value_or(QString());
}

QDate TwaShihanEdit::minimumDate() const {
    return QtDateTime(value_.Range().Minimum().value_or(wa::kBaseDate)).date();
}

QDate TwaShihanEdit::maximumDate() const {
    return value_.Range().Maximum() ? QtDateTime(*value_.Range().Maximum()).date()
                                    : QDate(9999, 12, 31);
}

bool TwaShihanEdit::setMinimumDate(const QDate& value) {
    return value.isValid() && SetRange(value, maximumDate());
}

bool TwaShihanEdit::setMaximumDate(const QDate& value) {
    return value.isValid() && SetRange(minimumDate(), value);
}

bool TwaShihanEdit::setDateRange(const QDate& minimum, const QDate& maximum) {
    return minimum.isValid() && maximum.isValid() && SetRange(minimum, maximum);
}

bool TwaShihanEdit::SetRange(QDate minimum, QDate maximum) {
    wa::DateRange range;
    const auto end = [](QDate day, QDate unlimited) {
        return day == unlimited ? std::nullopt : std::optional(SerialDay(day));
    };
    if (!range.Set(end(minimum, QDate(1873, 1, 1)), end(maximum, QDate(9999, 12, 31))))
        return false;
    if (StoreRange(range, FGengoCombo))
        emit RangeChanged();
    return true;
}

bool TwaShihanEdit::SetRangePolicy(TwaRangePolicy value) {
    if (!IsEnumMember(value))
        return false;
    if (StoreRangePolicy(static_cast<wa::TwaRangePolicy>(value)))
        emit RangePolicyChanged();
    return true;
}

void TwaShihanEdit::KeepInRange(wa::TDateTime first) {
    RunSetting([&] {
        switch (value_.RangePolicy()) {
            case wa::rpReport:
                break;
            case wa::rpClamp:
                value_.SetDate(value_.Range().Nearest(first));
                break;
            case wa::rpRestore:
                if (toldFirst_.isValid())
                    value_.SetDate(SerialDay(toldFirst_));
                else
                    value_.SetEditEmpty();
                break;
            case wa::rpClear:
                value_.SetEditEmpty();
                break;
            case wa::rpRefuse:
                for (int field = 0; field < 3; ++field) {
                    if (qobject_cast<TwaFieldCombo*>(FieldWidget(field)))
                        SetItemIndex(field, keptItems_[field]);
                    else
                        SetText(field, keptTexts_[field]);
                }
                break;
        }
        FieldsChanged();
    });
}

void TwaShihanEdit::AnnounceValue() {
    const auto probed = value_.Probe();
    const bool outside = probed && !probed->empty && !value_.InRange(probed->first, probed->last);
    if (outside && !keepingInRange_) {
        keepingInRange_ = true;
        KeepInRange(probed->first);
        keepingInRange_ = false;
        return;
    }
    if (!outside) {
        for (int field = 0; field < 3; ++field) {
            keptTexts_[field] = Text(field);
            keptItems_[field] = ItemIndex(field);
        }
    }
    TellAcceptable(probed.has_value());
    if (!probed)
        return;
    const QDate first = probed->empty ? QDate() : QtDateTime(probed->first).date();
    const QDate last = probed->empty ? QDate() : QtDateTime(probed->last).date();
    if (first == toldFirst_ && last == toldLast_)
        return;
    toldFirst_ = first;
    toldLast_ = last;
    emit periodChanged(first, last);
}
