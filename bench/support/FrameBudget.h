// The 16.7 ms frame every benchmark measures against, and the counter that reports an iteration's
// mean time as a share of it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

constexpr double FRAME_BUDGET = 1.0 / 60.0;
constexpr const char* BUDGET_PERCENT = "budget_percent";

// `seconds` spent over all the iterations, as the percentage of the frame budget one took.
inline void setBudgetShare(benchmark::State& state, double seconds, const char* counter = BUDGET_PERCENT) {
    state.counters[counter] = seconds / static_cast<double>(state.iterations()) / FRAME_BUDGET * 100.0;
}

inline void setBudgetShare(benchmark::State& state, std::chrono::steady_clock::duration spent,
                           const char* counter = BUDGET_PERCENT) {
    setBudgetShare(state, std::chrono::duration<double>(spent).count(), counter);
}

}  // namespace bench
