// A demonstration program run for real in a virtual X display, leaving a picture of its window.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace forms_test {

// xvfb-run, or empty where it is not installed.
inline QString VirtualDisplayRunner() {
    return QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
}

// Runs program in a virtual X display of 1024 x 768 with WA_SCREENSHOT set to picture; the
// program must save the picture and end with status 0 within a minute.
inline void RunForPicture(const QString& runner, const QString& program, const QString& picture) {
    QFile::remove(picture);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("WA_SCREENSHOT"), picture);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(runner, {QStringLiteral("-a"), QStringLiteral("-s"),
                           QStringLiteral("-screen 0 1024x768x24"), program});
    QVERIFY2(process.waitForFinished(60000), "the program did not end");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAll().constData());
}

}  // namespace forms_test
