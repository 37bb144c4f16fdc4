// Beside the yardstick, for information: the bare window drawing one Japanese caption in the
// forms' font (their designed family, which the programs draw in VL Gothic), so that the start
// bench shows what a program's first Japanese text costs apart from its widgets.
#include <QApplication>
#include <QFont>
#include <QPainter>

#include "first_paint_exit.h"

namespace {

const char* const kFamily = "ＭＳ Ｐゴシック";

class CaptionWindow : public FirstPaintExitWindow {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont font(QString::fromUtf8(kFamily));
        font.setPixelSize(12);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter,
                         QString::fromUtf8("元号選択式日付入力コンポーネント　テスト"));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont::insertSubstitution(QString::fromUtf8(kFamily), QStringLiteral("VL Gothic"));
    CaptionWindow window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
