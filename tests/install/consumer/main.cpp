// Uses the installed package as another program would and fails when what it gets is wrong.
#include <cstdio>

#include "date_time.h"
#include "era_calendar.h"

int main() {
    const auto items = wa::EraSelectionItems();
    if (items.empty() || items.front() != wa::kWesternItem) {
        std::fprintf(stderr, "era selection list does not start with 西暦\n");
        return 1;
    }
    if (wa::StrToDate("1873/01/01") != std::optional(wa::kBaseDate)) {
        std::fprintf(stderr, "1873/01/01 is not the base date\n");
        return 1;
    }
    const int year = wa::GregorianYearOf(wa::EraIndexOfText("平成"), "25", wa::yddigit4, wa::Now());
    if (items.size() > 1 && year != 2013) {
        std::fprintf(stderr, "平成25 gave %d\n", year);
        return 1;
    }
    for (const auto& item : items)
        std::printf("%s ", item.c_str());
    std::printf("\n");
    return 0;
}
