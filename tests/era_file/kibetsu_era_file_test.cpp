// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The period program with a site's era file that adds 未来 from 2040-04-01: its drop-down, the
// era of the fiscal years on both sides of the first day, and era years typed and read out.
#include <QTest>

#include <memory>

#include "KibetsuUnit.h"
#include "era_file_forms.h"
#include "panel.h"
#include "recording_message_sink.h"
#include "waShihanEdit.h"

using era_file_test::SelectEra;
using forms_test::Q;

class KibetsuEraFileTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { forms_test::ShowForm(boxes, form); }
    void cleanup() { forms_test::CloseForm(boxes, form); }

    void eraDropDown();
    void yearsAroundTheFirstDay_data();
    void yearsAroundTheFirstDay();
    void eraYearInputAndReadout_data();
    void eraYearInputAndReadout();

  private:
    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<TForm1> form;
};

void KibetsuEraFileTest::eraDropDown() {
    era_file_test::CheckEraDropDown(form->waShihanEdit1, form->GroupBox1->Switch("EraInitials"));
}

void KibetsuEraFileTest::yearsAroundTheFirstDay_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    // Fiscal 2039 began in 令和, fiscal 2040 begins on the era's first day.
    QTest::newRow("the day before") << 3 << false << "令和"
                                    << "21";
    QTest::newRow("the first day") << 4 << false << "未来"
                                   << "1";
    QTest::newRow("未来元年度") << 4 << true << "未来"
                                << "元";
}

void KibetsuEraFileTest::yearsAroundTheFirstDay() {
    QFETCH(int, month);
    QFETCH(bool, gannen);
    TwaShihanEdit* edit = form->waShihanEdit1;
    if (gannen)
        forms_test::ClickSwitch(form->GroupBox1->Switch("ShowGannen"));
    edit->SetDate(*wa::EncodeDate(2040, month, month == 3 ? 31 : 1));
    QTEST(edit->GengoCombo()->currentText(), "era");
    QTEST(edit->YearEdit()->text(), "year");
}

void KibetsuEraFileTest::eraYearInputAndReadout_data() {
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("first");  // empty: refused
    QTest::newRow("未来1") << false << "1" << Q("　開始日　　2040年4月1日");
    QTest::newRow("未来元 with 元年") << true << "元" << Q("　開始日　　2040年4月1日");
    QTest::newRow("元 without 元年 is no number, year 0")
        << false << "元" << Q("　開始日　　2039年4月1日");
    QTest::newRow("未来99") << false << "99" << Q("　開始日　　2138年4月1日");
    QTest::newRow("未来100, beyond the era display limit") << false << "100" << QString();
}

// Under 未来: a typed 元 reads as 1 with the 元年 switch on, and year 100 goes past the era
// display limit, which is now the file era's year 99.
void KibetsuEraFileTest::eraYearInputAndReadout() {
    QFETCH(bool, gannen);
    QFETCH(QString, year);
    QFETCH(QString, first);
    TwaShihanEdit* edit = form->waShihanEdit1;
    if (gannen)
        forms_test::ClickSwitch(form->GroupBox1->Switch("ShowGannen"));
    SelectEra(edit->GengoCombo(), Q("未来"));
    edit->YearEdit()->setText(year);
    edit->ShihanCombo()->SetIndexQuietly(0);
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    if (first.isEmpty()) {
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(boxes->shown[0].text),
                 Q("処理できない年度または暦年です．　　"));
    } else {
        QCOMPARE(form->Panel1->Caption(), first);
        QVERIFY(boxes->shown.empty());
    }
}

WA_FORMS_TEST_MAIN(KibetsuEraFileTest)
#include "kibetsu_era_file_test.moc"
