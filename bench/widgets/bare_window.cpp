// The yardstick for the programs' start: a bare Qt window of the same size that exits after its
// first paint, as the programs do with WA_EXIT_AFTER_FIRST_PAINT set.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
  protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return handled;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
