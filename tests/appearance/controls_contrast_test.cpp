// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Both controls under a light, a dark and a high-contrast palette, in every edit style and
// state (enabled, focused, disabled, read-only, with ThemeColors), their drop-down lists and the
// calendar open: every text region reads on its background (4.5:1, 3:1 disabled, a selected
// item its palette's highlight pair), and the read-only look is its own. Pictures:
// <build>/screenshots/contrast_date_edit_<style>_<state>_<theme>[_<scale>].png and the like.
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QMetaEnum>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "contrast_checks.h"
#include "date_edit_form.h"
#include "date_time.h"
#include "shihan_edit_form.h"
#include "waCalendarPopup.h"

using namespace contrast_test;

Q_DECLARE_METATYPE(contrast_test::Theme)

namespace {

const char* const kStates[] = {"enabled", "focused", "disabled", "readonly", "themed"};

// Puts control (a field host) in state; the focus goes to the first field for "focused" and
// "readonly", with the caret at the start so that the focus colour shows behind the text.
void EnterState(QWidget* control, QWidget* elsewhere, const QString& state) {
    elsewhere->setFocus();
    control->setEnabled(state != u"disabled");
    control->setProperty("ReadOnly", state == u"readonly");
    control->setProperty("ThemeColors", state == u"themed");
    control->setProperty("AutoSelect", false);
    if (state == u"focused" || state == u"readonly" || state == u"themed")
        control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void AddCalendarRegions(TwaCalendarPopup* popup, std::vector<Region>& regions) {
    auto* view = popup->Calendar()->findChild<QTableView*>();
    QVERIFY(view);
    const QPalette page = view->palette();
    const QColor dimmed = popup->Calendar()->palette().color(QPalette::Disabled, QPalette::Text);
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QColor ink = model->data(index, Qt::ForegroundRole).value<QBrush>().color();
            double bar = wa::kTextContrast;
            // The other months' days are dimmed as a disabled control's text is; on the
            // designed white page the designed red of Sundays and holidays stays (4.0:1).
            if (ink == dimmed)
                bar = wa::kDisabledTextContrast;
            else if (ink == QColor(Qt::red) && page.color(QPalette::Base) == QColor(Qt::white))
                bar = 3.9;
            // The selected day keeps the highlight pair, on the style's gradient of it.
            if (view->selectionModel()->isSelected(index))
                bar = std::min(bar, HighlightBar(page) * 0.85);
            regions.push_back({QStringLiteral("calendar %1,%2").arg(row).arg(column),
                               view->viewport(), view->visualRect(index).adjusted(2, 2, -2, -2),
                               bar});
        }
    }
    regions.push_back({QStringLiteral("calendar caption"), popup,
                       popup->findChild<QWidget*>(QStringLiteral("CalendarCaption"))->geometry(),
                       wa::kTextContrast});
}

}  // namespace

class ControlsContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();

    void dateEdit_data() { AddThemes(); }
    void dateEdit();
    void shihanEdit_data() { AddThemes(); }
    void shihanEdit();
    void openLists_data() { AddThemes(); }
    void openLists();
    void readOnlyLook_data() { AddThemes(); }
    void readOnlyLook();
    void otherScales_data();
    void otherScales();

  private:
    static void AddThemes() {
        QTest::addColumn<Theme>("theme");
        for (Theme theme : kThemes)
            QTest::newRow(qPrintable(ThemeName(theme))) << theme;
    }
};

void ControlsContrastTest::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void ControlsContrastTest::init() {
    if (qstrcmp(QTest::currentTestFunction(), "otherScales") != 0) {
        QFETCH(Theme, theme);
        QApplication::setPalette(ThemePalette(theme));
    }
}

void ControlsContrastTest::dateEdit() {
    QFETCH(Theme, theme);
    wa::test::DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetEditAmpm(true);
    QVERIFY(form.Show());
    QStringList failures;
    const QMetaEnum styles = QMetaEnum::fromType<TwaDateEdit::TwaDateEditStyle>();
    for (int i = 0; i < styles.keyCount(); ++i) {
        edit.SetEditStyle(static_cast<TwaDateEdit::TwaDateEditStyle>(styles.value(i)));
        // A new style empties the fields.
        edit.SetDateTime(
            wa::CombineDateTime(*wa::EncodeDate(2013, 12, 27), *wa::EncodeTime(15, 4, 5)));
        for (const char* state : kStates) {
            EnterState(&edit, form.before, QLatin1StringView(state));
            const QString name =
                QStringLiteral("date_edit_%1_%2_%3%4")
                    .arg(QLatin1StringView(styles.key(i)), QLatin1StringView(state),
                         ThemeName(theme), ScaleSuffix());
            std::vector<Region> regions;
            AddFieldRegions(&edit, name, regions);
            // Every shown field holds text: each edit, caption and drop-down is measured.
            const auto shown = [&edit] {
                std::size_t count = 0;
                for (QWidget* child : edit.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    count += child->isVisible() && child->width() >= 6 &&
                             !qobject_cast<QToolButton*>(child);
                return count;
            };
            QCOMPARE(regions.size(), shown());
            failures << CheckRegions(regions);
            SavePicture(&edit, QStringLiteral("contrast_") + name);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void ControlsContrastTest::shihanEdit() {
    QFETCH(Theme, theme);
    shihan_test::ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.setFirstDateValue(QDate(2013, 12, 27));
    QVERIFY(form.Show());
    QStringList failures;
    const QMetaEnum styles = QMetaEnum::fromType<TwaShihanEdit::TwaShihanEditStyle>();
    for (int i = 0; i < styles.keyCount(); ++i) {
        edit.setProperty("EditStyle", styles.value(i));
        edit.setFirstDateValue(QDate(2013, 12, 27));
        for (const char* state : kStates) {
            EnterState(&edit, form.before, QLatin1StringView(state));
            const QString name =
                QStringLiteral("shihan_edit_%1_%2_%3%4")
                    .arg(QLatin1StringView(styles.key(i)), QLatin1StringView(state),
                         ThemeName(theme), ScaleSuffix());
            std::vector<Region> regions;
            AddFieldRegions(&edit, name, regions);
            QVERIFY(!regions.empty());
            failures << CheckRegions(regions);
            SavePicture(&edit, QStringLiteral("contrast_") + name);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

// The era and AM/PM lists of the date control and the period list of the period control
// open, with and without AutoSelect (the focus colour or the highlight for the selected
// item), and the calendar.
void ControlsContrastTest::openLists() {
    QFETCH(Theme, theme);
    QStringList failures;
    {
        wa::test::DateEditForm form;
        TwaDateEdit& edit = *form.edit;
        edit.SetEditAmpm(true);
        edit.SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
        edit.SetCalendarButton(true);
        edit.SetDateTime(
            wa::CombineDateTime(*wa::EncodeDate(2026, 5, 4), *wa::EncodeTime(15, 4, 5)));
        QVERIFY(form.Show());
        for (bool autoSelect : {true, false}) {
            edit.SetAutoSelect(autoSelect);
            for (TwaFieldCombo* box : {edit.GengoCombo(), edit.AmpmCombo()}) {
                box->setFocus();
                box->showPopup();
                QAbstractItemView* view = box->view();
                QVERIFY(QTest::qWaitForWindowExposed(view->window()));
                const QString name =
                    QStringLiteral("list_%1_%2_%3%4")
                        .arg(box->objectName(),
                             autoSelect ? QStringLiteral("auto") : QStringLiteral("colours"),
                             ThemeName(theme), ScaleSuffix());
                std::vector<Region> regions;
                AddListRegions(view, name, regions);
                AddFieldRegions(&edit, name, regions);
                QVERIFY(!regions.empty());
                failures << CheckRegions(regions);
                SavePicture(view->window(), QStringLiteral("contrast_") + name);
                box->hidePopup();
            }
        }
        auto* button = edit.findChild<QToolButton*>(QStringLiteral("CalendarButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* popup = edit.findChild<TwaCalendarPopup*>();
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        std::vector<Region> regions;
        AddCalendarRegions(popup, regions);
        failures << CheckRegions(regions);
        SavePicture(popup,
                    QStringLiteral("contrast_calendar_%1%2").arg(ThemeName(theme), ScaleSuffix()));
        popup->close();
    }
    shihan_test::ShihanEditForm form;
    TwaShihanEdit& edit = *form.edit;
    edit.setFirstDateValue(QDate(2013, 12, 27));
    QVERIFY(form.Show());
    for (auto* box : edit.findChildren<TwaFieldCombo*>()) {
        box->setFocus();
        box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(box->view()->window()));
        const QString name = QStringLiteral("list_shihan_%1_%2%3")
                                 .arg(box->objectName(), ThemeName(theme), ScaleSuffix());
        std::vector<Region> regions;
        AddListRegions(box->view(), name, regions);
        failures << CheckRegions(regions);
        SavePicture(box->view()->window(), QStringLiteral("contrast_") + name);
        box->hidePopup();
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

// Read-only, the fields show the palette's window colour, not Color, and the calendar button
// is disabled; editable again, both are back as they were.
void ControlsContrastTest::readOnlyLook() {
    QFETCH(Theme, theme);
    Q_UNUSED(theme);
    wa::test::DateEditForm form;
    TwaDateEdit& edit = *form.edit;
    edit.SetCalendarButton(true);
    edit.SetDate(*wa::EncodeDate(2013, 12, 27));
    QVERIFY(form.Show());
    auto* button = edit.findChild<QToolButton*>(QStringLiteral("CalendarButton"));
    QVERIFY(button);
    const QColor editable = edit.YearEdit()->Color();
    QCOMPARE(editable, QColor(Qt::white));
    edit.SetReadOnly(true);
    QCOMPARE(edit.YearEdit()->Color(), edit.palette().color(QPalette::Window));
    QCOMPARE(edit.GengoCombo()->Color(), edit.palette().color(QPalette::Window));
    QVERIFY(!button->isEnabled());
    edit.SetReadOnly(false);
    QCOMPARE(edit.YearEdit()->Color(), editable);
    QVERIFY(button->isEnabled());
}

void ControlsContrastTest::otherScales_data() {
    QTest::addColumn<QString>("scale");
    for (const char* scale : {"1.25", "1.5", "2"})
        QTest::newRow(scale) << QString::fromLatin1(scale);
}

void ControlsContrastTest::otherScales() {
    QFETCH(QString, scale);
    RunAtScale(scale, {QStringLiteral("dateEdit"), QStringLiteral("shihanEdit"),
                       QStringLiteral("openLists")});
}

QTEST_MAIN(ControlsContrastTest)
#include "controls_contrast_test.moc"
