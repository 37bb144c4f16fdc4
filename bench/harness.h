// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// A small benchmark harness: each case runs its body in batches until enough time has passed
// and reports nanoseconds per call. Cases register themselves with WA_BENCHMARK; each goal a
// case checks is recorded and printed at the end of the run, one line a goal:
//   goal <name>: <measured> (target <target>) met|NOT MET
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wa::bench {

struct Result {
    std::string name;
    double nanosecondsPerCall = 0;
};

// Runs body repeatedly for about minSeconds and returns the time per call.
Result Measure(const std::string& name, const std::function<void()>& body, double minSeconds = 0.3);

// The best of several runs: the machine is shared, and a run that another process slowed says
// nothing about the code.
Result Best(const std::string& name, const std::function<void()>& body, int runs = 3);

// Two bodies measured in alternation, the best of rounds runs each, so that a slow phase of the
// machine falls on both and a ratio of the two does not flip from run to run.
std::pair<Result, Result> Interleaved(const std::string& nameA, const std::function<void()>& bodyA,
                                      const std::string& nameB, const std::function<void()>& bodyB,
                                      int rounds = 5);

// Prints one figure line: name, ns per call.
void Report(const Result& result);

// Records a goal for the summary: its measured figure and target as text, and whether it holds.
void Goal(const std::string& name, const std::string& measured, const std::string& target,
          bool met);
// A ratio goal with the ratio printed to two places: at most or at least the target.
void GoalAtMost(const std::string& name, double ratio, double target);
void GoalAtLeast(const std::string& name, double ratio, double target);

using Case = void (*)();
int Register(const char* name, Case body);

// Runs every registered case (with WA_BENCH_ONLY set, those whose name contains it), then
// prints the goal lines; returns 0.
int RunAll();

// Keeps the compiler from dropping a computation whose result is otherwise unused.
template <class T>
inline void KeepAlive(const T& value) {
    asm volatile("" : : "r,m"(value) : "memory");
}

}  // namespace wa::bench

#define WA_BENCHMARK(name)                                                                    \
    static void name();                                                                       \
    [[maybe_unused]] static const int name##_registered = ::wa::bench::Register(#name, name); \
    static void name()
