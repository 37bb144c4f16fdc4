// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Thousands of seeded random events on the period demonstration form, every dialog answered:
// no crash, no abort crossing Qt, and the control's year field holds digits only, no more of them
// than it takes.
#include <QTest>

#include "KibetsuUnit.h"
#include "random_user.h"
#include "waShihanEdit.h"

class KibetsuRandomEventsTest : public QObject {
    Q_OBJECT

  private slots:
    void randomEvents_data() { forms_test::AddSeedRows(); }
    void randomEvents() {
        TForm1 form;
        forms_test::RunRandomEvents(form, *form.waShihanEdit1, 5000);
    }
};

WA_FORMS_TEST_MAIN(KibetsuRandomEventsTest)
#include "kibetsu_random_events_test.moc"
