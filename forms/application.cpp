#include "application.h"

#include <QFontDatabase>
#include <QLocale>
#include <QStringList>

#include "abort.h"
#include "waMessageBox.h"

namespace wa {

namespace {

bool IsGothic(const QString& family) {
    return family.contains(u"Gothic", Qt::CaseInsensitive) || family.contains(u"ゴシック");
}

// Runs before QApplication exists: the forms are laid out in pixels at 96 dots per inch and are
// not scaled to the screen.
int& BeforeStart(int& argc) {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return argc;
}

}  // namespace

void InstallFormFontSubstitutions() {
    const QString designed = QString::fromUtf8(kFormFontFamily);
    QStringList substitutes{QStringLiteral("IPAPGothic")};
    // Proportional gothics first: the designed face is proportional, and a fixed-pitch one
    // would widen every caption.
    QStringList fixedPitch;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (!IsGothic(family) || substitutes.contains(family))
            continue;
        (QFontDatabase::isFixedPitch(family) ? fixedPitch : substitutes).append(family);
    }
    substitutes.append(fixedPitch);
    QFont::removeSubstitutions(designed);
    QFont::insertSubstitutions(designed, substitutes);
}

QFont FormFont(int pixelHeight) {
    QFont font(QString::fromUtf8(kFormFontFamily));
    font.setPixelSize(pixelHeight);
    return font;
}

Application::Application(int& argc, char** argv) : QApplication(BeforeStart(argc), argv) {
    InstallFormFontSubstitutions();
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    InstallDefaultMessageSink();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    DropAbort([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace wa
