// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Renders the date-time control in every edit style, enabled, disabled, with a focused field
// and read-only with a focused field, to PNG files for looking at:
// <build>/screenshots/date_edit_<style>_<state>.png.
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QMetaEnum>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "date_edit_form.h"
#include "date_time.h"

using namespace Qt::StringLiterals;

using namespace wa;
using namespace wa::test;

// Draws the control into image files and checks the little that can be checked without looking at
// them. The first slot makes sure the font, its glyphs and the output directory are there, since
// pictures without them would be of no use. One table crosses the edit styles with four states.
// The other shows the first year of an era as 元 and measures whether the character fits its field.
Q_DECLARE_METATYPE(TwaDateEdit::TwaDateEditStyle)

class DateEditScreenshotsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void render_data();
    void render();
    void gannen_data();
    void gannen();
};

// When a check in initTestCase() fails, Qt Test runs none of the test functions, so no images are
// drawn with a substitute font.
void DateEditScreenshotsTest::initTestCase() {
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("VL Gothic")),
             "the VL Gothic font is not installed");
    const QFontMetrics metrics(ControlFont());
    for (QChar c : QStringLiteral("西暦平成令和年月日時分秒午前後元"))
        QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("no glyph for ") + c));
    QVERIFY(QDir().mkpath(QStringLiteral(WA_SCREENSHOT_DIR)));
}

void DateEditScreenshotsTest::render_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<QString>("state");
    const QMetaEnum styles = QMetaEnum::fromType<TwaDateEdit::TwaDateEditStyle>();
    // The styles come from the enumeration's meta-object, so a style added there gets its four
    // rows without a change here.
    for (int i = 0; i < styles.keyCount(); ++i) {
        for (const char* state : {"enabled", "disabled", "focused", "readonly"}) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1StringView(styles.key(i)),
                                                             QLatin1StringView(state));
            QTest::newRow(qPrintable(name))
                << static_cast<TwaDateEdit::TwaDateEditStyle>(styles.value(i)) << state;
        }
    }
}

void DateEditScreenshotsTest::render() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(QString, state);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetEditAmpm(true);
    edit.SetEditStyle(style);
    // The value is written after the style because a new style empties the control. 15:04:05 gives
    // an afternoon hour and one-digit minutes and seconds.
    edit.SetDateTime(CombineDateTime(*EncodeDate(2013, 12, 27), *EncodeTime(15, 4, 5)));
    edit.setEnabled(state != u"disabled"_s);
    edit.SetReadOnly(state == u"readonly"_s);
    QVERIFY(form.Show());
    // Focus is given once the window is shown. The read-only state is drawn with focus as well.
    if (state == u"focused"_s || state == u"readonly"_s)
        edit.setFocus();

    const QImage image = edit.grab().toImage();
    // The grabbed image is measured in device pixels, so the widget's size is multiplied by the
    // ratio before the two are compared.
    QCOMPARE(image.size(), edit.size() * image.devicePixelRatio());
    const QString file =
        QStringLiteral(WA_SCREENSHOT_DIR "/date_edit_%1_%2.png")
            .arg(QLatin1StringView(
                     QMetaEnum::fromType<TwaDateEdit::TwaDateEditStyle>().valueToKey(style)),
                 state);
    QVERIFY(image.save(file));
}

void DateEditScreenshotsTest::gannen_data() {
    QTest::addColumn<TwaDateEdit::TwaDateEditStyle>("style");
    QTest::addColumn<TDateTime>("date");
    // 1989-01-08 is the first day of 平成 and 2019-05-01 the first of 令和, so both rows fall in year
    // 1 of their era, in styles with and without a day.
    QTest::newRow("heisei") << TwaDateEdit::desYearMonthDay << *EncodeDate(1989, 1, 8);
    QTest::newRow("reiwa") << TwaDateEdit::desYearMonth << *EncodeDate(2019, 5, 1);
}

// Era year 1 as 元, in the year field of its usual width: the whole character shows.
void DateEditScreenshotsTest::gannen() {
    QFETCH(TwaDateEdit::TwaDateEditStyle, style);
    QFETCH(TDateTime, date);
    DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetShowGannen(true);
    edit.SetEditStyle(style);
    edit.SetDate(date);
    QVERIFY(form.Show());
    QCOMPARE(edit.YearEdit()->text(), QStringLiteral("元"));
    const TwaFieldEdit* year = edit.YearEdit();
    QStyleOptionFrame frame;
    frame.initFrom(year);
    // initFrom() fills in the general state of the widget but not the frame's width. The style
    // needs that width to work out the contents rectangle, so it is set by hand.
    frame.lineWidth = year->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, year);
    const QRect contents = year->style()->subElementRect(QStyle::SE_LineEditContents, &frame, year);
    // A line edit keeps two pixels free on either side of its text.
    QVERIFY(QFontMetrics(year->font()).horizontalAdvance(year->text()) <= contents.width() - 4);
    const QImage image = edit.grab().toImage();
    // The row's tag goes into the file name, so the two rows do not overwrite each other.
    QVERIFY(image.save(QStringLiteral(WA_SCREENSHOT_DIR "/date_edit_gannen_%1.png")
                           .arg(QString::fromLatin1(QTest::currentDataTag()))));
}

QTEST_MAIN(DateEditScreenshotsTest)
#include "date_edit_screenshots_test.moc"
