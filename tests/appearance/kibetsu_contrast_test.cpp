// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The Kibetsu form under a light, a dark and a high-contrast palette at four scales: every text
// of its window, of its control and of its open lists reads on its background, the label boxes'
// rows are a line and its margin high, and the age panels keep their bevels on every side.
#include <QTest>

#include "KibetsuUnit.h"
#include "combo_box.h"
#include "form_contrast.h"
#include "forms_test_main.h"
#include "waShihanEdit.h"

using namespace contrast_test;

Q_DECLARE_METATYPE(contrast_test::Theme)

class KibetsuContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void window_data();
    void window();
    void otherScales_data();
    void otherScales();
};

void KibetsuContrastTest::window_data() {
    QTest::addColumn<Theme>("theme");
    for (Theme theme : kThemes)
        QTest::newRow(qPrintable(ThemeName(theme))) << theme;
}

void KibetsuContrastTest::window() {
    QFETCH(Theme, theme);
    CheckForm<TForm1>(QStringLiteral("kibetsu"), theme, [](TForm1& form) {
        // The control shows today's date, as a user's first click sets it.
        form.SpeedButton1->click();
        form.Panel1->SetCaption(forms_test::Q(" ( 通常年齢 )  1歳 11ヶ月"));
        form.Panel2->SetCaption(forms_test::Q(" ( 法的年齢 )  2歳 0ヶ月"));
        form.StatusBar1->SetPanelText(1, forms_test::Q("平成25年12月27日"));
        for (auto* box : form.findChildren<wa::ComboBox*>())
            box->SetText(box->itemText(0));
    });
}

void KibetsuContrastTest::otherScales_data() {
    QTest::addColumn<QString>("scale");
    for (const char* scale : {"1.25", "1.5", "2"})
        QTest::newRow(scale) << QString::fromLatin1(scale);
}

void KibetsuContrastTest::otherScales() {
    QFETCH(QString, scale);
    RunAtScale(scale, {QStringLiteral("window")});
}

WA_FORMS_TEST_MAIN(KibetsuContrastTest)
#include "kibetsu_contrast_test.moc"
