// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time control against Qt's own date-time edit, side by side in one run: creating
// many on a form, their heap, a focus move among many, a font change, a value read through
// the control against the core's validation alone, and what a long day of shown and destroyed
// controls leaves behind.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "era_calendar.h"
#include "era_entry.h"
#include "harness.h"
#include "waDateEdit.h"
#include "waShihanEdit.h"

namespace {

using Clock = std::chrono::steady_clock;
using Make = std::function<QWidget*(QWidget* form)>;

QWidget* MakeDateEdit(QWidget* form) {
    return new TwaDateEdit(form);
}
QWidget* MakeQtEdit(QWidget* form) {
    return new QDateTimeEdit(form);
}

// What the date-time control is made of and nothing else: a widget with its fourteen children as
// Qt's own widgets, untouched after creation, the two drop-downs with the control's items (six
// field edits, six captions, the era and the AM/PM drop-down). The floor under the control's heap.
QWidget* MakeBareChildren(QWidget* form) {
    static const QStringList eras = [] {
        QStringList items;
        for (const std::string& item : wa::EraSelectionItems())
            items << QString::fromStdString(item);
        return items;
    }();
    static const QStringList ampm = {QString::fromUtf8("午前"), QString::fromUtf8("午後")};
    auto* host = new QWidget(form);
    (new QComboBox(host))->addItems(eras);
    for (int i = 0; i < 6; ++i) {
        new QLineEdit(host);
        new QWidget(host);
    }
    (new QComboBox(host))->addItems(ampm);
    return host;
}

// Microseconds per control to create count of them on one form, the best of rounds.
double CreationMicroseconds(const Make& make, int count, int rounds) {
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        QWidget form;
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i)
            make(&form);
        const double micros =
            std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (round == 0 || micros < best)
            best = micros;
    }
    return best / count;
}

// Heap bytes that one control holds, from count of them on a form.
double HeapPerControl(const Make& make, int count) {
    QWidget form;
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < count; ++i)
        make(&form);
    QCoreApplication::processEvents();
    const std::size_t after = mallinfo2().uordblks;
    return static_cast<double>(after - before) / count;
}

// A shown form with count controls; focus targets are the widgets that take the focus.
struct ShownForm {
    ShownForm(const Make& make, int count, const std::function<QWidget*(QWidget*)>& target) {
        for (int i = 0; i < count; ++i) {
            QWidget* control = make(&form);
            control->move((i % 10) * 320, (i / 10) * 40);
            targets.push_back(target(control));
        }
        form.show();
    }
    // Makes the form the active window, where a focus move has its effects.
    void Activate() {
        form.activateWindow();
        for (int spin = 0; spin < 1000 && QApplication::activeWindow() != &form; ++spin)
            QCoreApplication::processEvents();
        // The calls that building and showing the form queued are delivered before any move is
        // measured, as an event loop would have done long before: a move delivers only the
        // calls of its own kind, and Qt scans, with every such delivery, the whole queue and the
        // places of the calls it delivered earlier until the loop tidies it.
        QCoreApplication::processEvents();
    }
    QWidget form;
    std::vector<QWidget*> targets;
};

// Nanoseconds of one focus move from a control to the next one, with the queued calls it
// leaves; the repaint that follows is the same for both and left out. The two forms take turns,
// each active during its own, the best of rounds turns each, so that a slow phase of the
// machine falls on both.
std::pair<wa::bench::Result, wa::bench::Result> FocusMoves(const char* nameA, ShownForm& a,
                                                           const char* nameB, ShownForm& b,
                                                           int rounds = 5) {
    std::optional<wa::bench::Result> best[2];
    std::size_t next[2] = {0, 0};
    for (int round = 0; round < rounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            ShownForm& shown = side == 0 ? a : b;
            shown.Activate();
            std::size_t& at = next[side];
            const wa::bench::Result result = wa::bench::Measure(
                side == 0 ? nameA : nameB,
                [&] {
                    shown.targets[at++ % shown.targets.size()]->setFocus(Qt::OtherFocusReason);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
                },
                0.1);
            if (!best[side] || result.nanosecondsPerCall < best[side]->nanosecondsPerCall)
                best[side] = result;
        }
    }
    return {*best[0], *best[1]};
}

// The resident set of the process, in KiB, with the heap's free pages given back first: what a
// batch of destroyed controls still holds, not what the allocator keeps for later.
double ResidentKiB() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

// Types text into field as the keyboard would.
void Type(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
}

// One control put to use: its value written, its field focused and typed into. Answers the
// field typed into.
using Use = std::function<QWidget*(QWidget* control, int i)>;

// KiB of resident memory per control that batches of shown, used and destroyed controls leave
// behind, measured after warm-up batches that fill the caches any first use fills.
double ChurnGrowthKiB(const Make& make, const Use& use, int count, int batch, int warmup) {
    const auto round = [&] {
        auto form = std::make_unique<QWidget>();
        form->resize(3200, 4000);
        std::vector<QWidget*> controls;
        for (int i = 0; i < batch; ++i) {
            QWidget* control = make(form.get());
            control->move((i % 10) * 320, (i / 10) * 40);
            controls.push_back(control);
        }
        form->show();
        form->activateWindow();
        QCoreApplication::processEvents();
        for (int i = 0; i < batch; ++i)
            Type(use(controls[static_cast<std::size_t>(i)], i), QStringLiteral("12"));
        QCoreApplication::processEvents();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < warmup; ++i)
        round();
    const double before = ResidentKiB();
    for (int done = 0; done < count; done += batch)
        round();
    return (ResidentKiB() - before) / count;
}

QWidget* UseDateEdit(QWidget* control, int i) {
    auto* edit = static_cast<TwaDateEdit*>(control);
    edit->SetDateTime(40000.0 + i);
    edit->YearEdit()->setFocus(Qt::TabFocusReason);
    return edit->YearEdit();
}

QWidget* UseShihanEdit(QWidget* control, int i) {
    auto* edit = static_cast<TwaShihanEdit*>(control);
    edit->SetDate(40000.0 + i);
    edit->YearEdit()->setFocus(Qt::TabFocusReason);
    return edit->YearEdit();
}

// The date-time control's children as bare Qt widgets, used the same way: the yardstick.
QWidget* UseBareChildren(QWidget* control, int) {
    auto* year = control->findChild<QLineEdit*>();
    year->setText(QStringLiteral("2009"));
    year->setFocus(Qt::TabFocusReason);
    return year;
}

QFont FontOfSize(int pixels) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

WA_BENCHMARK(widget_creation_and_heap) {
    constexpr int kMany = 1000;
    constexpr int kMore = 3000;
    const double ours = CreationMicroseconds(MakeDateEdit, kMany, 3);
    const double qts = CreationMicroseconds(MakeQtEdit, kMany, 3);
    const double oursMore = CreationMicroseconds(MakeDateEdit, kMore, 2);
    std::printf("%-60s %12.1f us\n", "create one TwaDateEdit, 1000 on a form", ours);
    std::printf("%-60s %12.1f us\n", "create one QDateTimeEdit, 1000 on a form", qts);
    std::printf("%-60s %12.1f us\n", "create one TwaDateEdit, 3000 on a form", oursMore);
    wa::bench::GoalAtMost("create-1000", ours / qts, 3.0);
    wa::bench::GoalAtMost("create-3000-growth", oursMore / ours, 1.2);

    const double heapOurs = HeapPerControl(MakeDateEdit, kMany);
    const double heapQts = HeapPerControl(MakeQtEdit, kMany);
    std::printf("%-60s %12.1f KiB\n", "heap per TwaDateEdit", heapOurs / 1024);
    std::printf("%-60s %12.1f KiB\n", "heap per QDateTimeEdit", heapQts / 1024);
    // For information: the fourteen children alone, against the same yardstick.
    const double heapFloor = HeapPerControl(MakeBareChildren, kMany);
    std::printf("%-60s %12.1f KiB  (%.2f x QDateTimeEdit)\n",
                "heap per fourteen bare Qt children (information)", heapFloor / 1024,
                heapFloor / heapQts);
    wa::bench::GoalAtMost("heap-per-control", heapOurs / heapQts, 4.0);
}

WA_BENCHMARK(widget_focus_move) {
    constexpr int kMany = 1000;
    ShownForm ours(MakeDateEdit, kMany,
                   [](QWidget* control) { return static_cast<TwaDateEdit*>(control)->YearEdit(); });
    ShownForm qts(MakeQtEdit, kMany, [](QWidget* control) { return control; });
    const auto [oursMove, qtsMove] = FocusMoves("focus move, 1000 TwaDateEdit on a form", ours,
                                                "focus move, 1000 QDateTimeEdit on a form", qts);
    wa::bench::Report(oursMove);
    wa::bench::Report(qtsMove);
    wa::bench::GoalAtMost("focus-move-1000",
                          oursMove.nanosecondsPerCall / qtsMove.nanosecondsPerCall, 1.0);
}

WA_BENCHMARK(widget_font_relayout) {
    QWidget form;
    auto* ours = new TwaDateEdit(&form);
    auto* qts = new QDateTimeEdit(&form);
    const QFont small = FontOfSize(21);
    const QFont large = FontOfSize(28);
    bool flip = false;
    const auto [oursChange, qtsChange] = wa::bench::Interleaved(
        "font change, TwaDateEdit",
        [&] {
            flip = !flip;
            ours->setFont(flip ? large : small);
        },
        "font change, QDateTimeEdit",
        [&] {
            flip = !flip;
            qts->setFont(flip ? large : small);
        });
    wa::bench::Report(oursChange);
    wa::bench::Report(qtsChange);
    wa::bench::GoalAtMost("font-relayout",
                          oursChange.nanosecondsPerCall / qtsChange.nanosecondsPerCall, 5.0);
}

WA_BENCHMARK(widget_validating_read) {
    QWidget form;
    auto* edit = new TwaDateEdit(&form);
    // The same entry as the core's: every field, in era form, on the 24-hour clock.
    edit->SetEditStyle(TwaDateEdit::desYearMonthDayHMS);
    edit->SetEditAmpm(false);
    wa::bench::EraEntry entry;
    entry.value.ValidateInput();
    const wa::TDateTime moment = entry.value.StoredDateTime();
    edit->SetDateTime(moment);
    const auto [read, core] = wa::bench::Interleaved(
        "DateTime read through TwaDateEdit (validates)",
        [&] { wa::bench::KeepAlive(edit->DateTime()); }, "DateEditValue::ValidateInput alone",
        [&] {
            entry.value.ValidateInput();
            wa::bench::KeepAlive(entry.value.StoredDateTime());
        });
    if (edit->DateTime() != moment)
        std::printf("the control read another moment\n");
    wa::bench::Report(read);
    wa::bench::Report(core);
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.2f us", read.nanosecondsPerCall / 1000);
    wa::bench::Goal("validate-via-control", measured, "<= 1.50 us",
                    read.nanosecondsPerCall <= 1500);
    wa::bench::GoalAtMost("validate-via-control-vs-core",
                          read.nanosecondsPerCall / core.nanosecondsPerCall, 3.0);
}

WA_BENCHMARK(widget_shown_churn) {
    constexpr int kCount = 20000;
    constexpr int kBatch = 1000;
    constexpr int kWarmup = 3;
    const double dateEdit = ChurnGrowthKiB(MakeDateEdit, UseDateEdit, kCount, kBatch, kWarmup);
    const double shihanEdit = ChurnGrowthKiB([](QWidget* form) { return new TwaShihanEdit(form); },
                                             UseShihanEdit, kCount, kBatch, kWarmup);
    const double bare = ChurnGrowthKiB(MakeBareChildren, UseBareChildren, kCount, kBatch, kWarmup);
    std::printf("%-60s %12.3f KiB\n", "RSS growth per shown, used, destroyed TwaDateEdit",
                dateEdit);
    std::printf("%-60s %12.3f KiB\n", "RSS growth per shown, used, destroyed TwaShihanEdit",
                shihanEdit);
    std::printf("%-60s %12.3f KiB\n", "RSS growth per fourteen bare Qt children (information)",
                bare);
    const double worst = std::max(dateEdit, shihanEdit);
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.3f KB", worst * 1.024);
    wa::bench::Goal("shown-churn-growth", measured, "<= 0.050 KB", worst * 1.024 <= 0.05);
}
