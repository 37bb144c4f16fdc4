// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The built Designer plugin: what Designer's widget box shows of both controls, the controls in
// Designer's designing state (property writes as the property editor makes them, every property
// read as it reads them, no message box, nothing thrown), and the same plugin giving QUiLoader
// live controls for a form file.
#include <QApplication>
#include <QDesignerFormEditorInterface>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QTest>
#include <QTimer>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cmath>
#include <memory>

#include "waDateEdit.h"
#include "waShihanEdit.h"

namespace {

QDesignerCustomWidgetInterface* Factory(const QString& name) {
    static QPluginLoader loader(QStringLiteral(WA_DESIGNER_PLUGIN));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (!collection)
        return nullptr;
    for (QDesignerCustomWidgetInterface* factory : collection->customWidgets()) {
        if (factory->name() == name)
            return factory;
    }
    return nullptr;
}

bool HasJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x3000; });
}

// Closes every modal box that opens while it lives, and counts them.
class ModalWatch {
  public:
    ModalWatch() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++opened;
                box->close();
            }
        });
        timer_.start();
    }
    int opened = 0;

  private:
    QTimer timer_;
};

}  // namespace

class DesignerPluginTest : public QObject {
    Q_OBJECT

  private slots:
    // First: the plugin is loaded once per process, and a form editor's initialization, which
    // designingControls does, stays with it.
    void uiLoaderGivesLiveControls();
    void widgetBoxEntries_data();
    void widgetBoxEntries();
    void designingControls_data();
    void designingControls();
};

void DesignerPluginTest::widgetBoxEntries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("include");
    QTest::newRow("date-time") << QStringLiteral("TwaDateEdit")
                               << QStringLiteral("WaControls/waDateEdit.h");
    QTest::newRow("period") << QStringLiteral("TwaShihanEdit")
                            << QStringLiteral("WaControls/waShihanEdit.h");
}

void DesignerPluginTest::widgetBoxEntries() {
    QFETCH(QString, name);
    QFETCH(QString, include);
    QDesignerCustomWidgetInterface* factory = Factory(name);
    QVERIFY(factory);
    QCOMPARE(factory->group(), QStringLiteral("Japanese date entry"));
    QCOMPARE(factory->includeFile(), include);
    QVERIFY(!factory->isContainer());
    QVERIFY(!factory->icon().isNull());
    QVERIFY(HasJapanese(factory->toolTip()));
    QVERIFY(HasJapanese(factory->whatsThis()));
}

void DesignerPluginTest::designingControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("valueProperty");
    QTest::newRow("date-time") << QStringLiteral("TwaDateEdit") << QStringLiteral("DateTime");
    QTest::newRow("period") << QStringLiteral("TwaShihanEdit") << QStringLiteral("Date");
}

void DesignerPluginTest::designingControls() {
    QFETCH(QString, name);
    QFETCH(QString, valueProperty);
    QDesignerCustomWidgetInterface* factory = Factory(name);
    QVERIFY(factory);
    QDesignerFormEditorInterface core;
    factory->initialize(&core);
    QVERIFY(factory->isInitialized());

    QWidget form;
    form.resize(500, 200);
    std::unique_ptr<QWidget> widget(factory->createWidget(&form));
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), name.toLatin1());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    ModalWatch watch;
    const QMetaObject* meta = widget->metaObject();
    // The property editor's writes: a setting by its enumerator, the value, and settings
    // that would make a live control report the empty fields it holds.
    const QMetaProperty style = meta->property(meta->indexOfProperty("EditStyle"));
    QVERIFY(style.write(widget.get(), style.enumerator().value(1)));
    QCOMPARE(style.read(widget.get()).toInt(), style.enumerator().value(1));
    QVERIFY(widget->setProperty("CanEmpty", false));
    QVERIFY(widget->setProperty("Gengo", false));
    QVERIFY(widget->setProperty(valueProperty.toLatin1(), 41633.0));
    QVERIFY(widget->setProperty(valueProperty.toLatin1(), std::nan("")));
    QVERIFY(widget->setProperty(valueProperty.toLatin1(), -700000.0));
    // Its reads of every property.
    for (int i = 0; i < meta->propertyCount(); ++i)
        meta->property(i).read(widget.get());
    // Another style empties the fields.
    QVERIFY(style.write(widget.get(), style.enumerator().value(2)));
    for (int i = 0; i < meta->propertyCount(); ++i)
        meta->property(i).read(widget.get());
    QTest::qWait(30);
    QCOMPARE(watch.opened, 0);
    QVERIFY(widget->width() > 0 && widget->height() > 0);
}

void DesignerPluginTest::uiLoaderGivesLiveControls() {
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(WA_DESIGNER_PLUGIN)).absolutePath());
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("TwaDateEdit")));
    QFile file(QStringLiteral(WA_FORM_UI));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form, qPrintable(loader.errorString()));

    QWidget* dateEdit = form->findChild<QWidget*>(QStringLiteral("dateEdit"));
    QWidget* periodEdit = form->findChild<QWidget*>(QStringLiteral("periodEdit"));
    QVERIFY(dateEdit && periodEdit);
    // The plugin's controls are this process's: one copy of the library, one meta-object.
    auto* typedDate = qobject_cast<TwaDateEdit*>(dateEdit);
    QVERIFY(typedDate);
    QVERIFY(qobject_cast<TwaShihanEdit*>(periodEdit));
    QCOMPARE(typedDate->EditStyle(), TwaDateEdit::desYearMonthDayHM);
    QCOMPARE(dateEdit->property("EditStyle").toInt(), 1);
    QCOMPARE(dateEdit->property("DialogCaption").toString(), QStringLiteral("生年月日"));
    QCOMPARE(periodEdit->property("ShihanStr").toString(), QString());
    // A live control validates its reads: the empty fields read as the empty marker, not 0.
    QCOMPARE(dateEdit->property("DateTime").toDouble(), -9860.0);
    QVERIFY(dateEdit->setProperty("dateTimeValue", QDateTime(QDate(2013, 12, 25), QTime(9, 30))));
    QCOMPARE(dateEdit->property("Year").toInt(), 2013);
    QVERIFY(periodEdit->setProperty("firstDateValue", QDate(2013, 8, 1)));
    QCOMPARE(periodEdit->property("ShihanStr").toString(), QStringLiteral("下半期"));
    QCOMPARE(periodEdit->property("lastDateValue").toDate(), QDate(2013, 12, 31));
}

QTEST_MAIN(DesignerPluginTest)
#include "designer_plugin_test.moc"
