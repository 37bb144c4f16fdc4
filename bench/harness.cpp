// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

#include "harness.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wa::bench {

namespace {
// Times bodies of code and collects the verdicts on them. Cases register during static
// initialization, before main; RunAll then runs them in registration order, and the goal lines
// they record on the way are held back until the last case is done. Both lists are shared by the
// whole program and are not locked.
struct Entry {
    const char* name;
    Case body;
};
// A function-local static is built on the first call, so a case in another source file can
// register before this file's own globals would be initialized.
std::vector<Entry>& Cases() {
    static std::vector<Entry> cases;
    return cases;
}
std::vector<std::string>& Goals() {
    static std::vector<std::string> goals;
    return goals;
}
std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
}  // namespace

// The name is kept as a pointer, so it must outlive the run, as the macro's string literal does.
// The returned count merely gives the macro's static variable an initializer.
int Register(const char* name, Case body) {
    Cases().push_back({name, body});
    return static_cast<int>(Cases().size());
}

Result Measure(const std::string& name, const std::function<void()>& body, double minSeconds) {
    using Clock = std::chrono::steady_clock;
    long long calls = 0;
    long long batch = 1;
    const auto start = Clock::now();
    double elapsed = 0;
    // The clock is read once a batch and batches double (1, 2, 4: 7 calls after three), so its
    // cost fades for short bodies. minSeconds must be positive, or no call is made and the result
    // is 0/0.
    while (elapsed < minSeconds) {
        for (long long i = 0; i < batch; ++i)
            body();
        calls += batch;
        batch *= 2;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return {name, elapsed * 1e9 / static_cast<double>(calls)};
}

Result Best(const std::string& name, const std::function<void()>& body, int runs) {
    Result best = Measure(name, body);
    for (int run = 1; run < runs; ++run) {
        const Result next = Measure(name, body);
        if (next.nanosecondsPerCall < best.nanosecondsPerCall)
            best = next;
    }
    return best;
}

std::pair<Result, Result> Interleaved(const std::string& nameA, const std::function<void()>& bodyA,
                                      const std::string& nameB, const std::function<void()>& bodyB,
                                      int rounds) {
    // Five rounds of two 0.1 s runs take at least a second. Each side keeps its own minimum, so
    // the two figures may come from different rounds.
    Result a = Measure(nameA, bodyA, 0.1);
    Result b = Measure(nameB, bodyB, 0.1);
    for (int round = 1; round < rounds; ++round) {
        const Result nextA = Measure(nameA, bodyA, 0.1);
        const Result nextB = Measure(nameB, bodyB, 0.1);
        if (nextA.nanosecondsPerCall < a.nanosecondsPerCall)
            a = nextA;
        if (nextB.nanosecondsPerCall < b.nanosecondsPerCall)
            b = nextB;
    }
    return {a, b};
}

void Report(const Result& result) {
    std::printf("%-60s %12.1f ns/call\n", result.name.c_str(), result.nanosecondsPerCall);
}

void Goal(const std::string& name, const std::string& measured, const std::string& target,
          bool met) {
    Goals().push_back("goal " + name + ": " + measured + " (target " + target + ") " +
                      (met ? "met" : "NOT MET"));
}

// The unrounded ratio decides: 2.004 against 2 prints as 2.00 and is still not met.
void GoalAtMost(const std::string& name, double ratio, double target) {
    Goal(name, Fixed(ratio), "<= " + Fixed(target), ratio <= target);
}

void GoalAtLeast(const std::string& name, double ratio, double target) {
    Goal(name, Fixed(ratio), ">= " + Fixed(target), ratio >= target);
}

int RunAll() {
    // WA_BENCH_ONLY=name runs only the cases whose name contains it, to profile one of them.
    const char* only = std::getenv("WA_BENCH_ONLY");
    for (const auto& entry : Cases()) {
        // The match is a case-sensitive substring: "era" picks both era_of_date and
        // date_value_validate_era_input. An empty value matches every case.
        if (only && !std::strstr(entry.name, only))
            continue;
        std::printf("== %s\n", entry.name);
        entry.body();
    }
    for (const auto& line : Goals())
        std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace wa::bench
