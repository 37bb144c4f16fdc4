// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The rows of a drop-down's open list, as the controls lay them out.
#pragma once

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QString>
#include <QTest>

#include "waFieldCombo.h"

namespace list_test {

// The rows of box's open list are ItemHeight high, at least one line of the drop-down's font
// (the font the items are drawn in), each right below the one before, and all of them shown.
inline void CheckListRows(TwaFieldCombo* box) {
    QAbstractItemView* view = box->view();
    const int line = QFontMetrics(box->font()).height();
    QVERIFY(box->count() > 0);
    QVERIFY2(
        box->ItemHeight() >= line,
        qPrintable(QStringLiteral("item height %1, line %2").arg(box->ItemHeight()).arg(line)));
    int top = view->visualRect(box->model()->index(0, 0)).top();
    for (int row = 0; row < box->count(); ++row) {
        const QRect rect = view->visualRect(box->model()->index(row, 0));
        QCOMPARE(rect.top(), top);
        QCOMPARE(rect.height(), box->ItemHeight());
        top = rect.bottom() + 1;
    }
    QVERIFY2(top <= view->viewport()->height(),
             qPrintable(QStringLiteral("rows end at %1, the list at %2")
                            .arg(top)
                            .arg(view->viewport()->height())));
}

}  // namespace list_test
