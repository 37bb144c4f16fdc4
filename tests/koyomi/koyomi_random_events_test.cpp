// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Thousands of seeded random events on the date-time demonstration form, every dialog answered:
// no crash, no abort crossing Qt, and the control's numeric fields hold digits only, each no more
// of them than it takes.
#include <QTest>

#include "KoyomiUnit.h"
#include "random_user.h"
#include "waDateEdit.h"

class KoyomiRandomEventsTest : public QObject {
    Q_OBJECT

  private slots:
    void randomEvents_data() { forms_test::AddSeedRows(); }
    void randomEvents() {
        TForm1 form;
        forms_test::RunRandomEvents(form, *form.waDateEdit1, 5000);
    }
};

WA_FORMS_TEST_MAIN(KoyomiRandomEventsTest)
#include "koyomi_random_events_test.moc"
