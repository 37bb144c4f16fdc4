// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// What the consumer's programs share: a failure message with exit status 1, and a user who
// answers every message box of the controls.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <cstdio>

inline int Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

// Accepts each message box that opens while it lives, and counts them.
class BoxAnswerer {
  public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++answered;
                box->accept();
            }
        });
        timer_.start(10);
    }
    int answered = 0;

  private:
    QTimer timer_;
};
