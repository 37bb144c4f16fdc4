// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the era-file checks of both programs share: the era drop-down the file gives, and typing
// an era by its initial there.
#pragma once

#include <QStringList>
#include <QTest>

#include "form_checks.h"
#include "forms_test_main.h"
#include "waFieldCombo.h"

namespace era_file_test {

using forms_test::Q;

// The file's era comes first, before the system data's eras.
inline QStringList FileEraItems() {
    return {Q("西暦"), Q("未来"), Q("令和"), Q("平成"), Q("昭和"), Q("大正"), Q("明治")};
}

inline QStringList Items(const TwaFieldCombo* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The era drop-down lists the file's era first; with the era-initials switch on, M selects it
// (its romanised name is Mirai), and M again 明治.
template <class Control>
void CheckEraDropDown(Control* control, QAbstractButton* eraInitialsSwitch) {
    TwaFieldCombo* era = control->GengoCombo();
    QCOMPARE(Items(era), FileEraItems());
    forms_test::ClickSwitch(eraInitialsSwitch);
    QVERIFY(control->EraInitials());
    era->setFocus();
    QTest::keyClick(era, Qt::Key_M);
    QCOMPARE(era->currentText(), Q("未来"));
    QTest::keyClick(era, Qt::Key_M);
    QCOMPARE(era->currentText(), Q("明治"));
}

// Sets the era drop-down to the item named era.
inline void SelectEra(TwaFieldCombo* box, const QString& era) {
    box->SetIndexQuietly(box->findText(era));
}

}  // namespace era_file_test
