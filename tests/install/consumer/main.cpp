// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Uses the installed package as another program would and fails when what it gets is wrong.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <WaControls/abort.h>
#include <WaControls/date_time.h>
#include <WaControls/era_calendar.h>
#include <WaControls/waDateEdit.h>
#include <WaControls/waShihanEdit.h>

#include "consumer_checks.h"

int main(int argc, char** argv) {
    const auto items = wa::EraSelectionItems();
    if (items.empty() || items.front() != wa::kWesternItem)
        return Fail("era selection list does not start with 西暦");
    if (wa::StrToDate("1873/01/01") != std::optional(wa::kBaseDate))
        return Fail("1873/01/01 is not the base date");

    QApplication app(argc, argv);
    QWidget form;
    auto* dateEdit = new TwaDateEdit(&form);
    const wa::TDateTime christmas = *wa::EncodeDate(2013, 12, 25);
    dateEdit->SetDateTime(christmas);
    if (dateEdit->Year() != 2013 || dateEdit->GengoStr() != QStringLiteral("平成"))
        return Fail("the date-time control does not read back 平成 2013");

    auto* periodEdit = new TwaShihanEdit(&form);
    periodEdit->SetDate(christmas);
    if (periodEdit->FirstDate() != *wa::EncodeDate(2013, 10, 1))
        return Fail("the period control does not give the third quarter of fiscal 2013");
    std::printf("%s %s\n", qPrintable(dateEdit->GengoStr()), qPrintable(periodEdit->ShihanStr()));

    // A wrong input ends the read in the silent abort, thrown in the library and caught here.
    dateEdit->SetDisplayError(false);
    dateEdit->MonthEdit()->setText(QStringLiteral("13"));
    bool aborted = false;
    try {
        dateEdit->DateTime();
    } catch (const wa::EAbort&) {
        aborted = true;
    }
    if (!aborted || dateEdit->ErrorKinds() == 0)
        return Fail("month 13 does not end the read in wa::EAbort with an error kind");

    // A wrong input, met by the host's own slots as a user's click runs them: one checks the
    // fields first, one reads them inside wa::DropAbort. The control's message boxes are
    // answered as a user would; the program goes on and ends normally.
    dateEdit->SetDisplayError(true);
    auto* check = new QPushButton(QStringLiteral("check"), &form);
    auto* read = new QPushButton(QStringLiteral("read"), &form);
    periodEdit->move(0, 40);
    check->move(0, 80);
    read->move(0, 120);
    bool valid = true;
    bool readAborted = false;
    QObject::connect(check, &QPushButton::clicked, dateEdit, [&] { valid = dateEdit->Validate(); });
    QObject::connect(read, &QPushButton::clicked, dateEdit,
                     [&] { readAborted = !wa::DropAbort([&] { dateEdit->DateTime(); }); });
    const BoxAnswerer user;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return Fail("the form did not show");
    QTest::mouseClick(check, Qt::LeftButton);
    if (valid || !(dateEdit->ErrorKinds() & (1u << wa::derDateError)))
        return Fail("Validate() did not refuse month 13 with derDateError");
    QTest::mouseClick(read, Qt::LeftButton);
    if (!readAborted || user.answered != 2)
        return Fail("the read of month 13 did not end in the abort after its message box");

    return 0;
}
