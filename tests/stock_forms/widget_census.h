// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The widget tree of a form by kind, to compare a program's form with its twin made of Qt's
// stock widgets: each widget's kind, name, place, font, text and check state, depth first. A
// spin box (Qt's date-time edit too) counts as one widget with its inner line edit; a widget the
// caller names as a replaced part counts as the stock widgets it stands for, its own children
// unread; a child that is a window of its own (a drop-down's list) is not read.
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QRect>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

namespace census {

struct Entry {
    int depth = 0;
    QString kind;
    QString name;
    QRect place;
    QString text;
    QString tooltip;
    QString font;
    // A button that is checked (a check box, a radio button).
    bool checked = false;
    // One of the stock widgets a replaced part stands for: only its kind and depth are read.
    bool part = false;
};

// How the widgets of a form that are not Qt's stock ones are read; each answer may be empty, and
// an empty function reads every widget as Qt's.
struct Reading {
    // The stock kinds a replaced part stands for, or an empty list for a widget read as it is.
    std::function<QStringList(const QWidget*)> parts;
    // The stock kind a widget stands for when its class does not say it, or a null string.
    std::function<QString(const QWidget*)> kind;
    // The text a widget shows that is none of Qt's stock widgets' (a painted caption), or a null
    // string to read the stock text.
    std::function<QString(const QWidget*)> text;
};

// The kind of w by the stock class it is or derives from; a plain container (a QWidget or a
// QFrame of no other kind, a framed caption label too) is a panel.
inline QString KindOf(const QWidget* w) {
    if (w->isWindow())
        return QStringLiteral("window");
    if (qobject_cast<const QRadioButton*>(w))
        return QStringLiteral("radio button");
    if (qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("check box");
    if (qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("button");
    if (qobject_cast<const QComboBox*>(w))
        return QStringLiteral("combo box");
    if (qobject_cast<const QDateTimeEdit*>(w))
        return QStringLiteral("date-time edit");
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return QStringLiteral("spin box");
    if (qobject_cast<const QLineEdit*>(w))
        return QStringLiteral("line edit");
    if (qobject_cast<const QGroupBox*>(w))
        return QStringLiteral("group box");
    if (qobject_cast<const QStatusBar*>(w))
        return QStringLiteral("status bar");
    if (qobject_cast<const QSizeGrip*>(w))
        return QStringLiteral("size grip");
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->frameShape() == QFrame::NoFrame ? QStringLiteral("label")
                                                      : QStringLiteral("panel");
    return QStringLiteral("panel");
}

inline QString StockText(const QWidget* w) {
    if (w->isWindow())
        return w->windowTitle();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(u'|');
    }
    return {};
}

// The family and size of a font, "ＭＳ Ｐゴシック 12px" (in points where it has no pixel size),
// then what sets its face apart from the family's regular one: "bold", "italic", a stretch
// ("stretch 88"). Each is a font of its own to load.
inline QString FontText(const QFont& font) {
    QString text = font.pixelSize() > 0
                       ? QStringLiteral("%1 %2px").arg(font.family()).arg(font.pixelSize())
                       : QStringLiteral("%1 %2pt").arg(font.family()).arg(font.pointSizeF());
    if (font.weight() != QFont::Normal)
        text += font.weight() == QFont::Bold ? QStringLiteral(" bold")
                                             : QStringLiteral(" weight %1").arg(font.weight());
    if (font.style() != QFont::StyleNormal)
        text += QStringLiteral(" italic");
    if (font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched)
        text += QStringLiteral(" stretch %1").arg(font.stretch());
    return text;
}

inline bool IsChecked(const QWidget* w) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->isChecked();
}

class Census {
  public:
    explicit Census(Reading reading = {}) : reading_(std::move(reading)) {}

    QList<Entry> Read(const QWidget* root) const {
        QList<Entry> entries;
        Walk(root, 0, entries);
        return entries;
    }

  private:
    void Walk(const QWidget* w, int depth, QList<Entry>& entries) const {
        if (const QStringList parts = reading_.parts ? reading_.parts(w) : QStringList();
            !parts.isEmpty()) {
            for (const QString& kind : parts)
                entries.append(
                    {depth, kind, w->objectName(), w->geometry(), {}, {}, {}, false, true});
            return;
        }
        const QString ownKind = reading_.kind ? reading_.kind(w) : QString();
        const QString ownText = reading_.text ? reading_.text(w) : QString();
        entries.append({depth, ownKind.isNull() ? KindOf(w) : ownKind, w->objectName(),
                        w->geometry(), ownText.isNull() ? StockText(w) : ownText, w->toolTip(),
                        FontText(w->font()), IsChecked(w)});
        if (qobject_cast<const QAbstractSpinBox*>(w))
            return;
        for (const QObject* child : w->children()) {
            // A window of its own, as a drop-down's list, is no part of the form's tree.
            if (const auto* widget = qobject_cast<const QWidget*>(child);
                widget && !widget->isWindow())
                Walk(widget, depth + 1, entries);
        }
    }

    Reading reading_;
};

inline QString PlaceText(const QRect& place) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// How many widgets of each kind.
inline QMap<QString, int> CountByKind(const QList<Entry>& entries) {
    QMap<QString, int> counts;
    for (const Entry& entry : entries)
        ++counts[entry.kind];
    return counts;
}

// What differs between two trees: the count of each kind, then, entry by entry in tree order,
// the depth and kind, and where a is no replaced part its name, text, tooltip, check state, font
// and (for a named widget; for the window its size) its place. Empty when they agree.
inline QStringList Differences(const QList<Entry>& a, const QList<Entry>& b) {
    QStringList found;
    const QMap<QString, int> countsA = CountByKind(a);
    const QMap<QString, int> countsB = CountByKind(b);
    QStringList kinds = countsA.keys() + countsB.keys();
    kinds.removeDuplicates();
    kinds.sort();
    for (const QString& kind : kinds) {
        if (countsA.value(kind) != countsB.value(kind))
            found << QStringLiteral("%1: %2 against %3")
                         .arg(kind)
                         .arg(countsA.value(kind))
                         .arg(countsB.value(kind));
    }
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const Entry& x = a[i];
        const Entry& y = b[i];
        const QString at = QStringLiteral("entry %1 (%2 %3)").arg(i).arg(x.kind, x.name);
        if (x.depth != y.depth || x.kind != y.kind) {
            found << at + QStringLiteral(": %1 at depth %2 against %3 at depth %4")
                              .arg(x.kind)
                              .arg(x.depth)
                              .arg(y.kind)
                              .arg(y.depth);
            // The trees no longer line up: what follows would only repeat the fault.
            break;
        }
        if (x.part)
            continue;
        if (x.name != y.name)
            found << at + QStringLiteral(": named %1 against %2").arg(x.name, y.name);
        if (x.text != y.text)
            found << at + QStringLiteral(": text \"%1\" against \"%2\"").arg(x.text, y.text);
        if (x.tooltip != y.tooltip)
            found << at + QStringLiteral(": another tooltip");
        if (x.checked != y.checked)
            found << at + (x.checked ? QStringLiteral(": checked against unchecked")
                                     : QStringLiteral(": unchecked against checked"));
        if (x.font != y.font)
            found << at + QStringLiteral(": font %1 against %2").arg(x.font, y.font);
        const bool window = x.kind == QStringLiteral("window");
        if (window ? x.place.size() != y.place.size() : !x.name.isEmpty() && x.place != y.place)
            found << at + QStringLiteral(": at %1 against %2")
                              .arg(PlaceText(x.place), PlaceText(y.place));
    }
    if (a.size() != b.size())
        found << QStringLiteral("%1 widgets against %2").arg(a.size()).arg(b.size());
    return found;
}

// One line a widget, indented by its depth: kind, name, place, font, text, and "checked" for a
// checked button.
inline QString Print(const QList<Entry>& entries) {
    QString out;
    for (const Entry& e : entries) {
        out += QString(e.depth * 2, u' ') + e.kind + u' ' + e.name + QStringLiteral(" (") +
               PlaceText(e.place) + u')';
        if (!e.font.isEmpty())
            out += QStringLiteral(" [") + e.font + u']';
        if (!e.text.isEmpty())
            out += QStringLiteral(" \"") + e.text + u'"';
        if (e.checked)
            out += QStringLiteral(" checked");
        out += u'\n';
    }
    return out;
}

}  // namespace census
