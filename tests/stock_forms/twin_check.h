// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The check both programs' twins pass: the real form, shown as the program shows it, and its
// twin of stock widgets, shown too, have the same widget tree by kind, count, name, place and
// text. Both trees are printed.
#pragma once

#include <QDebug>
#include <QTest>
#include <QWidget>

#include "real_form_reading.h"
#include "widget_census.h"

template <class Form>
void CheckStockTwin(void (*buildTwin)(QWidget&)) {
    Form real;
    real.show();
    QVERIFY(QTest::qWaitForWindowExposed(&real));
    QWidget twin;
    buildTwin(twin);
    twin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&twin));
    const QList<census::Entry> realTree = census::Census(RealFormReading()).Read(&real);
    const QList<census::Entry> twinTree = census::Census().Read(&twin);
    qInfo().noquote() << QStringLiteral("the program's form:\n") + census::Print(realTree);
    qInfo().noquote() << QStringLiteral("its twin of stock widgets:\n") + census::Print(twinTree);
    const QStringList differences = census::Differences(realTree, twinTree);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}
