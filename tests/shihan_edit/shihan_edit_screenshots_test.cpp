// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Renders the period control to PNG files for looking at, under
// <build>/screenshots/shihan_edit_<name>.png: every style enabled, disabled and with a focused
// year field or period drop-down; the open period list with and without AutoSelect; the
// Western form with two digits, without the era drop-down, and in a larger font.
#include <QAbstractItemView>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QMetaEnum>
#include <QTest>

#include <memory>

#include "date_time.h"
#include "recording_message_sink.h"
#include "shihan_edit_form.h"

using namespace Qt::StringLiterals;

using namespace shihan_test;

// QTest::addColumn and QFETCH carry the style as a QVariant, so the enum has to be a known
// metatype.
Q_DECLARE_METATYPE(TwaShihanEdit::TwaShihanEditStyle)

namespace {

// The control with a margin of the window around it, so that its edges show.
QImage Shot(ShihanEditForm& form) {
    // Delivers the pending layout, focus and paint events, so the picture shows the state just
    // set.
    QCoreApplication::processEvents();
    // Six pixels on each side add 12 to both dimensions: a control of 200 x 24 gives a picture of
    // 212 x 36.
    return form.window.grab(form.edit->geometry().adjusted(-6, -6, 6, 6)).toImage();
}

// The macro is joined to the text at compile time and so must be a string literal; "gannen" ends
// as shihan_edit_gannen.png.
QString PathFor(const QString& name) {
    return QStringLiteral(WA_SCREENSHOT_DIR "/shihan_edit_%1.png").arg(name);
}

// Dereferences the result unchecked, which suits a fixed, valid date.
double May2013() {
    return *wa::EncodeDate(2013, 5, 10);
}

}  // namespace

// Qt Test calls init and cleanup around each data row, so a row starts with its own message sink
// and a fresh form; nothing but the saved files outlives it.
class ShihanEditScreenshotsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init() { sink_ = std::make_unique<wa::RecordingMessageSink>(); }
    void cleanup() { sink_.reset(); }
    void styles_data();
    void styles();
    void openList_data();
    void openList();
    void otherForms();
    void gannen();

  private:
    std::unique_ptr<wa::RecordingMessageSink> sink_;
};

// A failure here stops the whole run. Without the font and its glyphs the pictures would still be
// saved, only with the wrong characters in them.
void ShihanEditScreenshotsTest::initTestCase() {
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("VL Gothic")),
             "the VL Gothic font is not installed");
    const QFontMetrics metrics(Gothic());
    for (QChar c : QStringLiteral("西暦平成令和年度第１２３４四半期上下"))
        QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("no glyph for ") + c));
    // Creates missing parent folders too and succeeds if the folder exists; QImage::save creates
    // none.
    QVERIFY(QDir().mkpath(QStringLiteral(WA_SCREENSHOT_DIR)));
}

// The styles are read from the enum's meta-object, so a style added there gets its four pictures
// without a change here.
void ShihanEditScreenshotsTest::styles_data() {
    QTest::addColumn<TwaShihanEdit::TwaShihanEditStyle>("style");
    QTest::addColumn<QString>("state");
    const QMetaEnum styles = QMetaEnum::fromType<TwaShihanEdit::TwaShihanEditStyle>();
    for (int i = 0; i < styles.keyCount(); ++i) {
        for (const char* state : {"enabled", "disabled", "focused", "focused_period"}) {
            const QString name = QStringLiteral("%1_%2").arg(QLatin1StringView(styles.key(i)),
                                                             QLatin1StringView(state));
            QTest::newRow(qPrintable(name))
                << static_cast<TwaShihanEdit::TwaShihanEditStyle>(styles.value(i)) << state;
        }
    }
}

void ShihanEditScreenshotsTest::styles() {
    QFETCH(TwaShihanEdit::TwaShihanEditStyle, style);
    QFETCH(QString, state);
    ShihanEditForm form;
    form.edit->SetEditStyle(style);
    form.edit->SetDate(May2013());
    form.edit->setEnabled(state != u"disabled"_s);
    QVERIFY(form.Show());
    // Moves the focus out of the control, so the enabled and disabled pictures show no focused
    // field.
    form.before->setFocus();
    if (state == u"focused"_s)
        form.edit->YearEdit()->setFocus();
    else if (state == u"focused_period"_s)
        form.edit->ShihanCombo()->setFocus();

    const QImage image = Shot(form);
    // The picture is in device pixels: with a ratio of 2, a control of 200 x 24 gives 424 x 72.
    QCOMPARE(image.size(), (form.edit->size() + QSize(12, 12)) * image.devicePixelRatio());
    const QString name = QStringLiteral("%1_%2").arg(
        QLatin1StringView(
            QMetaEnum::fromType<TwaShihanEdit::TwaShihanEditStyle>().valueToKey(style)),
        state);
    QVERIFY(image.save(PathFor(name)));
}

// The row names double as file names, which openList takes from the current data tag.
void ShihanEditScreenshotsTest::openList_data() {
    QTest::addColumn<bool>("autoSelect");
    QTest::newRow("list_autoselect") << true;
    QTest::newRow("list_no_autoselect") << false;
}

// With AutoSelect off the selected entry shows FocusedColor and the others Color.
void ShihanEditScreenshotsTest::openList() {
    QFETCH(bool, autoSelect);
    ShihanEditForm form;
    form.edit->SetAutoSelect(autoSelect);
    form.edit->SetColor(QColor(255, 255, 220));
    form.edit->SetDate(May2013());
    QVERIFY(form.Show());
    TwaFieldCombo* period = form.edit->ShihanCombo();
    period->setFocus();
    period->showPopup();
    QTRY_VERIFY(period->view()->isVisible());
    // The date lies in the first quarter, so selecting the third entry sets the marked entry apart
    // from the stored value.
    period->view()->setCurrentIndex(period->model()->index(2, 0));
    QCoreApplication::processEvents();
    // The open list has a top-level window of its own, which a grab of the form would miss.
    QVERIFY(period->view()->window()->grab().toImage().save(
        PathFor(QString::fromLatin1(QTest::currentDataTag()))));
    period->hidePopup();
}

// The settings add up from one picture to the next: no_era is still Western with two digits, and
// font_32 has no era drop-down either.
void ShihanEditScreenshotsTest::otherForms() {
    ShihanEditForm form;
    form.edit->SetDate(May2013());
    QVERIFY(form.Show());
    QVERIFY(Shot(form).save(PathFor(QStringLiteral("era_form"))));
    form.edit->SetGengo(false);
    form.edit->SetYeardigit(TwaShihanEdit::yddigit2);
    QVERIFY(Shot(form).save(PathFor(QStringLiteral("western_two_digits"))));
    form.edit->SetEditGengo(false);
    QVERIFY(Shot(form).save(PathFor(QStringLiteral("no_era"))));
    form.edit->setFont(Gothic(32));
    QVERIFY(Shot(form).save(PathFor(QStringLiteral("font_32"))));
}

// 平成元年度, era year 1 as 元.
void ShihanEditScreenshotsTest::gannen() {
    ShihanEditForm form;
    form.edit->SetShowGannen(true);
    // 1 May 1989 falls in the fiscal year that began in April 1989, the first of 平成; a date before
    // April would belong to fiscal 1988.
    form.edit->SetDate(*wa::EncodeDate(1989, 5, 1));
    QVERIFY(form.Show());
    QCOMPARE(form.edit->YearEdit()->text(), QStringLiteral("元"));
    QVERIFY(Shot(form).save(PathFor(QStringLiteral("gannen"))));
}

QTEST_MAIN(ShihanEditScreenshotsTest)
#include "shihan_edit_screenshots_test.moc"
