// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Kibetsu's form against its twin of Qt's stock widgets, the yardstick of the program's start.
#include <QObject>
#include <QTest>

#include "KibetsuUnit.h"
#include "forms_test_main.h"
#include "stock_forms.h"
#include "twin_check.h"

class KibetsuStockTwinTest : public QObject {
    Q_OBJECT

  private slots:
    void twinHasTheFormsWidgets() { CheckStockTwin<TForm1>(&stock::BuildKibetsuForm); }
};

WA_FORMS_TEST_MAIN(KibetsuStockTwinTest)
#include "kibetsu_stock_twin_test.moc"
