/*
 * Times two pieces of work side by side and runs the benchmarks as a program. Compare gathers one
 * cost from each side per iteration, then reduces both lists to medians, so a few disturbed rounds
 * hardly move the ratio.
 */
#include "support/bench_support.h"

#include <algorithm>
#include <chrono>

#include "support/process.h"

namespace Bench {

double Median(std::vector<double> values) {
  // Needs at least one value; of four, it picks index 2. The reordering stays in this function's
  // own copy.
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

double Seconds(Engine::FunctionRef<void()> work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Compare(benchmark::State& state, double target, Engine::FunctionRef<double()> client,
             Engine::FunctionRef<double()> yardstick) {
  std::vector<double> client_costs;
  std::vector<double> yardstick_costs;
  for ([[maybe_unused]] auto iteration : state) {
    // Taking turns lets a slow spell of the machine fall on both sides.
    client_costs.push_back(client());
    yardstick_costs.push_back(yardstick());
  }
  state.counters["client"] = Median(client_costs);
  state.counters["yardstick"] = Median(yardstick_costs);
  state.counters["ratio"] = Median(client_costs) / Median(yardstick_costs);
  state.counters["target"] = target;
}

}  // namespace Bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Testing::SetUpProcess();
  benchmark::RunSpecifiedBenchmarks();
  Testing::TearDownProcess();
  return Testing::UnexpectedErrors() > 0 ? 1 : 0;
}
