// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The real program in a virtual X display: it must start, show its window on the screen, save
// a picture of it and close cleanly. Needs xvfb-run; skipped where it is missing.
#include <QImage>
#include <QTest>

#include "program_picture.h"

class KibetsuWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void showsItsWindowAndClosesCleanly();
};

void KibetsuWindowTest::showsItsWindowAndClosesCleanly() {
    QImage image;
    forms_test::TakeProgramPicture(QStringLiteral(PROGRAM_BINARY),
                                   QStringLiteral(SCREENSHOT_DIR "/kibetsu.png"), image);
    if (image.isNull())
        return;
    QCOMPARE(image.size(), QSize(522, 268));
    // Panel3 is silver but does not paint it: right of the control it shows the form's own
    // background, the same as beside the buttons at the left.
    const QRgb form = image.pixel(5, 5);
    QVERIFY(form != QColor(192, 192, 192).rgb());
    QCOMPARE(image.pixel(165 + 200, 11 + 55), form);
    // The keyboard focus is in the era drop-down, the control's first field, which shows the
    // focused colour aqua.
    const QPoint eraBox = QPoint(165 + 10, 11 + 6) + QPoint(20, 12);
    QCOMPARE(image.pixelColor(eraBox).rgb(), QColor(0, 255, 255).rgb());
}

QTEST_GUILESS_MAIN(KibetsuWindowTest)
#include "kibetsu_window_test.moc"
