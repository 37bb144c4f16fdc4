// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A demonstration program run for real in a virtual X display, leaving a picture of its window.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace forms_test {

// Runs program in a virtual X display of 1024 x 768 with WA_SCREENSHOT set to path; the
// program must save the picture and end with status 0 within a minute. image is the picture;
// it stays null when the test failed, or was skipped because xvfb-run is not installed.
inline void TakeProgramPicture(const QString& program, const QString& path, QImage& image) {
    const QString runner = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (runner.isEmpty())
        QSKIP("xvfb-run is not installed");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("WA_SCREENSHOT"), path);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(runner, {QStringLiteral("-a"), QStringLiteral("-s"),
                           QStringLiteral("-screen 0 1024x768x24"), program});
    QVERIFY2(process.waitForFinished(60000), "the program did not end");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAll().constData());
    QVERIFY2(image.load(path), qPrintable(path));
}

}  // namespace forms_test
