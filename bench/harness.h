// A small benchmark harness: each case runs its body in batches until enough time has passed
// and reports nanoseconds per call. Cases register themselves with WA_BENCHMARK.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wa::bench {

struct Result {
    std::string name;
    double nanosecondsPerCall = 0;
};

// Runs body repeatedly for about minSeconds and returns the time per call.
Result Measure(const std::string& name, const std::function<void()>& body, double minSeconds = 0.3);

// Prints one figure line: name, ns per call.
void Report(const Result& result);
// Prints a comparison line: how many times faster ours is than theirs, with the goal.
void ReportRatio(const std::string& what, const Result& ours, const Result& theirs, double goal);

using Case = void (*)();
int Register(const char* name, Case body);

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
