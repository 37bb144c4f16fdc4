// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The real program in a virtual X display: it must start, show its window on the screen, save
// a picture of it and close cleanly. Needs xvfb-run; skipped where it is missing.
#include <QImage>
#include <QTest>

#include "program_picture.h"

class KoyomiWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void showsItsWindowAndClosesCleanly();
};

void KoyomiWindowTest::showsItsWindowAndClosesCleanly() {
    QImage image;
    forms_test::TakeProgramPicture(QStringLiteral(PROGRAM_BINARY),
                                   QStringLiteral(SCREENSHOT_DIR "/koyomi.png"), image);
    if (image.isNull())
        return;
    QCOMPARE(image.size(), QSize(748, 373));
    // Panel3 paints its own silver background around the control.
    QCOMPARE(image.pixelColor(162 + 400, 11 + 50).rgb(), QColor(192, 192, 192).rgb());
    // The keyboard focus is in the era drop-down, the control's first field, which shows the
    // focused colour aqua.
    const QPoint eraBox = QPoint(162 + 5, 11 + 6) + QPoint(20, 12);
    QCOMPARE(image.pixelColor(eraBox).rgb(), QColor(0, 255, 255).rgb());
}

QTEST_GUILESS_MAIN(KoyomiWindowTest)
#include "koyomi_window_test.moc"
