// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT

// Start to first paint and exit of each program on the offscreen platform, against a bare Qt
// window program doing the same, in alternation: time and peak memory.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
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

Run Start(const Program& program) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            text.rfind("WA_EXIT_AFTER_FIRST_PAINT=", 0) != 0)
            env.push_back(text);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("WA_EXIT_AFTER_FIRST_PAINT=1");
    std::vector<char*> envp;
    for (auto& text : env)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    std::string path = program.binary;
    std::string argument = program.argument ? program.argument : "";
    char* argv[] = {path.data(), program.argument ? argument.data() : nullptr, nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.binary, nullptr, nullptr, argv, envp.data()) != 0)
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

WA_BENCHMARK(program_start) {
    // The caption windows are for information only: the bare window drawing one Japanese
    // caption in the forms' font, the part of a program's start that its first text costs, and
    // the same with one date entry in that font, Qt's or ours.
    const std::vector<Program> programs = {
        {BARE_WINDOW_BINARY},      {CAPTION_WINDOW_BINARY}, {CAPTION_WINDOW_BINARY, "qt-date-edit"},
        {DATE_EDIT_WINDOW_BINARY}, {KOYOMI_BINARY},         {KIBETSU_BINARY}};
    const std::vector<const char*> names = {"bare",
                                            "caption (information)",
                                            "caption and one QDateTimeEdit (information)",
                                            "caption and one TwaDateEdit (information)",
                                            "koyomi-start",
                                            "kibetsu-start"};
    constexpr std::size_t kFirstProgram = 4;
    const std::vector<Run> runs = BestOfRounds(programs, 7);
    const Run& bare = runs[0];
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::printf("%-60s %9.1f ms %9.1f MiB peak", names[i], runs[i].milliseconds,
                    runs[i].peakMiB);
        if (i > 0 && runs[i].ok && bare.ok)
            std::printf("  (%.2f x, %+.1f MiB)", runs[i].milliseconds / bare.milliseconds,
                        runs[i].peakMiB - bare.peakMiB);
        std::printf("\n");
    }
    for (std::size_t i = kFirstProgram; i < runs.size(); ++i) {
        const std::string name = names[i];
        if (!runs[i].ok || !bare.ok) {
            wa::bench::Goal(name, "failed to run", "<= 1.35", false);
            continue;
        }
        wa::bench::GoalAtMost(name, runs[i].milliseconds / bare.milliseconds, 1.35);
        char measured[48];
        std::snprintf(measured, sizeof measured, "+%.1f MiB", runs[i].peakMiB - bare.peakMiB);
        wa::bench::Goal(name + "-memory", measured, "<= +7.0 MiB",
                        runs[i].peakMiB - bare.peakMiB <= 7.0);
    }
}
