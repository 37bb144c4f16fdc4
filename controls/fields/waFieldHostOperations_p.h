// SPDX-FileCopyrightText: 2026 The WaControls developers
// SPDX-License-Identifier: MIT
//
// How the field host runs its operations and tells their outcome: the definitions of
// TwaFieldHostPrivate's RunOperation, RunQuietly and Changing. Included by waFieldHost_p.h only.

#pragma once

#include <QPointer>

#include <optional>
#include <type_traits>
#include <utility>

#include "abort.h"
#include "field_value.h"
#include "waFieldHost.h"
#include "waFieldHost_p.h"

// Runs a callable under one of three guards and has the host announce afterwards what changed.
// RunOperation counts itself in operations_, turns a wa::EAbort into a flag, calls LeaveOperation
// and then Announce, and only then throws again. RunQuietly wraps RunOperation with the value core
// set quiet and swallows whatever comes out. Changing raises changing_ around its body instead of
// operations_.
template <class Op>
auto TwaFieldHostPrivate::RunOperation(Op&& op) -> decltype(op()) {
    using Result = decltype(op());
    const QPointer<TwaFieldHost> alive(q_ptr);
    ++operations_;
    bool aborted = false;
    [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>
        result{};
    try {
        if constexpr (std::is_void_v<Result>)
            op();
        else
            result.emplace(op());
    } catch (const wa::EAbort&) {
        aborted = true;
    } catch (...) {
        if (alive) {
            q_ptr->LeaveOperation();
            q_ptr->Announce();
        }
        throw;
    }
    if (!alive)
        throw wa::EAbort();
    // LeaveOperation stands left of || so that it runs even when aborted is already true; the
    // other order would leave the ++operations_ above unmatched.
    aborted = q_ptr->LeaveOperation() || aborted;
    q_ptr->Announce();
    if (aborted && !q_ptr->Designing())
        throw wa::EAbort();
    // result is empty here only when op aborted while designing: an int op then gives 0.
    if constexpr (!std::is_void_v<Result>)
        return result ? std::move(*result) : Result();
}

template <class Op>
auto TwaFieldHostPrivate::RunQuietly(Op&& op) noexcept {
    using Result = decltype(op());
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> answer{};
    const QPointer<TwaFieldHost> alive(q_ptr);
    // The earlier state is kept, so a quiet call inside another one leaves the core quiet for the
    // outer call.
    const bool quiet = valueCore->Quiet();
    valueCore->SetQuiet(true);
    try {
        if constexpr (std::is_void_v<Result>) {
            RunOperation(op);
            answer = true;
        } else {
            answer.emplace(RunOperation(op));
        }
    } catch (...) {
        // Nothing crosses the Qt frames that called: the answer says it was cut short.
    }
    if (alive)
        valueCore->SetQuiet(quiet);
    return answer;
}

template <class Body>
auto TwaFieldHostPrivate::Changing(Body&& body) -> decltype(body()) {
    struct Running {
        explicit Running(int& depth) : depth_(depth) { ++depth_; }
        ~Running() { --depth_; }
        int& depth_;
    };
    const QPointer<TwaFieldHost> alive(q_ptr);
    using Result = decltype(body());
    try {
        if constexpr (std::is_void_v<Result>) {
            {
                // The block ends before Announce, so the count is down again by then: with two
                // nested calls changing_ is 1 at the inner Announce and 0 at the outer.
                Running running(changing_);
                body();
            }
            q_ptr->Announce();
        } else {
            std::optional<Result> result;
            {
                Running running(changing_);
                result.emplace(body());
            }
            q_ptr->Announce();
            return std::move(*result);
        }
    } catch (const wa::EAbort&) {
        // Steps made before the abort stay in the fields, so they are announced as well.
        if (alive)
            q_ptr->Announce();
        throw;
    }
}
