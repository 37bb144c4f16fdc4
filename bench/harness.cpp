#include "harness.h"

#include <chrono>
#include <cstdio>

namespace wa::bench {

namespace {
struct Entry {
    const char* name;
    Case body;
};
std::vector<Entry>& Cases() {
    static std::vector<Entry> cases;
    return cases;
}
}  // namespace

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
    while (elapsed < minSeconds) {
        for (long long i = 0; i < batch; ++i)
            body();
        calls += batch;
        batch *= 2;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return {name, elapsed * 1e9 / static_cast<double>(calls)};
}

void Report(const Result& result) {
    std::printf("%-60s %12.1f ns/call\n", result.name.c_str(), result.nanosecondsPerCall);
}

void ReportRatio(const std::string& what, const Result& ours, const Result& theirs, double goal) {
    const double ratio = theirs.nanosecondsPerCall / ours.nanosecondsPerCall;
    std::printf("%-60s %12.1fx faster (goal: at least %.0fx) %s\n", what.c_str(), ratio, goal,
                ratio >= goal ? "met" : "NOT MET");
}

}  // namespace wa::bench

int main() {
    for (const auto& entry : wa::bench::Cases()) {
        std::printf("== %s\n", entry.name);
        entry.body();
    }
    return 0;
}
