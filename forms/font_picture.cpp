// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "font_picture.h"

#include <QPainter>

namespace wa {

namespace {

// The letters are drawn pixel by pixel: at this size a font's glyphs blur into each other.
// Each pattern is six pixels wide and ten high; '#' is a pixel of the letter.
struct Letter {
    const char* rows[10];
    QColor color;
    int left;
};

const Letter kLetters[] = {
    // A bold serif F.
    {{"######", ".##..#", ".##...", ".##.#.", ".####.", ".##.#.", ".##...", ".##...", "####..",
      "......"},
     QColor(128, 0, 0),
     2},
    // An italic F.
    {{"...###", "...#..", "..#...", "..#...", "..###.", ".#....", ".#....", "#.....", "#.....",
      "......"},
     QColor(0, 0, 0),
     8},
    // An underlined F.
    {{".####.", ".#....", ".#....", ".#....", ".###..", ".#....", ".#....", ".#....", ".#....",
      "#####."},
     QColor(0, 112, 0),
     14},
};

}  // namespace

QPixmap FontPicture() {
    QPixmap picture(22, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);

    // The window: a frame, a title bar and a white page.
    const QRect frame(0, 1, 21, 18);
    painter.fillRect(frame, Qt::white);
    painter.fillRect(QRect(1, 2, 19, 3), QColor(0, 0, 128));
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    for (const Letter& letter : kLetters) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 6; ++x) {
                if (letter.rows[y][x] == '#')
                    painter.fillRect(letter.left + x, 7 + y, 1, 1, letter.color);
            }
        }
    }
    return picture;
}

}  // namespace wa
