/*
 * Builds the date and time fields, lays them out and applies changes of settings to them. Style,
 * captions and gap are kept in the widget, while year digits and the use of era and AM/PM are kept
 * in value_; ArrangeFields gathers both into one layout input and applies the result. A writer
 * therefore stores first and arranges second. Before the children exist ArrangeFields returns at
 * once, and BuildChildren later replaces what was stored with the defaults.
 */
#include "waDateEdit.h"

#include "age.h"
#include "era_calendar.h"
#include "waLayoutMetrics.h"

using wa::DateField;
using wa::FieldId;

TwaDateEdit::TwaDateEdit(QWidget* parent)
    : TwaFieldHost(parent, TwaFieldHostTraits{}, value_), value_(*this) {
    BuildIfParented();
}

void TwaDateEdit::BuildChildren() {
    FGengoCombo = InitCombo(FieldId(DateField::GengoCombo), QStringLiteral("GengoCombo"), true);
    SetItems(FieldId(DateField::GengoCombo), wa::EraSelectionItems());
    FEditStyle = desYearMonthDay;

    FYearEdit = InitFieldEdit(FieldId(DateField::YearEdit), QStringLiteral("YearEdit"));
    FYearLabel = InitUnitLabel(QStringLiteral("YearLabel"), QStringLiteral("年"));
    FMonthEdit = InitFieldEdit(FieldId(DateField::MonthEdit), QStringLiteral("MonthEdit"));
    FMonthLabel = InitUnitLabel(QStringLiteral("MonthLabel"), QStringLiteral("月"));
    FDayEdit = InitFieldEdit(FieldId(DateField::DayEdit), QStringLiteral("DayEdit"));
    FDayLabel = InitUnitLabel(QStringLiteral("DayLabel"), QStringLiteral("日"));

    // The AM/PM drop-down is enabled with the control but keeps its colours.
    FAmpmCombo = InitCombo(FieldId(DateField::AmpmCombo), QStringLiteral("AmpmCombo"), false);
    SetItems(FieldId(DateField::AmpmCombo), {std::begin(wa::kAmpmItems), std::end(wa::kAmpmItems)});

    FHourEdit = InitFieldEdit(FieldId(DateField::HourEdit), QStringLiteral("HourEdit"));
    FHourLabel = InitUnitLabel(QStringLiteral("HourLabel"), QStringLiteral("時"));
    FMinuteEdit = InitFieldEdit(FieldId(DateField::MinuteEdit), QStringLiteral("MinuteEdit"));
    FMinuteLabel = InitUnitLabel(QStringLiteral("MinuteLabel"), QStringLiteral("分"));
    FSecondEdit = InitFieldEdit(FieldId(DateField::SecondEdit), QStringLiteral("SecondEdit"));
    FSecondLabel = InitUnitLabel(QStringLiteral("SecondLabel"), QStringLiteral("秒"));

    // The short date format, the base date, the empty marker and the value defaults.
    value_.Build();
    SetCommonDefaults();
    // The order fixes the indexes of FLabel: LabelYear to LabelSecond read it as 0 to 5, and
    // SetLabel lists the widgets the same way.
    const TwaDateEditLabel* captions[] = {FYearLabel, FMonthLabel,  FDayLabel,
                                          FHourLabel, FMinuteLabel, FSecondLabel};
    for (int i = 0; i < 6; ++i)
        FLabel[i] = captions[i]->Text();
    FSpaceWidth = 7;
    SetFirstFocusCandidates({FieldId(DateField::GengoCombo), FieldId(DateField::YearEdit),
                             FieldId(DateField::AmpmCombo), FieldId(DateField::HourEdit)});
    ArrangeFields(true);
}

// Position alone links a widget to its rectangle: ReadBounds and PlaceFields both take this order,
// so it must match the numbering the layout uses.
std::array<QWidget*, wa::kDateChildCount> TwaDateEdit::Children() const {
    return {FGengoCombo, FYearEdit,    FYearLabel,  FMonthEdit,  FMonthLabel,
            FDayEdit,    FDayLabel,    FAmpmCombo,  FHourEdit,   FHourLabel,
            FMinuteEdit, FMinuteLabel, FSecondEdit, FSecondLabel};
}

void TwaDateEdit::ArrangeFields(bool clear) {
    if (!Built())
        return;
    ResizeScope resizing(*this);
    const TwaFontLayoutMetrics metrics(font());
    // Emptying comes before the layout, so that the "1" set below for a hidden month or day
    // survives.
    if (clear)
        value_.SetEditEmpty();

    const std::array<QWidget*, wa::kDateChildCount> children = Children();
    wa::DateEditLayoutInput input;
    input.style = static_cast<wa::TwaDateEditStyle>(FEditStyle);
    input.editGengo = value_.EditGengo();
    input.editAmpm = value_.EditAmpm();
    input.spaceWidth = FSpaceWidth;
    input.yeardigit = value_.Yeardigit();
    for (int i = 0; i < 6; ++i)
        input.captions[i] = FLabel[i].toStdString();
    ReadBounds(children, input.previous);
    const wa::DateEditLayout layout = wa::LayoutDateEdit(input, metrics);

    // Validation then reads the first month or day of a style that hides them.
    if (layout.monthTextOne)
        FMonthEdit->setText(QStringLiteral("1"));
    if (layout.dayTextOne)
        FDayEdit->setText(QStringLiteral("1"));
    SingleHeight = layout.singleHeight;
    PlaceFields(children, layout.children);
    if (layout.yearMaxLength)
        FYearEdit->SetMaxLength(*layout.yearMaxLength);
    SetLayoutSize(QSize(layout.width, layout.height));
}

bool TwaDateEdit::SetEditStyle(TwaDateEditStyle value) {
    if (!IsEnumMember(value))
        return false;
    if (value == FEditStyle)
        return true;
    FEditStyle = value;
    // While reading, the style is only stored; the next ArrangeFields picks it up from FEditStyle.
    if (!Reading())
        ArrangeFields(true);
    return true;
}

void TwaDateEdit::SetEditGengo(bool value) {
    if (value == value_.EditGengo())
        return;
    value_.StoreEditGengo(value);
    ArrangeFields(false);
    // Arranging without clearing does not convert the fields, so the value is shown again to turn,
    // for example, era year 25 of 平成 into 2013.
    if (!Reading())
        value_.ShowValue();
}

void TwaDateEdit::SetEditAmpm(bool value) {
    if (value == value_.EditAmpm())
        return;
    value_.StoreEditAmpm(value);
    ArrangeFields(false);
    if (!Reading())
        value_.ShowValue();
}

void TwaDateEdit::SetLabel(int index, const QString& value) {
    TwaDateEditLabel* captions[] = {FYearLabel, FMonthLabel,  FDayLabel,
                                    FHourLabel, FMinuteLabel, FSecondLabel};
    // The labels are null before the first parent; then only FLabel takes the text. The index is
    // not checked, so callers must pass 0 to 5.
    if (captions[index])
        captions[index]->SetText(value);
    FLabel[index] = value;
    ArrangeFields(false);
}

void TwaDateEdit::SetSpaceWidth(int value) {
    // Clamped before the comparison: with 10000 stored, writing 20000 becomes 10000 again and
    // returns without a new layout.
    value = wa::ClampSpaceWidth(value);
    if (value == FSpaceWidth)
        return;
    FSpaceWidth = value;
    ArrangeFields(false);
}

bool TwaDateEdit::SetYeardigit(TwaYeardigitSet value) {
    if (!IsEnumMember(value))
        return false;
    if (value == Yeardigit())
        return true;
    value_.StoreYeardigit(static_cast<wa::TwaYeardigitSet>(value));
    ArrangeFields(false);
    // Follows the layout, which may change the year field's length limit, so that the limit is in
    // force when the year is written.
    value_.ShowValue();
    return true;
}

// Works on the two given dates alone, without the control's value or fields.
bool TwaDateEdit::GetAge(double Date1, double Date2, int AgeType, int& gAge, int& gMonth) {
    return wa::GetAge(Date1, Date2, AgeType, gAge, gMonth);
}
