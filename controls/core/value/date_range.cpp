// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "date_range.h"

#include <cmath>

#include "era_calendar.h"
#include "shown_text.h"

namespace wa {

namespace {

// "1989年1月8日(平成1年1月8日)", without the era part before the first era.
std::string DayText(TDateTime value) {
    // An end accepted by Set always has a calendar date, so Message gets no empty text from here.
    const auto day = DecodeDate(value);
    if (!day)
        return {};
    std::string text = std::to_string(day->year) + "年" + std::to_string(day->month) + "月" +
                       std::to_string(day->day) + "日";
    const EraOfDay era = EraOfDate(value);
    if (era.era)
        text += "(" + era.era->name + std::to_string(era.year) + "年" + std::to_string(day->month) +
                "月" + std::to_string(day->day) + "日)";
    return text;
}

}  // namespace

bool DateRange::Set(std::optional<TDateTime> minimum, std::optional<TDateTime> maximum) {
    if ((minimum && !DecodeDate(*minimum)) || (maximum && !DecodeDate(*maximum)))
        return false;
    // The ends are compared by Moment because raw serials order wrongly within a day before
    // 1899-12-30. Both checks come before the first assignment, so a refused call keeps the old
    // ends.
    if (minimum && maximum && Moment(*minimum) > Moment(*maximum))
        return false;
    min_ = minimum;
    max_ = maximum;
    return true;
}

// Truncation toward zero gives the day, and the size of the fraction is the time of day, added
// forwards. For example -1.25 gives -1 + 0.25 = -0.75 and -1.75 gives -0.25, so 18:00 comes after
// 6:00 although its serial is smaller.
double DateRange::Moment(TDateTime value) {
    const double day = std::trunc(value);
    return day + std::fabs(value - day);
}

// A NaN makes both comparisons false and so counts as inside; Nearest likewise hands it back
// unchanged.
bool DateRange::Contains(TDateTime value) const {
    const double moment = Moment(value);
    return !(min_ && moment < Moment(*min_)) && !(max_ && moment > Moment(*max_));
}

TDateTime DateRange::Nearest(TDateTime value) const {
    const double moment = Moment(value);
    if (min_ && moment < Moment(*min_))
        return *min_;
    if (max_ && moment > Moment(*max_))
        return *max_;
    return value;
}

bool DateRange::MeetsDays(CivilDate first, CivilDate last) const {
    const auto from = EncodeDate(first.year, first.month, first.day);
    const auto to = EncodeDate(last.year, last.month, last.day);
    if (!from || !to)
        return false;
    // The moments of the span run from its first midnight to just before the day after it.
    const double begin = *from;
    // The end is exclusive, so an end of the range with a time of day still meets its own day. For
    // a single day with serial 10 the span is 10 to 11: a minimum of 10.75 or a maximum of 10.0
    // meets it, a minimum of 11.0 does not.
    const double end = *to + 1;
    return !(max_ && Moment(*max_) < begin) && !(min_ && Moment(*min_) >= end);
}

// Each case has a whole sentence of its own for translation; with a single end, %1 stands for
// whichever end exists.
std::string DateRange::Message() const {
    if (min_ && max_)
        return ShownText(
            WA_TRANSLATE_NOOP("WaControls", "%1から%2までの日付を入力してください．　　"),
            {DayText(*min_), DayText(*max_)});
    if (min_)
        return ShownText(WA_TRANSLATE_NOOP("WaControls", "%1からの日付を入力してください．　　"),
                         {DayText(*min_)});
    if (max_)
        return ShownText(WA_TRANSLATE_NOOP("WaControls", "%1までの日付を入力してください．　　"),
                         {DayText(*max_)});
    return {};
}

}  // namespace wa
