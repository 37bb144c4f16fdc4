// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Beside the yardstick, for information: the bare window drawing one Japanese caption in the
// forms' font (their designed family, which the programs draw in VL Gothic), so that the start
// bench shows what a program's first Japanese text costs apart from its widgets; and the same
// window holding one date entry in that font, Qt's or ours, to show what the entry adds.
#pragma once

#include <QApplication>
#include <QFont>
#include <QPainter>

#include "first_paint_exit.h"

inline QFont FormsFont() {
    QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"));
    font.setPointSize(12);
    return font;
}

class CaptionWindow : public FirstPaintExitWindow {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont font = FormsFont();
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter,
                         QString::fromUtf8("元号選択式日付入力コンポーネント　テスト"));
    }
};

// Runs the caption window until its first paint, with what content places on it.
template <class Content>
int RunCaptionWindow(int argc, char** argv, Content content) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(FormsFont().family(), QStringLiteral("VL Gothic"));
    CaptionWindow window;
    content(window);
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
