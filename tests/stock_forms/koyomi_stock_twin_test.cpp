// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Koyomi's form against its twin of Qt's stock widgets, the yardstick of the program's start.
#include <QObject>
#include <QTest>

#include "KoyomiUnit.h"
#include "forms_test_main.h"
#include "stock_forms.h"
#include "twin_check.h"

class KoyomiStockTwinTest : public QObject {
    Q_OBJECT

  private slots:
    void twinHasTheFormsWidgets() { CheckStockTwin<TForm1>(&stock::BuildKoyomiForm); }
};

WA_FORMS_TEST_MAIN(KoyomiStockTwinTest)
#include "koyomi_stock_twin_test.moc"
