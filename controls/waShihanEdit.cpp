/*
 * Hosts an era drop-down, a year edit with its caption and a period drop-down as one control, with
 * the value kept in a core object that reads and writes the fields through the host base. Building
 * creates the children, then the core's defaults, then runs the first layout. Each style, era or
 * digit setter stores its setting in the core first and then runs the layout, which reads the
 * settings back from there.
 */
#include "waShihanEdit.h"

#include "era_calendar.h"
#include "shihan_edit_layout.h"
#include "waLayoutMetrics.h"

using wa::FieldId;
using wa::ShihanField;

namespace {

constexpr TwaFieldHostTraits kShihanTraits{.enterSetsFocused = false,
                                           .deleteFiresChange = false,
                                           .swallowWheelOnCombo = true,
                                           .eraField = FieldId(ShihanField::GengoCombo)};

// An index past the end gives an empty string, so asking for entry 1 of a list holding one item or
// none is harmless.
std::string ItemText(const TwaFieldCombo& box, int index) {
    return index < box.count() ? box.itemText(index).toStdString() : std::string();
}

}  // namespace

// The base receives a reference to value_ before that member is constructed, so it must not use it
// yet. Building waits for the body, where value_ exists and the virtual BuildChildren call reaches
// this class.
TwaShihanEdit::TwaShihanEdit(QWidget* parent)
    : TwaFieldHost(parent, kShihanTraits, value_), value_(*this) {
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
    // Clearing here also fills the period list and the year caption, which are still empty, so all
    // four children must exist by now.
    ArrangeFields(true);
}

void TwaShihanEdit::ArrangeFields(bool clear) {
    if (!Built())
        return;
    // Must live until SetLayoutSize at the end, which changes the size only while this scope is
    // active.
    ResizeScope resizing(*this);
    const wa::TwaShihanEditStyle style = value_.EditStyle();
    if (clear) {
        value_.SetEditEmpty();
        SetItems(FieldId(ShihanField::ShihanCombo), wa::ShihanEntries(style));
        FYearLabel->SetText(QString::fromStdString(wa::ShihanYearCaption(style)));
    }

    // The placements come back in this order and are matched by position.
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
}

bool TwaShihanEdit::SetEditStyle(TwaShihanEditStyle value) {
    if (!IsEnumMember(value))
        return false;
    // Setting the current style again keeps the entered value, since only a real change reaches
    // the clearing layout.
    if (value == EditStyle())
        return true;
    value_.StoreEditStyle(static_cast<wa::TwaShihanEditStyle>(value));
    // Unlike the date-time control, also while reading: a stored style always empties the
    // control and refills its period drop-down.
    RunSetting([this] { ArrangeFields(true); });
    return true;
}

void TwaShihanEdit::SetEditGengo(bool value) {
    if (value == EditGengo())
        return;
    value_.StoreEditGengo(value);
    RunSetting([this] {
        ArrangeFields(false);
        if (!Reading() && !value_.StoredIsEmpty())
            value_.ShowValue();
    });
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
    return true;
}
