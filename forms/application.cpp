// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "application.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "abort.h"

namespace wa {

namespace {

bool IsGothic(const QString& family) {
    return family.contains(u"Gothic", Qt::CaseInsensitive) || family.contains(u"ゴシック");
}

// The designed face has half-width digits (11 pixels at a 21-pixel cell): a gothic with wider
// ones widens every field and caption run of the controls.
bool HasHalfWidthDigits(const QString& family) {
    QFont font(family);
    font.setPixelSize(20);
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) <= 10.5;
}

// Runs before QApplication exists: the forms are laid out in pixels at 96 dots per inch and are
// not scaled to the screen.
int& BeforeStart(int& argc) {
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return argc;
}

// Qt's own texts (dialogs, context menus, standard buttons) in Japanese, from Qt's translations
// folder; without the file they stay in English.
void InstallQtTranslations(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallFormFontSubstitutions() {
    const QString designed = QString::fromUtf8(kFormFontFamily);
    // VL Gothic has the designed metrics: a 21-pixel cell at 21 pixels, digits half as wide
    // and kanji as wide as the cell. The other gothics with half-width digits follow, then
    // the rest.
    const QString standIn = QStringLiteral("VL Gothic");
    QStringList substitutes{standIn};
    // Qt draws with the first installed substitute, so with VL Gothic there the others would
    // never be reached; sorting them loads a face of every gothic (some 3 ms and 1.4 MiB at
    // start). The installed families are looked in directly: hasFamily would first run the
    // name through fontconfig's substitution rules, a quarter of the program's start-up work.
    if (!QFontDatabase::families().contains(standIn, Qt::CaseInsensitive)) {
        QStringList wideDigits;
        for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese)) {
            if (!IsGothic(family) || substitutes.contains(family))
                continue;
            (HasHalfWidthDigits(family) ? substitutes : wideDigits).append(family);
        }
        substitutes.append(wideDigits);
    }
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
    InstallQtTranslations(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    DropAbort([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace wa
