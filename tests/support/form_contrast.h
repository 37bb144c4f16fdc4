// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The readability checks of a demonstration form: its window under each palette with every
// text it shows (the outputs filled in), its control's lists and the forms' own drop-downs
// open, and its panels' bevels whole at the run's scale. Pictures:
// <build>/screenshots/<program>_<theme>[_<scale>].png and <program>_lists_<theme>[_<scale>].png.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

#include "combo_box.h"
#include "contrast_checks.h"
#include "form_checks.h"
#include "list_rows.h"
#include "panel.h"
#include "radio_group.h"
#include "recording_message_sink.h"
#include "status_bar.h"
#include "waFieldCombo.h"

namespace contrast_test {

// The text of the form's panels with a caption and of the status bar's panels.
inline void AddPanelRegions(QWidget* form, std::vector<Region>& regions) {
    for (auto* panel : form->findChildren<wa::Panel*>()) {
        if (panel->isVisible() && !panel->Caption().trimmed().isEmpty())
            regions.push_back({panel->objectName(), panel,
                               panel->CaptionRect().adjusted(1, 1, -1, -1), wa::kTextContrast});
    }
    for (auto* bar : form->findChildren<wa::StatusBar*>()) {
        for (int i = 0; i < bar->PanelCount(); ++i) {
            if (!bar->PanelText(i).isEmpty())
                regions.push_back({QStringLiteral("status %1").arg(i), bar,
                                   bar->PanelRect(i).adjusted(2, 4, -4, -2), wa::kTextContrast});
        }
    }
}

// panel's outer bevel is drawn along all four edges, one line each: the line inside it, where
// an inner bevel follows, is that bevel's. scale is the run's.
inline void CheckBevels(wa::Panel* panel, QStringList& failures) {
    const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor light = panel->palette().color(QPalette::Light);
    const QColor dark = panel->palette().color(QPalette::Dark);
    const int line = std::max(1, int(std::floor(image.devicePixelRatio())));
    const int w = image.width();
    const int h = image.height();
    const auto check = [&](const char* edge, QPoint at, const QColor& expected) {
        if (image.pixelColor(at).rgb() != expected.rgb())
            failures << QStringLiteral("%1 %2 at %3,%4: %5, not %6")
                            .arg(panel->objectName(), QLatin1StringView(edge))
                            .arg(at.x())
                            .arg(at.y())
                            .arg(image.pixelColor(at).name(), expected.name());
    };
    // Panel1 and Panel2: outer lowered (shadow top and left, light bottom and right), inner
    // raised (the other way round).
    check("outer left", {0, h / 2}, dark);
    check("outer top", {w / 2, 0}, dark);
    check("outer right", {w - 1, h / 2}, light);
    check("outer bottom", {w / 2, h - 1}, light);
    check("inner left", {line, h / 2}, light);
    check("inner top", {w / 2, line}, light);
    check("inner right", {w - 1 - line, h / 2}, dark);
    check("inner bottom", {w / 2, h - 1 - line}, dark);
}

// Builds Form under each palette and checks its window, its lists and its bevels. fill writes
// the outputs (panels, status bar, label boxes) so that they show text.
template <class Form, class Fill>
void CheckForm(const QString& program, Theme theme, Fill fill) {
    QApplication::setPalette(ThemePalette(theme));
    std::unique_ptr<wa::RecordingMessageSink> boxes;
    std::unique_ptr<Form> form;
    forms_test::ShowForm(boxes, form);
    if (QTest::currentTestFailed())
        return;
    fill(*form);
    QApplication::processEvents();
    QStringList failures;
    auto* control = form.get()->*Form::kControl;
    std::vector<Region> regions;
    AddFormRegions(form.get(), regions);
    AddPanelRegions(form.get(), regions);
    AddFieldRegions(control, program, regions);
    failures << CheckRegions(regions);
    CheckBevels(form->Panel1, failures);
    const QString suffix = u'_' + ThemeName(theme) + ScaleSuffix();
    SavePicture(form.get(), program + suffix);

    // Every edit style, chosen as a user does: the fields hold today's date, read, lie inside
    // the control without overlapping more than designed, and the control inside its panel.
    for (int item = 0; item < form->RadioGroup1->ItemCount(); ++item) {
        QRadioButton* radio = form->RadioGroup1->Item(item);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        form->SpeedButton1->click();
        QApplication::processEvents();
        const QString style = program + QStringLiteral("/style %1").arg(item);
        std::vector<Region> fields;
        AddFieldRegions(control, style, fields);
        failures << CheckRegions(fields);
        std::vector<QWidget*> shown;
        for (QWidget* child : control->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->width() > 0)
                shown.push_back(child);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!control->rect().contains(shown[i]->geometry()))
                failures << style + QStringLiteral(": %1 outside the control")
                                        .arg(shown[i]->objectName());
            // A caption overlaps its edit by the designed two pixels in the year-month and
            // year styles, and no more.
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersected(shown[j]->geometry()).width() > 2)
                    failures << style + QStringLiteral(": %1 overlaps %2")
                                            .arg(shown[i]->objectName(), shown[j]->objectName());
        }
        if (!control->parentWidget()->rect().contains(control->geometry()))
            failures << style + QStringLiteral(": the control leaves its panel");
    }
    form->RadioGroup1->Item(0)->click();

    // The lists: the control's, whole rows of their item height, and the form's label boxes,
    // each row a line of its font and the margin above and below.
    std::vector<QComboBox*> lists;
    for (auto* box : control->template findChildren<TwaFieldCombo*>())
        if (box->isVisible())
            lists.push_back(box);
    for (auto* box : form->template findChildren<wa::ComboBox*>())
        lists.push_back(box);
    for (QComboBox* box : lists) {
        box->setFocus();
        box->showPopup();
        QAbstractItemView* view = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        std::vector<Region> rows;
        AddListRegions(view, program + u'/' + box->objectName(), rows);
        failures << CheckRegions(rows);
        if (auto* field = qobject_cast<TwaFieldCombo*>(box))
            list_test::CheckListRows(field);
        if (qobject_cast<wa::ComboBox*>(box)) {
            const int line = QFontMetrics(view->font()).height() + 2 * wa::ComboBox::kRowMargin;
            const int height = view->visualRect(box->model()->index(0, 0)).height();
            if (height < line)
                failures << QStringLiteral("%1: rows %2 high, a line and its margin %3")
                                .arg(box->objectName())
                                .arg(height)
                                .arg(line);
        }
        SavePicture(view->window(),
                    program + QStringLiteral("_list_") + box->objectName() + suffix);
        box->hidePopup();
    }
    forms_test::CloseForm(boxes, form);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

}  // namespace contrast_test
