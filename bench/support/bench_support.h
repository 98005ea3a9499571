// Measuring the client against a yardstick. Each benchmark runs in a process of its own, set up as a test's is, so
// the helpers of tests/support serve here too.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/function_ref.h"
#include "support/test_support.h"

namespace Bench {

/// The middle value; of an even number, the upper of the two middle ones.
double Median(std::vector<double> values);

/// How long `work` takes, in seconds of wall time.
double Seconds(Engine::FunctionRef<void()> work);

/// Runs both sides in turn, once per iteration, and reports the counters `ratio` (of their median costs) and `target`.
/// Each side answers its own cost, usually `Seconds(...)` divided by the number of items; set-up inside it is free.
///
///     void map_pan_growth(benchmark::State& state) { Bench::Compare(state, 1.3, pan_large, pan_small); }
///     BENCHMARK(map_pan_growth)->Iterations(20);
void Compare(benchmark::State& state, double target, Engine::FunctionRef<double()> client,
             Engine::FunctionRef<double()> yardstick);

}  // namespace Bench
