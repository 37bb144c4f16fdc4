// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Start to first paint and exit of each program on the offscreen platform, against the same form
// made of Qt's stock widgets (bench/stock/), in interleaved pairs: time and peak memory, the
// median of each pair's ratio and difference, with their spread; where the extra pages lie, from
// the pages each holds as it exits. For information, each program and a few small windows
// against a bare Qt window.
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

extern char** environ;

namespace {

struct Run {
    double milliseconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

struct Program {
    const char* binary;
    const char* argument = nullptr;
};

// The program's command line and environment: the offscreen platform, and the programs told to
// end after their first paint.
struct Command {
    explicit Command(const Program& program)
        : path(program.binary), argument(program.argument ? program.argument : "") {
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
                text.rfind("WA_EXIT_AFTER_FIRST_PAINT=", 0) != 0)
                env.push_back(text);
        }
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
        env.emplace_back("WA_EXIT_AFTER_FIRST_PAINT=1");
        for (auto& text : env)
            envp.push_back(text.data());
        envp.push_back(nullptr);
        argv = {path.data(), program.argument ? argument.data() : nullptr, nullptr};
    }
    std::string path;
    std::string argument;
    std::vector<std::string> env;
    std::vector<char*> envp;
    std::vector<char*> argv;
};

Run Start(const Program& program) {
    Command command(program);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.binary, nullptr, nullptr, command.argv.data(),
                    command.envp.data()) != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return {};
    Run run;
    run.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The resident pages of a process as it exits, from /proc/PID/smaps: private and shared, and
// the resident size of each mapped file (by its name; "[anon]" for anonymous memory).
struct Pages {
    double privateMiB = 0;
    double sharedMiB = 0;
    std::map<std::string, double> residentMiB;
    bool ok = false;
};

Pages ReadPages(pid_t process) {
    std::ifstream smaps("/proc/" + std::to_string(process) + "/smaps");
    Pages pages;
    std::string line;
    std::string mapping = "[anon]";
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first.empty())
            continue;
        if (first.back() != ':') {
            // A mapping's header: range, permissions, offset, device, inode and maybe a path.
            std::string skip;
            std::string path;
            fields >> skip >> skip >> skip >> skip;
            std::getline(fields >> std::ws, path);
            mapping = path.empty() ? "[anon]" : path.substr(path.find_last_of('/') + 1);
            continue;
        }
        double kib = 0;
        fields >> kib;
        const double mib = kib / 1024.0;
        if (first == "Rss:")
            pages.residentMiB[mapping] += mib;
        else if (first == "Private_Clean:" || first == "Private_Dirty:")
            pages.privateMiB += mib;
        else if (first == "Shared_Clean:" || first == "Shared_Dirty:")
            pages.sharedMiB += mib;
    }
    pages.ok = !pages.residentMiB.empty();
    return pages;
}

// Runs program traced, stopped as it exits for its pages to be read, then let go.
Pages PagesAtExit(const Program& program) {
    Command command(program);
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execve(command.path.c_str(), command.argv.data(), command.envp.data());
        _exit(127);
    }
    Pages pages;
    int status = 0;
    // The first stop is the exec's.
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return {};
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    ptrace(PTRACE_CONT, child, nullptr, nullptr);
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        long signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            pages = ReadPages(child);
        else
            signal = WSTOPSIG(status);
        ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(signal));
    }
    return pages;
}

// The least, the quartiles, the median and the most of values (not empty).
struct Spread {
    double least = 0;
    double lower = 0;
    double median = 0;
    double upper = 0;
    double most = 0;
};

double Quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75),
            values.back()};
}

// One round of count pairs, the real program and its stock twin started one after the other,
// the order switched from pair to pair so that neither always starts on a warmer machine. The
// ratio of the times and the difference of the peaks of each pair; empty when a start failed.
struct Round {
    std::vector<double> ratios;
    std::vector<double> extraMiB;
    std::vector<double> realMilliseconds;
    std::vector<double> realPeakMiB;
    bool ok = true;
};

Round Pairs(const Program& real, const Program& stock, int count) {
    Round round;
    for (int pair = 0; pair < count; ++pair) {
        Run a;
        Run b;
        if (pair % 2 == 0) {
            a = Start(real);
            b = Start(stock);
        } else {
            b = Start(stock);
            a = Start(real);
        }
        if (!a.ok || !b.ok) {
            std::printf("%s did not start and exit cleanly\n", (a.ok ? stock : real).binary);
            round.ok = false;
            return round;
        }
        round.ratios.push_back(a.milliseconds / b.milliseconds);
        round.extraMiB.push_back(a.peakMiB - b.peakMiB);
        round.realMilliseconds.push_back(a.milliseconds);
        round.realPeakMiB.push_back(a.peakMiB);
    }
    return round;
}

// Where the pages a program holds as it exits differ from its twin's, the largest first.
void PrintPages(const char* name, const Program& real, const Program& stock) {
    const Pages a = PagesAtExit(real);
    const Pages b = PagesAtExit(stock);
    if (!a.ok || !b.ok) {
        std::printf("%s: the pages at exit could not be read\n", name);
        return;
    }
    std::printf(
        "%s pages at exit: private %.1f MiB, shared %.1f MiB; stock twin private %.1f "
        "MiB, shared %.1f MiB\n",
        name, a.privateMiB, a.sharedMiB, b.privateMiB, b.sharedMiB);
    std::map<std::string, double> extra = a.residentMiB;
    for (const auto& [mapping, mib] : b.residentMiB)
        extra[mapping] -= mib;
    std::vector<std::pair<std::string, double>> largest(extra.begin(), extra.end());
    std::sort(largest.begin(), largest.end(),
              [](const auto& x, const auto& y) { return std::abs(x.second) > std::abs(y.second); });
    for (std::size_t i = 0; i < largest.size() && i < 6; ++i)
        std::printf("    %-56s %+8.0f KiB\n", largest[i].first.c_str(), largest[i].second * 1024);
}

// The program against its stock twin: rounds of pairs, each round's medians and spread, and
// the goals on the median of the rounds' medians.
void AgainstStockTwin(const std::string& name, const Program& real, const Program& stock) {
    constexpr int kRounds = 3;
    constexpr int kPairs = 40;
    // Both once first, so that neither pays alone for reading its files from disk.
    Start(real);
    Start(stock);
    std::vector<double> timeMedians;
    std::vector<double> memoryMedians;
    for (int round = 1; round <= kRounds; ++round) {
        const Round pairs = Pairs(real, stock, kPairs);
        if (!pairs.ok) {
            wa::bench::Goal(name + "-start-vs-stock", "failed to run", "<= 1.03", false);
            wa::bench::Goal(name + "-memory-vs-stock", "failed to run", "<= +1.0 MiB", false);
            return;
        }
        const Spread time = SpreadOf(pairs.ratios);
        const Spread memory = SpreadOf(pairs.extraMiB);
        std::printf("%s against its stock twin, round %d of %d pairs: %.1f ms, %.1f MiB peak\n",
                    name.c_str(), round, kPairs, SpreadOf(pairs.realMilliseconds).median,
                    SpreadOf(pairs.realPeakMiB).median);
        std::printf("    time   median %.3f x  quartiles %.3f-%.3f  least %.3f  most %.3f\n",
                    time.median, time.lower, time.upper, time.least, time.most);
        std::printf("    memory median %+.2f MiB  quartiles %+.2f-%+.2f  least %+.2f  most %+.2f\n",
                    memory.median, memory.lower, memory.upper, memory.least, memory.most);
        timeMedians.push_back(time.median);
        memoryMedians.push_back(memory.median);
    }
    const Spread time = SpreadOf(timeMedians);
    const Spread memory = SpreadOf(memoryMedians);
    std::printf(
        "%s against its stock twin, the rounds' medians: time %.3f-%.3f x, memory "
        "%+.2f-%+.2f MiB\n",
        name.c_str(), time.least, time.most, memory.least, memory.most);
    PrintPages(name.c_str(), real, stock);
    wa::bench::GoalAtMost(name + "-start-vs-stock", time.median, 1.03);
    char measured[48];
    std::snprintf(measured, sizeof measured, "%+.2f MiB", memory.median);
    wa::bench::Goal(name + "-memory-vs-stock", measured, "<= +1.0 MiB", memory.median <= 1.0);
}

// The best time and the least peak of rounds runs each, taken in turns.
std::vector<Run> BestOfRounds(const std::vector<Program>& programs, int rounds) {
    std::vector<Run> best(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Run run = Start(programs[i]);
            if (!run.ok) {
                std::printf("%s did not start and exit cleanly\n", programs[i].binary);
                best[i].ok = false;
                continue;
            }
            if (round == 0 || run.milliseconds < best[i].milliseconds)
                best[i].milliseconds = run.milliseconds;
            if (round == 0 || run.peakMiB < best[i].peakMiB)
                best[i].peakMiB = run.peakMiB;
            best[i].ok = round == 0 ? true : best[i].ok;
        }
    }
    return best;
}

}  // namespace

WA_BENCHMARK(program_start_vs_stock) {
    AgainstStockTwin("koyomi", {KOYOMI_BINARY}, {STOCK_KOYOMI_BINARY});
    AgainstStockTwin("kibetsu", {KIBETSU_BINARY}, {STOCK_KIBETSU_BINARY});
}

WA_BENCHMARK(program_start_vs_bare_window) {
    // For information: each program against a bare window, and the bare window drawing one
    // Japanese caption in the forms' font, the part of a program's start that its first text
    // costs, and the same with one date entry in that font, Qt's or ours.
    const std::vector<Program> programs = {
        {BARE_WINDOW_BINARY},      {CAPTION_WINDOW_BINARY}, {CAPTION_WINDOW_BINARY, "qt-date-edit"},
        {DATE_EDIT_WINDOW_BINARY}, {KOYOMI_BINARY},         {KIBETSU_BINARY}};
    const std::vector<const char*> names = {
        "bare window", "caption", "caption and one QDateTimeEdit", "caption and one TwaDateEdit",
        "koyomi",      "kibetsu"};
    const std::vector<Run> runs = BestOfRounds(programs, 7);
    const Run& bare = runs[0];
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::printf("%-60s %9.1f ms %9.1f MiB peak", names[i], runs[i].milliseconds,
                    runs[i].peakMiB);
        if (i > 0 && runs[i].ok && bare.ok)
            std::printf("  (%.2f x, %+.1f MiB against the bare window)",
                        runs[i].milliseconds / bare.milliseconds, runs[i].peakMiB - bare.peakMiB);
        std::printf("\n");
    }
}
