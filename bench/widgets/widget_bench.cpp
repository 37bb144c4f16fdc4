// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// The date-time control against Qt's own date-time edit, side by side in one run: creating
// many on a form, their heap before and after they are shown (and against the control's
// fourteen children as bare Qt widgets), showing and destroying many, a digit typed, a focus move
// among many, a font change, a value read through the control against the core's validation
// alone, and what a long day of shown and destroyed controls leaves behind.
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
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
#include <utility>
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

// Counts the paint events that reach a widget.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Delivers events until paints has seen more than before, at most for ten seconds; answers
// whether it has. A widget's paint is delivered with its window's, children after their parent,
// so a window's paint ends once the events that brought it are delivered.
bool WaitForPaint(const PaintCount& paints, int before) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (paints.count <= before && Clock::now() < deadline)
        QCoreApplication::processEvents();
    return paints.count > before;
}

// Shows a form and waits for its first paint; answers whether it came.
bool ShowAndPaint(QWidget& form) {
    const PaintCount paints(&form);
    form.show();
    return WaitForPaint(paints, 0);
}

// A form of count controls, ten in a row, 320 pixels apart, 40 pixels apart in height; after a
// hundred rows they start again at the top, over the others, so that the form stays small
// enough to paint.
std::unique_ptr<QWidget> FormOf(const Make& make, int count) {
    constexpr int kRows = 100;
    auto form = std::make_unique<QWidget>();
    form->resize(3200, std::max(1, std::min(kRows, (count + 9) / 10)) * 40);
    for (int i = 0; i < count; ++i)
        make(form.get())->move((i % 10) * 320, (i / 10 % kRows) * 40);
    return form;
}

// The heap, with the large blocks the allocator maps on their own (a window's backing store).
double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Heap bytes that one shown and painted control holds, from count of them (at most 300) on a
// form, beyond what the same form holds shown and painted empty: the form has the same size
// either way, so that its backing store falls out.
double ShownHeapPerControl(const Make& make, int count) {
    const auto shownHeap = [](const Make& content, int controls) {
        const double before = HeapBytes();
        auto form = FormOf(content, controls);
        form->resize(3200, 30 * 40);
        ShowAndPaint(*form);
        QCoreApplication::processEvents();
        return HeapBytes() - before;
    };
    const Make nothing = [](QWidget* form) { return form; };
    const double empty = shownHeap(nothing, 0);
    return (shownHeap(make, count) - empty) / count;
}

// Milliseconds to show and paint a form of count controls built beforehand. The events that
// building it posted are delivered in the time, as the first turn of an event loop delivers
// them with the show; the building is create-1000's.
double ShowMilliseconds(const Make& make, int count) {
    auto form = FormOf(make, count);
    const auto start = Clock::now();
    if (!ShowAndPaint(*form))
        std::printf("a form of %d controls did not paint\n", count);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Milliseconds to destroy a form of count controls, shown and painted or never shown, until its
// deferred deletions are done.
double DestroyMilliseconds(const Make& make, int count, bool shown) {
    auto form = FormOf(make, count);
    if (shown)
        ShowAndPaint(*form);
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two measures taken in turns, rounds times each: the median of the rounds' ratios a / b,
// and the least. With floor, a third measure taken in the same rounds, each after b: the median
// and least of its ratios to that round's b, so that it meets the heap in the states a meets.
struct Ratios {
    double median = 0;
    double least = 0;
    double medianA = 0;
    double medianB = 0;
    double floorMedian = 0;
    double floorLeast = 0;
};

Ratios InTurns(const std::function<double()>& a, const std::function<double()>& b, int rounds,
               const std::function<double()>& floor = {}) {
    std::vector<double> ratios;
    std::vector<double> floorRatios;
    std::vector<double> as;
    std::vector<double> bs;
    for (int round = 0; round < rounds; ++round) {
        as.push_back(a());
        bs.push_back(b());
        ratios.push_back(as.back() / bs.back());
        if (floor)
            floorRatios.push_back(floor() / bs.back());
    }
    return {Median(ratios),
            *std::min_element(ratios.begin(), ratios.end()),
            Median(as),
            Median(bs),
            floor ? Median(floorRatios) : 0,
            floor ? *std::min_element(floorRatios.begin(), floorRatios.end()) : 0};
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

// A shown form holding one control; field takes the keys, painted repaints the text, select
// selects the field's text so that the next digit replaces it.
struct TypingForm {
    explicit TypingForm(const Make& make) : control(make(&form)) {
        control->move(20, 20);
        form.resize(400, 100);
        ShowAndPaint(form);
    }
    // Makes the form the active window and focuses the field.
    void Activate() {
        form.activateWindow();
        for (int spin = 0; spin < 1000 && QApplication::activeWindow() != &form; ++spin)
            QCoreApplication::processEvents();
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    QWidget form;
    QWidget* control;
    QWidget* field = nullptr;
    QWidget* painted = nullptr;
    std::function<void()> select;
};

// Nanoseconds from one digit typed into the form's field until the field has repainted, the
// median of count keystrokes, 2 and 3 in turn, each replacing the field's text (selected
// untimed before it); a negative answer when a keystroke brought no repaint. Not 1: Qt's
// date-time edit takes some 20 ms to read a year section of "1", which would say nothing of
// the typing of an ordinary year.
double TypeDigitNanoseconds(TypingForm& typing, int count) {
    typing.Activate();
    const PaintCount paints(typing.painted);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        typing.select();
        QCoreApplication::processEvents();
        const int before = paints.count;
        const auto start = Clock::now();
        Type(typing.field, i % 2 ? QStringLiteral("3") : QStringLiteral("2"));
        if (!WaitForPaint(paints, before))
            return -1;
        times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return Median(times);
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
                "heap per fourteen bare Qt children with the same items", heapFloor / 1024,
                heapFloor / heapQts);
    std::printf("%-60s %12.2f x\n", "heap per TwaDateEdit against QDateTimeEdit (information)",
                heapOurs / heapQts);
    wa::bench::GoalAtMost("heap-vs-bare-children", heapOurs / heapFloor, 1.15);
}

WA_BENCHMARK(widget_shown_heap) {
    constexpr int kShown = 300;
    // The first show of each kind fills the caches every later one uses (glyphs, style).
    ShownHeapPerControl(MakeDateEdit, 10);
    ShownHeapPerControl(MakeQtEdit, 10);
    const double ours = ShownHeapPerControl(MakeDateEdit, kShown);
    const double qts = ShownHeapPerControl(MakeQtEdit, kShown);
    std::printf("%-60s %12.1f KiB\n", "heap per TwaDateEdit, shown and painted", ours / 1024);
    std::printf("%-60s %12.1f KiB\n", "heap per QDateTimeEdit, shown and painted", qts / 1024);
    wa::bench::GoalAtMost("heap-shown", ours / qts, 5.0);
}

WA_BENCHMARK(widget_show_and_destroy) {
    constexpr int kShown = 1000;
    constexpr int kDestroyed = 10000;
    // The caches every show fills are filled before anything is timed.
    ShowMilliseconds(MakeDateEdit, 10);
    ShowMilliseconds(MakeQtEdit, 10);
    const Ratios show = InTurns([] { return ShowMilliseconds(MakeDateEdit, kShown); },
                                [] { return ShowMilliseconds(MakeQtEdit, kShown); }, 5);
    std::printf("%-60s %12.1f ms\n", "show and paint 1000 TwaDateEdit", show.medianA);
    std::printf("%-60s %12.1f ms\n", "show and paint 1000 QDateTimeEdit", show.medianB);
    std::printf("%-60s %12.2f x  (least %.2f x)\n", "show and paint, median ratio", show.median,
                show.least);
    wa::bench::GoalAtMost("show-1000", show.median, 2.0);

    // Ten thousand in a hundred rows of ten, stacked ten deep. The fourteen children as bare Qt
    // widgets, measured in the same rounds, are the floor under both destroy lines.
    const Ratios shown =
        InTurns([] { return DestroyMilliseconds(MakeDateEdit, kDestroyed, true); },
                [] { return DestroyMilliseconds(MakeQtEdit, kDestroyed, true); }, 3,
                [] { return DestroyMilliseconds(MakeBareChildren, kDestroyed, true); });
    std::printf("%-60s %12.1f ms\n", "destroy 10000 shown TwaDateEdit", shown.medianA);
    std::printf("%-60s %12.1f ms\n", "destroy 10000 shown QDateTimeEdit", shown.medianB);
    std::printf("%-60s %12.2f x  (least %.2f x)\n", "destroy shown, median ratio", shown.median,
                shown.least);
    std::printf("%-60s %12.2f x  (least %.2f x)\n",
                "destroy shown, fourteen bare Qt children (information)", shown.floorMedian,
                shown.floorLeast);
    wa::bench::GoalAtMost("destroy-10000-shown", shown.median, 3.0);

    const Ratios unshown =
        InTurns([] { return DestroyMilliseconds(MakeDateEdit, kShown, false); },
                [] { return DestroyMilliseconds(MakeQtEdit, kShown, false); }, 5,
                [] { return DestroyMilliseconds(MakeBareChildren, kShown, false); });
    std::printf("%-60s %12.1f us\n", "destroy one never shown TwaDateEdit, 1000 on a form",
                unshown.medianA * 1000 / kShown);
    std::printf("%-60s %12.1f us\n", "destroy one never shown QDateTimeEdit, 1000 on a form",
                unshown.medianB * 1000 / kShown);
    std::printf("%-60s %12.2f x  (least %.2f x)\n", "destroy never shown, median ratio",
                unshown.median, unshown.least);
    std::printf("%-60s %12.2f x  (least %.2f x)\n",
                "destroy never shown, fourteen bare Qt children (information)", unshown.floorMedian,
                unshown.floorLeast);
    wa::bench::GoalAtMost("destroy-unshown", unshown.median, 3.0);
}

WA_BENCHMARK(widget_type_digit) {
    TypingForm oursForm(MakeDateEdit);
    auto* year = qobject_cast<QLineEdit*>(
        static_cast<QWidget*>(static_cast<TwaDateEdit*>(oursForm.control)->YearEdit()));
    oursForm.field = oursForm.painted = year;
    oursForm.select = [year] { year->selectAll(); };
    TypingForm qtsForm(MakeQtEdit);
    auto* qts = static_cast<QDateTimeEdit*>(qtsForm.control);
    qtsForm.field = qts;
    qtsForm.painted = qts->findChild<QLineEdit*>();
    qtsForm.select = [qts] { qts->setSelectedSection(QDateTimeEdit::YearSection); };
    constexpr int kKeys = 100;
    const Ratios typed = InTurns([&] { return TypeDigitNanoseconds(oursForm, kKeys); },
                                 [&] { return TypeDigitNanoseconds(qtsForm, kKeys); }, 5);
    if (typed.medianA < 0 || typed.medianB < 0 || typed.least < 0) {
        wa::bench::Goal("type-digit", "no repaint after a digit", "<= 1.00", false);
        return;
    }
    std::printf("%-60s %12.1f ns\n", "type a digit into TwaDateEdit's year until repainted",
                typed.medianA);
    std::printf("%-60s %12.1f ns\n", "type a digit into QDateTimeEdit's year until repainted",
                typed.medianB);
    wa::bench::GoalAtMost("type-digit", typed.median, 1.0);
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
