// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The texts the controls show go through Qt's translation system with the Japanese text as the
// source: with the shipped English translation installed by the application they are English,
// the core's messages included, arguments and all; without it they are exactly the Japanese.
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include <cmath>

#include "abort.h"
#include "date_range.h"
#include "date_time.h"
#include "month_calendar.h"
#include "recording_message_sink.h"
#include "waDateEdit.h"
#include "waShihanEdit.h"
#include "weekday.h"

// Compares the texts of both controls and of the core with one row of expected values, once with
// no translator and once with the English one. The data function supplies the rows, and the test
// function runs afresh for each, with its own translator, message sink and controls. The order
// inside it matters: the translator goes in before the controls are built, and the three message
// boxes are provoked in the sequence in which they are compared later.
class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void texts_data();
    void texts();
};

// The values of a row are matched to the columns by position. As every column is a QString, two
// swapped values would still compile and show up only as failed comparisons.
void TranslationsTest::texts_data() {
    // The first column picks the translation file to load; the other twelve hold expected texts.
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("yearCaption");
    QTest::addColumn<QString>("dialogCaption");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("allEmpty");
    QTest::addColumn<QString>("beyondEras");
    QTest::addColumn<QString>("firstQuarter");
    QTest::addColumn<QString>("fiscalYear");
    QTest::addColumn<QString>("invalidDate");
    QTest::addColumn<QString>("monthCaption");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("rangeMessage");
    QTest::addColumn<QString>("fromMessage");

    // The full-width spaces after the messages belong to the source texts and are compared too.
    QTest::newRow("none installed")
        << QString() << QStringLiteral("年") << QStringLiteral("日付時刻入力")
        << QStringLiteral("午後") << QStringLiteral("入力欄が全て空白です．　　")
        << QStringLiteral("2088年(平成100年)以降は元号に変換できません．　　")
        << QStringLiteral("第１四半期") << QStringLiteral("年度")
        << QStringLiteral("正しくない日付がセットされました．　　") << QStringLiteral("2026年12月")
        << QStringLiteral("（木）")
        << QStringLiteral(
               "1989年1月8日(平成1年1月8日)から2028年12月31日(令和10年12月31日)までの"
               "日付を入力してください．　　")
        << QStringLiteral("1873年1月1日(明治6年1月1日)からの日付を入力してください．　　");
    // The dates inside the range messages stay Japanese here: they are put in as arguments and are
    // not part of the translated sentence.
    QTest::newRow("English") << QStringLiteral("wacontrols_en") << QStringLiteral("Year")
                             << QStringLiteral("Date and time entry") << QStringLiteral("PM")
                             << QStringLiteral("All fields are empty.")
                             << QStringLiteral(
                                    "Years from 2088 (平成 100) on cannot be shown with an era.")
                             << QStringLiteral("1st quarter") << QStringLiteral("Fiscal year")
                             << QStringLiteral("An invalid date was set.")
                             << QStringLiteral("12/2026") << QStringLiteral("(Thu)")
                             << QStringLiteral(
                                    "Enter a date from 1989年1月8日(平成1年1月8日) to "
                                    "2028年12月31日(令和10年12月31日).")
                             << QStringLiteral("Enter a date from 1873年1月1日(明治6年1月1日) on.");
}

void TranslationsTest::texts() {
    QFETCH(QString, translation);
    // Declared first, so it outlives the controls. QTranslator's destructor takes it out of the
    // application, which covers a check that returns early.
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation, QStringLiteral(WA_TRANSLATIONS_DIR)));
        // Must come before the controls are made, so that captions looked up during construction
        // are already translated.
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    wa::RecordingMessageSink boxes;
    QWidget window;
    // Both controls belong to window, which deletes them.
    auto* date = new TwaDateEdit(&window);
    auto* period = new TwaShihanEdit(&window);

    // Default captions and items.
    QTEST(date->LabelYear(), "yearCaption");
    QTEST(date->YearLabel()->Text(), "yearCaption");
    QTEST(date->DialogCaption(), "dialogCaption");
    // Index 1 is the afternoon entry, after the morning one.
    QTEST(date->AmpmCombo()->itemText(1), "pm");
    QTEST(period->ShihanCombo()->itemText(0), "firstQuarter");
    QTEST(period->YearLabel()->Text(), "fiscalYear");
    QTEST(QString::fromStdString(wa::MonthCaption({2026, 12, 1}, false, false)), "monthCaption");
    QTEST(QString::fromStdString(wa::WeekdayCaption(wa::CivilDate{2026, 12, 31})), "weekday");
    // The list starts with Sunday at 0, so index 4 is Thursday, the weekday of 31 December 2026
    // checked above.
    QTEST(QString::fromStdString(wa::WeekdayCaptions()[4]), "weekday");

    // The range's message, translated as a whole with its ends as arguments.
    wa::DateRange range;
    QVERIFY(range.Set(wa::EncodeDate(1989, 1, 8), wa::EncodeDate(2028, 12, 31)));
    QTEST(QString::fromStdString(range.Message()), "rangeMessage");
    // Without an upper end the message takes its other form, which names only the first date.
    QVERIFY(range.Set(wa::EncodeDate(1873, 1, 1), std::nullopt));
    QTEST(QString::fromStdString(range.Message()), "fromMessage");

    // The core's messages, in the box's caption and text: a plain one and one with arguments.
    date->SetCanEmpty(false);
    // No field has been filled yet, so this gives the message for empty fields, the first box.
    QVERIFY(!date->Validate());
    date->GengoCombo()->SetIndexQuietly(0);
    // 2088 is the first year the message names as beyond the eras, so the check sits right on the
    // limit.
    date->YearEdit()->setText(QStringLiteral("2088"));
    date->MonthEdit()->setText(QStringLiteral("1"));
    date->DayEdit()->setText(QStringLiteral("1"));
    QVERIFY(!date->Validate());
    // NaN is no date: SetDate shows its message and aborts, and DropAbort turns the abort into
    // false.
    QVERIFY(!wa::DropAbort([period] { period->SetDate(std::nan("")); }));
    // Checked before the entries are read: a failure returns here, so the indexes 0 to 2 below are
    // in range.
    QCOMPARE(boxes.shown.size(), std::size_t{3});
    QTEST(QString::fromStdString(boxes.shown[0].caption), "dialogCaption");
    QTEST(QString::fromStdString(boxes.shown[0].text), "allEmpty");
    QTEST(QString::fromStdString(boxes.shown[1].text), "beyondEras");
    QTEST(QString::fromStdString(boxes.shown[2].text), "invalidDate");

    // Removed so that a later row starts without it.
    if (!translation.isEmpty())
        QCoreApplication::removeTranslator(&translator);
}

// The test builds real widgets, so it needs the full application object that this macro creates.
QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
