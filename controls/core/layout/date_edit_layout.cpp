// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "date_edit_layout.h"

#include <algorithm>
#include <initializer_list>

#include "weekday.h"

namespace wa {

namespace {

// Computes the bounds and visibility of the date-time control's children for an edit style from
// measured text widths. The result starts from the previous bounds; Placer then sizes and shows or
// hides each child, and its Run chains the shown edits and captions from left to right. Placing
// must come before chaining, because Run reads the widths and visibility that Place wrote. On a
// single row the right edge of the date part, including a weekday caption and calendar button,
// decides where the time part starts.
bool ShowsDate(TwaDateEditStyle style) {
    return style <= desYear;
}

// Relies on the order of TwaDateEditStyle: date with time, then date alone, then time alone. A
// style inserted elsewhere in the enum would be put in the wrong group.
bool ShowsTime(TwaDateEditStyle style) {
    return style <= desYearMonthDayH || style >= desHourMinuteSecond;
}

// Holds references to the input, the metrics and the result, so all three must outlive it. The
// overlaps and the caption margin are fixed once at construction.
class Placer {
  public:
    Placer(const DateEditLayoutInput& input, const LayoutMetrics& metrics, DateEditLayout& out)
        : input_(input),
          metrics_(metrics),
          out_(out),
          comboOverlap_(metrics.Themed() ? 0 : 3),
          editOverlap_(metrics.Version6OrLater() ? 0 : 3),
          captionMargin_(metrics.Version6OrLater() ? 8 : 10) {}

    int ComboOverlap() const { return comboOverlap_; }
    int CaptionMargin() const { return captionMargin_; }
    Bounds& At(DateChild child) { return out_.children[ChildId(child)].bounds; }

    // Sizes and shows one child, or hides it with width 0; never sets the left edge.
    void Place(DateChild child, int top, bool visible) {
        ChildPlacement& placement = out_.children[ChildId(child)];
        placement.visible = visible;
        if (!visible) {
            placement.bounds.width = 0;
            return;
        }
        placement.bounds.top = top;
        placement.bounds.height = out_.singleHeight;
        // For the year edit, WidthOf also records yearMaxLength. A hidden year edit returns before
        // this point, which leaves that field nullopt.
        placement.bounds.width = WidthOf(child);
    }

    // Chains the shown edits and captions of a run from x; returns the right edge of the last
    // shown caption, or x when none is shown.
    int Run(std::initializer_list<DateChild> run, int x, int captionOverlap) {
        int end = x;
        // A negative value means no caption has been placed yet, so the first shown edit starts at
        // x.
        int previousCaptionEnd = -1;
        bool editBefore = false;
        int editRight = 0;
        for (DateChild child : run) {
            if (!out_.children[ChildId(child)].visible)
                continue;
            Bounds& b = At(child);
            if (IsCaption(child)) {
                // A caption with no shown edit before it has nothing to attach to; it keeps its
                // old left edge and does not move the end of the run.
                if (!editBefore)
                    continue;
                b.left = editRight - captionOverlap;
                previousCaptionEnd = b.Right();
                end = b.Right();
                editBefore = false;
            } else {
                // Later edits start editOverlap_ pixels inside the previous caption. With x 0, a
                // year edit 40 wide, a caption 22 wide and overlaps of 3 and 0, the caption spans
                // 40 to 62 and the month edit starts at 59.
                b.left = previousCaptionEnd < 0 ? x : previousCaptionEnd - editOverlap_;
                editRight = b.Right();
                editBefore = true;
            }
        }
        return end;
    }

  private:
    static bool IsCaption(DateChild child) {
        switch (child) {
            case DateChild::YearLabel:
            case DateChild::MonthLabel:
            case DateChild::DayLabel:
            case DateChild::HourLabel:
            case DateChild::MinuteLabel:
            case DateChild::SecondLabel:
                return true;
            default:
                return false;
        }
    }

    int WidthOf(DateChild child) {
        switch (child) {
            case DateChild::GengoCombo:
            case DateChild::AmpmCombo:
                // Measures a fixed sample, so the width does not depend on the entry selected.
                return metrics_.TextWidth("0000") + (metrics_.Themed() ? 24 : 27);
            case DateChild::YearEdit:
                if (input_.yeardigit == yddigit4) {
                    out_.yearMaxLength = 4;
                    return metrics_.TextWidth("0000") + 12;
                }
                out_.yearMaxLength = 2;
                return metrics_.TextWidth("00") + 12;
            case DateChild::MonthEdit:
            case DateChild::DayEdit:
            case DateChild::HourEdit:
            case DateChild::MinuteEdit:
            case DateChild::SecondEdit:
                return metrics_.TextWidth("00") + 12;
            default:
                return metrics_.TextWidth(input_.captions[CaptionOf(child)]) + captionMargin_;
        }
    }

    // Maps a caption child to its index in input.captions, so the cases must follow the order of
    // that array. The default serves SecondLabel.
    static int CaptionOf(DateChild child) {
        switch (child) {
            case DateChild::YearLabel:
                return 0;
            case DateChild::MonthLabel:
                return 1;
            case DateChild::DayLabel:
                return 2;
            case DateChild::HourLabel:
                return 3;
            case DateChild::MinuteLabel:
                return 4;
            default:
                return 5;
        }
    }

    const DateEditLayoutInput& input_;
    const LayoutMetrics& metrics_;
    DateEditLayout& out_;
    const int comboOverlap_;
    const int editOverlap_;
    const int captionMargin_;
};

// Run needs each edit directly before its caption, in screen order.
constexpr std::initializer_list<DateChild> kDateRun = {DateChild::YearEdit,  DateChild::YearLabel,
                                                       DateChild::MonthEdit, DateChild::MonthLabel,
                                                       DateChild::DayEdit,   DateChild::DayLabel};
constexpr std::initializer_list<DateChild> kTimeRun = {
    DateChild::HourEdit,    DateChild::HourLabel,  DateChild::MinuteEdit,
    DateChild::MinuteLabel, DateChild::SecondEdit, DateChild::SecondLabel};

// An edit and its caption are shown and hidden together.
void PlacePair(Placer& placer, DateChild edit, int top, bool visible) {
    placer.Place(edit, top, visible);
    // The caption is the enumerator right after its edit, as YearEdit 1 and YearLabel 2. Passing a
    // drop-down here would place an unrelated child.
    placer.Place(static_cast<DateChild>(ChildId(edit) + 1), top, visible);
}

void PlaceTimeFields(Placer& placer, TwaDateEditStyle style, int top) {
    const bool minute = style == desYearMonthDayHMS || style == desYearMonthDayHM ||
                        style == desHourMinuteSecond || style == desHourMinute;
    const bool second = style == desYearMonthDayHMS || style == desHourMinuteSecond;
    PlacePair(placer, DateChild::HourEdit, top, true);
    PlacePair(placer, DateChild::MinuteEdit, top, minute);
    PlacePair(placer, DateChild::SecondEdit, top, second);
}

void HideTimeFields(Placer& placer) {
    // The top of 0 has no effect, since Place returns before storing it for a hidden child.
    for (DateChild edit : {DateChild::HourEdit, DateChild::MinuteEdit, DateChild::SecondEdit})
        PlacePair(placer, edit, 0, false);
}

}  // namespace

DateEditLayout LayoutDateEdit(const DateEditLayoutInput& input, const LayoutMetrics& metrics) {
    DateEditLayout out;
    // Must precede every Place call, because a hidden child has nothing but its width overwritten.
    for (int i = 0; i < kDateChildCount; ++i)
        out.children[i].bounds = input.previous[i];
    out.singleHeight = RowHeight(metrics);
    out.height = out.singleHeight;

    Placer placer(input, metrics, out);
    const int d = placer.ComboOverlap();
    const TwaDateEditStyle style = input.style;
    const bool gengo = input.editGengo;
    const bool ampm = input.editAmpm;
    // Evaluated when called, so the era drop-down must be placed first or this would read its
    // previous width. It uses the width, not the right edge, and so counts the drop-down as
    // starting at 0: a width of 60 gives 60 themed and 57 classic.
    auto eraStart = [&] { return gengo ? placer.At(DateChild::GengoCombo).width - d : 0; };
    // The calendar button goes after the day caption; returns the new end of the date run.
    auto placeCalendarButton = [&](int dateEnd) {
        if (input.weekday && style <= desYearMonthDay) {
            // Room for the widest caption keeps the control's width the same whichever weekday is
            // shown.
            int widest = 0;
            for (const std::string& caption : WeekdayCaptions())
                widest = std::max(widest, metrics.TextWidth(caption));
            out.weekday = Bounds{dateEnd, 0, widest + placer.CaptionMargin(), out.singleHeight};
            dateEnd = out.weekday->Right();
        }
        if (!input.calendarButton || style > desYearMonthDay)
            return dateEnd;
        out.calendarButton = Bounds{dateEnd, 0, out.singleHeight, out.singleHeight};
        return out.calendarButton->Right();
    };

    if (ShowsDate(style) && ShowsTime(style)) {
        // Clamping comes before the subtractions below, where negating a value near the lowest int
        // would overflow.
        const int space = ClampSpaceWidth(input.spaceWidth);
        const bool twoRows = space < 0;
        // Subtracting the negative space adds the gap: with rows 20 high and a space of -5, the
        // time row starts at 25 and the control is 45 high.
        const int timeTop = twoRows ? out.singleHeight - space : 0;
        if (twoRows)
            out.height = 2 * out.singleHeight - space;
        placer.Place(DateChild::GengoCombo, 0, gengo);
        for (DateChild edit : {DateChild::YearEdit, DateChild::MonthEdit, DateChild::DayEdit})
            PlacePair(placer, edit, 0, true);
        PlaceTimeFields(placer, style, timeTop);
        const int dateEnd = placeCalendarButton(placer.Run(kDateRun, eraStart(), 0));
        placer.Place(DateChild::AmpmCombo, timeTop, ampm);
        // A second row starts at the left edge. On one row, a date part ending at 200 with a space
        // of 7 puts the time part at 207.
        int x = twoRows ? 0 : dateEnd + space;
        if (ampm) {
            Bounds& box = placer.At(DateChild::AmpmCombo);
            box.left = x;
            x = box.Right() - d;
        }
        const int timeEnd = placer.Run(kTimeRun, x, 0);
        // With two rows either one may be the wider.
        out.width = std::max(timeEnd, dateEnd);
    } else if (ShowsDate(style)) {
        out.monthTextOne = style == desYear;
        out.dayTextOne = style == desYearMonth || style == desYear;
        placer.Place(DateChild::GengoCombo, 0, gengo);
        placer.Place(DateChild::AmpmCombo, 0, false);
        PlacePair(placer, DateChild::YearEdit, 0, true);
        PlacePair(placer, DateChild::MonthEdit, 0, style != desYear);
        PlacePair(placer, DateChild::DayEdit, 0, style == desYearMonthDay);
        HideTimeFields(placer);
        // Styles ending in a year or month caption pull each caption 2 pixels over its edit.
        const int captionOverlap = style == desYearMonthDay ? 0 : 2;
        out.width = placeCalendarButton(placer.Run(kDateRun, eraStart(), captionOverlap));
    } else {
        placer.Place(DateChild::GengoCombo, 0, false);
        for (DateChild edit : {DateChild::YearEdit, DateChild::MonthEdit, DateChild::DayEdit})
            PlacePair(placer, edit, 0, false);
        PlaceTimeFields(placer, style, 0);
        placer.Place(DateChild::AmpmCombo, 0, ampm);
        int x = 0;
        if (ampm) {
            Bounds& box = placer.At(DateChild::AmpmCombo);
            // Place never sets the left edge, so without this the drop-down would stay at its
            // previous position.
            box.left = 0;
            x = box.Right() - d;
        }
        // With no date part, the run's end alone gives the control's width.
        out.width = placer.Run(kTimeRun, x, 0);
    }
    return out;
}

}  // namespace wa
