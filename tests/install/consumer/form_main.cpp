// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A form laid out in Qt Designer with both controls (form.ui), compiled by uic into this
// program, and the same form file loaded at run time by QUiLoader through the installed
// Designer plugin. Arguments: the plugin's folder and the form file.
#include <QApplication>
#include <QFile>
#include <QUiLoader>

#include <cstdio>
#include <memory>

#include "consumer_checks.h"
#include "ui_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3)
        return Fail("usage: wa_consumer_form PLUGIN_FOLDER FORM_FILE");

    QWidget compiled;
    Ui::ConsumerForm ui;
    ui.setupUi(&compiled);
    if (ui.dateEdit->EditStyle() != TwaDateEdit::desYearMonthDayHM || ui.dateEdit->Gengo() ||
        ui.dateEdit->DialogCaption() != QStringLiteral("生年月日"))
        return Fail("the compiled form did not set up the date-time control");
    if (ui.periodEdit->EditStyle() != TwaShihanEdit::NenHanki ||
        ui.periodEdit->Yeardigit() != TwaShihanEdit::yddigit2)
        return Fail("the compiled form did not set up the period control");
    QDate first;
    QObject::connect(ui.periodEdit, &TwaShihanEdit::periodChanged,
                     [&first](const QDate& from, const QDate&) { first = from; });
    ui.periodEdit->setFirstDateValue(QDate(2013, 8, 1));
    if (first != QDate(2013, 7, 1) || ui.periodEdit->lastDateValue() != QDate(2013, 12, 31))
        return Fail("the compiled period control does not tell the second half of 2013");

    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QString::fromLocal8Bit(argv[1]));
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return Fail("the form file does not open");
    const std::unique_ptr<QWidget> loaded(loader.load(&file));
    if (!loaded)
        return Fail(qPrintable(loader.errorString()));
    QWidget* dateEdit = loaded->findChild<QWidget*>(QStringLiteral("dateEdit"));
    if (!dateEdit || qstrcmp(dateEdit->metaObject()->className(), "TwaDateEdit") != 0)
        return Fail("QUiLoader did not create the date-time control through the plugin");
    if (!qobject_cast<TwaDateEdit*>(dateEdit) ||
        !qobject_cast<TwaShihanEdit*>(loaded->findChild<QWidget*>(QStringLiteral("periodEdit"))))
        return Fail("the plugin's controls do not qobject_cast: a second copy of the library");
    if (dateEdit->property("EditStyle").toInt() != TwaDateEdit::desYearMonthDayHM)
        return Fail("QUiLoader did not set the form's settings");
    // A live control, not one in the designing state: its reads validate.
    const QDateTime when(QDate(2013, 12, 25), QTime(9, 30));
    if (!dateEdit->setProperty("dateTimeValue", when) ||
        dateEdit->property("dateTimeValue").toDateTime() != when ||
        dateEdit->property("Year").toInt() != 2013)
        return Fail("the loaded date-time control does not read back what was written");
    std::printf("form: %s, %s\n", qPrintable(ui.periodEdit->ShihanStr()),
                qPrintable(dateEdit->property("YearStr").toString()));
    return 0;
}
