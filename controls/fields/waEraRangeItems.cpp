// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "waEraRangeItems.h"

#include <QListView>
#include <QStandardItemModel>

#include "era_calendar.h"
#include "waFieldCombo.h"

// Works out the days each era covers from its own first day and that of its neighbour in the
// table, then disables and hides the rows whose days all miss the range. Row 0 is left alone, and
// rows that meet a later range come back.
void OfferErasMeeting(TwaFieldCombo* box, const wa::DateRange& range) {
    auto* model = box ? qobject_cast<QStandardItemModel*>(box->model()) : nullptr;
    if (!model)
        return;
    const std::vector<wa::Era>& eras = wa::EraTable();
    for (int row = 1; row < model->rowCount() && row - 1 < static_cast<int>(eras.size()); ++row) {
        const wa::Era& era = eras[row - 1];
        // An era lasts until the day before the next one began.
        wa::CivilDate last{9999, 12, 31};
        // Row 2 is eras[1], which ends the day before eras[0] began; row 1 has no successor and
        // keeps 9999-12-31.
        if (row >= 2) {
            const wa::CivilDate next = eras[row - 2].firstDay;
            if (const auto day = wa::EncodeDate(next.year, next.month, next.day))
                last = wa::DecodeDate(*day - 1).value_or(last);
        }
        const bool meets = range.MeetsDays(era.firstDay, last);
        if (QStandardItem* item = model->item(row))
            item->setEnabled(meets);
        if (auto* list = qobject_cast<QListView*>(box->view()))
            list->setRowHidden(row, !meets);
    }
}
