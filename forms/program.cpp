// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "program.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "abort.h"
#include "main_form.h"

namespace wa {

namespace {

constexpr int kExitPictureFailed = 3;

// Waits until the window is on the screen and painted, saves it and closes the form.
void TakePictureAndClose(MainForm& form, const QString& path, int& status) {
    auto* poll = new QTimer(&form);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, &form, [&form, path, &status, poll] {
        DropAbort([&] {
            const QWindow* window = form.windowHandle();
            if (!window || !window->isExposed())
                return;
            poll->stop();
            form.repaint();
            // Give the display server a moment to show what was painted.
            QTimer::singleShot(300, &form, [&form, path, &status] {
                DropAbort([&] {
                    QPixmap picture;
                    if (QScreen* screen = form.screen())
                        picture = screen->grabWindow(form.winId());
                    if (picture.isNull())
                        picture = form.grab();
                    if (!picture.save(path, "PNG"))
                        status = kExitPictureFailed;
                    form.close();
                });
            });
        });
    });
    poll->start();
}

// Ends the event loop once the form has painted for the first time: a start-up measure.
class QuitAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

// An icon whose files are read when something first asks for a picture or a size of it. Reading
// decodes every size and loads Qt's image plugins, some 3 ms at start, which platforms that show
// no window icon (offscreen) never need; X11 asks for every size when the window first shows.
class IconFiles : public QIconEngine {
  public:
    explicit IconFiles(QStringList files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Loaded().pixmap(size / scale, scale, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }

    bool isNull() override { return Loaded().isNull(); }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        Loaded().addPixmap(pixmap, mode, state);
    }

    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
        Loaded().addFile(fileName, size, mode, state);
    }

    QString key() const override { return QStringLiteral("wa::IconFiles"); }

    QIconEngine* clone() const override { return new IconFiles(*this); }

  private:
    QIcon& Loaded() {
        for (const QString& file : std::exchange(files_, {}))
            icon_.addFile(file);
        return icon_;
    }

    QStringList files_;
    QIcon icon_;
};

}  // namespace

QIcon ProgramIcon(const QString& desktopId) {
    QStringList files;
    const QDir theme(QStringLiteral(":/icons/hicolor"));
    for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file =
            theme.filePath(size + QStringLiteral("/apps/") + desktopId + QStringLiteral(".png"));
        if (QFileInfo::exists(file))
            files.append(file);
    }
    return files.isEmpty() ? QIcon() : QIcon(new IconFiles(std::move(files)));
}

void ApplyProgramIdentity(const ProgramIdentity& identity) {
    QCoreApplication::setApplicationName(QString::fromUtf8(identity.name));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(identity.desktopId));
    QApplication::setWindowIcon(ProgramIcon(QString::fromUtf8(identity.desktopId)));
}

int RunMainForm(MainForm& form) {
    const QString picturePath = qEnvironmentVariable("WA_SCREENSHOT");
    int pictureStatus = 0;
    if (qEnvironmentVariableIsSet("WA_EXIT_AFTER_FIRST_PAINT"))
        form.installEventFilter(new QuitAfterFirstPaint(&form));
    form.show();
    form.activateWindow();
    if (!picturePath.isEmpty())
        TakePictureAndClose(form, picturePath, pictureStatus);
    const int status = QApplication::exec();
    return status != 0 ? status : pictureStatus;
}

}  // namespace wa
