// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "font_picture.h"

#include <QPainter>

#include <cmath>

#include "waPaintedIcon.h"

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

// Draws the picture on a canvas of devicePixels: each pixel of the design becomes the block
// of device pixels between the rounded edges of its scaled cell.
void DrawFontPicture(QPainter& painter, QSize devicePixels) {
    const double sx = devicePixels.width() / double(kFontPictureSize.width());
    const double sy = devicePixels.height() / double(kFontPictureSize.height());
    const auto cells = [&](int left, int top, int width, int height) {
        const int x0 = int(std::lround(left * sx));
        const int y0 = int(std::lround(top * sy));
        return QRect(x0, y0, int(std::lround((left + width) * sx)) - x0,
                     int(std::lround((top + height) * sy)) - y0);
    };

    // The window: a white page, a title bar and a frame.
    painter.fillRect(cells(0, 1, 21, 18), Qt::white);
    painter.fillRect(cells(1, 2, 19, 3), QColor(0, 0, 128));
    const QColor frame(64, 64, 64);
    painter.fillRect(cells(0, 1, 21, 1), frame);
    painter.fillRect(cells(0, 18, 21, 1), frame);
    painter.fillRect(cells(0, 1, 1, 18), frame);
    painter.fillRect(cells(20, 1, 1, 18), frame);

    for (const Letter& letter : kLetters) {
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 6; ++x) {
                if (letter.rows[y][x] == '#')
                    painter.fillRect(cells(letter.left + x, 7 + y, 1, 1), letter.color);
            }
        }
    }
}

}  // namespace

QPixmap FontPicture(qreal devicePixelRatio) {
    const QSize devicePixels = (QSizeF(kFontPictureSize) * devicePixelRatio).toSize();
    QPixmap picture(devicePixels);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        DrawFontPicture(painter, devicePixels);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QIcon FontIcon() {
    return PaintedIcon(DrawFontPicture);
}

}  // namespace wa
