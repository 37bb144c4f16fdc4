// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time program with a site's era file that adds 未来 from 2040-04-01: its drop-down,
// the era of the days on both sides of the first day, and era years typed and read out.
#include <QTest>

#include <memory>

#include "KoyomiUnit.h"
#include "era_file_forms.h"
#include "recording_message_sink.h"
#include "status_bar.h"
#include "waDateEdit.h"

using era_file_test::SelectEra;
using forms_test::Q;

// Checks the date edit in two directions on a form that is opened and closed around each test.
// Setting a date shows how it splits into era and year fields; filling in the fields and clicking
// SpeedButton5 shows how they combine, read from panel 1 of the status bar or, for a refusal, from
// the messages recorded in boxes. Both directions rest on 未来 year n being 2039 + n and 令和 year n
// being 2018 + n.
class KoyomiEraFileTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before each data row too, so no row has to undo the switches it clicked or
    // the fields it filled.
    void init() { forms_test::ShowForm(boxes, form); }
    void cleanup() { forms_test::CloseForm(boxes, form); }

    void eraDropDown();
    void daysAroundTheFirstDay_data();
    void daysAroundTheFirstDay();
    void eraYearInputAndReadout_data();
    void eraYearInputAndReadout();
    void eraYearBeyondTheFileEraRange();

  private:
    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<TForm1> form;
};

void KoyomiEraFileTest::eraDropDown() {
    era_file_test::CheckEraDropDown(form->waDateEdit1, form->GroupBox1->Switch("EraInitials"));
}

void KoyomiEraFileTest::daysAroundTheFirstDay_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("gannen");
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    // Calendar years count here, not fiscal ones: 2040 - 2018 = 22 up to 31 March.
    QTest::newRow("the day before") << 3 << 31 << false << "令和"
                                    << "22";
    QTest::newRow("the first day") << 4 << 1 << false << "未来"
                                   << "1";
    QTest::newRow("the first day as 元年") << 4 << 1 << true << "未来"
                                           << "元";
}

void KoyomiEraFileTest::daysAroundTheFirstDay() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, gannen);
    TwaDateEdit* edit = form->waDateEdit1;
    if (gannen)
        forms_test::ClickSwitch(form->GroupBox1->Switch("ShowGannen"));
    // EncodeDate's result is dereferenced unchecked, so a new row must name a day that exists in
    // 2040.
    edit->SetDate(*wa::EncodeDate(2040, month, day));
    QTEST(edit->GengoCombo()->currentText(), "era");
    QTEST(edit->YearEdit()->text(), "year");
}

void KoyomiEraFileTest::eraYearInputAndReadout_data() {
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("status");
    QTest::newRow("未来1") << "未来"
                           << "1"
                           << "4"
                           << Q("  2040年04月01日   00時00分00秒  ( 未来1年4月1日 0時0分0秒 )");
    // The typed era only settles the calendar year, 2039 + 1 = 2040; the readout then picks the
    // era by the day, and 1 March comes before 1 April.
    QTest::newRow("未来1 before its first day is 令和")
        << "未来"
        << "1"
        << "3" << Q("  2040年03月01日   00時00分00秒  ( 令和22年3月1日 0時0分0秒 )");
    QTest::newRow("未来99, the last era-form year")
        << "未来"
        << "99"
        << "12" << Q("  2138年12月01日   00時00分00秒  ( 未来99年12月1日 0時0分0秒 )");
    // 2018 + 30 = 2048, which reads out as 2048 - 2039 = 9 in the later era.
    QTest::newRow("令和 years go on")
        << "令和"
        << "30"
        << "1" << Q("  2048年01月01日   00時00分00秒  ( 未来9年1月1日 0時0分0秒 )");
}

void KoyomiEraFileTest::eraYearInputAndReadout() {
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, status);
    TwaDateEdit* edit = form->waDateEdit1;
    SelectEra(edit->GengoCombo(), era);
    edit->YearEdit()->setText(year);
    edit->MonthEdit()->setText(month);
    edit->DayEdit()->setText(Q("1"));
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    QCOMPARE(form->StatusBar1->PanelText(1), status);
    QVERIFY(boxes->shown.empty());
}

// The era display limit is the file era's year 99: its year 100 is refused with its own name.
void KoyomiEraFileTest::eraYearBeyondTheFileEraRange() {
    TwaDateEdit* edit = form->waDateEdit1;
    SelectEra(edit->GengoCombo(), Q("未来"));
    edit->YearEdit()->setText(Q("100"));
    edit->MonthEdit()->setText(Q("1"));
    edit->DayEdit()->setText(Q("1"));
    QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
    // A failed comparison leaves the test here, so shown[0] below is read only when a message
    // exists.
    QCOMPARE(boxes->shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(boxes->shown[0].text),
             Q("2139年(未来100年)以降は元号に変換できません．　　"));
}

WA_FORMS_TEST_MAIN(KoyomiEraFileTest)
#include "koyomi_era_file_test.moc"
