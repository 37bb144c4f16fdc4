// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Readability checks from grabbed pixels: the widgets drawn under a light, a dark and a
// high-contrast palette, each text region's contrast (WCAG relative luminance) between its
// background (the region's commonest colour) and its ink (the colour that stands out most
// from it, found in a few pixels), against a bar. The suites run at the screen's own scale and
// run themselves again, in a child process each, with QT_SCALE_FACTOR 1.25, 1.5 and 2.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QProcess>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "waColorContrast.h"
#include "waDateEditLabel.h"
#include "waFieldCombo.h"
#include "waFieldEdit.h"

namespace contrast_test {

enum class Theme { Light, Dark, HighContrast };

inline QString ThemeName(Theme theme) {
    switch (theme) {
        case Theme::Light:
            return QStringLiteral("light");
        case Theme::Dark:
            return QStringLiteral("dark");
        case Theme::HighContrast:
            return QStringLiteral("hc");
    }
    return {};
}

// Qt's default light palette (Fusion's), a dark one as applications build it for Fusion, and a
// high-contrast one: white on black, yellow links, cyan highlight.
inline QPalette ThemePalette(Theme theme) {
    if (theme == Theme::Light)
        return QApplication::style()->standardPalette();
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QColor colour) { p.setColor(role, colour); };
    const auto disabled = [&p](QPalette::ColorRole role, QColor colour) {
        p.setColor(QPalette::Disabled, role, colour);
    };
    if (theme == Theme::Dark) {
        set(QPalette::Window, QColor(53, 53, 53));
        set(QPalette::WindowText, QColor(243, 243, 243));
        set(QPalette::Base, QColor(36, 36, 36));
        set(QPalette::AlternateBase, QColor(53, 53, 53));
        set(QPalette::Text, QColor(243, 243, 243));
        set(QPalette::Button, QColor(53, 53, 53));
        set(QPalette::ButtonText, QColor(243, 243, 243));
        set(QPalette::Light, QColor(80, 80, 80));
        set(QPalette::Midlight, QColor(66, 66, 66));
        set(QPalette::Mid, QColor(40, 40, 40));
        set(QPalette::Dark, QColor(25, 25, 25));
        set(QPalette::Shadow, QColor(10, 10, 10));
        set(QPalette::Highlight, QColor(42, 130, 218));
        set(QPalette::HighlightedText, Qt::white);
        set(QPalette::ToolTipBase, QColor(53, 53, 53));
        set(QPalette::ToolTipText, QColor(243, 243, 243));
        disabled(QPalette::WindowText, QColor(127, 127, 127));
        disabled(QPalette::Text, QColor(127, 127, 127));
        disabled(QPalette::ButtonText, QColor(127, 127, 127));
        disabled(QPalette::Base, QColor(45, 45, 45));
    } else {
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
              QPalette::ToolTipBase, QPalette::Dark, QPalette::Shadow, QPalette::Mid})
            set(role, Qt::black);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
              QPalette::Light, QPalette::Midlight})
            set(role, Qt::white);
        set(QPalette::Highlight, QColor(26, 235, 255));
        set(QPalette::HighlightedText, Qt::black);
        set(QPalette::Link, Qt::yellow);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            disabled(role, QColor(63, 242, 63));
    }
    return p;
}

inline const Theme kThemes[] = {Theme::Light, Theme::Dark, Theme::HighContrast};

// The scale of this run: QT_SCALE_FACTOR, or 1.
inline double Scale() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

// What a picture's name ends with at this scale: nothing at 1, "_150" at 1.5.
inline QString ScaleSuffix() {
    const int percent = qRound(Scale() * 100);
    return percent == 100 ? QString() : QStringLiteral("_%1").arg(percent);
}

// The bar of a selected item: the palette's own highlight pair, where it is below the
// ordinary bar.
inline double HighlightBar(const QPalette& palette) {
    const double pair = wa::ContrastRatio(palette.color(QPalette::Highlight),
                                          palette.color(QPalette::HighlightedText));
    // Antialiased glyphs on a highlight never quite reach the pair's own colours.
    return std::min(wa::kTextContrast, pair * 0.9);
}

struct Region {
    QString name;
    QWidget* widget;  // the widget whose picture the rectangle lies in
    QRect rect;       // in the widget's coordinates
    double bar;
};

struct Measure {
    double ratio;
    QColor background;
    QColor ink;
};

// The contrast of the text in device rectangle area of image.
inline Measure MeasureArea(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    if (counts.isEmpty())
        return {1.0, {}, {}};
    QRgb background = counts.begin().key();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    // The ink: the colour that stands out most, in at least a few pixels, so that a stray
    // pixel of a frame's corner does not count as text.
    std::vector<std::pair<double, QRgb>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.emplace_back(wa::ContrastRatio(QColor(it.key()), QColor(background)), it.key());
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a > b; });
    int pixels = 0;
    for (const auto& [ratio, colour] : ranked) {
        pixels += counts.value(colour);
        if (pixels >= 3)
            return {ratio, QColor(background), QColor(colour)};
    }
    return {1.0, QColor(background), QColor(background)};
}

// Checks each region against its bar in one picture per widget; failures name the region,
// the figure and the colours. Saves the picture of window to SCREENSHOT_DIR/name.png.
inline QStringList CheckRegions(const std::vector<Region>& regions) {
    QHash<QWidget*, QImage> pictures;
    QStringList failures;
    for (const Region& region : regions) {
        if (!pictures.contains(region.widget))
            pictures.insert(region.widget,
                            region.widget->grab().toImage().convertToFormat(QImage::Format_ARGB32));
        const QImage& picture = pictures[region.widget];
        const double ratio = picture.devicePixelRatio();
        const QRect device(qCeil(region.rect.left() * ratio), qCeil(region.rect.top() * ratio),
                           qFloor(region.rect.width() * ratio),
                           qFloor(region.rect.height() * ratio));
        const Measure measure = MeasureArea(picture, device);
        if (measure.ratio < region.bar)
            failures << QStringLiteral("%1: %2:1 (bar %3), ink %4 on %5")
                            .arg(region.name)
                            .arg(measure.ratio, 0, 'f', 2)
                            .arg(region.bar)
                            .arg(measure.ink.name(), measure.background.name());
    }
    return failures;
}

inline void SavePicture(QWidget* widget, const QString& name) {
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
    const QString path = QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    QVERIFY2(widget->grab().save(path, "PNG"), qPrintable(path));
}

inline double BarOf(const QWidget* widget) {
    return widget->isEnabled() ? wa::kTextContrast : wa::kDisabledTextContrast;
}

// The text of each shown field of control: the edits inside their frames, the captions inside
// theirs, the drop-downs' faces inside the focus frame. Empty fields show nothing to measure.
inline void AddFieldRegions(QWidget* control, const QString& prefix, std::vector<Region>& regions) {
    for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->width() < 6)
            continue;
        const QString name = prefix + u'/' + child->objectName();
        if (auto* edit = qobject_cast<TwaFieldEdit*>(child)) {
            if (!edit->text().isEmpty())
                regions.push_back(
                    {name, control, edit->geometry().adjusted(3, 3, -3, -3), BarOf(edit)});
        } else if (auto* label = qobject_cast<TwaDateEditLabel*>(child)) {
            regions.push_back(
                {name, control, label->geometry().adjusted(2, 2, -2, -2), wa::kTextContrast});
        } else if (auto* box = qobject_cast<TwaFieldCombo*>(child)) {
            if (box->currentIndex() < 0)
                continue;
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = false;
            const QRect face = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                            QStyle::SC_ComboBoxEditField, box);
            // A face drawn in the palette's highlight keeps its pair.
            const double bar =
                box->hasFocus() ? std::min(BarOf(box), HighlightBar(box->palette())) : BarOf(box);
            regions.push_back(
                {name, control, face.adjusted(2, 2, -2, -2).translated(box->pos()), bar});
        }
    }
}

// The rows of an open list: the selected one may keep the highlight pair.
inline void AddListRegions(QAbstractItemView* view, const QString& prefix,
                           std::vector<Region>& regions) {
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        const QRect rect = view->visualRect(index).adjusted(3, 1, -2, -1);
        if (rect.isEmpty() || model->data(index).toString().isEmpty())
            continue;
        const bool selected =
            view->selectionModel()->isSelected(index) || view->currentIndex() == index;
        regions.push_back({prefix + QStringLiteral("/row %1").arg(row), view->viewport(), rect,
                           selected ? HighlightBar(view->palette()) : wa::kTextContrast});
    }
}

// The text of the forms' own widgets on window: check boxes, radio buttons, group titles,
// tool buttons with a caption and line edits with text.
inline void AddFormRegions(QWidget* window, std::vector<Region>& regions) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible())
            continue;
        const QString name = child->objectName().isEmpty()
                                 ? QString::fromLatin1(child->metaObject()->className())
                                 : child->objectName();
        const auto add = [&](const QRect& local, double bar) {
            const QRect clipped = local.intersected(child->rect());
            if (clipped.width() > 2 && clipped.height() > 2)
                regions.push_back({name, child, clipped, bar});
        };
        QStyle* style = child->style();
        if (auto* button = qobject_cast<QAbstractButton*>(child);
            button && !button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            if (qobject_cast<QCheckBox*>(child))
                add(style->subElementRect(QStyle::SE_CheckBoxContents, &option, child),
                    BarOf(child));
            else if (qobject_cast<QRadioButton*>(child))
                add(style->subElementRect(QStyle::SE_RadioButtonContents, &option, child),
                    BarOf(child));
            else if (qobject_cast<QToolButton*>(child))
                add(child->rect().adjusted(3, 3, -3, -3), BarOf(child));
        } else if (auto* group = qobject_cast<QGroupBox*>(child);
                   group && !group->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = group->alignment();
            add(style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                      group),
                BarOf(group));
        } else if (auto* line = qobject_cast<QLineEdit*>(child);
                   line && !line->text().isEmpty() && !qobject_cast<TwaFieldEdit*>(child)) {
            add(line->rect().adjusted(2, 2, -2, -2), BarOf(line));
        }
    }
}

// Runs the given test functions of this program again in a child process with
// QT_SCALE_FACTOR scale, and fails with its output when it fails. Skips in such a child.
inline void RunAtScale(const QString& scale, const QStringList& functions) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QSKIP("a child run at one scale");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), functions);
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output.right(4000)));
}

}  // namespace contrast_test
